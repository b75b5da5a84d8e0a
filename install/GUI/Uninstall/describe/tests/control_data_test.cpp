#include "describe/control_data.h"

#include <gtest/gtest.h>

#include <windows.h>

#include "describe/lang_bitmap_list.h"
#include "describe_test_util.h"

namespace {

using describe_test::DescribeMachine;

TEST(ButtonDataTest, CaptionsFallBackToTheNormalOne) {
  ButtonData button;
  button.SetCaption(ButtonData::kNormal, "CAPTION");
  button.SetCaption(ButtonData::kClicked, "clicked");
  struct Case {
    int state;
    const char* caption;
  } cases[] = {{0, "CAPTION"}, {7, "CAPTION"}, {1, "CAPTION"}, {2, "clicked"}, {4, "CAPTION"}};
  for (const Case& c : cases) EXPECT_EQ(button.GetCaption(c.state), c.caption) << c.state;
  button.SetCaption(5, "normal again");
  EXPECT_EQ(button.GetText(), "normal again");
}

TEST(ButtonDataTest, BrowseButtons) {
  DescribeMachine m;
  BrowseButtonData browse;
  browse.SetWildcard("");
  EXPECT_EQ(browse.GetWildcard(), "*.*");
  browse.SetWildcard("*.inf");
  EXPECT_EQ(browse.GetWildcard(), "*.inf");
  EXPECT_EQ(browse.faceColour, describe_test::SysColour(COLOR_BTNFACE));
  EXPECT_EQ(browse.focusColour, describe_test::SysColour(COLOR_HIGHLIGHT));
  EXPECT_EQ(browse.shadowColour, describe_test::SysColour(COLOR_BTNSHADOW));
  EXPECT_FALSE(browse.outlineColour.IsOk());
}

TEST(ControlDataTest, Defaults) {
  DescribeMachine m;
  ImageListData list;
  EXPECT_EQ(list.listSize, 10);
  WindowData window;
  EXPECT_EQ(window.backgroundColour, describe_test::SysColour(COLOR_WINDOW));
  EXPECT_EQ(window.textColour, describe_test::SysColour(COLOR_WINDOWTEXT));
  EXPECT_EQ(window.backgroundBitmap, nullptr);
  ButtonData button;
  EXPECT_TRUE(button.simple);
  EXPECT_FALSE(button.faceColour.IsOk());
}

TEST(LangBitmapListTest, LoadsUntilTheFirstMissingPicture) {
  DescribeMachine m;
  m.Write(m.Host("flags\\A.bmp"), describe_test::Bitmap(4, 3));
  m.Write(m.Host("flags\\C.bmp"), describe_test::Bitmap(6, 8));
  LangBitmapList list;
  EXPECT_FALSE(list.LoadBitmaps(PathObject("C:\\flags\\"), {"A", "B", "C"}));
  EXPECT_EQ(list.GetCount(), 3);
  ASSERT_EQ(list.GetNames().size(), 1u);
  EXPECT_EQ(list.FindBitmap("a"), 0);
  EXPECT_EQ(list.FindBitmap("C"), -1);
  EXPECT_EQ(list.GetImage(0).GetWidth(), 4);
  EXPECT_FALSE(list.GetImage(1).IsOk());
  EXPECT_FALSE(list.GetImage(2).IsOk());

  LangBitmapList both;
  EXPECT_TRUE(both.LoadBitmaps(PathObject("C:\\flags\\"), {"A", "C"}));
  EXPECT_EQ(both.GetMaxWidth(), 6);
  EXPECT_EQ(both.GetMaxHeight(), 8);
  EXPECT_EQ(both.FindBitmap("c"), 1);

  m.Write(m.Host("flags\\bad.bmp"), "not a picture");
  LangBitmapList bad;
  EXPECT_FALSE(bad.LoadBitmaps(PathObject("C:\\flags\\"), {"bad"}));
  EXPECT_EQ(bad.GetMaxWidth(), -1);
}

}  // namespace
