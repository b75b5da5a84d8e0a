// The trace writer's record dumps: header, one line per field with label, tag and value, the
// fields in their order, and the null port record.
#include <cstring>
#include <sstream>
#include <vector>

#include "spy_test_machine.h"

namespace {

using spy_testing::kStamp;
using spy_testing::OpenSpy;
using spy_testing::SpyTest;

class SpyRecordsTest : public SpyTest {};

// getline drops the line ends, and the final one adds no empty line. The header is therefore at
// index 0 and the n-th field at index n.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Most fields get a value of their own, so a dump that swaps two fields or skips one does not
// match the expected text.
INKINFO SampleInk() {
  INKINFO ink{};
  ink.InkStyle = 2;
  ink.InkPercent1 = 100;
  ink.InkPercent2 = -1;
  ink.InkPercent3 = 3;
  ink.InkPercent4 = 4;
  ink.InkPercent5 = 5;
  ink.InkPercent6 = 6;
  ink.InkPercent7 = 7;
  ink.InkPercent8 = 8;
  ink.InkPercent9 = 9;
  ink.InkPercent10 = 10;
  ink.iChangedCartCount1 = 1;
  ink.iChangedCartCount2 = 0;
  // Set in hexadecimal but printed in decimal: 0x30 appears as 48 in the dump.
  ink.iLogCartID1 = 0x30;
  ink.iLogCartID2 = 0x52;
  ink.iPhysCartID1 = 0x31;
  ink.iPhysCartID2 = 0x50;
  ink.iSavedCartID1 = 0x3F;
  ink.iSavedCartID2 = 0x7F;
  ink.unnamed76 = 999;  // not printed
  ink.unnamed80 = 888;
  ink.iCart1AlignRequired = 1;
  ink.iCart2AlignRequired = 2;
  ink.iEstPagesRemaining = 250;
  // Chosen to show that DWORD fields are printed as signed numbers: all bits set come out as -1.
  ink.iCart1UID = 0xFFFFFFFF;
  ink.iCart2UID = 7;
  // The first and the last of the 20 bytes are set, so a dump that stops one byte short is
  // noticed.
  ink.iCart1PrintheadDiag[0] = 0x1F;
  ink.iCart1PrintheadDiag[19] = 0x80;
  for (int i = 0; i < 20; ++i) ink.iCart2PrintheadDiag[i] = static_cast<BYTE>(i);
  return ink;
}

// Each field is a tab, the name, the type in brackets and the value. Byte arrays are in
// hexadecimal without leading zeros, with two spaces after each byte, including the last. The two
// unnamed fields set in SampleInk do not appear.
const char kSampleInkDump[] =
    "(LPINKINFO)\n"
    "\tInkStyle(DWORD)2\n"
    "\tInkPercent1(long)100\n"
    "\tInkPercent2(long)-1\n"
    "\tInkPercent3(long)3\n"
    "\tInkPercent4(long)4\n"
    "\tInkPercent5(long)5\n"
    "\tInkPercent6(long)6\n"
    "\tInkPercent7(long)7\n"
    "\tInkPercent8(long)8\n"
    "\tInkPercent9(long)9\n"
    "\tInkPercent10(long)10\n"
    "\tiChangedCartCount1(DWORD)1\n"
    "\tiChangedCartCount2(DWORD)0\n"
    "\tiLogCartID1(DWORD)48\n"
    "\tiLogCartID2(DWORD)82\n"
    "\tiPhysCartID1(DWORD)49\n"
    "\tiPhysCartID2(DWORD)80\n"
    "\tiSavedCartID1(DWORD)63\n"
    "\tiSavedCartID2(DWORD)127\n"
    "\tiCart1AlignRequired(DWORD)1\n"
    "\tiCart2AlignRequired(DWORD)2\n"
    "\tiEstPagesRemaining(DWORD)250\n"
    "\tiCart1UID(DWORD)-1\n"
    "\tiCart2UID(DWORD)7\n"
    "\tiCart1PrintheadDiag(LPBYTE)1f  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  80  \n"
    "\tiCart2PrintheadDiag(LPBYTE)0  1  2  3  4  5  6  7  8  9  a  b  c  d  e  f  10  11  12  13  "
    "\n";

ALIGNINFO SampleAlign() {
  ALIGNINFO align{};
  align.iAlignmentType = 1;
  // Fills the fields through a pointer to the first, which relies on iAlign1 to iAlign17 lying
  // next to each other in that order. A field put between them would shift the values.
  DWORD* values = &align.iAlign1;
  for (int i = 0; i < 17; ++i) values[i] = static_cast<DWORD>(i * 2);
  // Replaces the 32 that the loop stored last. As a signed number 0xFFFFFFFE is -2, which is how
  // the dump shows it.
  align.iAlign17 = 0xFFFFFFFE;
  return align;
}

// Builds the first 16 lines by the rule SampleAlign uses, field n holding (n - 1) * 2, so iAlign16
// shows 30. The last line is written out because its value breaks the rule.
std::string SampleAlignDump() {
  std::string dump = "(LPALIGNINFO)\n\tiAlignmentType(DWORD)1\n";
  for (int i = 0; i < 16; ++i)
    dump += "\tiAlign" + std::to_string(i + 1) + "(DWORD)" + std::to_string(i * 2) + "\n";
  return dump + "\tiAlign17(DWORD)-2\n";
}

TEST_F(SpyRecordsTest, InkRecordShowsItsNamedFieldsInOrder) {
  OpenSpy spy;
  INKINFO ink = SampleInk();
  // The pointer's type selects the overload, and with it the header and the fields that are
  // written.
  spy.AddToBuffer(&ink);
  EXPECT_EQ(spy.Buffer(), kSampleInkDump);
}

TEST_F(SpyRecordsTest, AlignmentRecordShowsTypeAndSeventeenValues) {
  OpenSpy spy;
  ALIGNINFO align = SampleAlign();
  spy.AddToBuffer(&align);
  EXPECT_EQ(spy.Buffer(), SampleAlignDump());
}

TEST_F(SpyRecordsTest, StatusRecordCarriesTheAlertBytesAndTheInkAndAlignmentDumps) {
  OpenSpy spy;
  BYTE alerts[] = {0xC0, 0x01, 0x2B};
  // The alert bytes have no end mark; the count of 3 beside the pointer says how many to print.
  STATUSERROR error{alerts, 3, {}};
  INKINFO ink = SampleInk();
  ALIGNINFO align = SampleAlign();
  STATUSINFO status{};
  status.iStatus = -7;
  status.lpStatusError = &error;
  status.iMedia = 12;
  status.iMedia2 = 0;
  for (int i = 0; i < 20; ++i) status.iPrinterDiag[i] = static_cast<BYTE>(i);
  status.lpInk = &ink;
  status.lpAlign = &align;
  spy.AddToBuffer(&status);
  // The nested dumps start on the same line as their label, giving "\tlpInk(LPINKINFO)". Their
  // fields are indented by one tab like the outer ones, not by two.
  EXPECT_EQ(spy.Buffer(),
            std::string("(LPSTATUSINFO)\n"
                        "\tiStatus(int)-7\n"
                        "\tlpStatusError->lpAlertStatusBytes(LPBYTE)c0  1  2b  \n"
                        "\tiMedia(int)12\n"
                        "\tiMedia2(int)0\n"
                        "\tiPrinterDiag(LPBYTE)0  1  2  3  4  5  6  7  8  9  a  b  c  d  e  f  10  "
                        "11  12  13  \n"
                        "\tlpInk") +
                kSampleInkDump + "\tlpAlign" + SampleAlignDump());
}

TEST_F(SpyRecordsTest, StatusRecordWithoutAlertBytesShowsNull) {
  OpenSpy spy;
  // The count is 5 although there are no bytes, so the pointer has to be tested before the count
  // is used.
  STATUSERROR error{nullptr, 5, {}};
  INKINFO ink{};
  ALIGNINFO align{};
  STATUSINFO status{};
  status.lpStatusError = &error;
  status.lpInk = &ink;
  status.lpAlign = &align;
  spy.AddToBuffer(&status);
  // Index 2 because the header and iStatus come before the alert bytes.
  EXPECT_EQ(Lines(spy.Buffer())[2], "\tlpStatusError->lpAlertStatusBytes(LPBYTE)NULL");
}

TEST_F(SpyRecordsTest, PortRecordShowsTheSerialNumberUpToItsNul) {
  OpenSpy spy;
  PORTINFO port{};
  port.iPortType = 6;
  port.iBidiLevel = 2;
  // Eleven bytes are 6 for the number, 1 for the NUL and 4 for "junk". strcpy would stop at the
  // NUL and leave nothing behind it to test with.
  std::memcpy(port.SerialNumber, "SN0123\0junk", 11);
  // The top bit alone, read as a signed 32-bit number, is -2147483648, the lowest value there is.
  port.iRes = 0x80000000;
  spy.AddToBuffer(&port);
  EXPECT_EQ(spy.Buffer(),
            "(LPPORTINFO)\n"
            "\tiPortType(DWORD)6\n"
            "\tiBidiLevel(DWORD)2\n"
            "\tSerialNumber[32](char)SN0123\n"
            "\tiRes(DWORD)-2147483648\n");
}

TEST_F(SpyRecordsTest, ASerialNumberThatFillsItsFieldStopsAtTheField) {
  OpenSpy spy;
  PORTINFO port{};
  // All 32 bytes are letters and no NUL is left, so the reader has to stop at the field's size and
  // not run on into iRes.
  std::memset(port.SerialNumber, 'A', sizeof port.SerialNumber);
  port.iRes = 5;  // the bytes after the field are no part of the text
  spy.AddToBuffer(&port);
  EXPECT_EQ(Lines(spy.Buffer())[3], "\tSerialNumber[32](char)" + std::string(32, 'A'));
}

TEST_F(SpyRecordsTest, ProxyAndSubnetRecords) {
  OpenSpy spy;
  char name[] = "proxy.example.com";
  UPDPROXYINFO proxy{name, 8080, {}};
  SUBNETINFO subnet{};
  std::strcpy(subnet.Subnet, "255.255.255.0");
  spy.AddToBuffer(&proxy);
  // The buffer is not cleared between calls: the second dump follows the first directly.
  spy.AddToBuffer(&subnet);
  // lpProxy is a pointer and its label has no size, while an array field such as Subnet[16] shows
  // its length in the label.
  EXPECT_EQ(spy.Buffer(),
            "(LPUPDPROXYINFO)\n"
            "\tlpProxy(char)proxy.example.com\n"
            "\tiPort(int)8080\n"
            "(LPSUBNETINFO)\n"
            "\tSubnet[16](char)255.255.255.0\n");
}

TEST_F(SpyRecordsTest, PrinterPortRecord) {
  OpenSpy spy;
  PRINTERPORTINFO port{};
  std::strcpy(port.PortName, "IP_10.0.0.7");
  std::strcpy(port.IPAddress, "10.0.0.7");
  std::strcpy(port.SubnetMask, "255.0.0.0");
  std::strcpy(port.GatewayAddress, "10.0.0.1");
  std::strcpy(port.Model, "Model X");
  std::strcpy(port.MACAddress, "00-11-22-33-44-55");
  // The two flags differ, so a dump that mixes them up does not match.
  port.Printer_installed = 1;
  port.Printer_configured = 0;
  spy.AddToBuffer(&port);
  EXPECT_EQ(spy.Buffer(),
            "(LPPRINTERPORTINFO)\n"
            "\tPortName[32](char)IP_10.0.0.7\n"
            "\tIPAddress[16](char)10.0.0.7\n"
            "\tSubnetMask[16](char)255.0.0.0\n"
            "\tGatewayAddress[16](char)10.0.0.1\n"
            "\tModel[32](char)Model X\n"
            "\tMACAddress[32](char)00-11-22-33-44-55\n"
            "\tPrinter_installed(int)1\n"
            "\tPrinter_configured(int)0\n");
}

TEST_F(SpyRecordsTest, NullPrinterPortRecordKeepsItsLabels) {
  OpenSpy spy;
  // The cast picks the overload, since a bare nullptr would fit several of them.
  spy.AddToBuffer(static_cast<PRINTERPORTINFO*>(nullptr));
  // Unlike the other records, a null port record still lists its fields. The text fields end after
  // their tag with nothing behind it, and the two int fields carry the tag (char) and the word
  // NULL.
  EXPECT_EQ(spy.Buffer(),
            "(LPPRINTERPORTINFO)\n"
            "\tPortName[32](char)\n"
            "\tIPAddress[16](char)\n"
            "\tSubnetMask[16](char)\n"
            "\tGatewayAddress[16](char)\n"
            "\tModel[32](char)\n"
            "\tMACAddress[32](char)\n"
            "\tPrinter_installed(char)NULL\n"
            "\tPrinter_configured(char)NULL\n");
}

TEST_F(SpyRecordsTest, OtherNullRecordsShowNullAfterTheirHeader) {
  OpenSpy spy;
  spy.AddToBuffer(static_cast<INKINFO*>(nullptr));
  spy.AddToBuffer(static_cast<ALIGNINFO*>(nullptr));
  spy.AddToBuffer(static_cast<STATUSINFO*>(nullptr));
  spy.AddToBuffer(static_cast<PORTINFO*>(nullptr));
  spy.AddToBuffer(static_cast<UPDPROXYINFO*>(nullptr));
  spy.AddToBuffer(static_cast<SUBNETINFO*>(nullptr));
  spy.AddToBuffer(static_cast<LCDEVMODE*>(nullptr));
  // A record that exists but has no proxy name is not a null record: its header ends the line, and
  // NULL stands for the one field while iPort is still printed.
  UPDPROXYINFO no_proxy{nullptr, 0, {}};
  spy.AddToBuffer(&no_proxy);
  EXPECT_EQ(spy.Buffer(),
            "(LPINKINFO)NULL\n(LPALIGNINFO)NULL\n(LPSTATUSINFO)NULL\n(LPPORTINFO)NULL\n"
            "(LPUPDPROXYINFO)NULL\n(LPSUBNETINFO)NULL\n(LPLCDEVMODE)NULL\n"
            "(LPUPDPROXYINFO)\n\tlpProxy(char)NULL\n\tiPort(int)0\n");
}

TEST_F(SpyRecordsTest, DeviceModeShowsFiftyTwoFieldsWithThreeMovedToTheEnd) {
  OpenSpy spy;
  LCDEVMODE devmode{};
  std::strcpy(devmode.dmPrinterFriendlyName, "Office");
  // Every DWORD field numbered by its offset, so each line tells which field it came from.
  for (std::size_t offset = 256; offset < sizeof devmode; offset += 4) {
    // The name takes up the first 256 bytes, so the numbering starts behind it. A line that shows
    // 260, say, was read from offset 260, whatever its label says.
    const DWORD value = static_cast<DWORD>(offset);
    std::memcpy(reinterpret_cast<BYTE*>(&devmode) + offset, &value, sizeof value);
  }
  spy.AddToBuffer(&devmode);
  const std::vector<std::string> lines = Lines(spy.Buffer());
  // Gaps in the numbers are fields that are not printed, such as offsets 352 and 356. The fields
  // at 368, 372 and 360 are missing from their places by offset and come last, in that order. A
  // new field in the record would shift the numbers after it.
  const std::vector<std::string> expected = {
      "(LPLCDEVMODE)",
      "\tdmPrinterFriendlyName(char)Office",
      "\tdmReturnState(DWORD)256",
      "\tdmOrientation(DWORD)260",
      "\tdmPageOrder(DWORD)264",
      "\tdmPaperSize(DWORD)268",
      "\tdmCustomPaperLength(DWORD)272",
      "\tdmCustomPaperWidth(DWORD)276",
      "\tdmCustomPaperUnits(DWORD)280",
      "\tdmCopies(DWORD)284",
      "\tdmDefaultSource(DWORD)288",
      "\tdmPrintQuality(DWORD)292",
      "\tdmColor(DWORD)296",
      "\tdmDuplex(DWORD)300",
      "\tdmCollate(DWORD)304",
      "\tdmPaperCategory(DWORD)134",  // 308 in hexadecimal
      "\tdmMediaType(DWORD)312",
      "\tdmPrintInstructionSheet(DWORD)316",
      "\tdmColorMode(DWORD)320",
      "\tdmHalftoning(DWORD)324",
      "\tdmMirror(DWORD)328",
      "\tdmJFOption(DWORD)332",
      "\tdmAutoMedia(DWORD)336",
      "\tdmMediaType1(DWORD)340",
      "\tdmMediaType2(DWORD)344",
      "\tdmUpdateMediaType2(DWORD)348",
      "\tdmRegion(DWORD)364",
      "\tdmPosterRows(DWORD)376",
      "\tdmPosterColumns(DWORD)380",
      "\tdmPosterCropMarks(DWORD)384",
      "\tdmPosterOverlap(DWORD)516",
      "\tdmNupPages(DWORD)520",
      "\tdmNupPageBorders(DWORD)524",
      "\tdmBookletSheetsPerBundle(DWORD)528",
      "\tdmBookletUnscaledPaperSize(DWORD)532",
      "\tdmBookletScaledPaperSize(DWORD)536",
      "\tdmBookletBookScaled(DWORD)540",
      "\tdmBookletFoldMarks(DWORD)544",
      "\tdmWebSmoothing(DWORD)548",
      "\tdmFitToPaperSize(DWORD)552",
      "\tdmSequenceBeginRight(DWORD)556",
      "\tdmSequenceBeginBottom(DWORD)560",
      "\tdmSequenceVertical(DWORD)564",
      "\tdmSaveCollate(DWORD)568",
      "\tdmSavePageOrder(DWORD)572",
      "\tdmSaveCopies(DWORD)576",
      "\tdmSavePrintQuality(DWORD)580",
      "\tdmSaveOrientation(DWORD)584",
      "\tdmSaveMediaType(DWORD)588",
      "\tdmSavePaperSize1(DWORD)592",
      "\tdmAutoImageSharpening(DWORD)368",
      "\tdmManualImageSharpeningValue(DWORD)372",
      "\tdmClaimPrintMode(DWORD)360",
  };
  // Comparing the whole list checks labels, values and order together; a field that moves fails
  // the test even if its value is right.
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(lines.size(), 53u);  // the header and 52 fields
}

TEST_F(SpyRecordsTest, DeviceModePaperCategoryIsUnsignedHexadecimal) {
  OpenSpy spy;
  LCDEVMODE devmode{};
  devmode.dmPaperCategory = 0xFFFFFFFF;
  // Gets the same bits as the field after it, so the two lines show the difference in format
  // alone: -1 as a signed decimal and ffffffff as unsigned hexadecimal.
  devmode.dmCollate = 0xFFFFFFFF;
  spy.AddToBuffer(&devmode);
  const std::vector<std::string> lines = Lines(spy.Buffer());
  EXPECT_EQ(lines[14], "\tdmCollate(DWORD)-1");
  EXPECT_EQ(lines[15], "\tdmPaperCategory(DWORD)ffffffff");
}

TEST_F(SpyRecordsTest, ARecordEntryIsTheTimeStampAndTheDump) {
  SetGuiLog(1);
  OpenSpy spy;
  SUBNETINFO subnet{};
  std::strcpy(subnet.Subnet, "10.1.0.0");
  // OutputData writes a complete entry to the log and reports 1, where AddToBuffer just collects
  // the text.
  EXPECT_EQ(spy.OutputData(&subnet), 1);
  EXPECT_EQ(spy.OutputData(static_cast<PRINTERPORTINFO*>(nullptr)), 1);
  // Each entry has its own time stamp and two spaces before the dump. The dump ends with a line
  // break, so the next stamp starts on a new line.
  EXPECT_EQ(LogText(), std::string(kStamp) + "  (LPSUBNETINFO)\n\tSubnet[16](char)10.1.0.0\n" +
                           kStamp +
                           "  (LPPRINTERPORTINFO)\n\tPortName[32](char)\n\tIPAddress[16](char)\n"
                           "\tSubnetMask[16](char)\n\tGatewayAddress[16](char)\n"
                           "\tModel[32](char)\n\tMACAddress[32](char)\n"
                           "\tPrinter_installed(char)NULL\n\tPrinter_configured(char)NULL\n");
  // The buffer is empty again after an entry is written; text left in it would turn up once more
  // in the next entry.
  EXPECT_EQ(spy.Buffer(), "");
}

}  // namespace
