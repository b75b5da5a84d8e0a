// Property sheets: pages from templates, changing pages with PSM_SETCURSEL (PSN_KILLACTIVE,
// then PSN_SETACTIVE), a page that refuses to be left, the sheet's own controls, and sheets
// with no pages, modal and modeless.
#include "controls_test_support.h"
#include "platform/internal/gdi_surface.h"
#include "platform/testing/pictures.h"

using namespace controls_test;
using platform::ui::RunUntilIdle;

namespace {

// Opens property sheets, modal and modeless, and checks their windows and the notifications their
// pages receive. The fixture builds three page templates; Pages and Header turn them into the
// structures PropertySheetA takes. PageProc logs each page's notifications in Events, where tests
// read the order of leaving and entering pages, and g_keep_page decides whether a page lets itself
// be left. SetUp resets both, as they outlive a single test. A modal sheet blocks its caller, so
// its actions are queued with WhenIdle first.
struct PageEvent {
  int page;
  UINT code;
};
std::vector<PageEvent>& Events() {
  static std::vector<PageEvent> events;
  return events;
}
bool g_keep_page = false;  // PSN_KILLACTIVE's answer

// WM_INITDIALOG hands over the page's PROPSHEETPAGEA, whose lParam is the page number. It is kept
// in DWLP_USER because later messages carry no such pointer, and the tests read it there too.
INT_PTR CALLBACK PageProc(HWND dlg, UINT msg, WPARAM, LPARAM lparam) {
  if (msg == WM_INITDIALOG) {
    auto* psp = reinterpret_cast<PROPSHEETPAGEA*>(lparam);
    SetWindowLongPtrA(dlg, DWLP_USER, psp->lParam);
    return TRUE;
  }
  if (msg == WM_NOTIFY) {
    auto* nm = reinterpret_cast<NMHDR*>(lparam);
    int page = static_cast<int>(GetWindowLongPtrA(dlg, DWLP_USER));
    Events().push_back({page, nm->code});
    if (nm->code == PSN_KILLACTIVE) {
      // A dialog procedure's own return value only says that the message was handled; the sheet
      // reads the answer from DWLP_MSGRESULT. TRUE there refuses to leave the page.
      SetWindowLongPtrA(dlg, DWLP_MSGRESULT, g_keep_page ? TRUE : FALSE);
      return TRUE;
    }
  }
  return FALSE;
}

class PropertySheetTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    Events().clear();
    g_keep_page = false;
    // All three templates are built before Pages takes pointers to them, since a growing vector
    // may move its elements.
    for (int i = 0; i < 3; ++i) {
      templates_.emplace_back(WS_CHILD | DS_CONTROL | WS_CAPTION, 0, 0, 180, 90,
                              "Page " + std::to_string(i + 1));
      templates_.back().Item(0x82, "text", 100 + i, WS_CHILD | WS_VISIBLE, 5, 5, 100, 10);
    }
  }
  // count may be at most 3, the number of templates. The pages point at templates owned by the
  // fixture, so those must stay in place while a sheet uses them.
  std::vector<PROPSHEETPAGEA> Pages(int count) {
    std::vector<PROPSHEETPAGEA> pages;
    for (int i = 0; i < count; ++i) {
      PROPSHEETPAGEA p{};
      p.dwSize = sizeof(p);
      // This flag makes the sheet read the template from memory through pResource, not from a
      // resource name.
      p.dwFlags = PSP_DLGINDIRECT;
      p.pResource = templates_[i].get();
      p.pfnDlgProc = PageProc;
      // Page numbers start at 1 while sheet indexes start at 0: index 1 is page 2.
      p.lParam = i + 1;
      pages.push_back(p);
    }
    return pages;
  }
  // The header points into the caller's vector, so pages must stay alive and unchanged until
  // PropertySheetA has been called. An empty vector gives a count of 0 and a null pointer.
  PROPSHEETHEADERA Header(std::vector<PROPSHEETPAGEA>& pages, DWORD flags) {
    PROPSHEETHEADERA h{};
    h.dwSize = sizeof(h);
    h.dwFlags = PSH_PROPSHEETPAGE | flags;
    h.pszCaption = "Sheet";
    h.nPages = static_cast<UINT>(pages.size());
    h.ppsp = pages.empty() ? nullptr : pages.data();
    return h;
  }
  std::vector<TemplateBuilder> templates_;
};

