// The common-control classes on a dialog's controls: list and tree views bound by DDX_Control
// with their reflected notifications, image lists and their handle map, the tab control,
// progress bar, spin button, tool tips and animation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "afxcmn.h"
#include "test_resources.h"
#include "ui_test_fixture.h"

namespace {

// A list that keeps its selected rows highlighted, as the product's own owner list does: the
// custom-draw notification comes back to it from its parent.
class CHighlightList : public CListCtrl {
 public:
  // Every draw stage received, in order, so a test can check the overall prepaint came first and
  // count the row prepaints.
  std::vector<DWORD> stages;
  int selected_rows_drawn = 0;

 protected:
  afx_msg void OnCustomDraw(NMHDR* header, LRESULT* result) {
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
    stages.push_back(draw->nmcd.dwDrawStage);
    // The control sends per-row notifications only when the overall prepaint is answered with
    // CDRF_NOTIFYITEMDRAW. Without that answer the row branch below would not be reached.
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
      *result = CDRF_NOTIFYITEMDRAW;
    } else if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT &&
               GetItemState(static_cast<int>(draw->nmcd.dwItemSpec), LVIS_SELECTED)) {
      ++selected_rows_drawn;
      // While CDIS_SELECTED is set the control paints the row in its own selection colours, so the
      // bit is cleared for the two colours set next to take effect. This alters the drawing state
      // alone; the row stays selected.
      draw->nmcd.uItemState &= ~CDIS_SELECTED;
      draw->clrTextBk = ::GetSysColor(COLOR_HIGHLIGHT);
      draw->clrText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CHighlightList, CListCtrl)
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
END_MESSAGE_MAP()

// A tree that fills a folder's children when it opens, as the product's folder tree does.
class CLazyTree : public CTreeCtrl {
 public:
  std::vector<CString> expanded;

 protected:
  afx_msg void OnItemExpanded(NMHDR* header, LRESULT* result) {
    auto* tv = reinterpret_cast<NMTREEVIEWA*>(header);
    HTREEITEM item = tv->itemNew.hItem;
    // The notification arrives for collapsing as well as expanding. Reading the item's present
    // state lets a collapse leave without being recorded.
    if (!(GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED)) return;
    expanded.push_back(GetItemText(item));
    // Only a folder still holding its dummy child is listed.
    HTREEITEM dummy = GetChildItem(item);
    // An item with no children, or whose first child has a text, needs no filling. That makes
    // reopening a filled folder harmless, since its first child is then "filled" and not the blank
    // one.
    if (!dummy || !GetItemText(dummy).IsEmpty()) return;
    DeleteItem(dummy);
    InsertItem("filled", item);
    *result = 0;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CLazyTree, CTreeCtrl)
ON_NOTIFY_REFLECT(TVN_ITEMEXPANDED, OnItemExpanded)
END_MESSAGE_MAP()

class CControlsDialog : public CDialog {
 public:
  CControlsDialog() : CDialog(IDD_CONTROLS) {}
  CHighlightList m_list;
  CLazyTree m_tree;
  CProgressCtrl m_progress;
  CSpinButtonCtrl m_spin;
  CTabCtrl m_tab;
  CAnimateCtrl m_animate;
  // Counts custom-draw notifications that reach the dialog's own map. It stays at zero while the
  // list's reflected handler takes them first.
  int parent_custom_draws = 0;

