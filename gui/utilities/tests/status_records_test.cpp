// The shared records as another module lays them out: bytes written at the binding offsets read
// back as the fields, the alignment bytes kept, and the cartridge ids' kinds.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "utilities/status_records.h"

namespace {

// A host's view of a record: bytes, filled by offset.
class RawRecord {
 public:
  // Bytes that no Put reaches keep the filler 0xEE, so gaps in a layout can be recognised after
  // the record has been copied.
  explicit RawRecord(std::size_t size) : bytes_(size, 0xEE) {}
  template <class T>
  void Put(std::size_t offset, T value) {
    // A fatal assertion leaves only this function: a value that would run past the end is not
    // written, and the calling test goes on, already marked as failed.
    ASSERT_LE(offset + sizeof value, bytes_.size());
    // Copying bytes works at any offset, where storing through a cast pointer would need a
    // suitably aligned address.
    std::memcpy(bytes_.data() + offset, &value, sizeof value);
  }
  // The terminating zero is copied as well. The bytes behind it keep the filler, so a text without
  // its zero would read on into 0xEE bytes.
  void PutText(std::size_t offset, const char* text) {
    std::memcpy(bytes_.data() + offset, text, std::strlen(text) + 1);
  }
  template <class Record>
  Record As() const {
    // Filling an object by memcpy is defined only for trivially copyable types. The vector must
    // also hold at least sizeof(Record) bytes, so each test gives the size of the whole record.
    static_assert(std::is_trivially_copyable_v<Record>);
    Record r;
    std::memcpy(&r, bytes_.data(), sizeof r);
    return r;
  }
  const std::vector<BYTE>& bytes() const { return bytes_; }

