// The two-cartridge verification page in its wizard: the ids it adjusts, its prompts, its lists'
// defaults and offer, the drop-down timer, the validity test and Next with its refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "align_testing.h"
#include "assistant/maintenance/cart_statement_pages.h"
#include "assistant/maintenance/cart_verification_sheet.h"
#include "assistant/resource_ids.h"
#include "cart_statement_testing.h"
#include "platform/testing/clock.h"
#include "window_testing.h"

namespace {

using align_testing::Press;
using align_testing::String;
using align_testing::Text;
using align_testing::Traced;
using align_testing::Visible;
using cart_statement_testing::Choose;
using cart_statement_testing::ChooseText;
using cart_statement_testing::Disabled;
using cart_statement_testing::kNewInk;
using cart_statement_testing::Parts;
using cart_statement_testing::Selected;
using cart_statement_testing::StatementPageTest;
using maintenance_testing::MachineParts;
using maintenance_testing::PictureIdReader;
namespace ui = platform::ui;

// Drives the two-cartridge verification page through its wizard and checks both its display and
// its effect on the host. The ink record and flags are normally set before Open, since the page
// adjusts the physical ids, selects list entries and chooses prompts as it opens. Flags set after
// Open therefore affect only Next. The tests then state cartridges, clear the call log and press
// Next, comparing the calls, the sent record and the fate of the wizard. Tables of cases cover the
// prompts, gauges, low levels and the validity of each statement.
class VerifyPageTest : public StatementPageTest {
 protected:
  explicit VerifyPageTest(const MachineParts& parts = Parts("zarnjswr_verify_defaults"))
      : StatementPageTest(parts) {
    INKINFO& ink = host().m_InkInfo;
    // Ink style 2 stands for the two-cartridge printer here. The colour cartridge 0x50 from the
    // base fixture is on the left and the black 0x30 on the right.
    ink.InkStyle = 2;
    ink.iLogCartID2 = ink.iPhysCartID2 = 0x30;
    ink.InkPercent5 = ink.InkPercent6 = ink.InkPercent7 = 50;
  }

  // The verify mode's wizard, modeless and shown, on its verification page.
  CCartVerificationPage2& Open(int nComboPreset = 0) {
    NewSheet(CCartVerificationSheet::kVerify);
    // The timer has to be set before the wizard is shown; a preset of 0 leaves it off.
    if (nComboPreset) sheet_->SetComboTimer(1, nComboPreset);
    // A missing page is only recorded here, and the return below dereferences it, so the verify
    // mode must have made the page.
    EXPECT_NE(sheet_->m_pPage2, nullptr);
    ShowSheet();
    PaintSheet();
    return *sheet_->m_pPage2;
  }
  // Closes the alignment wizard and the job-cancelled notice when they come up, noting each.
  void AnswerModalWindows(bool& aligned, bool& noticed) {
    WatchModalWindows([&aligned] { aligned = true; },
                      [this, &noticed] {
                        noticed = true;
                        // A snapshot of the calls made so far, which lets a test tell what came
                        // before the notice from what came after it.
                        calls_at_notice_ = host().Codes();
                      });
  }

