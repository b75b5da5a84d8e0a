// The trace writer's dumps of the shared records: a header line with the record's type, then
// one tab-indented line per field, its label, its type tag and its value.
#include <cstring>

#include "utilities/spy.h"

namespace {

// A fixed-size text field up to its NUL, or whole when it fills its size.
template <std::size_t N>
CString FieldText(const char (&field)[N]) {
  return CString(field, static_cast<int>(strnlen(field, N)));
}

struct DwordField {
  const char* label;
  DWORD LCDEVMODE::*field;
};

// The device-mode fields in the order the trace has always shown them: the last three lie
// earlier in the record. dmPaperCategory is shown in hexadecimal.
constexpr DwordField kDevModeFields[] = {
    {"dmReturnState", &LCDEVMODE::dmReturnState},
    {"dmOrientation", &LCDEVMODE::dmOrientation},
    {"dmPageOrder", &LCDEVMODE::dmPageOrder},
    {"dmPaperSize", &LCDEVMODE::dmPaperSize},
    {"dmCustomPaperLength", &LCDEVMODE::dmCustomPaperLength},
    {"dmCustomPaperWidth", &LCDEVMODE::dmCustomPaperWidth},
    {"dmCustomPaperUnits", &LCDEVMODE::dmCustomPaperUnits},
    {"dmCopies", &LCDEVMODE::dmCopies},
    {"dmDefaultSource", &LCDEVMODE::dmDefaultSource},
    {"dmPrintQuality", &LCDEVMODE::dmPrintQuality},
    {"dmColor", &LCDEVMODE::dmColor},
    {"dmDuplex", &LCDEVMODE::dmDuplex},
    {"dmCollate", &LCDEVMODE::dmCollate},
    {"dmPaperCategory", &LCDEVMODE::dmPaperCategory},
    {"dmMediaType", &LCDEVMODE::dmMediaType},
    {"dmPrintInstructionSheet", &LCDEVMODE::dmPrintInstructionSheet},
    {"dmColorMode", &LCDEVMODE::dmColorMode},
    {"dmHalftoning", &LCDEVMODE::dmHalftoning},
    {"dmMirror", &LCDEVMODE::dmMirror},
    {"dmJFOption", &LCDEVMODE::dmJFOption},
    {"dmAutoMedia", &LCDEVMODE::dmAutoMedia},
    {"dmMediaType1", &LCDEVMODE::dmMediaType1},
    {"dmMediaType2", &LCDEVMODE::dmMediaType2},
    {"dmUpdateMediaType2", &LCDEVMODE::dmUpdateMediaType2},
    {"dmRegion", &LCDEVMODE::dmRegion},
    {"dmPosterRows", &LCDEVMODE::dmPosterRows},
    {"dmPosterColumns", &LCDEVMODE::dmPosterColumns},
    {"dmPosterCropMarks", &LCDEVMODE::dmPosterCropMarks},
    {"dmPosterOverlap", &LCDEVMODE::dmPosterOverlap},
    {"dmNupPages", &LCDEVMODE::dmNupPages},
    {"dmNupPageBorders", &LCDEVMODE::dmNupPageBorders},
    {"dmBookletSheetsPerBundle", &LCDEVMODE::dmBookletSheetsPerBundle},
    {"dmBookletUnscaledPaperSize", &LCDEVMODE::dmBookletUnscaledPaperSize},
    {"dmBookletScaledPaperSize", &LCDEVMODE::dmBookletScaledPaperSize},
    {"dmBookletBookScaled", &LCDEVMODE::dmBookletBookScaled},
    {"dmBookletFoldMarks", &LCDEVMODE::dmBookletFoldMarks},
    {"dmWebSmoothing", &LCDEVMODE::dmWebSmoothing},
    {"dmFitToPaperSize", &LCDEVMODE::dmFitToPaperSize},
    {"dmSequenceBeginRight", &LCDEVMODE::dmSequenceBeginRight},
    {"dmSequenceBeginBottom", &LCDEVMODE::dmSequenceBeginBottom},
    {"dmSequenceVertical", &LCDEVMODE::dmSequenceVertical},
    {"dmSaveCollate", &LCDEVMODE::dmSaveCollate},
    {"dmSavePageOrder", &LCDEVMODE::dmSavePageOrder},
    {"dmSaveCopies", &LCDEVMODE::dmSaveCopies},
    {"dmSavePrintQuality", &LCDEVMODE::dmSavePrintQuality},
    {"dmSaveOrientation", &LCDEVMODE::dmSaveOrientation},
    {"dmSaveMediaType", &LCDEVMODE::dmSaveMediaType},
    {"dmSavePaperSize1", &LCDEVMODE::dmSavePaperSize1},
    {"dmAutoImageSharpening", &LCDEVMODE::dmAutoImageSharpening},
    {"dmManualImageSharpeningValue", &LCDEVMODE::dmManualImageSharpeningValue},
    {"dmClaimPrintMode", &LCDEVMODE::dmClaimPrintMode},
};

}  // namespace