 protected:
  // Each DDX_Control ties a member object to the window the template made, which is what lets the
  // reflected entries in the list's and tree's maps run. It happens in the first data exchange,
  // while the dialog is being created, so the members are usable once Create returns.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Control(pDX, IDC_LIST, m_list);
    DDX_Control(pDX, IDC_TREE, m_tree);
    DDX_Control(pDX, IDC_PROGRESS, m_progress);
    DDX_Control(pDX, IDC_SPIN, m_spin);
    DDX_Control(pDX, IDC_TAB, m_tab);
    DDX_Control(pDX, IDC_ANIMATE, m_animate);
  }
  afx_msg void OnListDraw(NMHDR*, LRESULT*) { ++parent_custom_draws; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CControlsDialog, CDialog)
ON_NOTIFY(NM_CUSTOMDRAW, IDC_LIST, OnListDraw)
END_MESSAGE_MAP()

class CommonControls : public mfc_test::UiTest {
 protected:
  // The base fixture is set up before any window is made. If Create fails, the assertion leaves
  // SetUp and the test body is skipped, so tests can use the bound controls without checking them
  // again.
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(dlg_.Create(IDD_CONTROLS));
    dlg_.ShowWindow(SW_SHOW);
  }
  // Undoes SetUp in reverse, with the window going before the base fixture is torn down. The
  // dialog object itself is a member and lives until the fixture is destroyed.
  void TearDown() override {
    dlg_.DestroyWindow();
    UiTest::TearDown();
  }
  CControlsDialog dlg_;
};

TEST_F(CommonControls, ListItemsTextsDataAndTheSelectionWalk) {
  CListCtrl& list = dlg_.m_list;
  EXPECT_EQ(CWnd::FromHandlePermanent(list.m_hWnd), &list);
  EXPECT_EQ(list.InsertColumn(0, "Name", LVCFMT_LEFT, 80), 0);
  EXPECT_EQ(list.InsertColumn(1, "Size", LVCFMT_RIGHT, 50, 1), 1);
  LVCOLUMNA column{};
  char heading[32] = {};
  // The mask names the fields the control is to fill in. The text is copied into the caller's
  // buffer, so both pszText and cchTextMax have to be set beforehand.
  column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
  column.pszText = heading;
  column.cchTextMax = sizeof heading;
  ASSERT_TRUE(list.GetColumn(1, &column));
  EXPECT_STREQ(heading, "Size");
  EXPECT_EQ(column.cx, 50);
  EXPECT_EQ(column.fmt & LVCFMT_RIGHT, LVCFMT_RIGHT);

  const std::string long_name(700, 'n');
  const char* names[] = {"alpha", "beta", "gamma", long_name.c_str()};
  // Each row is inserted at the current end, so the returned index equals i. Row 2 ends up as
  // "gamma" with "20" in the second column and 102 as its data, which the checks below rely on.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(list.InsertItem(i, names[i]), i);
    EXPECT_TRUE(list.SetItemText(i, 1, std::to_string(i * 10).c_str()));
    EXPECT_TRUE(list.SetItemData(i, 100 + i));
  }
  EXPECT_EQ(list.GetItemCount(), 4);
  EXPECT_EQ(list.GetItemText(1, 0), "beta");
  EXPECT_EQ(list.GetItemText(2, 1), "20");
  EXPECT_EQ(std::string(list.GetItemText(3, 0).GetString()), long_name)
      << "a text longer than the first buffer is read whole";
  EXPECT_EQ(list.GetItemData(2), 102u);
  EXPECT_EQ(list.GetItemText(9, 0), "");

