// List view in report view (columns, items, states, custom draw stages), tree view (insert,
// expand and collapse-reset, the caret, hit tests, deletion) and image lists.
#include "controls_test_support.h"

using namespace controls_test;
using platform::ui::RunUntilIdle;

namespace {

// Sends raw messages to list view and tree view controls in a dialog and calls the image list
// functions directly, checking return values, notifications and drawing stages. WithControl builds
// a dialog holding one control with id 10, the id by which the tests fetch the control and count
// its notifications. NotifyAnswer sets what the parent replies to a notification, so a test that
// sets it clears it again before going on. Notes is emptied just before a step whose notifications
// are counted.
class ListTreeTest : public ControlsTest {};

LRESULT Send(HWND h, UINT msg, WPARAM w = 0, LPARAM l = 0) {
  return SendMessageA(h, msg, w, l);
}

HWND ReportView(ControlsTest& t, HWND dlg) {
  (void)t;
  return GetDlgItem(dlg, 10);
}

// The caller's style bits are added to the common ones. The id 10 given here must match the
// GetDlgItem and CountOf calls in the tests.
TemplateBuilder WithControl(const char* cls, DWORD style) {
  TemplateBuilder t(WS_POPUP | WS_VISIBLE, 0, 0, 200, 120, "d");
  t.Item(cls, "", 10, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 5, 5, 180, 100);
  return t;
}

// Leaves two columns and three rows: "Printer 0" to "Printer 2", each "Ready" in column 1, with
// lParam 100 to 102. The tests below rely on these numbers.
void AddRows(HWND lv) {
  LVCOLUMNA col{};
  col.mask = LVCF_TEXT | LVCF_WIDTH;
  col.cx = 80;
  col.pszText = const_cast<char*>("Name");
  EXPECT_EQ(Send(lv, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&col)), 0);
  col.pszText = const_cast<char*>("Status");
  EXPECT_EQ(Send(lv, LVM_INSERTCOLUMNA, 1, reinterpret_cast<LPARAM>(&col)), 1);
  for (int i = 0; i < 3; ++i) {
    std::string name = "Printer " + std::to_string(i);
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = i;
    item.pszText = name.data();
    item.lParam = 100 + i;
    EXPECT_EQ(Send(lv, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)), i);
    // The row must exist before its second column can be set. The mask drops LVIF_PARAM because
    // lParam belongs to the whole row, not to a subitem.
    item.mask = LVIF_TEXT;
    item.iSubItem = 1;
    item.pszText = const_cast<char*>("Ready");
    EXPECT_TRUE(Send(lv, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item)));
  }
}