LRESULT Send(HWND h, UINT msg, WPARAM w = 0, LPARAM l = 0) {
  return SendMessageA(h, msg, w, l);
}

TEST_F(PropertySheetTest, ModelessSheetHasItsTabAndFourButtons) {
  std::vector<PROPSHEETPAGEA> pages = Pages(3);
  PROPSHEETHEADERA h = Header(pages, PSH_MODELESS | PSH_HASHELP);
  // With PSH_MODELESS the result is the sheet's window; without it, the call returns only after
  // the sheet closes and gives a result code.
  auto sheet = reinterpret_cast<HWND>(PropertySheetA(&h));
  ASSERT_NE(sheet, nullptr);
  Remember(sheet);
  RunUntilIdle();
  HWND tab = reinterpret_cast<HWND>(Send(sheet, PSM_GETTABCONTROL));
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(GetDlgCtrlID(tab), 0x3020);
  EXPECT_EQ(GetDlgItem(sheet, 0x3020), tab);
  EXPECT_TRUE(GetWindowLongA(tab, GWL_STYLE) & TCS_MULTILINE);
  EXPECT_EQ(Send(tab, TCM_GETITEMCOUNT), 3);
  for (int id : {IDOK, IDCANCEL, 0x3021, IDHELP}) EXPECT_NE(GetDlgItem(sheet, id), nullptr) << id;
  char title[32];
  GetWindowTextA(sheet, title, sizeof(title));
  EXPECT_STREQ(title, "Sheet");
  HWND page = reinterpret_cast<HWND>(Send(sheet, PSM_GETCURRENTPAGEHWND));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(GetParent(page), sheet);
  EXPECT_TRUE(IsWindowVisible(page));
  // The page sits inside the tab control's display area.
  RECT tab_rect, page_rect;
  GetWindowRect(tab, &tab_rect);
  GetWindowRect(page, &page_rect);
  RECT display = tab_rect;
  // FALSE turns the tab control's window rectangle into its display area. Both rectangles are in
  // screen coordinates, so they compare directly with the page's.
  Send(tab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
  EXPECT_EQ(page_rect.left, display.left);
  EXPECT_EQ(page_rect.top, display.top);
  RECT item{};
  EXPECT_TRUE(Send(tab, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item)));
  EXPECT_GT(item.right, item.left);
  ASSERT_FALSE(Events().empty());
  // The first event is page 1 becoming active; no page was left before it.
  EXPECT_EQ(Events().front().page, 1);
  EXPECT_EQ(Events().front().code, static_cast<UINT>(PSN_SETACTIVE));
}

TEST_F(PropertySheetTest, SetCurSelWithHiddenTabAndButtons) {
  std::vector<PROPSHEETPAGEA> pages = Pages(3);
  PROPSHEETHEADERA h = Header(pages, PSH_MODELESS);
  auto sheet = reinterpret_cast<HWND>(PropertySheetA(&h));
  ASSERT_NE(sheet, nullptr);
  Remember(sheet);
  // As the DLLs' wizard does: it drives the pages itself.
  ShowWindow(reinterpret_cast<HWND>(Send(sheet, PSM_GETTABCONTROL)), SW_HIDE);
  for (int id : {IDOK, IDCANCEL, 0x3021, IDHELP}) {
    HWND b = GetDlgItem(sheet, id);
    ShowWindow(b, SW_HIDE);
    EnableWindow(b, FALSE);
  }
  // Drops the PSN_SETACTIVE from the sheet's creation, so that exactly two events are expected
  // from the change.
  Events().clear();
  EXPECT_TRUE(Send(sheet, PSM_SETCURSEL, 1, 0));
  ASSERT_EQ(Events().size(), 2u);
  EXPECT_EQ(Events()[0].page, 1);
  EXPECT_EQ(Events()[0].code, static_cast<UINT>(PSN_KILLACTIVE));
  EXPECT_EQ(Events()[1].page, 2);
  EXPECT_EQ(Events()[1].code, static_cast<UINT>(PSN_SETACTIVE));
  HWND second = reinterpret_cast<HWND>(Send(sheet, PSM_GETCURRENTPAGEHWND));
  EXPECT_EQ(GetWindowLongPtrA(second, DWLP_USER), 2);
  EXPECT_TRUE(IsWindowVisible(second));

  // A TRUE answer to PSN_KILLACTIVE keeps the page.
  g_keep_page = true;
  Events().clear();
  EXPECT_FALSE(Send(sheet, PSM_SETCURSEL, 2, 0));
  // The refusal ends the change at once: page 2 is asked, and page 3 never hears of it.
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0].code, static_cast<UINT>(PSN_KILLACTIVE));
  EXPECT_EQ(reinterpret_cast<HWND>(Send(sheet, PSM_GETCURRENTPAGEHWND)), second);
  g_keep_page = false;
  EXPECT_TRUE(Send(sheet, PSM_SETCURSEL, 0, 0));
  EXPECT_EQ(
      GetWindowLongPtrA(reinterpret_cast<HWND>(Send(sheet, PSM_GETCURRENTPAGEHWND)), DWLP_USER), 1);
  // The page left behind is hidden, not destroyed, so its handle still gives index 1 at the end of
  // this test.
  EXPECT_FALSE(IsWindowVisible(second));
  // An index out of range changes nothing.
  Events().clear();
  EXPECT_FALSE(Send(sheet, PSM_SETCURSEL, 7, 0));
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(Send(sheet, PSM_IDTOINDEX, 0, 99), -1);
  EXPECT_EQ(Send(sheet, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(second)), 1);
}