  EXPECT_EQ(list.GetFirstSelectedItemPosition(), nullptr);
  // The third argument is the mask of state bits to change, so focus and other bits are left
  // alone. Rows 1 and 3 are chosen with a gap so that the walk has to skip row 2.
  EXPECT_TRUE(list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED));
  EXPECT_TRUE(list.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED));
  EXPECT_EQ(list.GetSelectedCount(), 2u);
  EXPECT_EQ(list.GetItemState(3, LVIS_SELECTED), static_cast<UINT>(LVIS_SELECTED));
  std::vector<int> walked;
  // GetNextSelectedItem returns the row at pos and moves pos to the next selected one, or to null
  // after the last, which ends the loop.
  for (POSITION pos = list.GetFirstSelectedItemPosition(); pos;)
    walked.push_back(list.GetNextSelectedItem(pos));
  EXPECT_EQ(walked, (std::vector<int>{1, 3}));

  CRect rect;
  // The point to test is taken from the control's own rectangle for row 2, so the check does not
  // depend on font or row height.
  ASSERT_TRUE(list.GetItemRect(2, &rect, LVIR_BOUNDS));
  UINT flags = 0;
  EXPECT_EQ(list.HitTest(rect.CenterPoint(), &flags), 2);
  EXPECT_NE(flags & LVHT_ONITEM, 0u);

  LVFINDINFOA find{};
  find.flags = LVFI_STRING;
  find.psz = "gamma";
  EXPECT_EQ(list.FindItem(&find), 2);
  // Deleting row 0 moves the others up by one, so "beta" is now found at index 0.
  EXPECT_TRUE(list.DeleteItem(0));
  EXPECT_EQ(list.GetItemText(0, 0), "beta");
  EXPECT_TRUE(list.DeleteAllItems());
  EXPECT_EQ(list.GetItemCount(), 0);
}

TEST_F(CommonControls, CustomDrawIsReflectedToTheListAndKeptFromTheParent) {
  CHighlightList& list = dlg_.m_list;
  list.InsertColumn(0, "Name", LVCFMT_LEFT, 80);
  list.InsertItem(0, "one");
  list.InsertItem(1, "two");
  list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  // Invalidate marks the list for painting and UpdateWindow sends the paint message at once. No
  // message loop runs in this test, so without the second call the notifications might not have
  // arrived before the checks.
  list.Invalidate();
  list.UpdateWindow();
  ASSERT_FALSE(list.stages.empty());
  EXPECT_EQ(list.stages.front(), static_cast<DWORD>(CDDS_PREPAINT));
  EXPECT_EQ(std::count(list.stages.begin(), list.stages.end(), CDDS_ITEMPREPAINT), 2)
      << "CDRF_NOTIFYITEMDRAW brings one notification per row";
  EXPECT_EQ(list.selected_rows_drawn, 1);
  EXPECT_EQ(dlg_.parent_custom_draws, 0) << "the reflected handler took the notification";
}

