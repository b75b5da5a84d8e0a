#include <gtest/gtest.h>

#include <wx/dcmemory.h>

#include "list_controls_test_util.h"
#include "platform/records/gdi_printing.h"
#include "platform/regfile.h"
#include "windows/print_test_page.h"

using namespace controls_test;

TEST(PrintTestPageTest, TheImageWithItsMarginFillsTheTighterDirection) {
  struct Case {
    int pw, ph, wi, hi;
    float scale;
    wxPoint origin;
  };
  const Case cases[] = {
      {1000, 2000, 100, 100, 5.0f, {250, 750}},
      {2000, 1000, 100, 100, 5.0f, {750, 250}},
      {1000, 1000, 0, 0, 10.0f, {500, 500}},  // no picture
      {850, 1100, 300, 100, 2.125f, {106, 443}},
  };
  for (const Case& c : cases) {
    float scale = 0;
    wxPoint origin;
    PrintTestPage::Placement(c.pw, c.ph, c.wi, c.hi, scale, origin);
    EXPECT_FLOAT_EQ(scale, c.scale) << c.pw << "x" << c.ph;
    EXPECT_EQ(origin, c.origin) << c.pw << "x" << c.ph;
  }
}

TEST(PrintTestPageTest, OnePageShowsTheScaledImage) {
  DescribeMachine machine;
  machine.Write(machine.Host("t.bmp"), describe_test::Bitmap(100, 100));
  PrintTestPage page("Printer", "C:\\t.bmp");
  EXPECT_TRUE(page.HasPage(1));
  EXPECT_FALSE(page.HasPage(2));
  EXPECT_FALSE(page.HasPage(0));
  int minimum = 0, maximum = 0, from = 0, to = 0;
  page.GetPageInfo(&minimum, &maximum, &from, &to);
  EXPECT_EQ((std::vector<int>{minimum, maximum, from, to}), (std::vector<int>{1, 1, 1, 1}));

  EXPECT_FALSE(page.OnPrintPage(1));
  EXPECT_TRUE(machine.LogHas("PrintOut::OnPrintPage: Invalid Printer\r\n"));

  wxBitmap sheet(200, 400, 24);
  {
    wxMemoryDC dc(sheet);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    page.SetDC(&dc);
    EXPECT_TRUE(page.OnPrintPage(1));
    page.SetDC(nullptr);
  }
  // Scale 1 at (50, 150): the black image covers (50, 150) to (150, 250).
  const wxImage image = sheet.ConvertToImage();
  EXPECT_EQ(image.GetRed(100, 200), 0);
  EXPECT_EQ(image.GetRed(100, 100), 255);
  EXPECT_EQ(image.GetRed(40, 200), 255);

  PrintTestPage missing("Printer", "C:\\none.bmp");
  wxBitmap blank(50, 50, 24);
  wxMemoryDC dc(blank);
  missing.SetDC(&dc);
  EXPECT_TRUE(missing.OnPrintPage(1));  // a blank page
  missing.SetDC(nullptr);
}

TEST(PrintTestPageTest, TheDemoPrinterPrintsOneDocumentOfOnePage) {
  const std::filesystem::path demo =
      std::filesystem::path(QVX_TEST_SOURCE_DIR) / "../../../../../demo";
  std::ifstream ini(demo / "machine.ini", std::ios::binary);
  const std::string machine_ini((std::istreambuf_iterator<char>(ini)),
                                std::istreambuf_iterator<char>());
  DescribeMachine machine(machine_ini);
  for (const auto& entry : std::filesystem::directory_iterator(demo / "registry")) {
    platform::regfile::Problem problem;
    ASSERT_EQ(platform::regfile::ImportFile(entry.path(), &problem), 0u) << problem.message;
  }
  machine.Write(machine.Host("t.bmp"), describe_test::Bitmap(40, 30));
  platform::gdi::ClearPrintedDocuments();
  EXPECT_EQ(PrintImageTestPage("Quorvex QX-400 Series", "Quorvex QX-400 Series", "C:\\t.bmp"),
            PrintOutcome::kPrinted);
  const std::vector<platform::gdi::PrintedDocument> printed = platform::gdi::PrintedDocuments();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].name, "Quorvex QX-400 Series");
  EXPECT_EQ(printed[0].pages.size(), 1u);

  platform::gdi::ClearPrintedDocuments();
  EXPECT_EQ(PrintImageTestPage("No Such Printer", "No Such Printer", "C:\\t.bmp"),
            PrintOutcome::kPrinterError);
  EXPECT_TRUE(platform::gdi::PrintedDocuments().empty());
}