 private:
  std::vector<BYTE> bytes_;
};

template <class Record>
std::vector<BYTE> BytesOf(const Record& r) {
  // Any object may be read through a BYTE pointer, so this yields the complete record, including
  // bytes that belong to no meaningful field.
  const BYTE* p = reinterpret_cast<const BYTE*>(&r);
  return std::vector<BYTE>(p, p + sizeof r);
}

TEST(StatusRecordsTest, StatusInfoWrittenByAHostReadsFieldByField) {
  STATUSERROR error{};
  INKINFO ink{};
  ALIGNINFO align{};
  // Pointers take 8 bytes and are aligned to 8, which leaves two gaps that are deliberately not
  // filled: bytes 4 to 7 after the status, and 44 to 47 between the diagnostic bytes and lpInk.
  RawRecord raw(64);
  raw.Put<std::int32_t>(0, 8);
  raw.Put<STATUSERROR*>(8, &error);
  raw.Put<std::int32_t>(16, 3);
  raw.Put<std::int32_t>(20, -4);
  // The 20 diagnostic bytes count up from 0xA0, so the last one is 0xA0 + 19 = 0xB3. Checking both
  // ends shows where the array starts and stops.
  for (BYTE i = 0; i < 20; ++i) raw.Put<BYTE>(24 + i, static_cast<BYTE>(0xA0 + i));
  raw.Put<INKINFO*>(48, &ink);
  raw.Put<ALIGNINFO*>(56, &align);
  const STATUSINFO status = raw.As<STATUSINFO>();
  EXPECT_EQ(status.iStatus, 8);
  EXPECT_EQ(status.lpStatusError, &error);
  EXPECT_EQ(status.iMedia, 3);
  EXPECT_EQ(status.iMedia2, -4);
  EXPECT_EQ(status.iPrinterDiag[0], 0xA0);
  EXPECT_EQ(status.iPrinterDiag[19], 0xB3);
  EXPECT_EQ(status.lpInk, &ink);
  EXPECT_EQ(status.lpAlign, &align);
  // The alignment bytes travel with the record untouched.
  EXPECT_EQ(BytesOf(status), raw.bytes());
  // The gaps are named members, so they are copied like other data when the record is returned by
  // value. The language gives no such promise for unnamed padding.
  for (BYTE b : status.alignment1) EXPECT_EQ(b, 0xEE);
  for (BYTE b : status.alignment2) EXPECT_EQ(b, 0xEE);
}

TEST(StatusRecordsTest, StatusErrorAndProxyKeepTheirAlignmentBytes) {
  BYTE alerts[] = {1, 2, 3};
  // The pointer and the count fill 12 of the 16 bytes. The last four stay 0xEE and are covered by
  // the comparison of the whole record; the proxy record below has the same shape.
  RawRecord error_raw(16);
  error_raw.Put<BYTE*>(0, alerts);
  error_raw.Put<std::int32_t>(8, 3);
  const STATUSERROR error = error_raw.As<STATUSERROR>();
  EXPECT_EQ(error.lpAlertStatusBytes, alerts);
  EXPECT_EQ(error.iAlertStatusByteCount, 3);
  EXPECT_EQ(BytesOf(error), error_raw.bytes());

  char server[] = "proxy";
  RawRecord proxy_raw(16);
  proxy_raw.Put<char*>(0, server);
  proxy_raw.Put<std::int32_t>(8, 3128);
  const UPDPROXYINFO proxy = proxy_raw.As<UPDPROXYINFO>();
  EXPECT_EQ(proxy.lpProxy, server);
  EXPECT_EQ(proxy.iPort, 3128);
  EXPECT_EQ(BytesOf(proxy), proxy_raw.bytes());
}

TEST(StatusRecordsTest, InkInfoWrittenByAHostReadsFieldByField) {
  RawRecord raw(144);
  raw.Put<DWORD>(0, 1);
  // Ten percentages of 4 bytes each lie at offsets 4 to 40 with the values 10 to 100, so
  // InkPercent4, at offset 16, must read 40. Distinct values expose a field that is shifted by one
  // place.
  for (int i = 0; i < 10; ++i) raw.Put<LONG>(4 + 4 * i, 10 * (i + 1));
  raw.Put<DWORD>(44, 1);
  raw.Put<DWORD>(48, 2);
  raw.Put<DWORD>(52, 0x30);
  raw.Put<DWORD>(56, 0x50);
  raw.Put<DWORD>(60, 0x31);
  raw.Put<DWORD>(64, 0x51);
  raw.Put<DWORD>(68, 0x3F);
  raw.Put<DWORD>(72, 0x5F);
  // The offsets jump from 72 to 84. Bytes 76 to 83 keep the filler and are checked only through
  // the comparison of the whole record at the end.
  raw.Put<DWORD>(84, 1);
  raw.Put<DWORD>(88, 2);
  raw.Put<DWORD>(92, 420);
  raw.Put<DWORD>(96, 0xDEADBEEF);
  raw.Put<DWORD>(100, 0xCAFEF00D);
  // Two arrays of 20 bytes end the record, at 104 to 123 and 124 to 143. Marking the first and
  // last byte of each fixes their borders, and 143 is the last byte of the 144.
  raw.Put<BYTE>(104, 0x11);
  raw.Put<BYTE>(123, 0x22);
  raw.Put<BYTE>(124, 0x33);
  raw.Put<BYTE>(143, 0x44);
  const INKINFO ink = raw.As<INKINFO>();
  EXPECT_EQ(ink.InkStyle, 1u);
  EXPECT_EQ(ink.InkPercent1, 10);
  EXPECT_EQ(ink.InkPercent4, 40);
  EXPECT_EQ(ink.InkPercent7, 70);
  EXPECT_EQ(ink.InkPercent10, 100);
  EXPECT_EQ(ink.iChangedCartCount1, 1u);
  EXPECT_EQ(ink.iChangedCartCount2, 2u);
  EXPECT_EQ(ink.iLogCartID1, 0x30u);
  EXPECT_EQ(ink.iLogCartID2, 0x50u);
  EXPECT_EQ(ink.iPhysCartID1, 0x31u);
  EXPECT_EQ(ink.iPhysCartID2, 0x51u);
  EXPECT_EQ(ink.iSavedCartID1, 0x3Fu);
  EXPECT_EQ(ink.iSavedCartID2, 0x5Fu);
  EXPECT_EQ(ink.iCart1AlignRequired, 1u);
  EXPECT_EQ(ink.iCart2AlignRequired, 2u);
  EXPECT_EQ(ink.iEstPagesRemaining, 420u);
  EXPECT_EQ(ink.iCart1UID, 0xDEADBEEFu);
  EXPECT_EQ(ink.iCart2UID, 0xCAFEF00Du);
  EXPECT_EQ(ink.iCart1PrintheadDiag[0], 0x11);
  EXPECT_EQ(ink.iCart1PrintheadDiag[19], 0x22);
  EXPECT_EQ(ink.iCart2PrintheadDiag[0], 0x33);
  EXPECT_EQ(ink.iCart2PrintheadDiag[19], 0x44);
  // A whole copy is the 144 bytes.
  INKINFO copy;
  std::memcpy(&copy, &ink, sizeof copy);
  EXPECT_EQ(BytesOf(copy), raw.bytes());
}

TEST(StatusRecordsTest, PortAlignAndNetworkRecordsAtTheirOffsets) {
  // The serial number has 32 bytes from offset 8, so iRes follows at 40 and ends the record at 44.
  RawRecord port_raw(44);
  port_raw.Put<DWORD>(0, 6);
  port_raw.Put<DWORD>(4, 2);
  port_raw.PutText(8, "SN-0042");
  port_raw.Put<DWORD>(40, 77);
  const PORTINFO port = port_raw.As<PORTINFO>();
  EXPECT_EQ(port.iPortType, 6u);
  EXPECT_EQ(port.iBidiLevel, 2u);
  EXPECT_STREQ(port.SerialNumber, "SN-0042");
  EXPECT_EQ(port.iRes, 77u);

  RawRecord align_raw(72);
  align_raw.Put<DWORD>(0, 1);
  // Word i lies at 4 + 4 * i, so iAlign1 holds 0 and each later field holds its number less one;
  // the 17th ends at byte 72.
  for (int i = 0; i < 17; ++i) align_raw.Put<DWORD>(4 + 4 * i, static_cast<DWORD>(i));
  const ALIGNINFO align = align_raw.As<ALIGNINFO>();
  EXPECT_EQ(align.iAlignmentType, 1u);
  EXPECT_EQ(align.iAlign1, 0u);
  EXPECT_EQ(align.iAlign6, 5u);
  EXPECT_EQ(align.iAlign17, 16u);

  // The three addresses start 16 bytes apart, which is room for the longest dotted form, 15
  // characters and its zero. The two flags are the last 8 of the 156 bytes.
  RawRecord net_raw(156);
  net_raw.PutText(0, "IP_1.2.3.4");
  net_raw.PutText(32, "1.2.3.4");
  net_raw.PutText(48, "255.255.0.0");
  net_raw.PutText(64, "1.2.0.1");
  net_raw.PutText(80, "Model X");
  net_raw.PutText(112, "00:11:22:33:44:55");
  net_raw.Put<std::int32_t>(148, 1);
  net_raw.Put<std::int32_t>(152, 0);
  const PRINTERPORTINFO net = net_raw.As<PRINTERPORTINFO>();
  EXPECT_STREQ(net.PortName, "IP_1.2.3.4");
  EXPECT_STREQ(net.IPAddress, "1.2.3.4");
  EXPECT_STREQ(net.SubnetMask, "255.255.0.0");
  EXPECT_STREQ(net.GatewayAddress, "1.2.0.1");
  EXPECT_STREQ(net.Model, "Model X");
  EXPECT_STREQ(net.MACAddress, "00:11:22:33:44:55");
  EXPECT_EQ(net.Printer_installed, 1);
  EXPECT_EQ(net.Printer_configured, 0);
}

TEST(StatusRecordsTest, DeviceModeFollowsThePublicPartDirectly) {
  // The driver's private part starts right after the 220 public bytes.
  std::vector<BYTE> devmode(220 + sizeof(LCDEVMODE) + 64, 0);
  // Seven bytes are the six letters and the terminating zero.
  std::memcpy(devmode.data() + 220, "Office", 7);
  const DWORD paper = 9, claim = 3, last = 0x12345678;
  // The offsets count from the start of the private part, so 268, 360 and 592 are bytes 488, 580
  // and 812 of the whole block. A header of any other length would shift all three fields.
  std::memcpy(devmode.data() + 220 + 268, &paper, 4);
  std::memcpy(devmode.data() + 220 + 360, &claim, 4);
  std::memcpy(devmode.data() + 220 + 592, &last, 4);
  LCDEVMODE driver;
  std::memcpy(&driver, devmode.data() + 220, sizeof driver);
  EXPECT_STREQ(driver.dmPrinterFriendlyName, "Office");
  EXPECT_EQ(driver.dmPaperSize, paper);
  EXPECT_EQ(driver.dmClaimPrintMode, claim);
  EXPECT_EQ(driver.dmSavePaperSize1, last);
}

TEST(StatusRecordsTest, ASerialNumberHoldsThirtyOneCharactersAndItsNul) {
  PORTINFO port{};
  const std::string longest(31, '7');
  // strncpy fills up with zeros only when the text is shorter than the field. 31 characters leave
  // one zero at index 31; a text of 32 would fill the field and have no terminator.
  std::strncpy(port.SerialNumber, longest.c_str(), sizeof port.SerialNumber);
  EXPECT_EQ(port.SerialNumber[31], '\0');
  EXPECT_EQ(std::string(port.SerialNumber), longest);
  EXPECT_EQ(sizeof port.SerialNumber, longest.size() + 1);
}

TEST(StatusRecordsTest, CartridgeIdsHaveTheirKindsAndVariants) {
  // Ids are matched one by one and not by range: 0x33 lies between 0x32 and 0x3F and is still
  // unknown, as is 0x5E next to 0x5F. The whole DWORD counts, too: 0x130 is unknown although its
  // low byte is the black 0x30.
  const struct {
    DWORD id;
    CartridgeKind kind;
  } kinds[] = {
      {0x10, CartridgeKind::kInvalid},         {0x20, CartridgeKind::kNoCartridge},
      {0x30, CartridgeKind::kBlack},           {0x31, CartridgeKind::kBlack},
      {0x32, CartridgeKind::kBlack},           {0x3F, CartridgeKind::kBlack},
      {0x50, CartridgeKind::kColour},          {0x5F, CartridgeKind::kColour},
      {0x70, CartridgeKind::kPhoto},           {0x72, CartridgeKind::kPhoto},
      {0x80, CartridgeKind::kAlternateColour}, {0x82, CartridgeKind::kAlternateColour},
      {0x8F, CartridgeKind::kAlternateColour}, {0x40, CartridgeKind::kUnknown},
      {0x33, CartridgeKind::kUnknown},         {0x5E, CartridgeKind::kUnknown},
      {0x11, CartridgeKind::kUnknown},         {0x00, CartridgeKind::kUnknown},
      {0x130, CartridgeKind::kUnknown},        {0x60, CartridgeKind::kUnknown},
  };
  for (const auto& c : kinds) EXPECT_EQ(CartridgeKindOf(c.id), c.kind) << std::hex << c.id;

  // In these ids the low digit gives the variant: F is generic, 2 high yield, 1 low yield and 0
  // standard, whatever the kind in the high digit.
  EXPECT_EQ(CartridgeVariantOf(0x3F), CartridgeVariant::kGeneric);
  EXPECT_EQ(CartridgeVariantOf(0x82), CartridgeVariant::kHighYield);
  EXPECT_EQ(CartridgeVariantOf(0x51), CartridgeVariant::kLowYield);
  EXPECT_EQ(CartridgeVariantOf(0x70), CartridgeVariant::kStandard);
  // Both the colour and the alternate colour kind count as colour. Photo does not, and neither
  // does an unknown id.
  EXPECT_TRUE(IsColourCartridge(0x82));
  EXPECT_TRUE(IsColourCartridge(0x50));
  EXPECT_FALSE(IsColourCartridge(0x70));
  EXPECT_FALSE(IsColourCartridge(0x40));
}

}  // namespace
