// The records that the hosts pass in and the DLLs hand each other: printer state, port, ink,
// alignment, proxy and network port data, and the driver's private device mode. Byte layouts
// binding (64-bit Windows alignment), so every size and offset is asserted.
#pragma once

#include <cstddef>
#include <cstdint>

#include "windef.h"

// The printer's alert status bytes.
struct STATUSERROR {
  BYTE* lpAlertStatusBytes;
  std::int32_t iAlertStatusByteCount;
  BYTE alignment[4];
};
typedef STATUSERROR* LPSTATUSERROR;
static_assert(sizeof(STATUSERROR) == 16);
static_assert(offsetof(STATUSERROR, lpAlertStatusBytes) == 0);
static_assert(offsetof(STATUSERROR, iAlertStatusByteCount) == 8);
static_assert(offsetof(STATUSERROR, alignment) == 12);

// Cartridges and ink levels.
struct INKINFO {
  DWORD InkStyle;  // 1 four separate inks, 2 and 4 two cartridges, others one cartridge
  LONG InkPercent1;
  LONG InkPercent2;
  LONG InkPercent3;
  LONG InkPercent4;
  LONG InkPercent5;
  LONG InkPercent6;
  LONG InkPercent7;
  LONG InkPercent8;
  LONG InkPercent9;
  LONG InkPercent10;
  DWORD iChangedCartCount1;
  DWORD iChangedCartCount2;
  DWORD iLogCartID1;
  DWORD iLogCartID2;
  DWORD iPhysCartID1;
  DWORD iPhysCartID2;
  DWORD iSavedCartID1;
  DWORD iSavedCartID2;
  DWORD unnamed76;  // no meaning for these DLLs
  DWORD unnamed80;
  DWORD iCart1AlignRequired;  // 0 none, 1 required, 2 optional
  DWORD iCart2AlignRequired;
  DWORD iEstPagesRemaining;
  DWORD iCart1UID;
  DWORD iCart2UID;
  BYTE iCart1PrintheadDiag[20];
  BYTE iCart2PrintheadDiag[20];
};
typedef INKINFO* LPINKINFO;
static_assert(sizeof(INKINFO) == 144);
static_assert(offsetof(INKINFO, InkStyle) == 0);
static_assert(offsetof(INKINFO, InkPercent1) == 4);
static_assert(offsetof(INKINFO, InkPercent2) == 8);
static_assert(offsetof(INKINFO, InkPercent3) == 12);
static_assert(offsetof(INKINFO, InkPercent4) == 16);
static_assert(offsetof(INKINFO, InkPercent5) == 20);
static_assert(offsetof(INKINFO, InkPercent6) == 24);
static_assert(offsetof(INKINFO, InkPercent7) == 28);
static_assert(offsetof(INKINFO, InkPercent8) == 32);
static_assert(offsetof(INKINFO, InkPercent9) == 36);
static_assert(offsetof(INKINFO, InkPercent10) == 40);
static_assert(offsetof(INKINFO, iChangedCartCount1) == 44);
static_assert(offsetof(INKINFO, iChangedCartCount2) == 48);
static_assert(offsetof(INKINFO, iLogCartID1) == 52);
static_assert(offsetof(INKINFO, iLogCartID2) == 56);
static_assert(offsetof(INKINFO, iPhysCartID1) == 60);
static_assert(offsetof(INKINFO, iPhysCartID2) == 64);
static_assert(offsetof(INKINFO, iSavedCartID1) == 68);
static_assert(offsetof(INKINFO, iSavedCartID2) == 72);
static_assert(offsetof(INKINFO, unnamed76) == 76);
static_assert(offsetof(INKINFO, unnamed80) == 80);
static_assert(offsetof(INKINFO, iCart1AlignRequired) == 84);
static_assert(offsetof(INKINFO, iCart2AlignRequired) == 88);
static_assert(offsetof(INKINFO, iEstPagesRemaining) == 92);
static_assert(offsetof(INKINFO, iCart1UID) == 96);
static_assert(offsetof(INKINFO, iCart2UID) == 100);
static_assert(offsetof(INKINFO, iCart1PrintheadDiag) == 104);
static_assert(offsetof(INKINFO, iCart2PrintheadDiag) == 124);

