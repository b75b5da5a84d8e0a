// CPrinterData: the spooler's record and device mode of a printer, and its paper table with
// the printable areas and borderless counterparts, measured on printers the machine describes.
#include "utilities/printer_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/testing/faults.h"
#include "platform/testing/spooler_testing.h"
#include "utilities_machine.h"

namespace {

namespace st = platform::spooler::testing;
using platform::spooler::Paper;
using utilities_testing::UtilitiesMachine;

constexpr char kDriver[] = "Zarn Inkjet Series";
constexpr char kInkjet[] = "Inkjet A";  // 600 dpi, a paper listed twice
constexpr char kOffice[] = "Office B";  // 300 dpi, Letter only

// Ids above DMPAPER_USER (256) belong to the driver, so these cannot collide with standard ids
// such as DMPAPER_LETTER and DMPAPER_A4 in the same table.
constexpr WORD kLetterBorderless = 280, kA4Borderless = 281, kPhotoBorderless = 282;

// Two printers with different resolutions and paper lists, so that a table or resolution carried
// over from one to the other shows up as wrong numbers.
class PrinterDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(st::AddDriver({.name = kDriver}), 0u);
    AddPrinter(kInkjet, "USB001");
    AddPrinter(kOffice, "LPT1:");
    // Sizes and margins in tenths of a millimetre: at 600 dpi 127 is 300 pixels, 254 is 600;
    // Letter is 5100 x 6600 pixels, A4 4961 x 7016, 4x6 2400 x 3600.
    ASSERT_EQ(
        st::SetPrinterPapers(kInkjet,
                             {Paper{DMPAPER_LETTER, "Letter", 2159, 2794, 127, 127, 127, 254},
                              Paper{DMPAPER_A4, "A4", 2100, 2970, 127, 127, 127, 127},
                              Paper{kLetterBorderless, "Letter Borderless", 2159, 2794, 0, 0, 0, 0},
                              Paper{kPhotoBorderless, "4x6 Borderless", 1016, 1524, 0, 0, 0, 0},
                              // The same id again (described with other sizes, which no device mode
                              // can reach).
                              Paper{DMPAPER_A4, "A4 (Letter tray)", 2159, 2794, 254, 254, 254, 254},
                              Paper{kA4Borderless, "A4 Borderless", 2100, 2970, 0, 0, 0, 0}},
                             600),
        0u);
    ASSERT_EQ(st::SetPrinterPapers(
                  kOffice, {Paper{DMPAPER_LETTER, "Letter", 2159, 2794, 127, 127, 127, 127}}, 300),
              0u);
  }
  // A fault that a test injected but never reached would otherwise fail a call in the next test.
  void TearDown() override { platform::ClearFaults(); }

  // A failed assertion returns from this helper alone; SetUp still goes on to its next step.
  static void AddPrinter(const char* name, const char* port) {
    st::TestPrinter printer{.name = name, .driver = kDriver, .port = port};
    ASSERT_EQ(st::AddPrinter(printer), 0u);
  }

  // In rect, left and top are the offsets of the printable area, while right and bottom hold its
  // width and height, not coordinates.
  struct Area {
    int result;
    CRect rect;
    CPoint resolution;
  };
  // The outputs start at -1, a value no expected area contains, so a failed call that leaves them
  // untouched differs from one that clears them to zero.
  Area Printable(CPrinterData& data, const char* printer, short paper) {
    Area area{-1, CRect(-1, -1, -1, -1), CPoint(-1, -1)};
    area.result = data.GetPrintableArea(printer, paper, area.rect, area.resolution);
    return area;
  }
  struct Borderless {
    int result;
    short paper;
    CRect rect;
  };
  // The paper is passed in and out: the wanted id goes in, and the counterpart's id, or -1 when
  // there is none, comes back in the same variable.
  Borderless Counterpart(CPrinterData& data, const char* printer, short paper) {
    Borderless answer{-1, paper, CRect(-1, -1, -1, -1)};
    answer.result = data.GetBorderlessPaperSize(printer, answer.paper, answer.rect);
    return answer;
  }

  UtilitiesMachine machine_;
};

void ExpectRect(const CRect& rect, int left, int top, int right, int bottom) {
  EXPECT_EQ(rect.left, left);
  EXPECT_EQ(rect.top, top);
  EXPECT_EQ(rect.right, right);
  EXPECT_EQ(rect.bottom, bottom);
}