TEST_F(PropertySheetTest, ClickingATabChangesThePage) {
  std::vector<PROPSHEETPAGEA> pages = Pages(3);
  PROPSHEETHEADERA h = Header(pages, PSH_MODELESS);
  auto sheet = reinterpret_cast<HWND>(PropertySheetA(&h));
  Remember(sheet);
  RunUntilIdle();
  HWND tab = reinterpret_cast<HWND>(Send(sheet, PSM_GETTABCONTROL));
  RECT item;
  Send(tab, TCM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&item));
  // The item's rectangle is in the tab control's client coordinates, the ones Click is given along
  // with that window. Index 2 leads to page 3.
  platform::ui::Click(tab, (item.left + item.right) / 2, (item.top + item.bottom) / 2);
  RunUntilIdle();
  EXPECT_EQ(Send(tab, TCM_GETCURSEL), 2);
  HWND page = reinterpret_cast<HWND>(Send(sheet, PSM_GETCURRENTPAGEHWND));
  EXPECT_EQ(GetWindowLongPtrA(page, DWLP_USER), 3);
}

TEST_F(PropertySheetTest, ModalSheetEndsWithOkAfterApplyingEveryPage) {
  std::vector<PROPSHEETPAGEA> pages = Pages(2);
  PROPSHEETHEADERA h = Header(pages, 0);
  // Both actions are queued before the modal call. The first visits the second page, because a
  // sheet creates a page when it is first shown and sends PSN_APPLY only to pages that exist;
  // without it the count below would be 1.
  platform::ui::WhenIdle([] {
    HWND sheet = GetActiveWindow();
    SendMessageA(sheet, PSM_SETCURSEL, 1, 0);
  });
  platform::ui::WhenIdle([] {
    HWND sheet = GetActiveWindow();
    SendMessageA(sheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
  });
  EXPECT_EQ(PropertySheetA(&h), IDOK);
  int applies = 0;
  for (const PageEvent& e : Events())
    if (e.code == PSN_APPLY) ++applies;
  EXPECT_EQ(applies, 2);
}

TEST_F(PropertySheetTest, SheetWithNoPagesRunsModallyAndModelessly) {
  std::vector<PROPSHEETPAGEA> none;
  PROPSHEETHEADERA h = Header(none, PSH_MODELESS);
  auto sheet = reinterpret_cast<HWND>(PropertySheetA(&h));
  ASSERT_NE(sheet, nullptr);
  Remember(sheet);
  RunUntilIdle();
  EXPECT_TRUE(IsWindowVisible(sheet));
  EXPECT_TRUE(GetWindowLongA(sheet, GWL_STYLE) & WS_CAPTION);
  EXPECT_EQ(Send(sheet, PSM_GETCURRENTPAGEHWND), 0);
  RECT r;
  GetWindowRect(sheet, &r);
  // Even with no page to size it, the sheet must keep a usable size.
  EXPECT_GT(r.right - r.left, 100);
  EXPECT_GT(r.bottom - r.top, 100);
  // Its frame, caption and buttons, as the reference picture shows them.
  std::filesystem::path file = machine_.root() / "empty_sheet.png";
  ASSERT_TRUE(platform::ui::SaveWindowPicture(sheet, file));
  platform::gdi::SurfacePtr picture = platform::gdi::LoadPng(file);
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(platform::testing::MatchesPicture(
      *picture, std::filesystem::path(QVX_TEST_SOURCE_DIR) / "pictures" / "empty_sheet.png"));

  PROPSHEETHEADERA modal = Header(none, 0);
  HWND seen = nullptr;
  // The captured handle outlives the call, so the test can check afterwards that the window
  // existed and is gone.
  platform::ui::WhenIdle([&seen] {
    seen = GetActiveWindow();
    SendMessageA(seen, WM_COMMAND, IDCANCEL, 0);
  });
  // Cancel gives 0, where the OK button in the test above gives IDOK.
  EXPECT_EQ(PropertySheetA(&modal), 0);
  EXPECT_NE(seen, nullptr);
  EXPECT_FALSE(IsWindow(seen));
}

LRESULT CALLBACK NoopHost(HWND h, UINT m, WPARAM w, LPARAM l) {
  return DefWindowProcA(h, m, w, l);
}

// The sheet calls this before it creates its dialog, with lparam pointing at the template, whose
// style comes first. The popup and caption bits are cleared before WS_CHILD is set, because a
// window cannot be both popup and child.
int CALLBACK MakeChild(HWND, UINT msg, LPARAM lparam) {
  if (msg == PSCB_PRECREATE) {
    auto* style = reinterpret_cast<DWORD*>(lparam);
    *style = (*style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME)) | WS_CHILD;
  }
  return 0;
}

