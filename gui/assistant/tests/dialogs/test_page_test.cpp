// The test page: the picture's place on the printable area, the bitmap DLL's picture without a
// CD and the CD's with one, the usage item of each, a printer that is not there, and a page
// too short to print on, whose job is ended all the same.
#include <gtest/gtest.h>

#include <fstream>

#include "assistant/dialogs/test_page.h"
#include "assistant/subwindow_creators.h"
#include "dialogs_machine.h"
#include "platform/records/gdi_printing.h"
#include "platform/testing/faults.h"
#include "platform/testing/printer_papers.h"
#include "usage_records.h"

namespace dialogs_testing {
namespace {

using assistant_testing::UsageItems;
using qwa_test_page::PlacePicture;

// The side that fills the area sets the scale, and integer division rounds the other side down. 90
// x 60 on 4000 x 6000 gives height 4000 * 60 / 90 = 2666 and y = (6000 - 2666) / 2 + 300 = 1967.
// When the height fills, x is centred with twice the offset added: for 3 x 7 on 10 x 10 the width
// is 4 and x = 3 + 2 = 5.
TEST(TestPagePlacementTest, ThePictureFillsTheAreaByItsLongerSideWithTheFixedMargins) {
  const struct {
    int bw, bh, W, H, ox, oy;
    int x, y, w, h;
  } cases[] = {
      {1000, 1000, 4000, 6000, 100, 100, 100, 1300, 4000, 4000},
      {1000, 2000, 4000, 6000, 100, 100, 700, 200, 3000, 6000},
      // Exactly the area's proportion: the width is fitted, x is the offset.
      {400, 600, 4000, 6000, 100, 100, 100, 300, 4000, 6000},
      {90, 60, 4000, 6000, 100, 100, 100, 1967, 4000, 2666},
      {3, 7, 10, 10, 1, 2, 5, 4, 4, 10},
  };
  for (const auto& c : cases) {
    const qwa_test_page::Placement place = PlacePicture(c.bw, c.bh, c.W, c.H, c.ox, c.oy);
    EXPECT_EQ(place.x, c.x) << c.bw << "x" << c.bh;
    EXPECT_EQ(place.y, c.y) << c.bw << "x" << c.bh;
    EXPECT_EQ(place.width, c.w) << c.bw << "x" << c.bh;
    EXPECT_EQ(place.height, c.h) << c.bw << "x" << c.bh;
  }
  // A picture that did not load has width 0. The placement must answer with width 0 and not divide
  // by it.
  const qwa_test_page::Placement nothing = PlacePicture(0, 100, 4000, 6000, 100, 100);
  EXPECT_EQ(nothing.width, 0);
}

// The CD search of the setup back-end, standing in: the CD is found at a folder of the test's
// choosing, or not found.
std::string& CDRoot() {
  // The one string lives in the function and is returned by reference, so the tests set it by
  // assigning to the call.
  static std::string root;
  return root;
}
// Both arguments are ignored. An empty root answers 0 and leaves g_szCDRoot as it was; otherwise
// the root is written there and the answer is 1.
int FindProductCD(const char*, int) {
  if (CDRoot().empty()) return 0;
  // A root shorter than the limit is padded with nulls, so nothing of a longer earlier root
  // remains behind it.
  std::strncpy(g_szCDRoot, CDRoot().c_str(), kInstallPathSize - 1);
  return 1;
}

class TestPageTest : public DialogTest {
 protected:
  explicit TestPageTest(const MachineParts& parts = {}) : DialogTest(parts) {}
  void SetUp() override {
    DialogTest::SetUp();
    // A root that is already set is used without a search, so a leftover would make the next test
    // print the CD's picture.
    g_szCDRoot[0] = '\0';
    CDRoot().clear();
    platform::gdi::ClearPrintedDocuments();
    // 440 x 680 mm with 10 mm margins at 254 dpi: 4400 x 6800 pixels, offsets 100.
    SetPaper(6800);
  }
  // The search function is taken out again so that later tests start without one.
  void TearDown() override {
    SubWindowCreators().FindProductCD = nullptr;
    g_szCDRoot[0] = '\0';
    DialogTest::TearDown();
  }
  // At 254 dpi a millimetre is 10 pixels. The traced printable height is 800 less than the paper
  // height: 6800 gives 6000, and 800 gives 0.
  static void SetPaper(LONG height) {
    platform::spooler::PrinterPapers papers;
    papers.dpi = 254;
    // This number must be that of the paper added below it.
    papers.default_paper = 256;
    papers.papers.push_back({256, "Poster", 4400, height, 100, 100, 100, 100});
    // A failure here returns from SetPaper only. In SetUp it also keeps the test body from
    // running, but a test that calls SetPaper itself would go on.
    ASSERT_EQ(platform::spooler::WritePrinterPapers(kPrinter, papers), 0u);
  }
  static std::string TraceAfter(const std::string& label) {
    const std::vector<std::string> trace = AssistantMachine::Trace();
    for (size_t i = 0; i + 1 < trace.size(); ++i)
      if (trace[i] == label) return trace[i + 1];
    return "<none>";
  }
};

TEST_F(TestPageTest, WithoutACDTheBitmapDLLsPictureFillsTheWidthInTheMiddleOfThePage) {
  PrintTheTestPage(kPrinter);
  EXPECT_EQ(TraceAfter("iPrintableWidth"), "4000");
  EXPECT_EQ(TraceAfter("iPrintableHeight"), "6000");
  EXPECT_EQ(TraceAfter("ibmWidth"), "1000");
  EXPECT_EQ(TraceAfter("ibmHeight"), "1000");
  EXPECT_TRUE(AssistantMachine::Traced(
      "PrintTheTestPage :: Print standard test page from DLL Bmp resource"));
  EXPECT_EQ(UsageItems(), std::vector<std::string>{"sn1 0x6010"});

  const std::vector<platform::gdi::PrintedDocument> documents = platform::gdi::PrintedDocuments();
  ASSERT_EQ(documents.size(), 1u);
  EXPECT_EQ(documents[0].name, "Printer Assistant Test Page");
  ASSERT_EQ(documents[0].pages.size(), 1u);
  const platform::gdi::Surface& page = *documents[0].pages[0];
  // The picture's black frame, 20 of its 1000 pixels, lands 80 pixels wide at (100, 1300) to
  // (4100, 5300); white around it.
  const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255);
  // The picture is enlarged four times, so the frame is 80 pixels wide and a point 40 pixels
  // inside a corner lies in its middle.
  EXPECT_EQ(page.Pixel(140, 1340), black);
  EXPECT_EQ(page.Pixel(4060, 5260), black);
  // These four points lie 10 pixels outside the left, top, right and bottom edges, so a picture
  // shifted or scaled by more than that is noticed.
  EXPECT_EQ(page.Pixel(90, 1340), white);
  EXPECT_EQ(page.Pixel(140, 1290), white);
  EXPECT_EQ(page.Pixel(4110, 5260), white);
  EXPECT_EQ(page.Pixel(4060, 5310), white);
  // The centre must be painted too, so a frame alone would not pass.
  EXPECT_NE(page.Pixel(2100, 3300), white);
  std::filesystem::create_directories(QVX_DIALOG_PICTURES);
  EXPECT_TRUE(platform::gdi::SaveSurfacePng(
      page, std::filesystem::path(QVX_DIALOG_PICTURES) / "test_page.png"));
}

TEST_F(TestPageTest, TheCDsPictureIsPrintedWhenTheSearchFindsTheCD) {
  SubWindowCreators().FindProductCD = &FindProductCD;
  CDRoot() = "C:\\cd\\";
  const std::filesystem::path picture = AssistantMachine::Host("C:\\cd\\testpage\\testpage.bmp");
  std::filesystem::create_directories(picture.parent_path());
  // This picture is 120 pixels wide and the DLL's is 1000, so the traced ibmWidth tells which of
  // them was loaded.
  std::filesystem::copy_file(std::filesystem::path(QVX_PICTURES_DIR) / "qwa_6345.bmp", picture);
  PrintTheTestPage(kPrinter);
  EXPECT_TRUE(AssistantMachine::Traced("PrintTheTestPage :: Print alternate test page from CD"));
  EXPECT_EQ(TraceAfter("ibmWidth"), "120");
  EXPECT_EQ(UsageItems(), std::vector<std::string>{"sn1 0x6011"});
  // A root already found is used as it is: no new search.
  CDRoot() = "C:\\elsewhere\\";
  // A second search would write the new folder into g_szCDRoot. The root staying as it was shows
  // that the search was not called.
  PrintTheTestPage(kPrinter);
  EXPECT_EQ(std::string(g_szCDRoot), "C:\\cd\\");
  EXPECT_EQ(UsageItems(), (std::vector<std::string>{"sn1 0x6011", "sn1 0x6011"}));
}

TEST_F(TestPageTest, ASearchThatFindsNoCDPrintsTheStandardPage) {
  SubWindowCreators().FindProductCD = &FindProductCD;
  PrintTheTestPage(kPrinter);
  EXPECT_EQ(UsageItems(), std::vector<std::string>{"sn1 0x6010"});
  EXPECT_EQ(platform::gdi::PrintedDocuments().size(), 1u);
}

TEST_F(TestPageTest, APrinterThatIsNotThereIsTracedAndNothingIsPrinted) {
  // The fault lasts as long as this named object, so it covers the print below.
  platform::FaultScope missing("CreateDCA", 1, ERROR_INVALID_PRINTER_NAME);
  PrintTheTestPage(kPrinter);
  EXPECT_TRUE(AssistantMachine::Traced("ERROR!!!  Printer was not found"));
  EXPECT_TRUE(platform::gdi::PrintedDocuments().empty());
  // The usage item is recorded only for a page that was printed, so a missing printer leaves none.
  EXPECT_TRUE(UsageItems().empty());
}

class TestPageNoBitmapsTest : public TestPageTest {
 protected:
  TestPageNoBitmapsTest() : TestPageTest(MachineParts{"zarnjswr", "zarnlres", ""}) {}
};

TEST_F(TestPageNoBitmapsTest, APictureThatDoesNotLoadLeavesAnEmptyPageEnded) {
  PrintTheTestPage(kPrinter);
  EXPECT_EQ(TraceAfter("ibmWidth"), "0");
  const std::vector<platform::gdi::PrintedDocument> documents = platform::gdi::PrintedDocuments();
  ASSERT_EQ(documents.size(), 1u);
  ASSERT_EQ(documents[0].pages.size(), 1u);
  // This is the centre point that is painted in the standard page's test. Here the page exists but
  // nothing was drawn on it.
  EXPECT_EQ(documents[0].pages[0]->Pixel(2100, 3300), RGB(255, 255, 255));
}

TEST_F(TestPageTest, APageWithNoPrintableHeightIsEndedEmpty) {
  // The paper from SetUp is replaced before printing.
  SetPaper(800);  // 800 pixels high with offsets of 100: H = 0
  PrintTheTestPage(kPrinter);
  EXPECT_EQ(TraceAfter("iPrintableHeight"), "0");
  const std::vector<platform::gdi::PrintedDocument> documents = platform::gdi::PrintedDocuments();
  ASSERT_EQ(documents.size(), 1u);
  ASSERT_EQ(documents[0].pages.size(), 1u);
  const platform::gdi::Surface& page = *documents[0].pages[0];
  // One point in every 50 is read each way, so a mark that falls between the points would not be
  // seen. The first coloured point ends the test.
  for (int y = 0; y < page.height(); y += 50)
    for (int x = 0; x < page.width(); x += 50)
      ASSERT_EQ(page.Pixel(x, y), RGB(255, 255, 255)) << x << "," << y;
}

}  // namespace
}  // namespace dialogs_testing