TEST_F(CommonControls, TreeWalkTextsAndReflectedExpansion) {
  CLazyTree& tree = dlg_.m_tree;
  // Builds C: with the children WINDOWS and Program Files, and a blank child under WINDOWS. That
  // makes four items, and the blank one is what OnItemExpanded looks for.
  HTREEITEM drive = tree.InsertItem("C:");
  HTREEITEM windows = tree.InsertItem("WINDOWS", drive);
  HTREEITEM program_files = tree.InsertItem("Program Files", drive);
  tree.InsertItem("", windows);  // the dummy child that shows an expand button
  ASSERT_TRUE(drive && windows && program_files);
  EXPECT_EQ(tree.GetCount(), 4u);
  EXPECT_EQ(tree.GetRootItem(), drive);
  EXPECT_EQ(tree.GetChildItem(drive), windows);
  EXPECT_EQ(tree.GetNextSiblingItem(windows), program_files);
  EXPECT_EQ(tree.GetPrevSiblingItem(program_files), windows);
  EXPECT_EQ(tree.GetParentItem(program_files), drive);
  EXPECT_EQ(tree.GetNextSiblingItem(program_files), nullptr);
  EXPECT_TRUE(tree.ItemHasChildren(windows));
  EXPECT_FALSE(tree.ItemHasChildren(program_files));
  EXPECT_EQ(tree.GetItemText(program_files), "Program Files");
  const std::string long_text(600, 'x');
  EXPECT_TRUE(tree.SetItemText(program_files, long_text.c_str()));
  EXPECT_EQ(std::string(tree.GetItemText(program_files).GetString()), long_text);
  EXPECT_TRUE(tree.SetItemData(windows, 42));
  EXPECT_EQ(tree.GetItemData(windows), 42u);
  // No image list has been given to the tree in this test. The control just stores the two
  // indexes, 3 for the normal picture and 4 for the selected one, and hands them back.
  EXPECT_TRUE(tree.SetItemImage(windows, 3, 4));
  int image = 0, selected = 0;
  EXPECT_TRUE(tree.GetItemImage(windows, image, selected));
  EXPECT_EQ(image, 3);
  EXPECT_EQ(selected, 4);

  // Opening C: records its name but changes nothing below it, because its first child has the text
  // WINDOWS. Opening WINDOWS finds the blank child and replaces it with "filled", so both branches
  // of the handler are covered.
  EXPECT_TRUE(tree.Expand(drive, TVE_EXPAND));
  EXPECT_TRUE(tree.Expand(windows, TVE_EXPAND));
  EXPECT_EQ(tree.expanded, (std::vector<CString>{"C:", "WINDOWS"}));
  // The child is asked for again because the handler deleted the blank one, and a handle to a
  // deleted item must not be used.
  HTREEITEM filled = tree.GetChildItem(windows);
  ASSERT_NE(filled, nullptr);
  EXPECT_EQ(tree.GetItemText(filled), "filled");

  EXPECT_TRUE(tree.SelectItem(program_files));
  EXPECT_EQ(tree.GetSelectedItem(), program_files);
  CRect label;
  // TRUE asks for the rectangle of the text alone, so its centre falls on the label. An item has a
  // rectangle only while it is visible, which is why its parent was expanded first.
  ASSERT_TRUE(tree.GetItemRect(windows, &label, TRUE));
  UINT flags = 0;
  EXPECT_EQ(tree.HitTest(label.CenterPoint(), &flags), windows);
  EXPECT_NE(flags & TVHT_ONITEM, 0u);
  EXPECT_TRUE(tree.DeleteAllItems());
  EXPECT_EQ(tree.GetCount(), 0u);
  EXPECT_EQ(tree.GetItemText(drive), "") << "a deleted item has no text";
}

TEST_F(CommonControls, ImageListsOwnTheirHandleAndTemporariesDoNot) {
  // Allocated on the heap so that the test decides when the owner is destroyed and can look at the
  // raw handle before and after.
  auto* owned = new CImageList;
  ASSERT_TRUE(owned->Create(16, 16, ILC_COLOR24 | ILC_MASK, 2, 2));
  HIMAGELIST handle = owned->m_hImageList;
  CBitmap strip;
  CClientDC screen(nullptr);
  ASSERT_TRUE(strip.CreateCompatibleBitmap(&screen, 32, 16));
  // Add returns the index of the first new image, 0 in an empty list. The green given here is the
  // colour turned into the mask.
  EXPECT_EQ(owned->Add(&strip, RGB(0, 255, 0)), 0);
  EXPECT_EQ(owned->GetImageCount(), 2) << "a 32-wide strip holds two 16-wide images";
  EXPECT_EQ(CImageList::FromHandle(handle), owned);
  EXPECT_EQ(CImageList::FromHandlePermanent(handle), owned);

  // The tree takes the list; asking for it gives the permanent object back.
  EXPECT_EQ(dlg_.m_tree.SetImageList(owned, TVSIL_NORMAL), nullptr);
  EXPECT_EQ(dlg_.m_tree.GetImageList(TVSIL_NORMAL), owned);

  // A list held without being owned, as a folder tree holds the system's: detached, not
  // destroyed.
  {
    CImageList borrowed;
    // Detach gives up the handle before Attach takes it, so one object at a time is its permanent
    // owner, and the handle map now answers with borrowed.
    ASSERT_TRUE(borrowed.Attach(owned->Detach()));
    EXPECT_EQ(CImageList::FromHandlePermanent(handle), &borrowed);
    // Detaching before the scope ends leaves borrowed with no handle, so its destructor has
    // nothing to destroy.
    EXPECT_EQ(borrowed.Detach(), handle);
  }
  EXPECT_EQ(ImageList_GetImageCount(handle), 2) << "still alive";
  // With no permanent object for the handle, FromHandle makes a temporary one. AfxDeleteTempMaps
  // frees it, so temp must not be used after that call.
  CImageList* temp = CImageList::FromHandle(handle);
  ASSERT_NE(temp, nullptr);
  EXPECT_EQ(CImageList::FromHandlePermanent(handle), nullptr);
  AfxDeleteTempMaps();
  EXPECT_EQ(ImageList_GetImageCount(handle), 2) << "a temporary object leaves the list alone";
  // Attaching again makes owned responsible for the handle once more, so the delete that follows
  // destroys the image list as well as the object.
  ASSERT_TRUE(owned->Attach(handle));
  delete owned;
  EXPECT_EQ(ImageList_GetImageCount(handle), 0) << "the owner destroyed it";
  // The tree was given this handle earlier and does not know that the list is gone, so the stale
  // handle is taken away from it.
  dlg_.m_tree.SetImageList(nullptr, TVSIL_NORMAL);

  CImageList missing;
  EXPECT_FALSE(missing.Create(4242, 16, 1, RGB(0, 255, 0)));
  EXPECT_EQ(missing.m_hImageList, nullptr);
}

