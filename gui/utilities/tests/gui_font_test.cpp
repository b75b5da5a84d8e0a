// The controls' font: size, face and character set from the resource DLL's strings, the
// job-status window's resource DLL when it is loaded, the "ERROR" box when none loads, the
// caller's resource module kept, and the bad strings a resource DLL may hold.
#include <gtest/gtest.h>

#include <string>

#include "controls_machine.h"
#include "utilities/gui_font.h"

namespace {

using controls_testing::ControlsTest;
using controls_testing::kDriverFolder;
using controls_testing::UsageMachine;

// Reads the description back from the GDI font object itself, so a test sees what was really
// created. The font's own GetLogFont gives the stored description instead, whose height is in
// another unit.
LOGFONTA CreatedFont(CGUIFont& font) {
  LOGFONTA created{};
  font.GetFont()->GetLogFont(&created);
  return created;
}

// The height a point size in tenths gets on the screen.
LONG ScreenHeight(int tenths) {
  HDC screen = ::GetDC(nullptr);
  // The multiplication comes before the division by 720 (72 points an inch, in tenths), so little
  // is lost to rounding. At 96 dots an inch, 80 tenths give 7680 / 720 = 10, and the result is
  // -10. A negative lfHeight asks GDI for a character height, not a cell height.
  const LONG height = -static_cast<LONG>(::GetDeviceCaps(screen, LOGPIXELSY) * tenths / 720);
  ::ReleaseDC(nullptr, screen);
  return height;
}

using FontTest = ControlsTest;

TEST_F(FontTest, TheUtilitiesResourceDllChoosesTheFont) {
  const HINSTANCE caller = AfxGetResourceHandle();
  CGUIFont font;
  // Constructing the font must leave the module's resource handle as it was, or the caller's later
  // resource loads would search the wrong DLL.
  EXPECT_EQ(AfxGetResourceHandle(), caller);
  LOGFONTA description{};
  font.GetLogFont(&description);
  EXPECT_EQ(description.lfHeight, 80);
  EXPECT_EQ(description.lfCharSet, ANSI_CHARSET);
  EXPECT_EQ(font.GetTypeFaceName(), "DejaVu Sans");
  EXPECT_EQ(description.lfWeight, FW_NORMAL);
  EXPECT_EQ(font.GetBold(), 0);
  EXPECT_EQ(CreatedFont(font).lfHeight, ScreenHeight(80));
  EXPECT_TRUE(platform::ui::MessageBoxes().empty());
}

TEST_F(FontTest, SizesAreTenthsOfAPoint) {
  CGUIFont font;
  font.SetHeight(100);
  EXPECT_EQ(font.GetHeight(), 100);
  EXPECT_EQ(CreatedFont(font).lfHeight, ScreenHeight(100));
  font.SetBold(1);
  EXPECT_EQ(font.GetBold(), 1);
  EXPECT_EQ(CreatedFont(font).lfWeight, FW_BOLD);
  font.SetBold(0);
  EXPECT_EQ(CreatedFont(font).lfWeight, FW_NORMAL);
  // A flag that is neither 0 nor 1 has to reach the created font as plain 1.
  font.SetUnderline(5);
  EXPECT_EQ(CreatedFont(font).lfUnderline, 1);
}

TEST_F(FontTest, TheJobStatusResourceDllWinsWhileItIsLoaded) {
  UsageMachine::Install("zarnjres", "zarnjres.dll");
  HMODULE jsw = ::LoadLibraryA((std::string(kDriverFolder) + "\\zarnjres.dll").c_str());
  ASSERT_NE(jsw, nullptr);
  const HINSTANCE caller = AfxGetResourceHandle();
  {
    // The font lives in an inner block so that it is destroyed before FreeLibrary drops the test's
    // hold on the DLL its strings came from.
    CGUIFont font;
    LOGFONTA description{};
    font.GetLogFont(&description);
    EXPECT_EQ(description.lfHeight, 100);
    EXPECT_EQ(description.lfCharSet, 161);
    EXPECT_EQ(font.GetTypeFaceName(), "DejaVu Serif");
    EXPECT_EQ(AfxGetResourceHandle(), caller);
  }
  ::FreeLibrary(jsw);
}

class NoResourcesFontTest : public ControlsTest {
 protected:
  NoResourcesFontTest() : ControlsTest("") {}
};

TEST_F(NoResourcesFontTest, WithoutAResourceDllABoxShowsThePath) {
  // The answer has to be waiting before the font is constructed, because the box comes up inside
  // the constructor.
  platform::ui::AnswerMessageBox(IDOK);
  const HINSTANCE caller = AfxGetResourceHandle();
  CGUIFont font;
  const auto boxes = platform::ui::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].owner, nullptr);
  EXPECT_EQ(boxes[0].text, std::string(kDriverFolder) + "\\zarnures.dll");
  EXPECT_EQ(boxes[0].caption, "ERROR");
  EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_OK));
  EXPECT_EQ(AfxGetResourceHandle(), caller);
  // Whatever the strings yield: nothing.
  LOGFONTA description{};
  font.GetLogFont(&description);
  EXPECT_EQ(description.lfHeight, 0);
  // The zeroed description starts with ANSI_CHARSET, which is 0, so DEFAULT_CHARSET can only be
  // there because GetLogFont wrote it.
  EXPECT_EQ(description.lfCharSet, DEFAULT_CHARSET);
  EXPECT_EQ(font.GetTypeFaceName(), "");
  EXPECT_NE(font.GetFont()->GetSafeHandle(), nullptr);
}

TEST_F(FontTest, BadStringsGiveTheirDecidedResults) {
  const struct {
    const char* resources;
    LONG height;
    const char* face;
    BYTE charset;
  } cases[] = {
      {"zarnures_size_word", 0, "DejaVu Sans", ANSI_CHARSET},
      // Forty characters are cut to the description's thirty-one.
      {"zarnures_long_face", 80, "DejaVuSansCondensedBoldObliqueE", ANSI_CHARSET},
      // The names compare in their exact case.
      {"zarnures_charset_lower", 80, "DejaVu Sans", DEFAULT_CHARSET},
  };
  for (const auto& c : cases) {
    // Each case puts its DLL under the same file name before a new font reads the strings.
    UsageMachine::Install(c.resources, "zarnures.dll");
    CGUIFont font;
    LOGFONTA description{};
    font.GetLogFont(&description);
    EXPECT_EQ(description.lfHeight, c.height) << c.resources;
    EXPECT_EQ(font.GetTypeFaceName(), c.face) << c.resources;
    EXPECT_EQ(description.lfCharSet, c.charset) << c.resources;
    EXPECT_NE(font.GetFont()->GetSafeHandle(), nullptr) << c.resources;
  }
  CGUIFont font;
  // The setter keeps the same limit as the resource string: LF_FACESIZE is 32, which leaves 31
  // characters and the terminator.
  font.SetTypeFaceName("A face name far longer than thirty-one characters");
  EXPECT_EQ(font.GetTypeFaceName().GetLength(), 31);
}

}  // namespace
