// The check-box tree: keys and items, check states, dependency locks and the user's input.
#include "windows/tree.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

namespace {

TEST(TreeTest, RootName) {
  wxFrame frame(nullptr, wxID_ANY, "frame");
}

}  // namespace