TEST_F(CommonControls, ProgressBarPositionsAnswerThePreviousOne) {
  CProgressCtrl& bar = dlg_.m_progress;
  // Setting a range pulls the position into it, so the bar moves from 0 to 10. That is why the
  // first SetPos answers 10.
  bar.SetRange32(10, 60);
  int low = 0, high = 0;
  bar.GetRange(low, high);
  EXPECT_EQ(low, 10);
  EXPECT_EQ(high, 60);
  EXPECT_EQ(bar.SetPos(20), 10);
  // OffsetPos and StepIt also answer the position before the move: 20 becomes 25, then a step of
  // 10 makes it 35. SetStep answers the former step, which is 10 by default.
  EXPECT_EQ(bar.OffsetPos(5), 20);
  EXPECT_EQ(bar.GetPos(), 25);
  EXPECT_EQ(bar.SetStep(10), 10);
  EXPECT_EQ(bar.StepIt(), 25);
  EXPECT_EQ(bar.GetPos(), 35);
  bar.SetRange(0, 100);
  bar.GetRange(low, high);
  EXPECT_EQ(high, 100);
}

TEST_F(CommonControls, SpinRangeTravelsWithTheUpperBoundInTheLowWord) {
  CSpinButtonCtrl& spin = dlg_.m_spin;
  spin.SetRange(0, 14);
  // Reads the raw packed range to check the word order: 14, the upper bound, in the low word and 0
  // in the high word. Swapped words would give a control that counts the other way.
  DWORD packed = static_cast<DWORD>(spin.SendMessage(UDM_GETRANGE));
  EXPECT_EQ(LOWORD(packed), 14);
  EXPECT_EQ(HIWORD(packed), 0);
  // Both start at -1, a value outside the range set, so a bound that GetRange failed to write
  // would show up.
  int lower = -1, upper = -1;
  spin.GetRange(lower, upper);
  EXPECT_EQ(lower, 0);
  EXPECT_EQ(upper, 14);
  spin.SetRange32(-5, 300);
  spin.GetRange32(lower, upper);
  EXPECT_EQ(lower, -5);
  EXPECT_EQ(upper, 300);

  CWnd* buddy = dlg_.GetDlgItem(IDC_SPIN_BUDDY);
  spin.SetBuddy(buddy);
  // The handles are compared and not the CWnd pointers, since two objects can stand for the same
  // window when one of them is temporary.
  EXPECT_EQ(spin.GetBuddy()->m_hWnd, buddy->m_hWnd);
  spin.SetPos(7);
  CString text;
  buddy->GetWindowText(text);
  EXPECT_EQ(text, "7");
  // The setter answers the former position, 7, while 400 is cut to the upper bound of 300 set
  // above.
  EXPECT_EQ(spin.SetPos32(400), 7);
  EXPECT_EQ(spin.GetPos32(), 300) << "held to the range";
  buddy->SetWindowText("12");
  // Starts as TRUE so that the check proves the call cleared it. The position 12 comes from the
  // buddy's text, which was changed without telling the spin button.
  BOOL error = TRUE;
  EXPECT_EQ(spin.GetPos32(&error), 12);
  EXPECT_FALSE(error);
  EXPECT_EQ(spin.SetBase(16), 10);
  EXPECT_EQ(spin.GetBase(), 16u);
}

