// The papers of a printer: what DeviceCapabilities lists, the device modes DocumentProperties
// gives and merges, and the page a printer DC measures for a paper.
#include "platform/testing/faults.h"
#include "platform/testing/printer_papers.h"
#include "spooler_test_support.h"

namespace {

using platform::spooler::Paper;
namespace st = platform::spooler::testing;

// Gives Office three papers at 600 dpi and leaves Fax without a list of its own. Sizes and margins
// are in tenths of a millimetre; A4 has a larger bottom margin (254) and the borderless paper has
// none, so mixed-up margins show in the measured page.
class SpoolerPapersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    spooler_test::AddTwoPrinters();
    ASSERT_EQ(st::SetPrinterPapers("Office",
                                   {Paper{DMPAPER_A4, "A4", 2100, 2970, 127, 127, 127, 254},
                                    Paper{300, "A4 Borderless", 2100, 2970, 0, 0, 0, 0},
                                    Paper{DMPAPER_LETTER, "Letter", 2159, 2794, 64, 64, 64, 64}},
                                   600),
              0u);
  }
  // Runs even when an ASSERT ends a test early, so an injected fault cannot reach the next test.
  void TearDown() override { platform::ClearFaults(); }

  platform::testing::TestMachine machine_;
};

TEST_F(SpoolerPapersTest, DeviceCapabilitiesListsThePapers) {
  // Without an output buffer the call just returns the count, which a caller uses to size its
  // array.
  EXPECT_EQ(DeviceCapabilitiesA("Office", "LPT1:", DC_PAPERS, nullptr, nullptr), 3);
  WORD ids[3] = {};
  ASSERT_EQ(
      DeviceCapabilitiesA("Office", "LPT1:", DC_PAPERS, reinterpret_cast<LPSTR>(ids), nullptr), 3);
  EXPECT_EQ(ids[0], DMPAPER_A4);
  EXPECT_EQ(ids[1], 300);
  EXPECT_EQ(ids[2], DMPAPER_LETTER);
  // Names are written in fixed slots of 64 characters, so the second one starts at names[1].
  char names[3][64];
  ASSERT_EQ(DeviceCapabilitiesA("Office", nullptr, DC_PAPERNAMES, names[0], nullptr), 3);
  EXPECT_STREQ(names[1], "A4 Borderless");
  POINT sizes[3] = {};
  ASSERT_EQ(
      DeviceCapabilitiesA("Office", nullptr, DC_PAPERSIZE, reinterpret_cast<LPSTR>(sizes), nullptr),
      3);
  EXPECT_EQ(sizes[2].x, 2159);
  EXPECT_EQ(sizes[2].y, 2794);
  // For DC_SIZE the return value is the answer itself, not a number of entries.
  EXPECT_EQ(DeviceCapabilitiesA("Office", nullptr, DC_SIZE, nullptr, nullptr),
            static_cast<int>(sizeof(DEVMODEA)));
}

TEST_F(SpoolerPapersTest, PrinterWithoutAListHasTheStandardPapers) {
  // The length of the standard list is not fixed by this test, so the array is sized from the
  // first call.
  const int count = DeviceCapabilitiesA("Fax", nullptr, DC_PAPERS, nullptr, nullptr);
  ASSERT_GT(count, 2);
  std::vector<WORD> ids(count);
  DeviceCapabilitiesA("Fax", nullptr, DC_PAPERS, reinterpret_cast<LPSTR>(ids.data()), nullptr);
  EXPECT_EQ(ids[0], DMPAPER_LETTER);
  EXPECT_NE(std::find(ids.begin(), ids.end(), DMPAPER_A4), ids.end());
}

TEST_F(SpoolerPapersTest, UnknownPrinterOrCapability) {
  SetLastError(0);
  EXPECT_EQ(DeviceCapabilitiesA("Nobody", nullptr, DC_PAPERS, nullptr, nullptr), -1);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PRINTER_NAME));
  EXPECT_EQ(DeviceCapabilitiesA(nullptr, nullptr, DC_PAPERS, nullptr, nullptr), -1);
  EXPECT_EQ(DeviceCapabilitiesA("Office", nullptr, 999, nullptr, nullptr), -1);
  EXPECT_EQ(DocumentPropertiesA(nullptr, nullptr, const_cast<LPSTR>("Nobody"), nullptr, nullptr, 0),
            -1);
}