  std::vector<int> calls_at_notice_;
};

TEST_F(VerifyPageTest, AChangedColourCartridgeIsTheProductsDefaultAndStatedNew) {
  ink().iChangedCartCount1 = 1;
  CCartVerificationPage2& page = Open();
  // The default type 0x52 replaces the physical id in the host's record, while the page keeps the
  // id first reported, 0x50, in a field of its own.
  EXPECT_EQ(ink().iPhysCartID1, 0x52u);
  EXPECT_EQ(page.m_iStatusPhysCartID1, 0x50);
  EXPECT_EQ(Selected(page.m_CartTypeCombo1), String(IDS_CART1_TYPE_52));
  EXPECT_EQ(page.GetChosenCartID(CCartVerificationPage2::kSlotCart1), 0x52);
  EXPECT_TRUE(Traced("#5"));
  EXPECT_EQ(Text(page.m_hWnd, IDC_VERIFY_CART1_PROMPT), String(IDS_VERIFY_NEW_CART));
  EXPECT_TRUE(Visible(page.m_hWnd, IDC_VERIFY_CART1_PROMPT));
  EXPECT_FALSE(Visible(page.m_hWnd, IDC_VERIFY_CART2_PROMPT));
  // The unchanged cartridge is what the printer's logical report says.
  EXPECT_EQ(ink().iPhysCartID2, 0x30u);
  EXPECT_EQ(Selected(page.m_CartTypeCombo2), String(IDS_CART2_TYPE_30));
  EXPECT_FALSE(Disabled(page.m_NextButton));
  // The first page of the wizard opens the printer session and refreshes the status.
  const auto codes = host().Codes();
  // The sheet reads the status first; the page then opens the session and reads the status again.
  EXPECT_EQ(codes, (std::vector<int>{CBGetStatus, CBOpenSession, CBGetStatus}));
  EXPECT_FALSE(Visible(page.m_hWnd, IDC_VERIFY_CONTINUATION));
  maintenance_testing::SavePicture(sheet_->m_hWnd, "cart_verification_page.png");
}

TEST_F(VerifyPageTest, WithoutChangeBitsThePhysicalIdsAreTheLogicalOnes) {
  // The two ids differ on purpose. With no change count the logical 0x32 overwrites the physical
  // 0x70, and the page still remembers 0x70 as reported.
  ink().iLogCartID2 = 0x32;
  ink().iPhysCartID2 = 0x70;
  CCartVerificationPage2& page = Open();
  EXPECT_EQ(ink().iPhysCartID2, 0x32u);
  EXPECT_EQ(Selected(page.m_CartTypeCombo2), String(IDS_CART2_TYPE_32));
  EXPECT_EQ(page.m_iStatusPhysCartID2, 0x70);
}

struct LowInkCase {
  LONG black_level;
  // Serves as both the old/new entry and the value of the host's new-cartridge flag, as 1 means
  // new in each.
  int expected_entry;
};

class LowInkTest : public VerifyPageTest, public ::testing::WithParamInterface<LowInkCase> {};

TEST_P(LowInkTest, ABlackCartridgeBelowThirteenPercentIsStatedNew) {
  // The black cartridge's level lies in InkPercent1 although the cartridge sits in the right slot,
  // so the second old/new list is the one to react.
  ink().InkPercent1 = GetParam().black_level;
  CCartVerificationPage2& page = Open();
  EXPECT_EQ(page.m_OldNewCombo2.GetCurSel(), GetParam().expected_entry);
  EXPECT_EQ(host().m_bPromptNewCart2, GetParam().expected_entry);
  // The colour cartridge's levels stay at 50, so the left slot must remain stated old.
  EXPECT_EQ(page.m_OldNewCombo1.GetCurSel(), 0);
  EXPECT_EQ(host().m_bPromptNewCart1, 0);
}

// The limit lies between 12, which is stated new, and 13, which is not. Out-of-range levels are
// simply compared: -5 counts as low and 250 does not.
INSTANTIATE_TEST_SUITE_P(Levels, LowInkTest,
                         ::testing::Values(LowInkCase{12, 1}, LowInkCase{13, 0}, LowInkCase{-5, 1},
                                           LowInkCase{250, 0}));

TEST_F(VerifyPageTest, ANewCartridgeFlagSetEarlierStaysAndShowsTheNewNote) {
  // The colour levels are 50, so the low-level rule would not state this cartridge new; only the
  // flag does.
  host().m_bPromptNewCart1 = 1;
  CCartVerificationPage2& page = Open();
  EXPECT_EQ(page.m_OldNewCombo1.GetCurSel(), 1);
  EXPECT_EQ(host().m_bPromptNewCart1, 1);
  EXPECT_TRUE(Visible(page.m_hWnd, IDC_VERIFY_NEW_NOTE));
  EXPECT_EQ(Text(page.m_hWnd, IDC_VERIFY_NEXT), String(IDS_ALIGN_CONTINUE));
}

TEST_F(VerifyPageTest, BothChangedWithAnUnknownAndAnEmptySlot) {
  ink().iChangedCartCount1 = ink().iChangedCartCount2 = 1;
  // Only the physical ids are altered. With both slots marked changed they are what the page
  // judges by, while the logical ids remain 0x50 and 0x30.
  ink().iPhysCartID1 = 999;
  ink().iPhysCartID2 = 0x20;
  CCartVerificationPage2& page = Open();
  EXPECT_TRUE(Traced("#3"));
  EXPECT_EQ(Text(page.m_hWnd, IDC_VERIFY_CART1_PROMPT), String(IDS_VERIFY_NEW_CART));
  // The default print-head format gives the right slot the second variant.
  EXPECT_EQ(Text(page.m_hWnd, IDC_VERIFY_CART2_PROMPT), String(IDS_VERIFY_CHANGED_B));
  EXPECT_EQ(PictureIdReader::Of(page.m_CartPicture1), UINT{IDB_VERIFY_UNKNOWN1});
  EXPECT_EQ(page.m_bInkTankActive1, 0);
  // The unknown id matches no entry, so the list stays unselected; that also makes the old/new
  // choice for the slot meaningless and greys it.
  EXPECT_EQ(page.m_CartTypeCombo1.GetCurSel(), CB_ERR);
  // Nothing stated on the left: Next cannot be pressed.
  EXPECT_TRUE(Disabled(page.m_NextButton));
  EXPECT_TRUE(Disabled(page.m_OldNewCombo1));
}

TEST_F(VerifyPageTest, ChoosingNoCartridgeGreysTheSlot) {
  CCartVerificationPage2& page = Open();
  ChooseText(page.m_CartTypeCombo2, String(IDS_CART2_TYPE_20));
  EXPECT_EQ(PictureIdReader::Of(page.m_CartPicture2), UINT{IDB_CART2_MISSING});
  EXPECT_EQ(page.m_bInkTankActive2, 0);
  // Next follows the selection at once, whereas the old/new list and its label are looked at only
  // after the repaint.
  EXPECT_TRUE(Disabled(page.m_NextButton));
  ::RedrawWindow(page.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
  ui::RunUntilIdle();
  EXPECT_TRUE(Disabled(page.m_OldNewCombo2));
  EXPECT_TRUE(Disabled(page.m_OldNewLabel2));
  // Choosing a cartridge again makes the slot usable.
  ChooseText(page.m_CartTypeCombo2, String(IDS_CART2_TYPE_70));
  // The gauge flag is restored together with Next, so the empty state does not stick to the slot.
  EXPECT_EQ(page.m_bInkTankActive2, 1);
  EXPECT_FALSE(Disabled(page.m_NextButton));
}

TEST_F(VerifyPageTest, OnPortNineThePagePromptsNothingAndShowsTheDefaults) {
  host().m_PortInfo.iPortType = 9;
  // A change that would prompt on another port must stay silent here.
  ink().iChangedCartCount1 = 1;
  CCartVerificationPage2& page = Open();
  EXPECT_EQ(page.m_bShowPrompt1, 0);
  EXPECT_FALSE(Visible(page.m_hWnd, IDC_VERIFY_CART1_PROMPT));
  EXPECT_EQ(Selected(page.m_CartTypeCombo1), String(IDS_CART1_TYPE_52));
  // The right list shows the default 0x32 rather than the reported 0x30, so on this port the
  // defaults cover both slots.
  EXPECT_EQ(Selected(page.m_CartTypeCombo2), String(IDS_CART2_TYPE_32));
  EXPECT_FALSE(Disabled(page.m_NextButton));
}

TEST_F(VerifyPageTest, BadIdsAndLevelsShowUnknownCartridgesWithoutAGauge) {
  // Id 0 gets the picture of a missing cartridge and 999 that of an unknown one. Neither selects
  // an entry, so the left slot answers 0x20.
  ink().iLogCartID1 = 0;
  ink().iLogCartID2 = 999;
  ink().InkPercent2 = -40;
  ink().InkPercent5 = 1000;
  CCartVerificationPage2& page = Open();
  EXPECT_EQ(PictureIdReader::Of(page.m_CartPicture1), UINT{IDB_CART1_MISSING});
  EXPECT_EQ(PictureIdReader::Of(page.m_CartPicture2), UINT{IDB_VERIFY_UNKNOWN2});
  EXPECT_EQ(page.m_bInkTankActive1, 0);
  EXPECT_EQ(page.m_bInkTankActive2, 0);
  EXPECT_EQ(page.GetChosenCartID(CCartVerificationPage2::kSlotCart1), 0x20);
  EXPECT_TRUE(Disabled(page.m_NextButton));
}

TEST_F(VerifyPageTest, TheTimerOpensTheRightTypeListOnce) {
  // Created before the page opens so that the page's timer runs on the clock the test moves by
  // hand.
  platform::clock::ManualClock manual;
  CCartVerificationPage2& page = Open(8);
  // Nothing may open before the time has passed.
  EXPECT_FALSE(page.m_CartTypeCombo2.GetDroppedState());
  platform::clock::Advance(750);
  ui::RunUntilIdle();
  EXPECT_EQ(::GetFocus(), page.m_CartTypeCombo2.m_hWnd);
  EXPECT_TRUE(page.m_CartTypeCombo2.GetDroppedState());
  page.m_CartTypeCombo2.ShowDropDown(FALSE);
  // The same interval passes again after the list was closed; a repeating timer would open it a
  // second time.
  platform::clock::Advance(750);
  ui::RunUntilIdle();
  EXPECT_FALSE(page.m_CartTypeCombo2.GetDroppedState());
}

TEST_F(VerifyPageTest, DropDownCodesOutsideTheFourOpenNothing) {
  CCartVerificationPage2& page = Open();
  // Values below, between and above the valid codes, to show that a code is matched exactly and
  // not as a range.
  for (int code : {0, 9, 14, -1}) page.DropDownCombo(code);
  CComboBox* lists[] = {&page.m_CartTypeCombo1, &page.m_OldNewCombo1, &page.m_CartTypeCombo2,
                        &page.m_OldNewCombo2};
  for (CComboBox* list : lists) EXPECT_FALSE(list->GetDroppedState());
  // Code 13 belongs to the right slot's old/new list.
  page.DropDownCombo(13);
  EXPECT_TRUE(page.m_OldNewCombo2.GetDroppedState());
  // Asked again while open, the list stays open.
  page.DropDownCombo(13);
  EXPECT_TRUE(page.m_OldNewCombo2.GetDroppedState());
  // A page never shown has no lists: nothing happens.
  CCartVerificationPage2 unseen;
  unseen.DropDownCombo(10);
}

TEST_F(VerifyPageTest, NextWithANewColourCartridgeInstallsAlignsAndEnds) {
  CCartVerificationPage2& page = Open();
  // Without this flag no alignment would follow, and the checks below would fail for another
  // reason.
  ASSERT_EQ(host().m_bPromptAlignment, 1);
  Choose(page.m_OldNewCombo1, 1);
  host().m_Calls.clear();
  // Set after opening, so the page showed no change prompt. It must still be sent as 0, because
  // stating the cartridges settles the change.
  ink().iChangedCartCount1 = 3;
  bool aligned = false, noticed = false;
  AnswerModalWindows(aligned, noticed);
  Press(page.m_hWnd, IDC_VERIFY_NEXT);
  ui::RunUntilIdle();
  EXPECT_TRUE(aligned);
  EXPECT_FALSE(noticed);
  INKINFO sent{};
  ASSERT_TRUE(SentRecord(&sent));
  // All three colour levels take the new-cartridge value, while the black level stays at 60
  // because that cartridge was left as old.
  EXPECT_EQ(sent.InkPercent2, kNewInk);
  EXPECT_EQ(sent.InkPercent3, kNewInk);
  EXPECT_EQ(sent.InkPercent4, kNewInk);
  EXPECT_EQ(sent.InkPercent1, 60);
  EXPECT_EQ(sent.iChangedCartCount1, 0u);
  EXPECT_EQ(sent.iChangedCartCount2, 0u);
  EXPECT_EQ(sent.iLogCartID1, 0x50u);
  EXPECT_EQ(sent.iLogCartID2, 0x30u);
  // The record goes out before the session is opened for the alignment.
  EXPECT_EQ(calls_at_alignment_, (std::vector<int>{CBInstallCarts, CBOpenSession}));
  // The session is closed last; the assistant's shutdown tells the host it closed.
  auto codes = host().Codes();
  ASSERT_GE(codes.size(), 2u);
  EXPECT_EQ(codes.back(), CBNotifyQWAClosed);
  EXPECT_EQ(codes[codes.size() - 2], CBCloseSession);
  // A modeless wizard goes and lets the assistant shut down.
  EXPECT_FALSE(IsOpen());
  // Guards the back() below, which must not be called on an empty list.
  ASSERT_FALSE(host().m_AskedShutDowns.empty());
  EXPECT_EQ(host().m_AskedShutDowns.back(), kCallerCartVerify);
}

TEST_F(VerifyPageTest, AWaitingJobIsCancelledBeforeTheAlignmentAndNoticedAfterIt) {
  CCartVerificationPage2& page = Open();
  Choose(page.m_OldNewCombo1, 1);
  // The job becomes active only after the page is open, so it is Next that finds it waiting.
  host().m_bPrinterJobActive = 1;
  host().m_Calls.clear();
  bool aligned = false, noticed = false;
  AnswerModalWindows(aligned, noticed);
  Press(page.m_hWnd, IDC_VERIFY_NEXT);
  ui::RunUntilIdle();
  EXPECT_TRUE(aligned);
  EXPECT_TRUE(noticed);
  // Cancelling comes between the installation and the session, so the alignment does not start
  // with the job still waiting.
  EXPECT_EQ(calls_at_alignment_, (std::vector<int>{CBInstallCarts, CBCancelJob, CBOpenSession}));
  EXPECT_NE(std::find(calls_at_notice_.begin(), calls_at_notice_.end(), CBCancelJob),
            calls_at_notice_.end());
  // The page closes the session after the notice.
  const auto all = host().Codes();
  // If the snapshot holds n calls, index n is the first call made after the notice. The size check
  // makes sure there is one.
  ASSERT_GT(all.size(), calls_at_notice_.size());
  EXPECT_EQ(all[calls_at_notice_.size()], CBCloseSession);
  EXPECT_EQ(host().m_bJobCancelled, 0);
}

TEST_F(VerifyPageTest, OldCartridgesAreInstalledWithoutAnAlignment) {
  CCartVerificationPage2& page = Open();
  host().m_Calls.clear();
  Press(page.m_hWnd, IDC_VERIFY_NEXT);
  ui::RunUntilIdle();
  // No CBOpenSession appears, as nothing was stated new and so nothing needs aligning.
  EXPECT_EQ(host().Codes(), (std::vector<int>{CBInstallCarts, CBCloseSession, CBNotifyQWAClosed}));
  INKINFO sent{};
  ASSERT_TRUE(SentRecord(&sent));
  EXPECT_EQ(sent.InkPercent2, 50);
  EXPECT_FALSE(IsOpen());
}

TEST_F(VerifyPageTest, AColourSortWizardEndsWithoutAskingTheAssistantToShutDown) {
  // The flag changes only how the wizard ends: the colour cartridge on the left is not refused on
  // this page.
  host().m_bColorSortBlackCart = 1;
  CCartVerificationPage2& page = Open();
  Press(page.m_hWnd, IDC_VERIFY_NEXT);
  ui::RunUntilIdle();
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(host().m_AskedShutDowns.empty());
}

TEST_F(VerifyPageTest, AfterInstallationANewButEmptySlotBlocksNextAndKeepsTheRecord) {
  CCartVerificationPage2& page = Open();
  // Set after opening, because it is Next that acts on it.
  host().m_bNoAlignAfterVerify = 1;
  ChooseText(page.m_CartTypeCombo2, String(IDS_CART2_TYPE_20));
  Choose(page.m_OldNewCombo2, 1);
  // Taken once the choices are made, so a difference could come only from Next.
  const INKINFO before = ink();
  host().m_Calls.clear();
  Press(page.m_hWnd, IDC_VERIFY_NEXT);
  ui::RunUntilIdle();
  EXPECT_TRUE(host().m_Calls.empty());
  EXPECT_EQ(std::memcmp(&before, &ink(), sizeof before), 0);
  EXPECT_TRUE(IsOpen());
}

TEST_F(VerifyPageTest, APageOutsideAWizardClosesTheSessionAndStays) {
  // A plain property sheet, neither a wizard nor the host's verification sheet, so Next has
  // nothing to close or advance.
  CPropertySheet sheet;
  CCartVerificationPage2 page;
  sheet.AddPage(&page);
  ASSERT_TRUE(sheet.Create(nullptr, WS_VISIBLE));
  ui::RunUntilIdle();
  // Not a wizard: no session is opened for it.
  EXPECT_EQ(host().Codes(), std::vector<int>{CBGetStatus});
  Press(page.m_hWnd, IDC_VERIFY_NEXT);
  ui::RunUntilIdle();
  EXPECT_EQ(host().Codes().back(), CBCloseSession);
  EXPECT_TRUE(::IsWindow(sheet.m_hWnd));
  // The window is destroyed explicitly before the page and the sheet go out of scope.
  sheet.DestroyWindow();
}

class VerifyStyle2Test : public VerifyPageTest {
 protected:
  // Print style 2 offers "no cartridge" as a proper statement and has its own rule for photo
  // cartridges.
  VerifyStyle2Test() : VerifyPageTest(Parts("zarnjswr_verify_style2")) {}
};

TEST_F(VerifyStyle2Test, APhotoCartridgeWithoutAColourOneIsRefused) {
  CCartVerificationPage2& page = Open();
  ChooseText(page.m_CartTypeCombo1, String(IDS_CART1_TYPE_20));
  // 0x70 is the photo cartridge; with the left slot stated empty it has no colour cartridge beside
  // it.
  ChooseText(page.m_CartTypeCombo2, String(IDS_CART2_TYPE_70));
  Choose(page.m_OldNewCombo2, 1);
  const INKINFO before = ink();
  host().m_Calls.clear();
  ui::ClearMessageBoxes();
  Press(page.m_hWnd, IDC_VERIFY_NEXT);
  ui::RunUntilIdle();
  const auto boxes = ui::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, String(IDS_VERIFY_PHOTO_ALONE));
  EXPECT_EQ(boxes[0].caption, String(IDS_VERIFY_PHOTO_CAPTION));
  // Type 0 is MB_OK with no icon.
  EXPECT_EQ(boxes[0].type, 0u);
  // This refusal comes before anything is sent, unlike the colour sort's, which sends the
  // cartridge first.
  EXPECT_TRUE(host().m_Calls.empty());
  EXPECT_EQ(std::memcmp(&before, &ink(), sizeof before), 0);
  EXPECT_TRUE(IsOpen());
}

TEST_F(VerifyStyle2Test, AListWithTheNoCartridgeEntryNeedsOnlyASelection) {
  CCartVerificationPage2& page = Open();
  // "No cartridge" is one of the entries: stating it leaves Next usable.
  ChooseText(page.m_CartTypeCombo1, String(IDS_CART1_TYPE_20));
  EXPECT_FALSE(Disabled(page.m_NextButton));
}

class VerifyNoOfferTest : public VerifyPageTest {
 protected:
  // These resources offer no cartridge type for either slot.
  VerifyNoOfferTest() : VerifyPageTest(Parts("zarnjswr_verify_defaults", "zarnlres_carts_none")) {}
};

TEST_F(VerifyNoOfferTest, WithNothingOfferedTheListsGiveWayToTheirFallbackTexts) {
  CCartVerificationPage2& page = Open();
  EXPECT_EQ(page.m_bShowTypeList1, 0);
  EXPECT_EQ(page.m_bShowTypeList2, 0);
  EXPECT_FALSE(Visible(page.m_hWnd, IDC_VERIFY_CART1_TYPES));
  EXPECT_TRUE(Visible(page.m_hWnd, IDC_VERIFY_CART1_FALLBACK));
  EXPECT_FALSE(Visible(page.m_hWnd, IDC_VERIFY_CART2_TYPES));
  EXPECT_TRUE(Visible(page.m_hWnd, IDC_VERIFY_CART2_FALLBACK));
  // Without an offer there is nothing to state, so both slots answer 0x20 and Next stays grey.
  EXPECT_EQ(page.GetChosenCartID(CCartVerificationPage2::kSlotCart1), 0x20);
  EXPECT_EQ(page.GetChosenCartID(CCartVerificationPage2::kSlotCart2), 0x20);
  EXPECT_TRUE(Disabled(page.m_NextButton));
}

}  // namespace

