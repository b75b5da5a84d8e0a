// A tree made from its template: the kind's default style, the descriptor's root name, its
// place in the control directory and its mirrored place in a right-to-left language.
#include <gtest/gtest.h>

#include "describe/control_data.h"
#include "windows/tree.h"
#include "windows_test_util.h"

namespace {

using windows_test::Frame;
using windows_test::Template;
using windows_test::WindowsMachine;

// Covers the style and the root name. A style of -1 stands for the kind's default, which hides the
// root and draws lines there, while a given style is translated by itself.
TEST(TreeTemplateTest, TreesFromTemplates) {
  WindowsMachine machine;
  Frame frame(400, 300);
  TreeControlData named;
  named.SetRootName("Components");
  // A descriptor of another kind has no root name to offer, so the tree falls back to "Root", as
  // it does without a descriptor.
  TextData other;
  struct {
    ControlData* data;
    std::int32_t style;
    const char* root;
    long toolkitStyle;
  } cases[] = {
      {&named, -1, "Components", wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT},
      {&other, -1, "Root", wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT},
      {nullptr, 0x1, "Root", wxTR_HAS_BUTTONS},
  };
  for (const auto& c : cases) {
    ControlTemplate control = Template(kTree, "Components", 10, 20, 200, 100, c.data);
    control.style = c.style;
    wxWindow* window = control.CreateControl(frame, nullptr);
    auto* tree = dynamic_cast<Tree*>(window);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetTreeName(), c.root);
    // Compares just the tree bits, since a window may carry other style flags. wxTR_NO_LINES is in
    // the mask though no row expects it, so its presence would fail the case.
    const long mask = wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_NO_LINES;
    EXPECT_EQ(tree->GetWindowStyleFlag() & mask, c.toolkitStyle);
    EXPECT_EQ(tree->GetPosition(), wxPoint(10, 20));
    EXPECT_EQ(ControlDirectory::Get().WindowFromId(tree->GetId()), window);
    // The cast takes the tree's script side for the comparison, because TreeViewOf returns that
    // base and not the window.
    EXPECT_EQ(TreeViewOf(window), static_cast<ScriptTree*>(tree));
    tree->Destroy();
  }
  EXPECT_EQ(TreeViewOf(frame), nullptr);
  EXPECT_EQ(TreeViewOf(nullptr), nullptr);
}

TEST(TreeTemplateTest, RightToLeftMirrorsThePlace) {
  // Hebrew is written from right to left, which turns on the mirroring.
  WindowsMachine machine("he");
  Frame frame(400, 300);
  wxWindow* tree = Template(kTree, "Components", 10, 20, 200, 100).CreateControl(frame, nullptr);
  ASSERT_NE(dynamic_cast<Tree*>(tree), nullptr);
  // The distance from the left edge becomes the distance from the right: 400 - 10 - 200 = 190. The
  // height of the place, 20, is unchanged.
  EXPECT_EQ(tree->GetPosition(), wxPoint(190, 20));
  EXPECT_EQ(tree->GetLayoutDirection(), wxLayout_RightToLeft);
}

}  // namespace