TEST_F(SpoolerPapersTest, DocumentPropertiesGivesAndMergesTheDeviceMode) {
  HANDLE printer = nullptr;
  ASSERT_TRUE(OpenPrinterA(const_cast<LPSTR>("Office"), &printer, nullptr));
  // With mode 0 nothing is filled in; the return value is the size of the device mode to allocate.
  EXPECT_EQ(DocumentPropertiesA(nullptr, printer, nullptr, nullptr, nullptr, 0),
            static_cast<LONG>(sizeof(DEVMODEA)));
  DEVMODEA mode{};
  ASSERT_EQ(DocumentPropertiesA(nullptr, printer, nullptr, &mode, nullptr, DM_OUT_BUFFER), IDOK);
  EXPECT_STREQ(reinterpret_cast<const char*>(mode.dmDeviceName), "Office");
  EXPECT_EQ(mode.dmPaperSize, DMPAPER_A4) << "the first paper is the default";
  EXPECT_EQ(mode.dmPrintQuality, 600);
  EXPECT_STREQ(reinterpret_cast<const char*>(mode.dmFormName), "A4");

  // Merged in place; a paper the driver does not offer is not taken.
  mode.dmPaperSize = 300;
  mode.dmOrientation = DMORIENT_LANDSCAPE;
  // The same structure is input and output. The form name changes along with the paper number,
  // although the caller set only the number.
  ASSERT_EQ(
      DocumentPropertiesA(nullptr, printer, nullptr, &mode, &mode, DM_IN_BUFFER | DM_OUT_BUFFER),
      IDOK);
  EXPECT_EQ(mode.dmPaperSize, 300);
  EXPECT_EQ(mode.dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_STREQ(reinterpret_cast<const char*>(mode.dmFormName), "A4 Borderless");
  // Legal is not among the papers of Office. The result is the default A4, not the paper 300
  // chosen before.
  mode.dmPaperSize = DMPAPER_LEGAL;
  ASSERT_EQ(
      DocumentPropertiesA(nullptr, printer, nullptr, &mode, &mode, DM_IN_BUFFER | DM_OUT_BUFFER),
      IDOK);
  EXPECT_EQ(mode.dmPaperSize, DMPAPER_A4);

  EXPECT_EQ(DocumentPropertiesA(nullptr, printer, nullptr, nullptr, nullptr, DM_OUT_BUFFER), -1);
  // The same call returned the size at the start of this test, so the -1 and the error code come
  // from the fault.
  platform::InjectFault("DocumentPropertiesA", 1, ERROR_ACCESS_DENIED);
  EXPECT_EQ(DocumentPropertiesA(nullptr, printer, nullptr, nullptr, nullptr, 0), -1);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  ClosePrinter(printer);
}

// Pixels are tenths of a millimetre * 600 / 254, rounded to the nearest: Letter is 2159 -> 5100
// wide, and its margin of 64 gives 151. The printable area is the page less both margins, so A4
// loses 300 + 300 across and 300 + 600 down.
TEST_F(SpoolerPapersTest, PrinterDCMeasuresThePaperOfTheDeviceMode) {
  DEVMODEA mode{};
  ASSERT_EQ(DocumentPropertiesA(nullptr, nullptr, const_cast<LPSTR>("Office"), &mode, nullptr,
                                DM_OUT_BUFFER),
            IDOK);
  const struct {
    short paper;
    int width, height, offset_x, offset_y, horz, vert;
  } cases[] = {
      // 600 dpi: 2100 x 2970 tenths of a millimetre are 4961 x 7016 pixels, 127 are 300.
      {DMPAPER_A4, 4961, 7016, 300, 300, 4961 - 600, 7016 - 900},
      {300, 4961, 7016, 0, 0, 4961, 7016},
      {DMPAPER_LETTER, 5100, 6600, 151, 151, 5100 - 302, 6600 - 302},
  };
  for (const auto& c : cases) {
    // Only the paper number changes between rounds; the form name in `mode` stays "A4", so the
    // number decides which page is measured.
    mode.dmPaperSize = c.paper;
    HDC dc = CreateDCA("WINSPOOL", "Office", "LPT1:", &mode);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 600);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 600);
    EXPECT_EQ(GetDeviceCaps(dc, PHYSICALWIDTH), c.width) << c.paper;
    EXPECT_EQ(GetDeviceCaps(dc, PHYSICALHEIGHT), c.height) << c.paper;
    EXPECT_EQ(GetDeviceCaps(dc, PHYSICALOFFSETX), c.offset_x) << c.paper;
    EXPECT_EQ(GetDeviceCaps(dc, PHYSICALOFFSETY), c.offset_y) << c.paper;
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), c.horz) << c.paper;
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), c.vert) << c.paper;
    EXPECT_TRUE(DeleteDC(dc));
  }
}

// The error comes back as the return value, so GetLastError is not consulted.
TEST_F(SpoolerPapersTest, SetPrinterPapersNeedsAPrinter) {
  EXPECT_EQ(st::SetPrinterPapers("Nobody", {}), static_cast<DWORD>(ERROR_INVALID_PRINTER_NAME));
}

}  // namespace
