/*
 * Builds list-like controls and splitters from templates and checks the window that comes out: its
 * class, its id, its directory entry and its style bits. Each test sets up a machine first, then
 * the descriptors, then the frame, because locals are destroyed in reverse order and the controls
 * must go before the descriptors they were given. The splitter cases also vary the machine's
 * language, which decides whether the sash position is mirrored.
 */
#include <gtest/gtest.h>

#include "describe/box_data.h"
#include "describe/control_data.h"
#include "windows/avi_window.h"
#include "windows/bitmap_list_box.h"
#include "windows/combo_box.h"
#include "windows/dropdown_menu.h"
#include "windows/grid_control.h"
#include "windows/list_box.h"
#include "windows/splitter_window.h"
#include "list_controls_test_util.h"
#include "windows_test_util.h"

using namespace windows_test;

TEST(CreateListControlsTest, EachKindGetsItsClassAndDefaultStyle) {
  WindowsMachine m;
  BoxData box;
  GridData grid;
  ImageListData images;
  AviData clip;
  // Destroyed at once with its controls, before the descriptors.
  controls_test::TestFrame test;
  wxWindow* frame = test.panel;
  struct Case {
    int kind;
    ControlData* data;
    long style;  // the bits the control must carry; 0 for none in particular
    std::function<bool(wxWindow*)> is;
  };
  const Case cases[] = {
      {kListBox, &box, wxLC_REPORT | wxLC_SINGLE_SEL,
       [](wxWindow* w) { return dynamic_cast<ListBox*>(w) != nullptr; }},
      {kComboBox, &box, wxCB_READONLY | wxCB_SORT,
       [](wxWindow* w) { return dynamic_cast<ComboBox*>(w) != nullptr; }},
      {kGrid, &grid, wxWANTS_CHARS,
       [](wxWindow* w) {
         auto* g = dynamic_cast<GridControl*>(w);
         return g && g->GetTable() != nullptr;  // populated at once
       }},
      {kImageListBox, &images, wxVSCROLL,
       [](wxWindow* w) { return dynamic_cast<BitmapListBox*>(w) != nullptr; }},
      {kMenu, &box, 0, [](wxWindow* w) { return dynamic_cast<DropdownMenu*>(w) != nullptr; }},
      {kAviWindow, &clip, wxTAB_TRAVERSAL,
       [](wxWindow* w) { return dynamic_cast<AviWindow*>(w) != nullptr; }},
  };
  for (const Case& c : cases) {
    // Read before the control is made: the new window must take exactly this id, and the directory
    // must lead from the id back to it.
    const int id = ControlDirectory::Get().NextId();
    wxWindow* made =
        Template(c.kind, "Made", 10, 10, 200, 100, c.data).CreateControl(frame, nullptr);
    ASSERT_NE(made, nullptr) << c.kind;
    EXPECT_TRUE(c.is(made)) << c.kind;
    EXPECT_EQ(made->GetId(), id) << c.kind;
    EXPECT_EQ(ControlDirectory::Get().WindowFromId(id), made) << c.kind;
    // Masked, so further style bits are allowed; a case with style 0 passes whatever the window
    // carries.
    EXPECT_EQ(made->GetWindowStyleFlag() & c.style, c.style) << c.kind;
  }
  ControlTemplate styled = Template(kListBox, "Styled", 0, 0, 100, 100, &box);
  // An explicit style replaces the default, which would otherwise bring wxLC_SINGLE_SEL as in the
  // first case above.
  styled.style = wxLC_REPORT;
  EXPECT_EQ(styled.CreateControl(frame, nullptr)->GetWindowStyleFlag() & wxLC_SINGLE_SEL, 0);
}

TEST(CreateListControlsTest, AMirroredVerticalSplitterMeasuresItsSashFromTheRight) {
  struct Case {
    const char* language;
    int mode;
    int sash;
    int expected;
  };
  // The splitter is 500 wide, so a mirrored sash at 150 lands at 500 - 150 = 350, and the middle
  // is 250. A horizontal split measures from the top, which a right-to-left layout leaves alone.
  const Case cases[] = {
      {"ar", wxSPLIT_VERTICAL, 150, 350}, {"ar", wxSPLIT_HORIZONTAL, 150, 150},
      {"ar", wxSPLIT_VERTICAL, 0, 250},  // 0 is not mirrored: the toolkit's middle
      {"en", wxSPLIT_VERTICAL, 0, 250},   {"en", wxSPLIT_VERTICAL, 150, 150},
  };
  for (const Case& c : cases) {
    WindowsMachine m(c.language);
    SplitterData data;
    controls_test::TestFrame test;
    wxWindow* frame = test.panel;
    data.splitMode = c.mode;
    data.sashPosition = c.sash;
    auto* splitter = dynamic_cast<SplitterWindow*>(
        Template(kSplitter, "Split", 0, 0, 500, 300, &data).CreateControl(frame, nullptr));
    ASSERT_NE(splitter, nullptr);
    EXPECT_EQ(splitter->GetSplitMode(), c.mode) << c.language;
    EXPECT_EQ(splitter->GetSashPosition(), c.expected) << c.language << " " << c.mode;
  }
  WindowsMachine m;
  BoxData notSplitter;
  controls_test::TestFrame test;
  wxWindow* frame = test.panel;
  // A descriptor of another type yields no window, yet the name is registered by then, so its
  // lookup does not give -1.
  EXPECT_EQ(Template(kSplitter, "NoData", 0, 0, 50, 50, &notSplitter).CreateControl(frame, nullptr),
            nullptr);
  EXPECT_NE(ControlDirectory::Get().IdFromName("NoData"), -1);
}