// Alignment values picked from a printed alignment page.
struct ALIGNINFO {
  DWORD iAlignmentType;
  DWORD iAlign1;
  DWORD iAlign2;
  DWORD iAlign3;
  DWORD iAlign4;
  DWORD iAlign5;
  DWORD iAlign6;
  DWORD iAlign7;
  DWORD iAlign8;
  DWORD iAlign9;
  DWORD iAlign10;
  DWORD iAlign11;
  DWORD iAlign12;
  DWORD iAlign13;
  DWORD iAlign14;
  DWORD iAlign15;
  DWORD iAlign16;
  DWORD iAlign17;
};
typedef ALIGNINFO* LPALIGNINFO;
static_assert(sizeof(ALIGNINFO) == 72);
static_assert(offsetof(ALIGNINFO, iAlignmentType) == 0);
static_assert(offsetof(ALIGNINFO, iAlign1) == 4);
static_assert(offsetof(ALIGNINFO, iAlign6) == 24);
static_assert(offsetof(ALIGNINFO, iAlign17) == 68);

// The printer's state with its alert bytes, ink and alignment records.
struct STATUSINFO {
  std::int32_t iStatus;
  BYTE alignment1[4];
  STATUSERROR* lpStatusError;
  std::int32_t iMedia;
  std::int32_t iMedia2;
  BYTE iPrinterDiag[20];
  BYTE alignment2[4];
  INKINFO* lpInk;
  ALIGNINFO* lpAlign;
};
typedef STATUSINFO* LPSTATUSINFO;
static_assert(sizeof(STATUSINFO) == 64);
static_assert(offsetof(STATUSINFO, iStatus) == 0);
static_assert(offsetof(STATUSINFO, alignment1) == 4);
static_assert(offsetof(STATUSINFO, lpStatusError) == 8);
static_assert(offsetof(STATUSINFO, iMedia) == 16);
static_assert(offsetof(STATUSINFO, iMedia2) == 20);
static_assert(offsetof(STATUSINFO, iPrinterDiag) == 24);
static_assert(offsetof(STATUSINFO, alignment2) == 44);
static_assert(offsetof(STATUSINFO, lpInk) == 48);
static_assert(offsetof(STATUSINFO, lpAlign) == 56);

// The connection to the printer and its serial number.
struct PORTINFO {
  DWORD iPortType;  // 5, 6 and 7 are network connections
  DWORD iBidiLevel;
  char SerialNumber[32];  // at most 31 characters and the NUL
  DWORD iRes;
};
typedef PORTINFO* LPPORTINFO;
static_assert(sizeof(PORTINFO) == 44);
static_assert(offsetof(PORTINFO, iPortType) == 0);
static_assert(offsetof(PORTINFO, iBidiLevel) == 4);
static_assert(offsetof(PORTINFO, SerialNumber) == 8);
static_assert(offsetof(PORTINFO, iRes) == 40);

// A web proxy.
struct UPDPROXYINFO {
  char* lpProxy;
  std::int32_t iPort;
  BYTE alignment[4];
};
typedef UPDPROXYINFO* LPUPDPROXYINFO;
static_assert(sizeof(UPDPROXYINFO) == 16);
static_assert(offsetof(UPDPROXYINFO, lpProxy) == 0);
static_assert(offsetof(UPDPROXYINFO, iPort) == 8);
static_assert(offsetof(UPDPROXYINFO, alignment) == 12);

struct SUBNETINFO {
  char Subnet[16];
};
typedef SUBNETINFO* LPSUBNETINFO;
static_assert(sizeof(SUBNETINFO) == 16);
static_assert(offsetof(SUBNETINFO, Subnet) == 0);

// The network port of a printer: addresses as dotted text, and whether a printer has been
// installed and configured on it.
struct PRINTERPORTINFO {
  char PortName[32];
  char IPAddress[16];
  char SubnetMask[16];
  char GatewayAddress[16];
  char Model[32];
  char MACAddress[32];
  BYTE unnamed144[4];
  std::int32_t Printer_installed;
  std::int32_t Printer_configured;
};
typedef PRINTERPORTINFO* LPPRINTERPORTINFO;
static_assert(sizeof(PRINTERPORTINFO) == 156);
static_assert(offsetof(PRINTERPORTINFO, PortName) == 0);
static_assert(offsetof(PRINTERPORTINFO, IPAddress) == 32);
static_assert(offsetof(PRINTERPORTINFO, SubnetMask) == 48);
static_assert(offsetof(PRINTERPORTINFO, GatewayAddress) == 64);
static_assert(offsetof(PRINTERPORTINFO, Model) == 80);
static_assert(offsetof(PRINTERPORTINFO, MACAddress) == 112);
static_assert(offsetof(PRINTERPORTINFO, unnamed144) == 144);
static_assert(offsetof(PRINTERPORTINFO, Printer_installed) == 148);
static_assert(offsetof(PRINTERPORTINFO, Printer_configured) == 152);