TEST_F(CommonControls, TabItemsSelectionAndTheDisplayArea) {
  CTabCtrl& tab = dlg_.m_tab;
  EXPECT_EQ(tab.InsertItem(0, "First"), 0);
  EXPECT_EQ(tab.InsertItem(1, "Second"), 1);
  // The mask covers the text and the parameter, so the image argument of 0 is ignored and 77 is
  // stored with the tab.
  EXPECT_EQ(tab.InsertItem(TCIF_TEXT | TCIF_PARAM, 2, "Third", 0, 77), 2);
  EXPECT_EQ(tab.GetItemCount(), 3);
  char text[32] = {};
  TCITEMA item{};
  item.mask = TCIF_TEXT | TCIF_PARAM;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  ASSERT_TRUE(tab.GetItem(2, &item));
  EXPECT_STREQ(text, "Third");
  EXPECT_EQ(item.lParam, 77);
  // SetCurSel answers the tab selected before. That is 0 because the first tab inserted became the
  // selection without being asked.
  EXPECT_EQ(tab.SetCurSel(1), 0);
  EXPECT_EQ(tab.GetCurSel(), 1);

  CRect first;
  ASSERT_TRUE(tab.GetItemRect(0, &first));
  TCHITTESTINFO hit{};
  hit.pt = first.CenterPoint();
  EXPECT_EQ(tab.HitTest(&hit), 0);

  CRect client;
  tab.GetClientRect(&client);
  CRect area = client;
  // FALSE turns a whole-control rectangle into the page area inside it, and TRUE does the reverse.
  // Going there and back has to give the client rectangle exactly.
  tab.AdjustRect(FALSE, &area);
  EXPECT_GT(area.top, client.top) << "the display area lies below the tabs";
  CRect back = area;
  tab.AdjustRect(TRUE, &back);
  EXPECT_EQ(back, client);

  EXPECT_TRUE(tab.DeleteItem(0));
  EXPECT_EQ(tab.GetItemCount(), 2);
  EXPECT_TRUE(tab.DeleteAllItems());
  EXPECT_EQ(tab.GetItemCount(), 0);
}

