// The one-slot statement pages in their wizard: the colour sort's page with its refusal from the
// job-status window's DLL, and the one-cartridge page with its defaults, notes, Next button
// state and Next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <functional>

#include "align_testing.h"
#include "assistant/maintenance/cart_statement_pages.h"
#include "assistant/maintenance/cart_verification_sheet.h"
#include "assistant/resource_ids.h"
#include "cart_statement_testing.h"
#include "status_host/status_machine.h"
#include "window_testing.h"

namespace {

using align_testing::Press;
using align_testing::String;
using align_testing::Text;
using align_testing::Visible;
using cart_statement_testing::Choose;
using cart_statement_testing::ChooseText;
using cart_statement_testing::Disabled;
using cart_statement_testing::kNewInk;
using cart_statement_testing::Parts;
using cart_statement_testing::Selected;
using cart_statement_testing::StatementPageTest;
using cart_statement_testing::TankLevelReader;
using maintenance_testing::MachineParts;
using maintenance_testing::PictureIdReader;
namespace ui = platform::ui;

// Runs the one-slot statement pages inside a real wizard against a simulated printer, and judges
// them by what the user sees and by what reaches the host. A test first sets the host's ink record
// and flags, then opens the page, because the page takes its defaults from them as it opens. It
// then works the lists, clears the host's call log and presses Next, so that the log holds only
// what Next caused. The calls' order, the record carried by CBInstallCarts, the message boxes and
// whether the wizard is still open are the results compared. The modal case builds a sheet of its
// own.
class SlotPageTest : public StatementPageTest {
 protected:
  explicit SlotPageTest(const MachineParts& parts = Parts("zarnjswr_verify_one_cart"))
      : StatementPageTest(parts) {
    INKINFO& ink = host().m_InkInfo;
    // The pages set up their lists only for this ink style; with style 2 the colour sort's lists
    // stay empty and the stated id falls back to 0x20.
    ink.InkStyle = 3;
    // 0x20 is the id of "no cartridge", so the second slot starts empty while the base fixture
    // leaves 0x50 in the first.
    ink.iLogCartID2 = ink.iPhysCartID2 = 0x20;
  }

  // The job-status window's resource DLL in the driver folder, beside the utilities DLL.
  static void InstallJobStatusResources() {
    Dl_info info{};
    // Asks the loader which file GetProductPrefix was linked from, which gives the path of the
    // utilities DLL without fixing a build folder here.
    dladdr(reinterpret_cast<void*>(&QvxProduct::GetProductPrefix), &info);
    status_host::BuiltModules built;
    built.utilities_dll = info.dli_fname;
    built.outside_dir = QVX_OUTSIDE_DIR;
    std::string why;
    // A failed ASSERT leaves only this helper, not the calling test, which then runs on without
    // the DLL.
    ASSERT_TRUE(status_host::InstallStandIn(built, "zarnjres", "zarnjres.dll", &why)) << why;
  }
  // A string of the job-status window's resource DLL.
  static std::string JobStatusString(UINT id) {
    // The DLL is loaded afresh for each string. A missing DLL or id gives an empty text rather
    // than a failure, so a comparison alone could hold with both sides empty.
    HMODULE module = ::LoadLibraryA(
        (std::string(maintenance_testing::kDriverFolder) + "\\zarnjres.dll").c_str());
    char text[256] = {};
    if (module) ::LoadStringA(module, id, text, sizeof text);
    // The text is already copied into the local buffer, so the module can be released before
    // returning.
    if (module) ::FreeLibrary(module);
    return text;
  }