// The first part of the printer driver's private device mode, which follows the public one
// (220 bytes) directly; the driver's part goes on after dmSavePaperSize1.
struct LCDEVMODE {
  char dmPrinterFriendlyName[256];
  DWORD dmReturnState;
  DWORD dmOrientation;
  DWORD dmPageOrder;
  DWORD dmPaperSize;
  DWORD dmCustomPaperLength;
  DWORD dmCustomPaperWidth;
  DWORD dmCustomPaperUnits;
  DWORD dmCopies;
  DWORD dmDefaultSource;
  DWORD dmPrintQuality;
  DWORD dmColor;
  DWORD dmDuplex;
  DWORD dmCollate;
  DWORD dmPaperCategory;
  DWORD dmMediaType;
  DWORD dmPrintInstructionSheet;
  DWORD dmColorMode;
  DWORD dmHalftoning;
  DWORD dmMirror;
  DWORD dmJFOption;
  DWORD dmAutoMedia;
  DWORD dmMediaType1;
  DWORD dmMediaType2;
  DWORD dmUpdateMediaType2;
  DWORD dmUseAllTrays;
  DWORD unnamed356;
  DWORD dmClaimPrintMode;
  DWORD dmRegion;
  DWORD dmAutoImageSharpening;
  DWORD dmManualImageSharpeningValue;
  DWORD dmPosterRows;
  DWORD dmPosterColumns;
  DWORD dmPosterCropMarks;
  DWORD dmPosterPagesToPrint[16];
  DWORD dmPosterPagesToDisplay[16];
  DWORD dmPosterOverlap;
  DWORD dmNupPages;
  DWORD dmNupPageBorders;
  DWORD dmBookletSheetsPerBundle;
  DWORD dmBookletUnscaledPaperSize;
  DWORD dmBookletScaledPaperSize;
  DWORD dmBookletBookScaled;
  DWORD dmBookletFoldMarks;
  DWORD dmWebSmoothing;
  DWORD dmFitToPaperSize;
  DWORD dmSequenceBeginRight;
  DWORD dmSequenceBeginBottom;
  DWORD dmSequenceVertical;
  DWORD dmSaveCollate;
  DWORD dmSavePageOrder;
  DWORD dmSaveCopies;
  DWORD dmSavePrintQuality;
  DWORD dmSaveOrientation;
  DWORD dmSaveMediaType;
  DWORD dmSavePaperSize1;
};
typedef LCDEVMODE* LPLCDEVMODE;
static_assert(sizeof(LCDEVMODE) == 596);
static_assert(offsetof(LCDEVMODE, dmPrinterFriendlyName) == 0);
static_assert(offsetof(LCDEVMODE, dmReturnState) == 256);
static_assert(offsetof(LCDEVMODE, dmOrientation) == 260);
static_assert(offsetof(LCDEVMODE, dmPageOrder) == 264);
static_assert(offsetof(LCDEVMODE, dmPaperSize) == 268);
static_assert(offsetof(LCDEVMODE, dmCustomPaperLength) == 272);
static_assert(offsetof(LCDEVMODE, dmCustomPaperWidth) == 276);
static_assert(offsetof(LCDEVMODE, dmCustomPaperUnits) == 280);
static_assert(offsetof(LCDEVMODE, dmCopies) == 284);
static_assert(offsetof(LCDEVMODE, dmDefaultSource) == 288);
static_assert(offsetof(LCDEVMODE, dmPrintQuality) == 292);
static_assert(offsetof(LCDEVMODE, dmColor) == 296);
static_assert(offsetof(LCDEVMODE, dmDuplex) == 300);
static_assert(offsetof(LCDEVMODE, dmCollate) == 304);
static_assert(offsetof(LCDEVMODE, dmPaperCategory) == 308);
static_assert(offsetof(LCDEVMODE, dmMediaType) == 312);
static_assert(offsetof(LCDEVMODE, dmPrintInstructionSheet) == 316);
static_assert(offsetof(LCDEVMODE, dmColorMode) == 320);
static_assert(offsetof(LCDEVMODE, dmHalftoning) == 324);
static_assert(offsetof(LCDEVMODE, dmMirror) == 328);
static_assert(offsetof(LCDEVMODE, dmJFOption) == 332);
static_assert(offsetof(LCDEVMODE, dmAutoMedia) == 336);
static_assert(offsetof(LCDEVMODE, dmMediaType1) == 340);
static_assert(offsetof(LCDEVMODE, dmMediaType2) == 344);
static_assert(offsetof(LCDEVMODE, dmUpdateMediaType2) == 348);
static_assert(offsetof(LCDEVMODE, dmUseAllTrays) == 352);
static_assert(offsetof(LCDEVMODE, unnamed356) == 356);
static_assert(offsetof(LCDEVMODE, dmClaimPrintMode) == 360);
static_assert(offsetof(LCDEVMODE, dmRegion) == 364);
static_assert(offsetof(LCDEVMODE, dmAutoImageSharpening) == 368);
static_assert(offsetof(LCDEVMODE, dmManualImageSharpeningValue) == 372);
static_assert(offsetof(LCDEVMODE, dmPosterRows) == 376);
static_assert(offsetof(LCDEVMODE, dmPosterColumns) == 380);
static_assert(offsetof(LCDEVMODE, dmPosterCropMarks) == 384);
static_assert(offsetof(LCDEVMODE, dmPosterPagesToPrint) == 388);
static_assert(offsetof(LCDEVMODE, dmPosterPagesToDisplay) == 452);
static_assert(offsetof(LCDEVMODE, dmPosterOverlap) == 516);
static_assert(offsetof(LCDEVMODE, dmNupPages) == 520);
static_assert(offsetof(LCDEVMODE, dmNupPageBorders) == 524);
static_assert(offsetof(LCDEVMODE, dmBookletSheetsPerBundle) == 528);
static_assert(offsetof(LCDEVMODE, dmBookletUnscaledPaperSize) == 532);
static_assert(offsetof(LCDEVMODE, dmBookletScaledPaperSize) == 536);
static_assert(offsetof(LCDEVMODE, dmBookletBookScaled) == 540);
static_assert(offsetof(LCDEVMODE, dmBookletFoldMarks) == 544);
static_assert(offsetof(LCDEVMODE, dmWebSmoothing) == 548);
static_assert(offsetof(LCDEVMODE, dmFitToPaperSize) == 552);
static_assert(offsetof(LCDEVMODE, dmSequenceBeginRight) == 556);
static_assert(offsetof(LCDEVMODE, dmSequenceBeginBottom) == 560);
static_assert(offsetof(LCDEVMODE, dmSequenceVertical) == 564);
static_assert(offsetof(LCDEVMODE, dmSaveCollate) == 568);
static_assert(offsetof(LCDEVMODE, dmSavePageOrder) == 572);
static_assert(offsetof(LCDEVMODE, dmSaveCopies) == 576);
static_assert(offsetof(LCDEVMODE, dmSavePrintQuality) == 580);
static_assert(offsetof(LCDEVMODE, dmSaveOrientation) == 584);
static_assert(offsetof(LCDEVMODE, dmSaveMediaType) == 588);
static_assert(offsetof(LCDEVMODE, dmSavePaperSize1) == 592);