TEST_F(CommonControls, ToolTipsForAWindowAndForRectanglesOfIt) {
  CToolTipCtrl tips;
  ASSERT_TRUE(tips.Create(&dlg_));
  EXPECT_TRUE(tips.GetStyle() & WS_POPUP);
  EXPECT_EQ(::GetWindow(tips.m_hWnd, GW_OWNER), dlg_.m_hWnd);

  CWnd* ok = dlg_.GetDlgItem(IDOK);
  // A tool added without a rectangle covers the whole window and is identified by the window's
  // handle, as the TTF_IDISHWND check below shows. The tool on the dialog is identified by its
  // number, 1, and its rectangle.
  EXPECT_TRUE(tips.AddTool(ok, "Press to close"));
  CRect cell(0, 0, 20, 20);
  EXPECT_TRUE(tips.AddTool(&dlg_, IDS_TIP, &cell, 1));
  EXPECT_FALSE(tips.AddTool(&dlg_, 4321, &cell, 2)) << "a string id no module has";
  EXPECT_EQ(tips.GetToolCount(), 2);

  CString text;
  tips.GetText(text, ok);
  EXPECT_EQ(text, "Press to close");
  tips.GetText(text, &dlg_, 1);
  EXPECT_EQ(text, "Tip from the string table");
  tips.UpdateTipText("Closes the dialog", ok);
  CToolInfo info;
  ASSERT_TRUE(tips.GetToolInfo(info, ok));
  EXPECT_STREQ(info.lpszText, "Closes the dialog");
  EXPECT_TRUE(info.uFlags & TTF_IDISHWND);
  EXPECT_EQ(info.uId, reinterpret_cast<UINT_PTR>(ok->m_hWnd));

  TOOLINFOA found{};
  found.cbSize = sizeof found;
  // Points are in the dialog's client coordinates. (5, 5) lies in the 0 to 20 cell, while (50, 50)
  // misses until the rectangle is moved to 40 to 60.
  EXPECT_TRUE(tips.HitTest(&dlg_, CPoint(5, 5), &found));
  EXPECT_EQ(found.uId, 1u);
  EXPECT_FALSE(tips.HitTest(&dlg_, CPoint(50, 50), nullptr));
  CRect moved(40, 40, 60, 60);
  tips.SetToolRect(&dlg_, 1, &moved);
  EXPECT_TRUE(tips.HitTest(&dlg_, CPoint(50, 50), nullptr));

  tips.DelTool(ok);
  EXPECT_EQ(tips.GetToolCount(), 1);
  EXPECT_FALSE(tips.AddTool(nullptr, "nothing")) << "no window, no tool";
}