  // The wizard of the mode, modeless and shown, on the page given (its second for mode 5).
  template <class Page>
  Page& Open(int nMode, Page* CCartVerificationSheet::*member) {
    NewSheet(nMode);
    // EXPECT only records a null page and the return below still dereferences it, so the mode
    // passed must be one that creates the page asked for.
    EXPECT_NE((*sheet_).*member, nullptr);
    ShowSheet();
    // In this mode the installation steps come first, at index 0, and the sort page follows at
    // index 1.
    if (nMode == CCartVerificationSheet::kInstallColorSort) sheet_->ShowPageNumber(1);
    // Painting comes after the page switch so that it reaches the page under test; the visibility
    // checks depend on it.
    PaintSheet();
    return *((*sheet_).*member);
  }
  CColorSortVerifcaionPage2& OpenSort(int nMode = CCartVerificationSheet::kColorSort) {
    return Open(nMode, &CCartVerificationSheet::m_pColorSortPage);
  }
  CSingleCartVerifcaionPage2& OpenSingle() {
    return Open(CCartVerificationSheet::kVerify, &CCartVerificationSheet::m_pSingleCartPage);
  }
  // Closes the alignment wizard and the job-cancelled notice while the wizard is open.
  void AnswerModalWindows() {
    // Call this before pressing Next: the windows are modal, and the watch must already be queued
    // when they come up. It queues itself again while the wizard is open, so it suits presses that
    // end the wizard.
    WatchModalWindows([this] { ++alignments_; }, [this] { ++notices_; });
  }
  // Counters rather than flags, so a window that came up twice would show.
  int alignments_ = 0;
  int notices_ = 0;
};

// ---- The colour sort ------------------------------------------------------------------------

TEST_F(SlotPageTest, TheColourSortShowsTheStatedCartridgeAlone) {
  host().m_bColorSortColorCart = 1;
  ink().iChangedCartCount1 = 1;
  // The gauge is expected to show the lowest of the three colour levels: of 40, 40 and 70 that is
  // 40. InkPercent1 stays at the fixture's 60 and must not count.
  ink().InkPercent2 = 40;
  ink().InkPercent3 = 40;
  ink().InkPercent4 = 70;
  CColorSortVerifcaionPage2& page = OpenSort();
  EXPECT_EQ(Selected(page.m_CartTypeCombo), String(IDS_CART1_TYPE_50));
  EXPECT_TRUE(Visible(page.m_hWnd, IDC_VERIFY_CART1_TYPES));
  EXPECT_FALSE(Visible(page.m_hWnd, IDC_VERIFY_CART1_FALLBACK));
  EXPECT_EQ(Text(page.m_hWnd, IDC_VERIFY_CART1_PROMPT), String(IDS_VERIFY_CHANGED_A));
  EXPECT_EQ(Text(page.m_hWnd, IDC_VERIFY_CART1_LABEL), String(IDS_VERIFY_OLD_NEW_LABEL));
  EXPECT_EQ(PictureIdReader::Of(page.m_CartPicture), GetCartridgeBitmapID(0x50));
  // An old colour cartridge shows its lowest ink.
  EXPECT_EQ(TankLevelReader::Of(page.m_InkTank), 40);
  // The page alone: no continuation line; the status was refreshed.
  EXPECT_FALSE(Visible(page.m_hWnd, IDC_VERIFY_CONTINUATION));
  // The first refresh is the sheet's, the second the page's own.
  EXPECT_EQ(host().Codes(), (std::vector<int>{CBGetStatus, CBGetStatus}));
  maintenance_testing::SavePicture(sheet_->m_hWnd, "cart_color_sort_page.png");
}

TEST_F(SlotPageTest, AfterTheInstallationStepsTheContinuationLineShows) {
  host().m_bColorSortBlackCart = 1;
  // Same page as in the plain sort, but reached from the steps page, which is what brings the
  // continuation line up.
  CColorSortVerifcaionPage2& page = OpenSort(CCartVerificationSheet::kInstallColorSort);
  EXPECT_TRUE(Visible(page.m_hWnd, IDC_VERIFY_CONTINUATION));
  EXPECT_EQ(Text(page.m_hWnd, IDC_VERIFY_CONTINUATION), String(IDS_VERIFY_CONTINUATION));
}

TEST_F(SlotPageTest, ColourExpectedBlackStatedIsRefusedWithTheJobStatusWindowsTexts) {
  // Needed before Next is pressed, since the refusal takes its texts from this DLL.
  InstallJobStatusResources();
  host().m_bColorSortColorCart = 1;
  CColorSortVerifcaionPage2& page = OpenSort();
  ChooseText(page.m_CartTypeCombo, String(IDS_CART1_TYPE_30));
  // Remembered to prove that the refusal, which reads strings from another module, leaves the
  // application's resource handle as it was.
  const HINSTANCE resources = AfxGetResourceHandle();
  host().m_Calls.clear();
  ui::ClearMessageBoxes();
  Press(page.m_hWnd, IDC_VERIFY_NEXT);
  ui::RunUntilIdle();
  // The cartridge is sent before it is checked.
  EXPECT_EQ(host().Codes(), (std::vector<int>{CBInstallCarts, CBGetStatus}));
  const auto boxes = ui::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  // The box joins three strings: what is wrong, a blank line, the instruction, then on a new line
  // the kind of cartridge expected.
  EXPECT_EQ(boxes[0].text, JobStatusString(IDS_JSW_SORT_WRONG) + "\n\n" +
                               JobStatusString(IDS_JSW_SORT_INSERT) + "\n" +
                               JobStatusString(IDS_JSW_SORT_COLOR));
  EXPECT_EQ(boxes[0].caption, JobStatusString(IDS_JSW_SORT_CAPTION));
  // Shows that the DLL's strings were really loaded; without this the caption comparison could
  // pass on two empty texts.
  EXPECT_FALSE(boxes[0].caption.empty());
  EXPECT_EQ(AfxGetResourceHandle(), resources);
  EXPECT_TRUE(IsOpen());
}

TEST_F(SlotPageTest, BothExpectationsRefuseABlackCartridgeWithTheColourText) {
  InstallJobStatusResources();
  // With both expectations set, the colour one decides the wording when a black cartridge is
  // stated.
  host().m_bColorSortColorCart = 1;
  host().m_bColorSortBlackCart = 1;
  CColorSortVerifcaionPage2& page = OpenSort();
  ChooseText(page.m_CartTypeCombo, String(IDS_CART1_TYPE_32));
  ui::ClearMessageBoxes();
  Press(page.m_hWnd, IDC_VERIFY_NEXT);
  ui::RunUntilIdle();
  const auto boxes = ui::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find(JobStatusString(IDS_JSW_SORT_COLOR)), std::string::npos);
}