namespace {

struct PromptCase {
  const char* settings;
  DWORD id1;
  DWORD id2;
  // Only the left slot's change count varies; the right one stays unchanged in every case.
  DWORD changed1;
  UINT prompt1;  // 0: no prompt
  UINT prompt2;
};

class PromptTest : public VerifyPageTest, public ::testing::WithParamInterface<PromptCase> {
 protected:
  // The settings come from the case, so the machine already runs as that product when the body
  // sets the ids.
  PromptTest() : VerifyPageTest(Parts(GetParam().settings)) {}
};

TEST_P(PromptTest, TheCarrierAndTheChangeBitsChooseEachSlotsPrompt) {
  const PromptCase& c = GetParam();
  // Logical and physical ids are kept equal, so the prompt depends on the id and the change count
  // and not on a disagreement between the two.
  ink().iLogCartID1 = ink().iPhysCartID1 = c.id1;
  ink().iLogCartID2 = ink().iPhysCartID2 = c.id2;
  ink().iChangedCartCount1 = c.changed1;
  CCartVerificationPage2& page = Open();
  // Three things are checked for each slot: the page's flag, the control's visibility and, where a
  // prompt is due, its text.
  EXPECT_EQ(page.m_bShowPrompt1, c.prompt1 ? 1 : 0);
  EXPECT_EQ(page.m_bShowPrompt2, c.prompt2 ? 1 : 0);
  EXPECT_EQ(Visible(page.m_hWnd, IDC_VERIFY_CART1_PROMPT), c.prompt1 != 0);
  EXPECT_EQ(Visible(page.m_hWnd, IDC_VERIFY_CART2_PROMPT), c.prompt2 != 0);
  if (c.prompt1) {
    EXPECT_EQ(Text(page.m_hWnd, IDC_VERIFY_CART1_PROMPT), String(c.prompt1));
  }
  if (c.prompt2) {
    EXPECT_EQ(Text(page.m_hWnd, IDC_VERIFY_CART2_PROMPT), String(c.prompt2));
  }
}

// Two empty slots give text A on the left and B on the right under the default settings, and the
// reverse under format 1. A change count of 1 on the left yields the new-cartridge text for 0x50
// and for 0x20 alike.
INSTANTIATE_TEST_SUITE_P(
    Reasons, PromptTest,
    ::testing::Values(
        // Usable cartridges, unchanged: no prompt.
        PromptCase{"zarnjswr_verify_defaults", 0x50, 0x30, 0, 0, 0},
        // Both slots empty: the missing text of each slot's variant.
        PromptCase{"zarnjswr_verify_defaults", 0x20, 0x20, 0, IDS_VERIFY_MISSING_A,
                   IDS_VERIFY_MISSING_B},
        PromptCase{"zarnjswr_verify_format1", 0x20, 0x20, 0, IDS_VERIFY_MISSING_B,
                   IDS_VERIFY_MISSING_A},
        // The left one changed: new, whatever the carrier adds.
        PromptCase{"zarnjswr_verify_defaults", 0x50, 0x30, 1, IDS_VERIFY_NEW_CART, 0},
        PromptCase{"zarnjswr_verify_defaults", 0x20, 0x30, 1, IDS_VERIFY_NEW_CART, 0},
        // The left one missing, the right one unchanged.
        PromptCase{"zarnjswr_verify_defaults", 0x20, 0x30, 0, IDS_VERIFY_MISSING_A, 0},
        PromptCase{"zarnjswr_verify_format1", 0x20, 0x30, 0, IDS_VERIFY_MISSING_B, 0},
        // Print style 2 words a missing cartridge as a changed one.
        PromptCase{"zarnjswr_verify_style2", 0x20, 0x20, 0, IDS_VERIFY_CHANGED_A,
                   IDS_VERIFY_CHANGED_B}));

TEST_F(VerifyStyle2Test, AnInvalidLeftSlotIsSetUpAsInvalid) {
  ink().iLogCartID1 = ink().iPhysCartID1 = 0x10;
  ink().iLogCartID2 = ink().iPhysCartID2 = 0x20;
  CCartVerificationPage2& page = Open();
  // The carrier state combines both slots: 0x10 on the left is invalid and 0x20 on the right is
  // missing.
  EXPECT_EQ(page.m_InkCarrier.m_CarrierState, DUALHEAD_INVALID_AND_MISSING);
  EXPECT_EQ(page.m_CartTypeCombo1.GetCurSel(), CB_ERR);
  // The picture is the one for a missing cartridge although the prompt says invalid, so the two
  // must not be assumed to match.
  EXPECT_EQ(PictureIdReader::Of(page.m_CartPicture1), UINT{IDB_CART1_MISSING});
  EXPECT_EQ(page.m_bInkTankActive1, 0);
  // The "no cartridge" entry is preselected on this page, which the colour sort's page does not do
  // for the same id.
  EXPECT_EQ(Selected(page.m_CartTypeCombo2), String(IDS_CART2_TYPE_20));
  EXPECT_EQ(Text(page.m_hWnd, IDC_VERIFY_CART1_PROMPT), String(IDS_VERIFY_INVALID_A));
}

}  // namespace