TEST_F(ListTreeTest, ReportViewItemsAndStates) {
  HWND dlg = Dialog(WithControl(WC_LISTVIEWA, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS));
  HWND lv = ReportView(*this, dlg);
  ASSERT_NE(lv, nullptr);
  AddRows(lv);
  EXPECT_EQ(Send(lv, LVM_GETITEMCOUNT), 3);
  char text[32];
  LVITEMA get{};
  get.iSubItem = 1;
  get.pszText = text;
  get.cchTextMax = sizeof(text);
  // The message returns the characters copied without the null, 5 for "Ready". The row goes in
  // wParam, the column in iSubItem.
  EXPECT_EQ(Send(lv, LVM_GETITEMTEXTA, 2, reinterpret_cast<LPARAM>(&get)), 5);
  EXPECT_STREQ(text, "Ready");
  // Inserting the rows may have sent notifications too; clearing them lets the counts below cover
  // one state change.
  Notes().clear();
  LVITEMA state{};
  // stateMask names the bits to change and state gives their new values. Both bits change in one
  // message, so one ITEMCHANGING and one ITEMCHANGED are expected.
  state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  state.state = LVIS_SELECTED | LVIS_FOCUSED;
  EXPECT_TRUE(Send(lv, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&state)));
  EXPECT_EQ(Send(lv, 0x102C /*LVM_GETITEMSTATE*/, 1, LVIS_SELECTED), LVIS_SELECTED);
  // Starting from -1 searches from the first row on.
  EXPECT_EQ(Send(lv, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 1);
  EXPECT_EQ(CountOf(10, LVN_ITEMCHANGING), 1);
  EXPECT_EQ(CountOf(10, LVN_ITEMCHANGED), 1);
  // Single selection: selecting another item drops the first.
  EXPECT_TRUE(Send(lv, LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&state)));
  EXPECT_EQ(Send(lv, LVM_GETITEMSTATE, 1, LVIS_SELECTED), 0);
  EXPECT_EQ(Send(lv, LVM_GETSELECTEDCOUNT), 1);
  // The parent's TRUE to LVN_ITEMCHANGING keeps the state.
  NotifyAnswer() = [](HWND, NMHDR* nm) -> LRESULT { return nm->code == LVN_ITEMCHANGING; };
  // With the mask unchanged, a zero state asks for both bits to be cleared, which the parent's
  // answer then blocks.
  state.state = 0;
  Send(lv, LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&state));
  EXPECT_EQ(Send(lv, LVM_GETITEMSTATE, 2, LVIS_SELECTED), LVIS_SELECTED);
  // Left in place, this answer would also block the selection change that the click below needs.
  NotifyAnswer() = nullptr;
  // Bad indexes.
  EXPECT_EQ(Send(lv, LVM_GETITEMSTATE, 9, LVIS_SELECTED), 0);
  EXPECT_FALSE(Send(lv, LVM_SETITEMSTATE, 9, reinterpret_cast<LPARAM>(&state)));
  EXPECT_FALSE(Send(lv, LVM_DELETEITEM, 9));
  EXPECT_EQ(Send(lv, LVM_GETNEXTITEM, 5, LVNI_SELECTED), -1);
  // A click selects the row under the mouse and tells NM_CLICK.
  RECT row{};
  // LVM_GETITEMRECT reads the wanted kind of rectangle from left, then overwrites the whole
  // structure.
  row.left = LVIR_BOUNDS;
  ASSERT_TRUE(Send(lv, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row)));
  platform::ui::Click(lv, 10, (row.top + row.bottom) / 2);
  RunUntilIdle();
  EXPECT_EQ(Send(lv, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 0);
  EXPECT_GE(CountOf(10, NM_CLICK), 1);
  LVFINDINFOA find{};
  find.flags = LVFI_PARAM;
  // AddRows gave row i the value 100 + i, so 102 finds row 2.
  find.lParam = 102;
  EXPECT_EQ(Send(lv, LVM_FINDITEMA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)), 2);
  EXPECT_TRUE(Send(lv, LVM_DELETEALLITEMS));
  EXPECT_EQ(Send(lv, LVM_GETITEMCOUNT), 0);
}

// Lives outside the test so that the notification lambda can reach it without a capture. It lasts
// as long as the process, so a test clears it before use.
std::vector<DWORD>& Stages() {
  static std::vector<DWORD> stages;
  return stages;
}