// A record pointer that is null (which the callers are not to pass) shows as "NULL" after the
// header, so that a trace never reads through it.

void CSpy::AddToBuffer(INKINFO* record) {
  m_strBuffer += "(LPINKINFO)";
  if (!record) {
    m_strBuffer += "NULL\n";
    return;
  }
  m_strBuffer += '\n';
  m_strBuffer += "\tInkStyle";
  AddToBuffer(record->InkStyle);
  const LONG percents[] = {record->InkPercent1, record->InkPercent2, record->InkPercent3,
                           record->InkPercent4, record->InkPercent5, record->InkPercent6,
                           record->InkPercent7, record->InkPercent8, record->InkPercent9,
                           record->InkPercent10};
  for (int i = 0; i < 10; ++i) {
    m_strBuffer.AppendFormat("\tInkPercent%d", i + 1);
    AddToBuffer(static_cast<long>(percents[i]));
  }
  const struct {
    const char* label;
    DWORD value;
  } numbers[] = {{"iChangedCartCount1", record->iChangedCartCount1},
                 {"iChangedCartCount2", record->iChangedCartCount2},
                 {"iLogCartID1", record->iLogCartID1},
                 {"iLogCartID2", record->iLogCartID2},
                 {"iPhysCartID1", record->iPhysCartID1},
                 {"iPhysCartID2", record->iPhysCartID2},
                 {"iSavedCartID1", record->iSavedCartID1},
                 {"iSavedCartID2", record->iSavedCartID2},
                 {"iCart1AlignRequired", record->iCart1AlignRequired},
                 {"iCart2AlignRequired", record->iCart2AlignRequired},
                 {"iEstPagesRemaining", record->iEstPagesRemaining},
                 {"iCart1UID", record->iCart1UID},
                 {"iCart2UID", record->iCart2UID}};
  for (const auto& n : numbers) {
    m_strBuffer += '\t';
    m_strBuffer += n.label;
    AddToBuffer(n.value);
  }
  m_strBuffer += "\tiCart1PrintheadDiag";
  AddToBuffer(record->iCart1PrintheadDiag, static_cast<int>(sizeof record->iCart1PrintheadDiag));
  m_strBuffer += "\tiCart2PrintheadDiag";
  AddToBuffer(record->iCart2PrintheadDiag, static_cast<int>(sizeof record->iCart2PrintheadDiag));
}

void CSpy::AddToBuffer(ALIGNINFO* record) {
  m_strBuffer += "(LPALIGNINFO)";
  if (!record) {
    m_strBuffer += "NULL\n";
    return;
  }
  m_strBuffer += '\n';
  m_strBuffer += "\tiAlignmentType";
  AddToBuffer(record->iAlignmentType);
  const DWORD values[] = {record->iAlign1,  record->iAlign2,  record->iAlign3,  record->iAlign4,
                          record->iAlign5,  record->iAlign6,  record->iAlign7,  record->iAlign8,
                          record->iAlign9,  record->iAlign10, record->iAlign11, record->iAlign12,
                          record->iAlign13, record->iAlign14, record->iAlign15, record->iAlign16,
                          record->iAlign17};
  for (int i = 0; i < 17; ++i) {
    m_strBuffer.AppendFormat("\tiAlign%d", i + 1);
    AddToBuffer(values[i]);
  }
}

void CSpy::AddToBuffer(STATUSINFO* record) {
  m_strBuffer += "(LPSTATUSINFO)";
  if (!record) {
    m_strBuffer += "NULL\n";
    return;
  }
  m_strBuffer += '\n';
  m_strBuffer += "\tiStatus";
  AddToBuffer(static_cast<int>(record->iStatus));
  m_strBuffer += "\tlpStatusError->lpAlertStatusBytes";
  if (record->lpStatusError)
    AddToBuffer(record->lpStatusError->lpAlertStatusBytes,
                static_cast<int>(record->lpStatusError->iAlertStatusByteCount));
  else
    AddToBuffer(static_cast<BYTE*>(nullptr), 0);
  m_strBuffer += "\tiMedia";
  AddToBuffer(static_cast<int>(record->iMedia));
  m_strBuffer += "\tiMedia2";
  AddToBuffer(static_cast<int>(record->iMedia2));
  m_strBuffer += "\tiPrinterDiag";
  AddToBuffer(record->iPrinterDiag, static_cast<int>(sizeof record->iPrinterDiag));
  m_strBuffer += "\tlpInk";
  AddToBuffer(record->lpInk);
  m_strBuffer += "\tlpAlign";
  AddToBuffer(record->lpAlign);
}