TEST_F(SlotPageTest, AMissingJobStatusDllIsReportedWithItsPath) {
  // Black is expected while the preselected cartridge is the colour one, 0x50, so Next must
  // refuse. The job-status DLL is not installed in this test.
  host().m_bColorSortBlackCart = 1;
  CColorSortVerifcaionPage2& page = OpenSort();
  const HINSTANCE resources = AfxGetResourceHandle();
  ui::ClearMessageBoxes();
  Press(page.m_hWnd, IDC_VERIFY_NEXT);
  ui::RunUntilIdle();
  const auto boxes = ui::MessageBoxes();
  // First the report of the DLL that could not be loaded, then the refusal itself.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].caption, "ERROR");
  EXPECT_NE(boxes[0].text.find("\\zarnjres.dll"), std::string::npos) << boxes[0].text;
  // The refusal still comes, without the DLL's texts.
  EXPECT_EQ(boxes[1].text, "\n\n\n");
  // The handle must also survive the path on which the load fails.
  EXPECT_EQ(AfxGetResourceHandle(), resources);
  EXPECT_TRUE(IsOpen());
}

TEST_F(SlotPageTest, ANewColourCartridgeIsMarkedAlignedAndTheJobResumed) {
  host().m_bColorSortColorCart = 1;
  CColorSortVerifcaionPage2& page = OpenSort();
  // Entry 0 of the old/new list means old and entry 1 new. Choosing new fills the gauge to 100
  // from the reported 50 and changes the text of Next.
  Choose(page.m_OldNewCombo, 1);
  EXPECT_EQ(TankLevelReader::Of(page.m_InkTank), 100);
  EXPECT_EQ(Text(page.m_hWnd, IDC_VERIFY_NEXT), String(IDS_ALIGN_CONTINUE));
  host().m_Calls.clear();
  AnswerModalWindows();
  Press(page.m_hWnd, IDC_VERIFY_NEXT);
  ui::RunUntilIdle();
  EXPECT_EQ(alignments_, 1);
  INKINFO sent{};
  ASSERT_TRUE(SentRecord(&sent));
  // Only the colour levels are replaced by the new-cartridge value; the black level keeps the
  // fixture's 60.
  EXPECT_EQ(sent.InkPercent2, kNewInk);
  EXPECT_EQ(sent.InkPercent4, kNewInk);
  EXPECT_EQ(sent.InkPercent1, 60);
  // This is the call log as it stood when the alignment wizard appeared: the cartridge is sent and
  // the status read again before the session opens.
  EXPECT_EQ(calls_at_alignment_, (std::vector<int>{CBInstallCarts, CBGetStatus, CBOpenSession}));
  const auto codes = host().Codes();
  // Guards the index two from the end. The session has to be closed before the job resumes.
  ASSERT_GE(codes.size(), 2u);
  EXPECT_EQ(codes[codes.size() - 2], CBCloseSession);
  EXPECT_EQ(codes.back(), CBResumeJob);
  EXPECT_FALSE(IsOpen());
  // Counts only requests made for the cartridge verification caller, so a request under another
  // caller would not fail the test.
  EXPECT_EQ(
      std::count(host().m_AskedShutDowns.begin(), host().m_AskedShutDowns.end(), kCallerCartVerify),
      0);
}