// A clip of `frames` frames of 100 ms: the main header is all the control reads.
void WriteClip(const std::string& path, DWORD frames) {
  // Twelve bytes of RIFF header, eight of chunk header and 56 of chunk body make 76. The RIFF size
  // leaves out its own first eight bytes, so 68 is stored.
  std::vector<BYTE> data(12 + 8 + 56, 0);
  auto put32 = [&](size_t at, DWORD v) {
    // RIFF numbers are little-endian, so the lowest byte goes first whatever the host's order: 56
    // is written as 38 00 00 00 in hexadecimal.
    for (int i = 0; i < 4; ++i) data[at + i] = static_cast<BYTE>(v >> (8 * i));
  };
  std::memcpy(&data[0], "RIFF", 4);
  put32(4, static_cast<DWORD>(data.size() - 8));
  std::memcpy(&data[8], "AVI ", 4);
  std::memcpy(&data[12], "avih", 4);
  put32(16, 56);
  put32(20, 100000);  // microseconds per frame
  // The chunk body starts at byte 20, so each sum is that start plus the field's offset in the
  // main AVI header.
  put32(20 + 16, frames);
  put32(20 + 32, 16);  // width
  put32(20 + 36, 16);  // height
  // The stream is a temporary, closed at the end of this statement, so the clip is fully on disk
  // before a test opens it.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

TEST_F(CommonControls, AnimationOpensPlaysStopsAndCloses) {
  CAnimateCtrl& animate = dlg_.m_animate;
  WriteClip((machine_.drive('C') / "working.avi").string(), 8);
  EXPECT_FALSE(animate.Open(4242)) << "a clip no module has";
  ASSERT_TRUE(animate.Open("C:\\working.avi"));
  EXPECT_FALSE(animate.IsPlaying());
  // An end frame of -1 means the last one and a repeat count of -1 means without end, so the clip
  // is still playing when it is asked on the next line.
  EXPECT_TRUE(animate.Play(0, (UINT)-1, (UINT)-1));
  EXPECT_TRUE(animate.IsPlaying());
  EXPECT_TRUE(animate.Stop());
  EXPECT_FALSE(animate.IsPlaying());
  EXPECT_TRUE(animate.Seek(3));
  EXPECT_TRUE(animate.Close());
  EXPECT_FALSE(animate.Play(0, (UINT)-1, 1)) << "nothing to play once closed";
}

class CDrawnList : public CListCtrl {
 public:
  std::vector<std::pair<UINT, UINT>> drawn;  // item, state
  UINT type = 0;
  // Other state bits such as focus are masked off, so the recorded pair depends on the item and
  // its selection alone.
  void DrawItem(LPDRAWITEMSTRUCT dis) override {
    type = dis->CtlType;
    drawn.emplace_back(dis->itemID, dis->itemState & ODS_SELECTED);
  }
};

class CDrawnTab : public CTabCtrl {
 public:
  std::vector<UINT> drawn;
  std::vector<ULONG_PTR> data;
  void DrawItem(LPDRAWITEMSTRUCT dis) override {
    // The tab's stored parameter arrives as itemData, so index and data are kept side by side to
    // show that each tab is drawn with its own value.
    drawn.push_back(dis->itemID);
    data.push_back(dis->itemData);
  }
};

TEST_F(CommonControls, OwnerDrawnRowsAndTabsPaintThroughTheirOwnDrawItem) {
  CDrawnList list;
  CDrawnTab tab;
  // The list does not have the focus here, and LVS_SHOWSELALWAYS keeps its selection showing
  // regardless, so row 1 is drawn as selected. The draw request goes to the parent dialog, which
  // passes it back to the control's object.
  ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS,
                          CRect(0, 0, 150, 100), &dlg_, 3010));
  ASSERT_TRUE(tab.Create(WS_VISIBLE | TCS_OWNERDRAWFIXED, CRect(0, 100, 150, 160), &dlg_, 3011));
  list.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
  list.InsertItem(0, "one");
  list.InsertItem(1, "two");
  list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  tab.InsertItem(TCIF_TEXT | TCIF_PARAM, 0, "A", 0, 11);
  tab.InsertItem(TCIF_TEXT | TCIF_PARAM, 1, "B", 0, 22);
  list.Invalidate();
  list.UpdateWindow();
  tab.Invalidate();
  tab.UpdateWindow();
  EXPECT_EQ(list.type, static_cast<UINT>(ODT_LISTVIEW));
  EXPECT_EQ(list.drawn, (std::vector<std::pair<UINT, UINT>>{{0, 0}, {1, ODS_SELECTED}}));
  EXPECT_EQ(tab.drawn, (std::vector<UINT>{0, 1}));
  EXPECT_EQ(tab.data, (std::vector<ULONG_PTR>{11, 22}));
}

TEST_F(CommonControls, ControlsMadeByCreateAreTheObjectsWindows) {
  CListCtrl list;
  CTreeCtrl tree;
  CProgressCtrl bar;
  CRect place(0, 0, 100, 50);
  // WS_CHILD is not among the styles given. Create adds it, which the last check of this test
  // confirms.
  ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, place, &dlg_, 3001));
  ASSERT_TRUE(tree.Create(WS_VISIBLE, place, &dlg_, 3002));
  ASSERT_TRUE(bar.Create(WS_VISIBLE, place, &dlg_, 3003));
  EXPECT_EQ(CWnd::FromHandlePermanent(::GetDlgItem(dlg_.m_hWnd, 3001)), &list);
  EXPECT_TRUE(list.IsKindOf(RUNTIME_CLASS(CListCtrl)));
  EXPECT_TRUE(tree.IsKindOf(RUNTIME_CLASS(CWnd)));
  EXPECT_FALSE(bar.IsKindOf(RUNTIME_CLASS(CTreeCtrl)));
  char name[64] = {};
  ::GetClassNameA(tree.m_hWnd, name, sizeof name);
  EXPECT_STREQ(name, WC_TREEVIEWA);
  EXPECT_EQ(list.GetStyle() & WS_CHILD, static_cast<DWORD>(WS_CHILD));
}

}  // namespace