TEST_F(PrinterDataTest, PrinterInfo2IsAGlobalBlockTheCallerFrees) {
  CPrinterData data;
  PRINTER_INFO_2A* info = data.GetPrinterInfo2(kInkjet);
  ASSERT_NE(info, nullptr);
  EXPECT_STREQ(info->pPrinterName, kInkjet);
  EXPECT_STREQ(info->pDriverName, kDriver);
  EXPECT_STREQ(info->pPortName, "USB001");
  // GlobalSize and GlobalFree take the pointer itself, which works because a fixed global block's
  // handle is its address. The block may be larger than the structure, since the strings it points
  // to are stored with it.
  EXPECT_GE(GlobalSize(info), sizeof(PRINTER_INFO_2A));
  EXPECT_EQ(GlobalFree(info), nullptr);

  HANDLE printer = nullptr;
  ASSERT_TRUE(OpenPrinterA(const_cast<char*>(kOffice), &printer, nullptr));
  // The name matches no printer, so an answer for the office printer can only have come from the
  // handle.
  info = data.GetPrinterInfo2("ignored when a handle is given", printer);
  ASSERT_NE(info, nullptr);
  EXPECT_STREQ(info->pPrinterName, kOffice);
  GlobalFree(info);
  EXPECT_TRUE(ClosePrinter(printer)) << "the caller's handle stays open";
}

TEST_F(PrinterDataTest, DevModeIsThePrintersDefault) {
  CPrinterData data;
  // Starts as a non-null dummy, so the null check below cannot pass or fail on a leftover initial
  // value alone.
  HGLOBAL block = reinterpret_cast<HGLOBAL>(1);
  ASSERT_EQ(data.GetPrinterDevMode(kInkjet, &block), 1);
  ASSERT_NE(block, nullptr);
  // The exact size means that no private driver data follows the public structure.
  EXPECT_EQ(GlobalSize(block), sizeof(DEVMODEA));
  const auto* mode = static_cast<const DEVMODEA*>(GlobalLock(block));
  EXPECT_STREQ(reinterpret_cast<const char*>(mode->dmDeviceName), kInkjet);
  EXPECT_EQ(mode->dmSize, sizeof(DEVMODEA));
  EXPECT_TRUE(mode->dmFields & DM_PAPERSIZE);
  EXPECT_EQ(mode->dmPaperSize, DMPAPER_LETTER);
  // The resolution is the 600 dpi given to SetPrinterPapers, and the default paper above is the
  // first one in that list.
  EXPECT_EQ(mode->dmPrintQuality, 600);
  // The block belongs to the caller, who unlocks it before freeing it.
  GlobalUnlock(block);
  GlobalFree(block);
}

TEST_F(PrinterDataTest, PrintableAreaIsOffsetsAndPrintableSize) {
  CPrinterData data;
  Area letter = Printable(data, kInkjet, DMPAPER_LETTER);
  EXPECT_EQ(letter.result, 1);
  // Width loses the left and right margins, 300 + 300, giving 4500; height loses 300 at the top
  // and 600 at the bottom, giving 5700. Read as a coordinate, the right edge would have been 4800
  // instead.
  ExpectRect(letter.rect, 300, 300, 5100 - 600, 6600 - 900);
  EXPECT_EQ(letter.resolution, CPoint(600, 600));
  Area photo = Printable(data, kInkjet, static_cast<short>(kPhotoBorderless));
  EXPECT_EQ(photo.result, 1);
  ExpectRect(photo.rect, 0, 0, 2400, 3600);
}

TEST_F(PrinterDataTest, PaperListedTwice) {
  CPrinterData data;
  // A device mode names its paper by id alone, so the driver measures both entries as the first
  // A4: the later entry's area is that A4's, and its counterpart is A4 Borderless.
  Area area = Printable(data, kInkjet, DMPAPER_A4);
  EXPECT_EQ(area.result, 1);
  // The second A4 entry's own description would give offsets of 600 and a width of 5100 - 1200 =
  // 3900. Getting 300 and 4361 shows that the measurement went by id.
  ExpectRect(area.rect, 300, 300, 4961 - 600, 7016 - 600);
  Borderless borderless = Counterpart(data, kInkjet, DMPAPER_A4);
  EXPECT_EQ(borderless.result, 1);
  // Counterparts are matched by full paper size. Had the second entry kept its described Letter
  // size, the answer could have been Letter Borderless.
  EXPECT_EQ(borderless.paper, kA4Borderless);
  ExpectRect(borderless.rect, 0, 0, 4961, 7016);
}