TEST_F(SlotPageTest, APrinterOfAnotherInkStyleGetsNothingSetUp) {
  host().m_bColorSortColorCart = 1;
  ink().InkStyle = 2;
  CColorSortVerifcaionPage2& page = OpenSort();
  EXPECT_EQ(page.m_CartTypeCombo.GetCount(), 0);
  EXPECT_EQ(page.m_OldNewCombo.GetCount(), 0);
  EXPECT_FALSE(Visible(page.m_hWnd, IDC_VERIFY_CART1_TYPES));
  EXPECT_TRUE(Disabled(page.m_OldNewCombo));
  // Installing it after the page is open is early enough, because the texts are read only when
  // Next refuses.
  InstallJobStatusResources();
  Press(page.m_hWnd, IDC_VERIFY_NEXT);
  ui::RunUntilIdle();
  INKINFO sent{};
  ASSERT_TRUE(SentRecord(&sent));
  // With an empty list nothing is chosen, so the record says 0x20 although the printer reported
  // 0x50.
  EXPECT_EQ(sent.iLogCartID1, 0x20u);
}

struct PreselectCase {
  // Written to both the logical and the physical id, so the two reports agree.
  DWORD id;
  UINT selected;  // 0: no entry selected
  // The id the page answers with, which is 0x20 when no entry is selected, whatever the printer
  // reported.
  int chosen;
};

class SortPreselectTest : public SlotPageTest,
                          public ::testing::WithParamInterface<PreselectCase> {};

TEST_P(SortPreselectTest, TheReportedCartridgeIsPreselectedOnlyWhereTheListOffersIt) {
  const PreselectCase& c = GetParam();
  host().m_bColorSortColorCart = 1;
  ink().iLogCartID1 = ink().iPhysCartID1 = c.id;
  CColorSortVerifcaionPage2& page = OpenSort();
  if (c.selected) {
    EXPECT_EQ(Selected(page.m_CartTypeCombo), String(c.selected));
  } else {
    // The page must leave the list without a selection rather than fall back to its first entry.
    EXPECT_EQ(page.m_CartTypeCombo.GetCurSel(), CB_ERR);
  }
  EXPECT_EQ(page.GetChosenCartID(CCartSlotPage::kSlot), c.chosen);
}

// 0x32 and 0x70 are in the list and come back unchanged. 0x44 is not in it, so nothing is selected
// and the chosen id is 0x20.
INSTANTIATE_TEST_SUITE_P(
    Reported, SortPreselectTest,
    ::testing::Values(PreselectCase{0x32, IDS_CART1_TYPE_32, 0x32},
                      PreselectCase{0x70, IDS_CART1_TYPE_70, 0x70},
                      // A type the product does not offer: nothing until the user picks one.
                      PreselectCase{0x44, 0, 0x20},
                      // "No cartridge" is offered, but never stated for the user.
                      PreselectCase{0x20, 0, 0x20}));