TEST_F(ListTreeTest, CustomDrawGoesThroughTheStagesAskedFor) {
  HWND dlg = Dialog(WithControl(WC_LISTVIEWA, LVS_REPORT));
  HWND lv = GetDlgItem(dlg, 10);
  AddRows(lv);
  Stages().clear();
  NotifyAnswer() = [](HWND, NMHDR* nm) -> LRESULT {
    if (nm->code != NM_CUSTOMDRAW) return 0;
    auto* cd = reinterpret_cast<NMLVCUSTOMDRAW*>(nm);
    Stages().push_back(cd->nmcd.dwDrawStage);
    // Each stage is sent only if an earlier answer asked for it: this one asks for a call per row
    // and one after painting.
    if (cd->nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT;
    if (cd->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
      cd->clrText = RGB(255, 0, 0);
      // Only row 0 asks for its subitems, so the other two rows get a single call each.
      return cd->nmcd.dwItemSpec == 0 ? CDRF_NOTIFYSUBITEMDRAW : CDRF_DODEFAULT;
    }
    return CDRF_DODEFAULT;
  };
  InvalidateRect(lv, nullptr, TRUE);
  // UpdateWindow paints before it returns, so the stages are complete when the answer is removed
  // on the next line.
  UpdateWindow(lv);
  NotifyAnswer() = nullptr;
  // One prepaint, row 0 with its two columns, rows 1 and 2 alone, then the postpaint: 1 + 3 + 2 +
  // 1 = 7 calls.
  std::vector<DWORD> want = {CDDS_PREPAINT,
                             CDDS_ITEMPREPAINT,
                             CDDS_ITEMPREPAINT | CDDS_SUBITEM,
                             CDDS_ITEMPREPAINT | CDDS_SUBITEM,
                             CDDS_ITEMPREPAINT,
                             CDDS_ITEMPREPAINT,
                             CDDS_POSTPAINT};
  EXPECT_EQ(Stages(), want);
}

// TVI_LAST keeps siblings in the order of the calls, which the TVGN_CHILD and TVGN_NEXT checks
// depend on. The result is null if the insertion fails.
HTREEITEM Insert(HWND tv, HTREEITEM parent, const char* text) {
  TVINSERTSTRUCTA ins{};
  ins.hParent = parent;
  ins.hInsertAfter = TVI_LAST;
  ins.item.mask = TVIF_TEXT;
  ins.item.pszText = const_cast<char*>(text);
  return reinterpret_cast<HTREEITEM>(Send(tv, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&ins)));
}

TEST_F(ListTreeTest, TreeViewExpandSelectAndCollapseReset) {
  HWND dlg = Dialog(WithControl(WC_TREEVIEWA, TVS_HASBUTTONS | TVS_HASLINES | TVS_EDITLABELS));
  HWND tv = GetDlgItem(dlg, 10);
  ASSERT_NE(tv, nullptr);
  EXPECT_TRUE(GetWindowLongA(tv, GWL_STYLE) & TVS_EDITLABELS);
  HTREEITEM network = Insert(tv, TVI_ROOT, "Network");
  HTREEITEM a = Insert(tv, network, "ComputerA");
  HTREEITEM b = Insert(tv, network, "ComputerB");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(Send(tv, TVM_GETCOUNT), 3);
  EXPECT_EQ(reinterpret_cast<HTREEITEM>(Send(tv, TVM_GETNEXTITEM, TVGN_ROOT, 0)), network);
  EXPECT_EQ(reinterpret_cast<HTREEITEM>(
                Send(tv, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(network))),
            a);
  EXPECT_EQ(reinterpret_cast<HTREEITEM>(
                Send(tv, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(a))),
            b);
  Notes().clear();
  EXPECT_TRUE(Send(tv, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(network)));
  EXPECT_EQ(CountOf(10, TVN_ITEMEXPANDING), 1);
  EXPECT_EQ(CountOf(10, TVN_ITEMEXPANDED), 1);
  EXPECT_TRUE(Send(tv, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(network), TVIS_EXPANDED));
  EXPECT_TRUE(Send(tv, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(b)));
  EXPECT_EQ(reinterpret_cast<HTREEITEM>(Send(tv, TVM_GETNEXTITEM, TVGN_CARET, 0)), b);
  EXPECT_EQ(CountOf(10, TVN_SELCHANGED), 1);
  // A hit test on the second child's row finds it.
  RECT r{};
  // TVM_GETITEMRECT takes the item handle from the first bytes of the rectangle it will fill.
  // Copying the bytes avoids writing a handle through a RECT pointer of the wrong type.
  std::memcpy(&r, &b, sizeof(b));
  // TRUE asks for the label's rectangle alone, so a point 2 pixels inside its left edge lies on
  // the text. The item has a rectangle only while its parent is expanded.
  ASSERT_TRUE(Send(tv, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r)));
  TVHITTESTINFO hit{};
  hit.pt = POINT{r.left + 2, (r.top + r.bottom) / 2};
  EXPECT_EQ(reinterpret_cast<HTREEITEM>(Send(tv, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit))),
            b);
  EXPECT_TRUE(hit.flags & TVHT_ONITEMLABEL);
  // Collapse-reset drops the children; the caret moves up to the collapsed item.
  EXPECT_TRUE(
      Send(tv, TVM_EXPAND, TVE_COLLAPSE | TVE_COLLAPSERESET, reinterpret_cast<LPARAM>(network)));
  // Three items less the two children leave "Network".
  EXPECT_EQ(Send(tv, TVM_GETCOUNT), 1);
  EXPECT_EQ(Send(tv, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(network)), 0);
  EXPECT_EQ(reinterpret_cast<HTREEITEM>(Send(tv, TVM_GETNEXTITEM, TVGN_CARET, 0)), network);
  EXPECT_FALSE(Send(tv, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(network), TVIS_EXPANDED));
  // A stale handle is refused.
  EXPECT_FALSE(Send(tv, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(a)));
  EXPECT_FALSE(Send(tv, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(a)));
  HIMAGELIST small = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 4, 4);
  // The message returns the previous image list, and there was none.
  EXPECT_EQ(Send(tv, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(small)), 0);
  EXPECT_EQ(reinterpret_cast<HIMAGELIST>(Send(tv, TVM_GETIMAGELIST, TVSIL_NORMAL)), small);
  platform::ui::PaintAll();
  // Deleting TVI_ROOT empties the whole tree.
  EXPECT_TRUE(Send(tv, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT)));
  EXPECT_EQ(Send(tv, TVM_GETCOUNT), 0);
  // The tree view does not own a list set this way, so the test destroys it, after the last paint
  // that could use it.
  ImageList_Destroy(small);
}