namespace {

TEST_F(VerifyPageTest, OnALaterPageOfTheWizardNoSessionIsOpenedAndTheContinuationShows) {
  // Built by hand because Open only serves the verify mode. In the install mode the statement page
  // comes second.
  sheet_ = std::make_unique<CCartVerificationSheet>(CCartVerificationSheet::kInstall);
  sheet_->NoTabs();
  sheet_->m_nWizardFlag = 0;
  ASSERT_NE(sheet_->m_pPage2, nullptr);
  ASSERT_TRUE(sheet_->Create(nullptr, WS_VISIBLE));
  ui::RunUntilIdle();
  // Cleared while the first page is showing, so the single status refresh below belongs to the
  // statement page.
  host().m_Calls.clear();
  sheet_->ShowPageNumber(1);
  ui::RunUntilIdle();
  ASSERT_NE(sheet_->m_pPage2->m_hWnd, nullptr);
  EXPECT_EQ(host().Codes(), std::vector<int>{CBGetStatus});
  EXPECT_TRUE(Visible(sheet_->m_pPage2->m_hWnd, IDC_VERIFY_CONTINUATION));
  EXPECT_EQ(Text(sheet_->m_pPage2->m_hWnd, IDC_VERIFY_CONTINUATION),
            String(IDS_VERIFY_CONTINUATION));
}

}  // namespace