class OneOfferTest : public SlotPageTest {
 protected:
  // These resources leave one cartridge type on offer, 0x52, and no "no cartridge" entry.
  OneOfferTest() : SlotPageTest(Parts("zarnjswr_verify_one_cart", "zarnlres_carts_one")) {}
};

TEST_F(OneOfferTest, TheOnlyOfferedTypeIsShownAsTextAndIsTheChosenOne) {
  host().m_bColorSortColorCart = 1;
  CColorSortVerifcaionPage2& page = OpenSort();
  EXPECT_FALSE(Visible(page.m_hWnd, IDC_VERIFY_CART1_TYPES));
  EXPECT_TRUE(Visible(page.m_hWnd, IDC_VERIFY_CART1_FALLBACK));
  EXPECT_EQ(Text(page.m_hWnd, IDC_VERIFY_CART1_FALLBACK), String(IDS_CART1_TYPE_52));
  // The single offer wins over the printer's report of 0x50, without any selection by the user.
  // The other slot index answers 0x20.
  EXPECT_EQ(page.GetChosenCartID(CCartSlotPage::kSlot), 0x52);
  EXPECT_EQ(page.GetChosenCartID(1), 0x20);
  host().m_Calls.clear();
  Press(page.m_hWnd, IDC_VERIFY_NEXT);
  ui::RunUntilIdle();
  INKINFO sent{};
  ASSERT_TRUE(SentRecord(&sent));
  EXPECT_EQ(sent.iLogCartID1, 0x52u);
  // The stated cartridge is the expected colour one and is left as old, so neither a refusal nor
  // an alignment holds the wizard up.
  EXPECT_FALSE(IsOpen());
}

TEST_F(OneOfferTest, TheOneCartridgePageCanGoOnWithTheOnlyOfferedType) {
  CSingleCartVerifcaionPage2& page = OpenSingle();
  EXPECT_EQ(page.GetChosenCartID(CCartSlotPage::kSlot), 0x52);
  // Next normally needs a usable selection, but a single offered type counts as chosen.
  EXPECT_FALSE(Disabled(page.m_NextButton));
}

// ---- The one-cartridge printer ---------------------------------------------------------------

TEST_F(SlotPageTest, APlainColourCartridgeIsTheProductsDefault) {
  CSingleCartVerifcaionPage2& page = OpenSingle();
  // The page writes the default into the host's own record: the physical id was 0x50 before the
  // page opened.
  EXPECT_EQ(ink().iPhysCartID1, 0x52u);
  EXPECT_EQ(PictureIdReader::Of(page.m_CartPicture), UINT{6409});
  EXPECT_EQ(Selected(page.m_CartTypeCombo), String(IDS_CART1_TYPE_52));
  EXPECT_FALSE(Disabled(page.m_NextButton));
  // No status refresh of its own: only the sheet's.
  EXPECT_EQ(host().Codes(), std::vector<int>{CBGetStatus});
  maintenance_testing::SavePicture(sheet_->m_hWnd, "cart_single_page.png");
}

struct NoteCase {
  DWORD id;
  // Goes into the first slot's change count; any case with 0 here gets its note from the id alone.
  DWORD changed;
  UINT note;  // 0: none
};

class SingleNoteTest : public SlotPageTest, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(SingleNoteTest, TheCarrierStateChoosesTheNote) {
  const NoteCase& c = GetParam();
  ink().iLogCartID1 = ink().iPhysCartID1 = c.id;
  ink().iChangedCartCount1 = c.changed;
  CSingleCartVerifcaionPage2& page = OpenSingle();
  // The flag and the control are both checked, since the control follows the flag only when the
  // page is painted.
  EXPECT_EQ(page.m_bShowChangeNote, c.note ? 1 : 0);
  EXPECT_EQ(Visible(page.m_hWnd, IDC_VERIFY_CART1_PROMPT), c.note != 0);
  if (c.note) {
    EXPECT_EQ(Text(page.m_hWnd, IDC_VERIFY_CART1_PROMPT), String(c.note));
  }
}