void CSpy::AddToBuffer(PORTINFO* record) {
  m_strBuffer += "(LPPORTINFO)";
  if (!record) {
    m_strBuffer += "NULL\n";
    return;
  }
  m_strBuffer += '\n';
  m_strBuffer += "\tiPortType";
  AddToBuffer(record->iPortType);
  m_strBuffer += "\tiBidiLevel";
  AddToBuffer(record->iBidiLevel);
  m_strBuffer += "\tSerialNumber[32]";
  AddToBuffer(FieldText(record->SerialNumber));
  m_strBuffer += "\tiRes";
  AddToBuffer(record->iRes);
}

void CSpy::AddToBuffer(UPDPROXYINFO* record) {
  m_strBuffer += "(LPUPDPROXYINFO)";
  if (!record) {
    m_strBuffer += "NULL\n";
    return;
  }
  m_strBuffer += '\n';
  m_strBuffer += "\tlpProxy";
  AddToBuffer(CString(record->lpProxy ? record->lpProxy : "NULL"));
  m_strBuffer += "\tiPort";
  AddToBuffer(static_cast<int>(record->iPort));
}

void CSpy::AddToBuffer(SUBNETINFO* record) {
  m_strBuffer += "(LPSUBNETINFO)";
  if (!record) {
    m_strBuffer += "NULL\n";
    return;
  }
  m_strBuffer += '\n';
  m_strBuffer += "\tSubnet[16]";
  AddToBuffer(FieldText(record->Subnet));
}

void CSpy::AddToBuffer(PRINTERPORTINFO* record) {
  // The one record that callers may pass as null: its labels still appear, with empty texts
  // and "NULL" for the numbers.
  m_strBuffer += "(LPPRINTERPORTINFO)\n";
  const struct {
    const char* label;
    CString text;
  } texts[] = {{"PortName[32]", record ? FieldText(record->PortName) : CString()},
               {"IPAddress[16]", record ? FieldText(record->IPAddress) : CString()},
               {"SubnetMask[16]", record ? FieldText(record->SubnetMask) : CString()},
               {"GatewayAddress[16]", record ? FieldText(record->GatewayAddress) : CString()},
               {"Model[32]", record ? FieldText(record->Model) : CString()},
               {"MACAddress[32]", record ? FieldText(record->MACAddress) : CString()}};
  for (const auto& t : texts) {
    m_strBuffer += '\t';
    m_strBuffer += t.label;
    AddToBuffer(t.text);
  }
  m_strBuffer += "\tPrinter_installed";
  if (record)
    AddToBuffer(static_cast<int>(record->Printer_installed));
  else
    AddToBuffer(CString("NULL"));
  m_strBuffer += "\tPrinter_configured";
  if (record)
    AddToBuffer(static_cast<int>(record->Printer_configured));
  else
    AddToBuffer(CString("NULL"));
}

void CSpy::AddToBuffer(LCDEVMODE* record) {
  m_strBuffer += "(LPLCDEVMODE)";
  if (!record) {
    m_strBuffer += "NULL\n";
    return;
  }
  m_strBuffer += '\n';
  m_strBuffer += "\tdmPrinterFriendlyName";
  AddToBuffer(FieldText(record->dmPrinterFriendlyName));
  for (const DwordField& f : kDevModeFields) {
    m_strBuffer += '\t';
    m_strBuffer += f.label;
    if (f.field == &LCDEVMODE::dmPaperCategory)
      AddToBufferBase16(record->*f.field);
    else
      AddToBuffer(record->*f.field);
  }
}

// Entries of records.

int CSpy::OutputData(INKINFO* record) {
  return Entry(record);
}

int CSpy::OutputData(ALIGNINFO* record) {
  return Entry(record);
}

int CSpy::OutputData(STATUSINFO* record) {
  return Entry(record);
}

int CSpy::OutputData(PORTINFO* record) {
  return Entry(record);
}

int CSpy::OutputData(UPDPROXYINFO* record) {
  return Entry(record);
}

int CSpy::OutputData(SUBNETINFO* record) {
  return Entry(record);
}

int CSpy::OutputData(PRINTERPORTINFO* record) {
  return Entry(record);
}

int CSpy::OutputData(LCDEVMODE* record) {
  return Entry(record);
}