TEST_F(PrinterDataTest, BorderlessCounterparts) {
  CPrinterData data;
  // An unsuccessful lookup must also replace the id passed in with -1, so the last case checks
  // more than the result.
  const struct {
    short paper;
    int result;
    short counterpart;
  } cases[] = {
      {DMPAPER_LETTER, 1, static_cast<short>(kLetterBorderless)},
      // A paper that has no margins is its own counterpart.
      {static_cast<short>(kLetterBorderless), 1, static_cast<short>(kLetterBorderless)},
      {static_cast<short>(kPhotoBorderless), 1, static_cast<short>(kPhotoBorderless)},
      {DMPAPER_LEGAL, 0, -1},  // not offered
  };
  for (const auto& c : cases) {
    Borderless answer = Counterpart(data, kInkjet, c.paper);
    EXPECT_EQ(answer.result, c.result) << c.paper;
    EXPECT_EQ(answer.paper, c.counterpart) << c.paper;
  }
  Borderless letter = Counterpart(data, kInkjet, DMPAPER_LETTER);
  // The rectangle describes the counterpart, the whole 5100 x 6600 sheet, not the 4500 x 5700 area
  // of the plain Letter that was asked about.
  ExpectRect(letter.rect, 0, 0, 5100, 6600);
}

TEST_F(PrinterDataTest, LastBorderlessPaperOfTheSizeWins) {
  // Replaces the fixture's list before the first lookup; after it, the object would go on using
  // the table it had measured.
  ASSERT_EQ(st::SetPrinterPapers(
                kInkjet,
                {Paper{DMPAPER_LETTER, "Letter", 2159, 2794, 127, 127, 127, 127},
                 Paper{kLetterBorderless, "Letter Borderless", 2159, 2794, 0, 0, 0, 0},
                 Paper{290, "Letter Borderless (photo)", 2159, 2794, 0, 0, 0, 0},
                 // Only the left and top offsets are looked at: margins on the right and at
                 // the bottom alone still count as borderless.
                 Paper{291, "Letter (no left or top margin)", 2159, 2794, 0, 0, 127, 127},
                 Paper{DMPAPER_A4, "A4", 2100, 2970, 127, 127, 127, 127}},
                600),
            0u);
  CPrinterData data;
  Borderless answer = Counterpart(data, kInkjet, DMPAPER_LETTER);
  EXPECT_EQ(answer.result, 1);
  // Papers 280, 290 and 291 all have Letter's size and zero left and top offsets, so each later
  // match displaces the one before.
  EXPECT_EQ(answer.paper, 291);
  ExpectRect(answer.rect, 0, 0, 5100 - 300, 6600 - 300);
  // This list has A4 only with margins. The failed search clears the rectangle to zeros as well as
  // setting the id to -1.
  Borderless none = Counterpart(data, kInkjet, DMPAPER_A4);
  EXPECT_EQ(none.result, 0);
  EXPECT_EQ(none.paper, -1);
  ExpectRect(none.rect, 0, 0, 0, 0);
}

TEST_F(PrinterDataTest, AnotherPrinterGetsItsOwnTable) {
  CPrinterData data;
  ASSERT_EQ(Printable(data, kInkjet, DMPAPER_LETTER).result, 1);
  Area office = Printable(data, kOffice, DMPAPER_LETTER);
  EXPECT_EQ(office.result, 1);
  // The same 12.7 mm margin is 150 pixels at 300 dpi, half the inkjet's 300, and the sheet is 2550
  // x 3300.
  ExpectRect(office.rect, 150, 150, 2550 - 300, 3300 - 300);
  EXPECT_EQ(office.resolution, CPoint(300, 300));
  EXPECT_EQ(Printable(data, kOffice, DMPAPER_A4).result, 0) << "the office printer has no A4";
  // Returning to the first printer must restore both its areas and its resolution, whether the
  // table is kept or measured again.
  Area back = Printable(data, kInkjet, DMPAPER_LETTER);
  ExpectRect(back.rect, 300, 300, 4500, 5700);
  EXPECT_EQ(back.resolution, CPoint(600, 600));
}