// Id 0x30 shows nothing while unchanged and the changed note at count 1. Unchanged, 0x20 counts as
// missing, and both 0x10 and the out-of-list 999 as invalid.
INSTANTIATE_TEST_SUITE_P(States, SingleNoteTest,
                         ::testing::Values(NoteCase{0x30, 0, 0},
                                           NoteCase{0x30, 1, IDS_VERIFY_ONE_CHANGED},
                                           NoteCase{0x50, 1, IDS_VERIFY_ONE_CHANGED},
                                           NoteCase{0x20, 0, IDS_VERIFY_ONE_MISSING},
                                           NoteCase{0x10, 0, IDS_VERIFY_INVALID_A},
                                           NoteCase{999, 0, IDS_VERIFY_INVALID_A}));

TEST_F(SlotPageTest, NothingSelectedKeepsNextGreyUntilACartridgeIsChosen) {
  ink().iLogCartID1 = ink().iPhysCartID1 = 0x44;
  CSingleCartVerifcaionPage2& page = OpenSingle();
  EXPECT_EQ(page.m_CartTypeCombo.GetCurSel(), CB_ERR);
  // With nothing selected this page answers 0x10, where the colour sort's page answers 0x20 for
  // the same reported id.
  EXPECT_EQ(page.GetChosenCartID(CCartSlotPage::kSlot), 0x10);
  EXPECT_TRUE(Disabled(page.m_NextButton));
  ChooseText(page.m_CartTypeCombo, String(IDS_CART1_TYPE_30));
  EXPECT_FALSE(Disabled(page.m_NextButton));
  // A selection alone is not enough: the "no cartridge" entry greys Next again and turns the gauge
  // off.
  ChooseText(page.m_CartTypeCombo, String(IDS_CART1_TYPE_20));
  EXPECT_TRUE(Disabled(page.m_NextButton));
  EXPECT_EQ(page.m_bInkTankActive, 0);
}

TEST_F(SlotPageTest, ANewCartridgeFromTheChangePathOpensOnNew) {
  host().m_bPromptNewCart1 = 1;
  // The low level proves that a cartridge stated new shows 100 and not what the printer last
  // reported.
  ink().InkPercent2 = 5;
  CSingleCartVerifcaionPage2& page = OpenSingle();
  EXPECT_EQ(page.m_OldNewCombo.GetCurSel(), 1);
  EXPECT_EQ(TankLevelReader::Of(page.m_InkTank), 100);
  EXPECT_TRUE(Visible(page.m_hWnd, IDC_VERIFY_NEW_NOTE));
}

TEST_F(SlotPageTest, OnPortNineTheDefaultColourCartridgeShowsWithoutANote) {
  // On this port type an empty slot is not reported to the user: id 0x20 would otherwise bring up
  // the missing note, but the product's default is selected instead.
  host().m_PortInfo.iPortType = 9;
  ink().iLogCartID1 = ink().iPhysCartID1 = 0x20;
  CSingleCartVerifcaionPage2& page = OpenSingle();
  EXPECT_EQ(Selected(page.m_CartTypeCombo), String(IDS_CART1_TYPE_52));
  EXPECT_EQ(page.m_bShowChangeNote, 0);
  EXPECT_FALSE(Visible(page.m_hWnd, IDC_VERIFY_CART1_PROMPT));
}

TEST_F(SlotPageTest, AfterInstallationNextInstallsClosesAndEnds) {
  host().m_bNoAlignAfterVerify = 1;
  // A black cartridge is expected and a colour one stated, which would be refused if the
  // expectation were checked on this path.
  host().m_bColorSortBlackCart = 1;
  CSingleCartVerifcaionPage2& page = OpenSingle();
  // Stating the cartridge new would normally lead to the alignment; the flag set above must
  // suppress it.
  Choose(page.m_OldNewCombo, 1);
  host().m_Calls.clear();
  Press(page.m_hWnd, IDC_VERIFY_NEXT);
  ui::RunUntilIdle();
  // No expectation check, no alignment.
  EXPECT_EQ(host().Codes(), (std::vector<int>{CBInstallCarts, CBCloseSession}));
  EXPECT_TRUE(ui::MessageBoxes().empty());
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(host().m_AskedShutDowns.empty());
}