// Cartridge ids: the logical, physical and saved ids of INKINFO all use these values; an id of
// none of the listed kinds is kUnknown.
enum class CartridgeKind {
  kInvalid,
  kNoCartridge,
  kBlack,
  kColour,
  kPhoto,
  kAlternateColour,
  kUnknown
};
// The low four bits of a black, colour, photo or alternate colour id.
enum class CartridgeVariant { kStandard = 0, kLowYield = 1, kHighYield = 2, kGeneric = 0xF };

constexpr CartridgeKind CartridgeKindOf(DWORD id) {
  if (id == 0x10) return CartridgeKind::kInvalid;
  if (id == 0x20) return CartridgeKind::kNoCartridge;
  const DWORD variant = id & 0xF;
  if (variant > 2 && variant != 0xF) return CartridgeKind::kUnknown;
  switch (id & ~DWORD{0xF}) {
    case 0x30:
      return CartridgeKind::kBlack;
    case 0x50:
      return CartridgeKind::kColour;
    case 0x70:
      return CartridgeKind::kPhoto;
    case 0x80:
      return CartridgeKind::kAlternateColour;
    default:
      return CartridgeKind::kUnknown;
  }
}

// Meaningful only for the ids that CartridgeKindOf gives a cartridge kind with ink.
constexpr CartridgeVariant CartridgeVariantOf(DWORD id) {
  return static_cast<CartridgeVariant>(id & 0xF);
}

// Alternate colour cartridges count as colour.
constexpr bool IsColourCartridge(DWORD id) {
  const CartridgeKind kind = CartridgeKindOf(id);
  return kind == CartridgeKind::kColour || kind == CartridgeKind::kAlternateColour;
}