TEST_F(PrinterDataTest, TableIsMeasuredOncePerPrinter) {
  CPrinterData data;
  // This first lookup fills the table; without it the changed list below would be the one
  // measured.
  ASSERT_EQ(Printable(data, kInkjet, DMPAPER_LETTER).result, 1);
  // The driver's papers change; the object keeps what it measured, whatever the case of the
  // name.
  ASSERT_EQ(
      st::SetPrinterPapers(kInkjet, {Paper{DMPAPER_LEGAL, "Legal", 2159, 3556, 0, 0, 0, 0}}, 600),
      0u);
  // Letter is no longer in the driver's list, so success here can only come from the kept table,
  // found under a name that differs in case.
  Area again = Printable(data, "INKJET a", DMPAPER_LETTER);
  EXPECT_EQ(again.result, 1);
  ExpectRect(again.rect, 300, 300, 4500, 5700);
  // A fresh object measures the new list.
  CPrinterData fresh;
  EXPECT_EQ(Printable(fresh, kInkjet, DMPAPER_LETTER).result, 0);
  EXPECT_EQ(Printable(fresh, kInkjet, DMPAPER_LEGAL).result, 1);
}

TEST_F(PrinterDataTest, UnknownPrinterAnswersNothing) {
  CPrinterData data;
  const char* unknown = "No Such Printer";
  EXPECT_EQ(data.GetPrinterInfo2(unknown), nullptr);
  // A non-null start shows that the failed call itself sets the handle to null, leaving the caller
  // nothing to free.
  HGLOBAL block = reinterpret_cast<HGLOBAL>(1);
  EXPECT_EQ(data.GetPrinterDevMode(unknown, &block), 0);
  EXPECT_EQ(block, nullptr);
  Area area = Printable(data, unknown, DMPAPER_LETTER);
  EXPECT_EQ(area.result, 0);
  // Zeros rather than the helper's -1 show that the outputs are cleared on failure too.
  ExpectRect(area.rect, 0, 0, 0, 0);
  EXPECT_EQ(area.resolution, CPoint(0, 0));
  Borderless borderless = Counterpart(data, unknown, DMPAPER_LETTER);
  EXPECT_EQ(borderless.result, 0);
  EXPECT_EQ(borderless.paper, -1);
  // Not even after another printer's table was loaded.
  ASSERT_EQ(Printable(data, kInkjet, DMPAPER_LETTER).result, 1);
  EXPECT_EQ(Printable(data, unknown, DMPAPER_LETTER).result, 0);
  EXPECT_EQ(Counterpart(data, unknown, DMPAPER_LETTER).paper, -1);
  // A null name is answered like an unknown printer, even while another printer's table is loaded.
  EXPECT_EQ(Printable(data, nullptr, DMPAPER_LETTER).result, 0);
}

TEST_F(PrinterDataTest, FailedLoadIsTriedAgain) {
  CPrinterData data;
  // A device context cannot be made: nothing is kept.
  platform::InjectFault("CreateDCA", 1, ERROR_NOT_ENOUGH_MEMORY);
  EXPECT_EQ(Printable(data, kInkjet, DMPAPER_LETTER).result, 0);
  EXPECT_EQ(Printable(data, kInkjet, DMPAPER_LETTER).result, 1);

  // Each fault gets a new object, because one that already holds the inkjet's table would not call
  // the driver again and the fault would not be met.
  CPrinterData stopped;
  platform::InjectFault("DeviceCapabilitiesA", 1, RPC_S_SERVER_UNAVAILABLE);
  EXPECT_EQ(Counterpart(stopped, kInkjet, DMPAPER_LETTER).result, 0);
  // The same question succeeds once the fault is spent, so the failure was not remembered as an
  // empty table.
  EXPECT_EQ(Counterpart(stopped, kInkjet, DMPAPER_LETTER).paper, kLetterBorderless);

  CPrinterData refused;
  platform::InjectFault("DocumentPropertiesA", 1, ERROR_ACCESS_DENIED);
  EXPECT_EQ(Printable(refused, kInkjet, DMPAPER_LETTER).result, 0);
  // A refused device mode also leaves nothing behind: the second lookup measures the papers from
  // the start.
  EXPECT_EQ(Printable(refused, kInkjet, DMPAPER_LETTER).result, 1);
}

}  // namespace
