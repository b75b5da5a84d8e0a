// The table of creators as the DLL fills it when it loads.
#include <gtest/gtest.h>

#include "assistant/subwindow_creators.h"

namespace {

TEST(CreatorsTest, TheAlignmentWizardsTwoOpeningsAreInTheTable) {
  const QWASubWindowCreators& creators = SubWindowCreators();
  EXPECT_NE(creators.AlignWizard, nullptr);
  EXPECT_NE(creators.RunAlignWizard, nullptr);
}

TEST(CreatorsTest, TheCartridgeChangePathIsInTheTable) {
  EXPECT_NE(SubWindowCreators().CartChangePathDetermination, nullptr);
}

}  // namespace