TEST_F(SlotPageTest, AfterInstallationANewButEmptySlotBlocksNextAndKeepsTheRecord) {
  host().m_bNoAlignAfterVerify = 1;
  CSingleCartVerifcaionPage2& page = OpenSingle();
  ChooseText(page.m_CartTypeCombo, String(IDS_CART1_TYPE_20));
  Choose(page.m_OldNewCombo, 1);
  // A copy taken after the lists are set, so the byte comparison shows only what Next itself would
  // have changed.
  const INKINFO before = ink();
  host().m_Calls.clear();
  // The button is grey; its click is what a keyboard would still send.
  page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_VERIFY_NEXT, BN_CLICKED),
                   reinterpret_cast<LPARAM>(page.m_NextButton.m_hWnd));
  ui::RunUntilIdle();
  EXPECT_TRUE(host().m_Calls.empty());
  EXPECT_EQ(std::memcmp(&before, &ink(), sizeof before), 0);
  EXPECT_TRUE(IsOpen());
}

TEST_F(SlotPageTest, ACartridgeOfTheOtherKindGetsTheColourSortsRefusal) {
  InstallJobStatusResources();
  host().m_bColorSortBlackCart = 1;
  CSingleCartVerifcaionPage2& page = OpenSingle();
  host().m_Calls.clear();
  ui::ClearMessageBoxes();
  Press(page.m_hWnd, IDC_VERIFY_NEXT);
  ui::RunUntilIdle();
  // Unlike the colour sort's page, this one does not read the status again between sending the
  // cartridge and refusing it.
  EXPECT_EQ(host().Codes(), std::vector<int>{CBInstallCarts});
  const auto boxes = ui::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find(JobStatusString(IDS_JSW_SORT_BLACK)), std::string::npos);
  EXPECT_TRUE(IsOpen());
}

TEST_F(SlotPageTest, ANewCartridgeWithAWaitingJobCancelsItAlignsAndShowsTheNoticeOnce) {
  CSingleCartVerifcaionPage2& page = OpenSingle();
  // A precondition: the alignment expected below depends on this flag, which is already set once
  // the page is open.
  ASSERT_EQ(host().m_bPromptAlignment, 1);
  Choose(page.m_OldNewCombo, 1);
  // Set after the page is open, so the job is waiting only when Next is pressed.
  host().m_bPrinterJobActive = 1;
  host().m_Calls.clear();
  AnswerModalWindows();
  Press(page.m_hWnd, IDC_VERIFY_NEXT);
  ui::RunUntilIdle();
  EXPECT_EQ(alignments_, 1);
  EXPECT_EQ(notices_, 1);
  // The notice uses the flag up, which is what keeps it from being shown a second time.
  EXPECT_EQ(host().m_bJobCancelled, 0);
  EXPECT_EQ(calls_at_alignment_, (std::vector<int>{CBInstallCarts, CBCancelJob, CBOpenSession}));
  INKINFO sent{};
  ASSERT_TRUE(SentRecord(&sent));
  EXPECT_EQ(sent.InkPercent3, kNewInk);
  EXPECT_EQ(sent.iChangedCartCount1, 0u);
  const auto codes = host().Codes();
  EXPECT_EQ(codes.back(), CBCloseSession);
  // A cancelled job must not be resumed, so the run ends with the session being closed.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), CBResumeJob), 0);
  EXPECT_FALSE(IsOpen());
}

TEST_F(SlotPageTest, AModalOneCartridgeWizardEndsItsRunWithNought) {
  CCartVerificationSheet sheet(CCartVerificationSheet::kVerify);
  sheet.NoTabs();
  ASSERT_NE(sheet.m_pSingleCartPage, nullptr);
  // NewSheet is not used here, so the host has to be told of the sheet by hand; the fixture's
  // destructor clears the pointer.
  host().m_pCartVerifySheet = &sheet;
  // Queued beforehand because DoModal blocks until the wizard ends. The page's window is looked up
  // when the callback runs, as it does not exist yet at this point.
  ui::WhenIdle([&] { Press(sheet.m_pSingleCartPage->m_hWnd, IDC_VERIFY_NEXT); });
  EXPECT_EQ(sheet.DoModal(), 0);
  EXPECT_EQ(host().Codes().back(), CBCloseSession);
  EXPECT_TRUE(host().m_AskedShutDowns.empty());
}

}  // namespace
