#include "describe/gui_properties.h"

#include <gtest/gtest.h>

#include <string>

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/splitter.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <windows.h>

#include "describe/control_geometry.h"
#include "describe/gui_element.h"
#include "describe/toolkit_styles.h"
#include "describe_test_util.h"

namespace {

using describe_test::DescribeMachine;

wxColour Rgb(int r, int g, int b) {
  return wxColour(static_cast<unsigned char>(r), static_cast<unsigned char>(g),
                  static_cast<unsigned char>(b));
}

using describe_test::Applied;
using describe_test::Apply;

TEST(GuiPropertiesTest, NumberLists) {
  DescribeMachine m;
  struct Case {
    const char* property;
    const char* value;
    GuiPoint position;
    GuiPoint size;
  } cases[] = {
      {"position", "20, 40", {20, 40}, {-1, -1}}, {"POSITION", "20,40,60", {20, 40}, {-1, -1}},
      {"Size", "300,x", {-1, -1}, {300, 0}},      {"SIZE", "300", {-1, -1}, {-1, -1}},
      {"SIZE", "", {-1, -1}, {-1, -1}},           {"SIZE", "-5, 7", {-1, -1}, {-5, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.property) + " " + c.value);
    Applied a = Apply(c.property, c.value);
    EXPECT_TRUE(a.result);
    EXPECT_EQ(a.properties.position, c.position);
    EXPECT_EQ(a.properties.size, c.size);
  }
  EXPECT_FALSE(m.LogHas("Position property"));

  Applied bad = Apply("POSITION", "20");
  EXPECT_FALSE(bad.result);
  EXPECT_EQ(bad.properties.position, (GuiPoint{-1, -1}));
  EXPECT_TRUE(m.LogHas("Parsing GUI elements: Position property is not defined correctly.\r\n"));

  Applied text_position = Apply("BUTTONTEXTPOSITION", "3");
  EXPECT_TRUE(text_position.result);
  EXPECT_EQ(text_position.properties.buttonTextPosition, (GuiPoint{0, 0}));
  EXPECT_TRUE(
      m.LogHas("Parsing GUI elements: Button Text Position property is not defined correctly."));
  Applied rect = Apply("BUTTONFOCUSRECT", "1,2,3,4");
  EXPECT_EQ(rect.properties.buttonFocusRect, (GuiRect{1, 2, 3, 4}));
  Apply("BUTTONFOCUSRECT", "1,2,3");
  EXPECT_TRUE(
      m.LogHas("Parsing GUI elements: Button Focus Rect property is not defined correctly."));
}

TEST(GuiPropertiesTest, Colours) {
  DescribeMachine m;
  const wxColour face = describe_test::SysColour(COLOR_BTNFACE);
  const wxColour highlight = describe_test::SysColour(COLOR_HIGHLIGHT);
  const wxColour shadow = describe_test::SysColour(COLOR_BTNSHADOW);
  const wxColour outline = describe_test::SysColour(COLOR_BTNHIGHLIGHT);
  {
    GuiProperties p = Apply("BGCOLOR", "300,-1,0").properties;
    EXPECT_EQ(p.GetBackgroundColour(), Rgb(44, 255, 0));
    EXPECT_EQ(Apply("BGCOLOR", "0,128").properties.GetBackgroundColour(), Rgb(0, 0, 0));
    EXPECT_EQ(Apply("FGCOLOR", "x").properties.GetForegroundColour(), Rgb(255, 255, 255));
  }
  {
    GuiProperties p = Apply("BUTTONCOLORALL", "none").properties;
    EXPECT_EQ(p.GetButtonFaceColour(), face);
    EXPECT_EQ(p.GetButtonFocusColour(), highlight);
    EXPECT_EQ(p.GetButtonShadowColour(), shadow);
    EXPECT_EQ(p.GetButtonOutlineColour(), outline);
  }
  {
    GuiProperties p = Apply("BUTTONCOLORALL", "0,0,255").properties;
    for (const wxColour& c : {p.GetButtonFaceColour(), p.GetButtonFocusColour(),
                              p.GetButtonShadowColour(), p.GetButtonOutlineColour()})
      EXPECT_EQ(c, Rgb(0, 0, 255));
  }
  {
    // The reset's focus colour is the dark shadow; only the outline changes here.
    GuiProperties p = Apply("BUTTONCOLOROUTLINE", "1,2").properties;
    EXPECT_EQ(p.GetButtonOutlineColour(), outline);
    EXPECT_EQ(p.GetButtonFocusColour(), describe_test::SysColour(COLOR_3DDKSHADOW));
    EXPECT_EQ(Apply("BUTTONCOLORFACE", "blue").properties.GetButtonFaceColour(), face);
  }
  GuiProperties constructed;
  EXPECT_FALSE(constructed.GetBackgroundColour().IsOk());
}

TEST(GuiPropertiesTest, FlagsAndNumbers) {
  DescribeMachine m;
  struct Case {
    const char* property;
    const char* value;
    bool expected;
  } cases[] = {
      {"FORCEHTML", "TRUE", true},      {"FORCEHTML", "true ", false},
      {"FORCEHTML", "1", false},        {"MOUSEOVERFOCUS", "True", true},
      {"MOUSEOVERFOCUS", "yes", false}, {"FOCUSDOTONLY", "true", true},
      {"SKIPHIGHLIGHT", "TRUE", true},  {"SKIPHIGHLIGHT", "false", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.property) + " '" + c.value + "'");
    GuiProperties p = Apply(c.property, c.value).properties;
    const bool got = std::string(c.property) == "FORCEHTML"        ? p.forceHtml
                     : std::string(c.property) == "MOUSEOVERFOCUS" ? p.mouseOverFocus
                     : std::string(c.property) == "FOCUSDOTONLY"   ? p.focusDotOnly
                                                                   : p.skipHighlight;
    EXPECT_EQ(got, c.expected);
  }
  EXPECT_EQ(Apply("MAXSIZE", "12abc").properties.maxSize, 12);
  EXPECT_EQ(Apply("MAXSIZE", "abc").properties.maxSize, 0);
  EXPECT_EQ(Apply("LISTSIZE", "7").properties.listSize, 7);
  // An unknown property changes nothing and does not fail.
  Applied unknown = Apply("COLUMN", "x");
  EXPECT_TRUE(unknown.result);
  EXPECT_EQ(unknown.properties.style, -1);
}