TEST_F(PropertySheetTest, SheetAsAChildOfADialog) {
  (void)NoopHost;
  HWND host = Top("host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 600, 500);
  std::vector<PROPSHEETPAGEA> pages = Pages(2);
  // Without PSH_USECALLBACK the sheet ignores pfnCallback.
  PROPSHEETHEADERA h = Header(pages, PSH_MODELESS | PSH_USECALLBACK);
  h.hwndParent = host;
  h.pfnCallback = MakeChild;
  auto sheet = reinterpret_cast<HWND>(PropertySheetA(&h));
  ASSERT_NE(sheet, nullptr);
  EXPECT_TRUE(GetWindowLongA(sheet, GWL_STYLE) & WS_CHILD);
  EXPECT_EQ(GetParent(sheet), host);
  // IsChild also accepts deeper descendants; the page is a child of the sheet, which is a child of
  // the host.
  EXPECT_TRUE(IsChild(host, reinterpret_cast<HWND>(Send(sheet, PSM_GETCURRENTPAGEHWND))));
}

TEST_F(PropertySheetTest, BadHeadersAndPages) {
  PROPSHEETHEADERA h{};
  // Ten bytes are too few for any header, so the call fails with -1 before a window is made.
  h.dwSize = 10;
  EXPECT_EQ(PropertySheetA(&h), -1);
  EXPECT_EQ(PropertySheetA(nullptr), -1);
  PROPSHEETPAGEA p{};
  p.dwSize = 8;
  EXPECT_EQ(CreatePropertySheetPageA(&p), nullptr);
  EXPECT_FALSE(DestroyPropertySheetPage(nullptr));
  // A page whose template is missing: the sheet comes up without it.
  std::vector<PROPSHEETPAGEA> pages = Pages(1);
  // Clearing PSP_DLGINDIRECT makes the sheet look the template up as a resource. pszTemplate
  // shares its storage with pResource, so the next line replaces the pointer that Pages set.
  pages[0].dwFlags = 0;
  pages[0].pszTemplate = MAKEINTRESOURCEA(999);
  PROPSHEETHEADERA bad = Header(pages, PSH_MODELESS);
  auto sheet = reinterpret_cast<HWND>(PropertySheetA(&bad));
  ASSERT_NE(sheet, nullptr);
  Remember(sheet);
  EXPECT_EQ(Send(sheet, PSM_GETCURRENTPAGEHWND), 0);
}

}  // namespace
