// Printer DCs: the device's capabilities and the pages kept as pictures.
#include "gdi_test_support.h"
#include "platform/records/gdi_printing.h"

namespace {

// Creates printer and display DCs by name and checks what they report and what drawing on them
// leaves behind. A print job runs in a fixed order: StartDocA, then StartPage, drawing and EndPage
// for each page, then EndDoc; calls made outside a document must return SP_ERROR. Finished pages
// go to a store of printed documents that outlives the DC, so the test that reads it clears it
// before and after. Device settings come from a DEVMODEA, whose dmFields tells which members
// count.
TEST(Printer, PagesAreKeptAsPictures) {
  platform::testing::TestMachine machine;
  platform::gdi::ClearPrintedDocuments();
  DEVMODEA dm{};
  dm.dmSize = sizeof dm;
  dm.dmFields = DM_PRINTQUALITY | DM_PAPERSIZE;
  dm.dmPrintQuality = 100;
  dm.dmPaperSize = DMPAPER_LETTER;
  HDC dc = CreateDCA("WINSPOOL", "Inkjet 5100", nullptr, &dm);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASPRINTER);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 100);
  // Letter paper is 8.5 by 11 inches, so 100 dots per inch give 850 by 1100 pixels.
  EXPECT_EQ(GetDeviceCaps(dc, PHYSICALWIDTH), 850);
  EXPECT_EQ(GetDeviceCaps(dc, PHYSICALHEIGHT), 1100);
  int offset = GetDeviceCaps(dc, PHYSICALOFFSETX);
  EXPECT_GT(offset, 0);
  // The printable width is the sheet less the unprintable margin on the left and an equal one on
  // the right.
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 850 - 2 * offset);

  EXPECT_EQ(StartPage(dc), SP_ERROR) << "no document yet";
  DOCINFOA info{sizeof info, "Test page", nullptr, nullptr, 0};
  EXPECT_GT(StartDocA(dc, &info), 0);
  for (int page = 0; page < 2; ++page) {
    ASSERT_GT(StartPage(dc), 0);
    // A stretched bitmap, as the programs print their pictures.
    gdi_test::Canvas picture(2, 2, RGB(0, 0, 200));
    // The second page's picture is one pixel wider, 41 instead of 40, so the two pages can be told
    // apart afterwards.
    ASSERT_TRUE(StretchBlt(dc, 10, 10, 40 + page, 40, picture.dc, 0, 0, 2, 2, SRCCOPY));
    ASSERT_GT(EndPage(dc), 0);
  }
  ASSERT_GT(EndDoc(dc), 0);
  EXPECT_TRUE(DeleteDC(dc));

  // The DC is already deleted here, so the pages must have been kept apart from it.
  auto documents = platform::gdi::PrintedDocuments();
  ASSERT_EQ(documents.size(), 1u);
  EXPECT_EQ(documents[0].device, "Inkjet 5100");
  EXPECT_EQ(documents[0].name, "Test page");
  ASSERT_EQ(documents[0].pages.size(), 2u);
  const auto& first = *documents[0].pages[0];
  EXPECT_EQ(first.width(), 850 - 2 * offset);
  EXPECT_EQ(first.Pixel(10, 10), RGB(0, 0, 200));
  // The picture starts at 10 and is 40 wide, so 49 is its last pixel and 50 is paper again.
  EXPECT_EQ(first.Pixel(49, 49), RGB(0, 0, 200));
  EXPECT_EQ(first.Pixel(50, 50), RGB(255, 255, 255));
  // Column 50 is blue only on the second page, where the picture runs from 10 to 50.
  EXPECT_EQ(documents[0].pages[1]->Pixel(50, 20), RGB(0, 0, 200));
  platform::gdi::ClearPrintedDocuments();
}

TEST(Printer, LandscapeSwapsThePage) {
  platform::testing::TestMachine machine;
  DEVMODEA dm{};
  dm.dmSize = sizeof dm;
  dm.dmFields = DM_PRINTQUALITY | DM_ORIENTATION;
  dm.dmPrintQuality = 100;
  dm.dmOrientation = DMORIENT_LANDSCAPE;
  HDC dc = CreateDCA(nullptr, "Inkjet", nullptr, &dm);
  // No paper size is flagged in dmFields, so the default sheet is turned: its 1100 pixel height
  // becomes the width.
  EXPECT_EQ(GetDeviceCaps(dc, PHYSICALWIDTH), 1100);
  // EndDoc without a StartDocA before it has no document to end.
  EXPECT_EQ(EndDoc(dc), SP_ERROR);
  DeleteDC(dc);
  EXPECT_EQ(CreateDCA(nullptr, nullptr, nullptr, nullptr), nullptr);
}

}  // namespace

namespace {

// The driver name "DISPLAY" needs no device name and gives a raster display DC with the default
// 1024 pixel screen width.
TEST(Printer, DisplayDCDrawsOnTheScreen) {
  platform::testing::TestMachine machine;
  HDC dc = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASDISPLAY);
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 1024);
  EXPECT_TRUE(SetPixelV(dc, 5, 5, RGB(1, 2, 3)));
  EXPECT_EQ(GetPixel(dc, 5, 5), RGB(1, 2, 3));
  DeleteDC(dc);
}

}  // namespace