TEST(GuiPropertiesTest, ResetValues) {
  DescribeMachine m;
  GuiProperties p;
  p.Reset(true);
  EXPECT_EQ(p.style, kDefaultFrameStyle);
  EXPECT_EQ(p.mode, -1);
  EXPECT_EQ(p.GetBackgroundColour(), Rgb(0, 0, 0));
  EXPECT_EQ(p.GetForegroundColour(), Rgb(255, 255, 255));
  p.disabledCaption = "kept";
  p.fileName = "kept.avi";
  p.listSize = 4;
  p.caption = "gone";
  p.Reset(false);
  EXPECT_EQ(p.style, -1);
  EXPECT_EQ(p.disabledCaption, "kept");
  EXPECT_EQ(p.fileName, "kept.avi");
  EXPECT_EQ(p.listSize, 4);
  EXPECT_EQ(p.caption, "");
}

// The sash is scaled by the screen's pixels per inch outside 0.95 to 1.05 of 96.
TEST(GuiPropertiesTest, SashByScreenDpi) {
  struct Case {
    int dpi;
    const char* sash;
    int expected;
  } cases[] = {{96, "100", 100}, {100, "100", 100}, {120, "100", 125},
               {72, "100", 75},  {120, "101", 126}, {144, "10", 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    DescribeMachine m("[Computer]\nScreenDpi=" + std::to_string(c.dpi) + "\n");
    EXPECT_FLOAT_EQ(GetScreenDpiFactor(), static_cast<float>(c.dpi) / 96.0f);
    EXPECT_EQ(Apply("SASH", c.sash).properties.sashPosition, c.expected);
  }
}

TEST(GuiPropertiesTest, GeometryIsScaledUnlessItIsTheDefault) {
  DescribeMachine m("[Computer]\nScreenDpi=144\n");
  ControlGeometry geometry;
  geometry.SetScaled({10, 21}, {-1, -1});
  EXPECT_EQ(geometry.x, 15);
  EXPECT_EQ(geometry.y, 31);
  EXPECT_EQ(geometry.width, -1);
  EXPECT_EQ(geometry.height, -1);
  geometry.SetScaled({-1, -1}, {100, 0});
  EXPECT_EQ(geometry.x, -1);
  EXPECT_EQ(geometry.width, 150);
}

TEST(StyleNamesTest, StyleLists) {
  DescribeMachine m;
  struct Case {
    const char* value;
    std::int32_t expected;
  } cases[] = {
      {"te_multiline|te_readonly", 0x30},
      {"TE_MULTILINE | TE_READONLY", 0x30},
      {"TE_MULTILINE|TE_READONLY ", 0x20},
      {"", 0},
      {"FOO", 0},
      {"SP_3D", 0x300},
      {"SP_3DSASH|SP_3DBORDER", 0x300},
      {"BMP", 1},
      {"DEFAULT_FRAME_STYLE", 0x20400E40},
      {"TE_NUMBER", 0x1},
      {"STAY_ONTOP|NO_3D", 0x808000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Apply("STYLE", c.value).properties.style, c.expected);
  }
  // STYLE takes no language references; EXSTYLE expands them before the split.
  EXPECT_EQ(Apply("STYLE", "$NOTHING$TE_READONLY").properties.style, 0);
  EXPECT_EQ(Apply("EXSTYLE", "$NOTHING$XP2K_WS_EX_RTLREADING").properties.exStyle, 0x2000);
}

TEST(StyleNamesTest, ModeNames) {
  DescribeMachine m;
  EXPECT_EQ(Apply("MODE", "split_vertical").properties.mode, 2);
  EXPECT_EQ(Apply("MODE", "SPLIT_HORIZONTAL").properties.mode, 1);
  EXPECT_EQ(Apply("MODE", "VERTICAL").properties.mode, -1);
  EXPECT_EQ(Apply("MODE", " SPLIT_VERTICAL").properties.mode, -1);
  EXPECT_TRUE(Apply("MODE", "VERTICAL").result);
}

// Each Windows family has its own prefix for the extended styles.
TEST(StyleNamesTest, ExtendedStylesOfTheRunningFamily) {
  struct Case {
    const char* name;
    std::string machine_ini;
    std::int32_t expected;
  } cases[] = {
      {"Server 2003, the default machine", "", 0x400000},
      {"Windows 98", "[Windows]\nFamily=9x\nBits=32\nVersion=4.10.1998\n", 0x2000},
      {"Windows NT 4.0", "[Windows]\nVersion=4.0.1381\nBits=32\nServicePack=Service Pack 6\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DescribeMachine m(c.machine_ini);
    EXPECT_EQ(Apply("EXSTYLE", "XP2K_WS_EX_LAYOUTRTL|9X_WS_EX_RTLREADING").properties.exStyle,
              c.expected);
  }
  DescribeMachine nt4("[Windows]\nVersion=4.0.1381\nBits=32\nServicePack=Service Pack 6\n");
  EXPECT_EQ(Apply("EXSTYLE", "NT_WS_EX_RIGHT").properties.exStyle, 0x1000);
}

// The written numbers are an older toolkit's; these are today's.
TEST(ToolkitStylesTest, TranslatedPerFamily) {
  EXPECT_EQ(ToToolkitStyle(StyleFamily::kFrame, 0x20400E40), wxDEFAULT_FRAME_STYLE);
  EXPECT_EQ(ToToolkitStyle(StyleFamily::kFrame, 0x20400E40 | 0x800000), wxDEFAULT_FRAME_STYLE);
  EXPECT_EQ(ToToolkitStyle(StyleFamily::kFrame, 0x20000000 | 0x8000), wxCAPTION | wxSTAY_ON_TOP);
  EXPECT_EQ(ToToolkitStyle(StyleFamily::kText, 0x20 | 0x1), wxTE_MULTILINE);
  EXPECT_EQ(ToToolkitStyle(StyleFamily::kText, 0x10 | 0x800), wxTE_READONLY | wxTE_PASSWORD);
  EXPECT_TRUE(IsDigitsOnly(0x21));
  EXPECT_FALSE(IsDigitsOnly(0x20));
  EXPECT_FALSE(IsDigitsOnly(-1));
  EXPECT_EQ(ToToolkitStyle(StyleFamily::kSplitter, 0x20), wxSP_BORDER);
  EXPECT_EQ(ToToolkitStyle(StyleFamily::kSplitter, 0x400 | 0x80), wxSP_LIVE_UPDATE);
  EXPECT_EQ(ToToolkitStyle(StyleFamily::kSplitter, 0x300), wxSP_3D);
  EXPECT_EQ(ToToolkitStyle(StyleFamily::kWindow, 0x800000 | 0x2000000), wxSIMPLE_BORDER);
  EXPECT_EQ(ToToolkitStyle(StyleFamily::kWindow, -1), -1);
  EXPECT_EQ(ToToolkitDialogStyle(65), wxFD_OPEN | wxFD_CHANGE_DIR);
  EXPECT_EQ(ToToolkitDialogStyle(128), wxDD_DEFAULT_STYLE);
  EXPECT_EQ(ToToolkitLayout(0x400000 | 0x2000), wxLayout_RightToLeft);
  EXPECT_EQ(ToToolkitLayout(0x2000 | 0x4000 | 0x1000 | 0x100000), wxLayout_Default);
}

}  // namespace