TEST_F(ListTreeTest, ImageListAddsStripsAndIcons) {
  HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR32, 0, 4);
  ASSERT_NE(list, nullptr);
  HBITMAP strip = CreateBitmap(48, 16, 1, 32, nullptr);
  // A 48 pixel wide strip holds 48 / 16 = 3 images. ImageList_Add returns the index of the first
  // one, 0, so the icon added next gets index 3.
  EXPECT_EQ(ImageList_Add(list, strip, nullptr), 0);
  EXPECT_EQ(ImageList_GetImageCount(list), 3);
  HICON icon = LoadIconA(nullptr, MAKEINTRESOURCEA(32512));
  EXPECT_EQ(ImageList_AddIcon(list, icon), 3);
  int cx = 0, cy = 0;
  EXPECT_TRUE(ImageList_GetIconSize(list, &cx, &cy));
  EXPECT_EQ(cx, 16);
  EXPECT_TRUE(ImageList_Remove(list, 0));
  // Four images less one leave three, with the later ones moved down by one index.
  EXPECT_EQ(ImageList_GetImageCount(list), 3);
  EXPECT_FALSE(ImageList_Remove(list, 7));
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP target = CreateBitmap(32, 32, 1, 32, nullptr);
  SelectObject(dc, target);
  EXPECT_TRUE(ImageList_Draw(list, 0, dc, 0, 0, ILD_NORMAL));
  EXPECT_FALSE(ImageList_Draw(list, 9, dc, 0, 0, ILD_NORMAL));
  // A bitmap cannot be deleted while it is selected into a device context, so the context goes
  // first.
  DeleteDC(dc);
  DeleteObject(target);
  DeleteObject(strip);
  EXPECT_TRUE(ImageList_Destroy(list));
  EXPECT_FALSE(ImageList_Destroy(list));
  EXPECT_EQ(ImageList_GetImageCount(nullptr), 0);
  EXPECT_EQ(ImageList_Create(0, 16, ILC_COLOR32, 0, 0), nullptr);
}

}  // namespace