namespace {

// Its presence in the picture's area is taken as proof that the colour cartridge was drawn.
constexpr COLORREF kColourCartridge = RGB(0, 160, 200);

TEST_F(VerifyPageTest, TheCartridgePicturesAreDrawnAtTheirPlaces) {
  CCartVerificationPage2& page = Open();
  EXPECT_GT(align_testing::CountColour(page.m_hWnd, IDC_VERIFY_CART1_PICTURE, kColourCartridge), 0);
}

class VerifyOverrideTest : public VerifyPageTest {
 protected:
  VerifyOverrideTest() : VerifyPageTest(Parts("zarnjswr_qwa_cart_override")) {}
};

TEST_F(VerifyOverrideTest, AnOverriddenProductDrawsNoCartridgePictures) {
  CCartVerificationPage2& page = Open();
  // The flag stays set although nothing is drawn, so the flag alone does not tell whether a
  // picture appears.
  EXPECT_EQ(page.m_bShowCartPicture1, 1);
  EXPECT_EQ(align_testing::CountColour(page.m_hWnd, IDC_VERIFY_CART1_PICTURE, kColourCartridge), 0);
}

}  // namespace

namespace {

using cart_statement_testing::TankLevelReader;

struct GaugeCase {
  DWORD id2;
  // In the record's order: index 0 is InkPercent1, the black level, 1 to 3 the colour levels and 4
  // to 6 those of a photo cartridge on the right.
  LONG levels[7];
  int new1;  // the change path stated the left cartridge new
  int gauge1;
  int gauge2;
};

class GaugeTest : public VerifyPageTest, public ::testing::WithParamInterface<GaugeCase> {};

TEST_P(GaugeTest, EachGaugeShowsItsCartridgesLowestInk) {
  const GaugeCase& c = GetParam();
  ink().iLogCartID2 = ink().iPhysCartID2 = c.id2;
  // The levels are separate fields of the record, so pointers to them let the loop copy the case
  // by index.
  LONG* levels[] = {&ink().InkPercent1, &ink().InkPercent2, &ink().InkPercent3, &ink().InkPercent4,
                    &ink().InkPercent5, &ink().InkPercent6, &ink().InkPercent7};
  for (int i = 0; i < 7; ++i) *levels[i] = c.levels[i];
  host().m_bPromptNewCart1 = c.new1;
  CCartVerificationPage2& page = Open();
  EXPECT_EQ(TankLevelReader::Of(page.m_InkTank1), c.gauge1);
  EXPECT_EQ(TankLevelReader::Of(page.m_InkTank2), c.gauge2);
}

// In the photo case the lowest of 30, 20 and 90 gives 20 on the right, and the black level of 60
// plays no part. In the last case the three levels of 5 are ignored and the left gauge shows 100.
INSTANTIATE_TEST_SUITE_P(
    Levels, GaugeTest,
    ::testing::Values(
        // An old colour cartridge shows its emptiest ink; the black one its only one.
        GaugeCase{0x30, {60, 40, 40, 70, 50, 50, 50}, 0, 40, 60},
        GaugeCase{0x30, {60, 70, 55, 45, 50, 50, 50}, 0, 45, 60},
        // A photo cartridge on the right shows the lowest of its three inks.
        GaugeCase{0x70, {60, 50, 50, 50, 30, 20, 90}, 0, 50, 20},
        // A cartridge stated new is full whatever the printer last reported.
        GaugeCase{0x30, {60, 5, 5, 5, 50, 50, 50}, 1, 100, 60}));

TEST_F(VerifyPageTest, AnAlignmentLeftToTheInstallationIsNotRunHere) {
  CCartVerificationPage2& page = Open();
  // Hands the alignment over to the installation: Next must still mark the colour cartridge's ink
  // as new but skip the alignment and its session.
  host().m_bPromptInstallAlignment = 1;
  Choose(page.m_OldNewCombo1, 1);
  host().m_Calls.clear();
  bool aligned = false, noticed = false;
  AnswerModalWindows(aligned, noticed);
  Press(page.m_hWnd, IDC_VERIFY_NEXT);
  ui::RunUntilIdle();
  EXPECT_FALSE(aligned);
  EXPECT_FALSE(noticed);
  EXPECT_EQ(host().Codes(), (std::vector<int>{CBInstallCarts, CBCloseSession, CBNotifyQWAClosed}));
  INKINFO sent{};
  ASSERT_TRUE(SentRecord(&sent));
  EXPECT_EQ(sent.InkPercent2, kNewInk);
  EXPECT_FALSE(IsOpen());
}

TEST_F(VerifyPageTest, AJobCancelledOnAnEarlierPageIsNoticedAfterTheInstallation) {
  CCartVerificationPage2& page = Open();
  // The job was cancelled earlier, so Next only has to show the notice and clear the flag; no
  // CBCancelJob may appear in its calls.
  host().m_bJobCancelled = 1;
  host().m_Calls.clear();
  bool aligned = false, noticed = false;
  AnswerModalWindows(aligned, noticed);
  Press(page.m_hWnd, IDC_VERIFY_NEXT);
  ui::RunUntilIdle();
  EXPECT_FALSE(aligned);
  EXPECT_TRUE(noticed);
  // The notice appears after the cartridges are sent and before the session is closed.
  EXPECT_EQ(calls_at_notice_, std::vector<int>{CBInstallCarts});
  EXPECT_EQ(host().m_bJobCancelled, 0);
  EXPECT_EQ(host().Codes(), (std::vector<int>{CBInstallCarts, CBCloseSession, CBNotifyQWAClosed}));
}

TEST_F(VerifyPageTest, AModalWizardEndsItsRunWithNoughtAndLeavesTheAssistantOpen) {
  CCartVerificationSheet sheet(CCartVerificationSheet::kVerify);
  sheet.NoTabs();
  ASSERT_NE(sheet.m_pPage2, nullptr);
  host().m_pCartVerifySheet = &sheet;
  // Queued first because DoModal returns only once the wizard has ended, and the page gets its
  // window during that run.
  ui::WhenIdle([&] { Press(sheet.m_pPage2->m_hWnd, IDC_VERIFY_NEXT); });
  EXPECT_EQ(sheet.DoModal(), 0);
  EXPECT_TRUE(host().m_AskedShutDowns.empty());
  EXPECT_EQ(host().Codes().back(), CBCloseSession);
}

// A slot stated new without a cartridge: what Next does with it, by print style and by whether
// the wizard only verifies an installation.
struct NewButEmptyCase {
  const char* settings;
  int no_align_after_verify;
  // States the left slot new and empty as well; otherwise only the right slot is.
  bool both_empty;
  // Whether Next sends the record and ends the wizard, or does nothing and leaves it open.
  bool sent;
};

class NewButEmptyTest : public VerifyPageTest,
                        public ::testing::WithParamInterface<NewButEmptyCase> {
 protected:
  NewButEmptyTest() : VerifyPageTest(Parts(GetParam().settings)) {}
};

TEST_P(NewButEmptyTest, TheEmptySlotCountsAsNoNewCartridge) {
  const NewButEmptyCase& c = GetParam();
  CCartVerificationPage2& page = Open();
  // Set after the page is open, so it affects Next and not the page's defaults.
  host().m_bNoAlignAfterVerify = c.no_align_after_verify;
  ChooseText(page.m_CartTypeCombo2, String(IDS_CART2_TYPE_20));
  Choose(page.m_OldNewCombo2, 1);
  if (c.both_empty) {
    ChooseText(page.m_CartTypeCombo1, String(IDS_CART1_TYPE_20));
    Choose(page.m_OldNewCombo1, 1);
  }
  const INKINFO before = ink();
  host().m_Calls.clear();
  // The watch for the alignment wizard lasts as long as the wizard: only where it ends.
  bool aligned = false, noticed = false;
  if (c.sent) AnswerModalWindows(aligned, noticed);
  Press(page.m_hWnd, IDC_VERIFY_NEXT);
  ui::RunUntilIdle();
  EXPECT_FALSE(aligned);
  INKINFO sent{};
  // Also stops the test before the record is examined if the outcome was not the expected one.
  ASSERT_EQ(SentRecord(&sent), c.sent);
  if (c.sent) {
    EXPECT_EQ(sent.iLogCartID2, 0x20u);
    // No level is marked for a cartridge that is not there.
    EXPECT_EQ(sent.InkPercent1, before.InkPercent1);
    EXPECT_EQ(sent.InkPercent5, before.InkPercent5);
    EXPECT_FALSE(IsOpen());
  } else {
    EXPECT_TRUE(host().m_Calls.empty());
    // A blocked Next must not leave half a statement in the host's record.
    EXPECT_EQ(std::memcmp(&before, &ink(), sizeof before), 0);
    EXPECT_TRUE(IsOpen());
  }
}

// Under the default settings an empty slot stated new is blocked only after an installation. Print
// style 2 accepts one such slot even then, but not two.
INSTANTIATE_TEST_SUITE_P(
    Slots, NewButEmptyTest,
    ::testing::Values(NewButEmptyCase{"zarnjswr_verify_defaults", 0, false, true},
                      NewButEmptyCase{"zarnjswr_verify_defaults", 1, false, false},
                      NewButEmptyCase{"zarnjswr_verify_style2", 1, false, true},
                      NewButEmptyCase{"zarnjswr_verify_style2", 1, true, false}));

// The validity test: which statements leave Next grey. A string id of 0 keeps the list's
// preselection (the colour cartridge on the left, the black one on the right).
struct ValidityCase {
  const char* settings;
  const char* resources;
  // An entry to choose in the left list after the page has opened with its own selections.
  UINT choose1;
  UINT choose2;
  bool disabled;
};

class ValidityTest : public VerifyPageTest, public ::testing::WithParamInterface<ValidityCase> {
 protected:
  ValidityTest() : VerifyPageTest(Parts(GetParam().settings, GetParam().resources)) {}
};

TEST_P(ValidityTest, NextIsGreyWhileTheStatementIsUnusable) {
  const ValidityCase& c = GetParam();
  CCartVerificationPage2& page = Open();
  // Choosing goes through the list's selection notice, so the page tests the statement again after
  // each choice; the left one is made first.
  if (c.choose1) ChooseText(page.m_CartTypeCombo1, String(c.choose1));
  if (c.choose2) ChooseText(page.m_CartTypeCombo2, String(c.choose2));
  EXPECT_EQ(Disabled(page.m_NextButton), c.disabled);
  EXPECT_TRUE(Traced("bNextDisabled"));
}

// With lists of a single type the product needs a choice in both slots: none or only the left
// leaves Next grey, and both together enable it. This differs from the one-slot pages, where a
// single offer counts as chosen.
INSTANTIATE_TEST_SUITE_P(
    Statements, ValidityTest,
    ::testing::Values(
        ValidityCase{"zarnjswr_verify_defaults", "zarnlres", 0, 0, false},
        // Print style 1 wants a cartridge in each slot.
        ValidityCase{"zarnjswr_verify_defaults", "zarnlres", IDS_CART1_TYPE_20, 0, true},
        ValidityCase{"zarnjswr_verify_defaults", "zarnlres", IDS_CART1_TYPE_20, IDS_CART2_TYPE_20,
                     true},
        // Print style 2 lets a slot be stated empty where its list offers "no cartridge", but
        // never both.
        ValidityCase{"zarnjswr_verify_style2", "zarnlres", 0, IDS_CART2_TYPE_20, false},
        ValidityCase{"zarnjswr_verify_style2", "zarnlres", IDS_CART1_TYPE_20, IDS_CART2_TYPE_20,
                     true},
        // Lists without that entry: a slot with nothing chosen is not usable.
        ValidityCase{"zarnjswr_verify_style2", "zarnlres_carts_one", 0, 0, true},
        ValidityCase{"zarnjswr_verify_style2", "zarnlres_carts_one", IDS_CART1_TYPE_52, 0, true},
        ValidityCase{"zarnjswr_verify_style2", "zarnlres_carts_one", IDS_CART1_TYPE_52,
                     IDS_CART2_TYPE_52, false}));

}  // namespace
