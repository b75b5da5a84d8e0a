#include <gtest/gtest.h>

#include <string>

#include "describe/gui_element.h"
#include "describe/text_files.h"
#include "describe_test_util.h"
#include "engine/foundation/nls_file.h"

namespace {

using describe_test::DescribeMachine;

const std::string kImages = "Program Files\\Quorvex\\Config\\Image\\";
const std::string kImageFolder = "C:\\Program Files\\Quorvex\\Config\\Image\\";

using describe_test::Applied;
using describe_test::Apply;

TEST(PropertyFilesTest, Images) {
  DescribeMachine m;
  m.Write(m.Host(kImages + "Logo.JPG"), "jpeg");
  m.Write(m.Host(kImages + "icons\\logo.bmp"), "bmp");
  m.Write(m.Host(kImages + "logo"), "bmp");
  struct Case {
    const char* value;
    bool result;
    const char* path;
    int type;
    const char* log;
  } cases[] = {
      {"logo.png", false, "", 0,
       "Parsing GUI elements: Image format not supported: PNG(Filename: logo.png)\r\n"},
      {"logo.jpeg", false, "", 0, "Image format not supported: JPEG(Filename: logo.jpeg)"},
      {"Logo.JPG", true, "Logo.JPG", 17, nullptr},
      {"icons\\logo.bmp", true, "icons\\logo.bmp", 1, nullptr},
      {"logo", true, "logo", 1, nullptr},
      {"gone.bmp", false, "", 1,
       "Parsing GUI elements: Image file not found: C:\\Program "
       "Files\\Quorvex\\Config\\Image\\gone.bmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Applied a = Apply("IMAGE", c.value);
    EXPECT_EQ(a.result, c.result);
    EXPECT_EQ(a.properties.imagePath, *c.path ? kImageFolder + c.path : std::string());
    EXPECT_EQ(a.properties.imageType, c.type);
    if (c.log) {
      EXPECT_TRUE(m.LogHas(c.log)) << m.Log();
    }
  }
}

TEST(PropertyFilesTest, ButtonImagesNeverFail) {
  DescribeMachine m;
  m.Write(m.Host(kImages + "up.gif"), "gif");
  m.Write(m.Host(kImages + "down.bmp"), "bmp");
  GuiElement element;
  element.properties.Reset(false);
  EXPECT_TRUE(element.SetProperty("BUTTONUPIMAGE", "up.gif"));
  EXPECT_TRUE(m.LogHas("Parsing GUI elements: Image format not supported: GIF(Filename: up.gif)"));
  EXPECT_EQ(element.properties.upImage, kImageFolder + "up.gif");
  EXPECT_TRUE(element.SetProperty("buttondownimage", "down.bmp"));
  EXPECT_EQ(element.properties.downImage, kImageFolder + "down.bmp");
  EXPECT_TRUE(element.SetProperty("BUTTONFOCUSIMAGE", "none.bmp"));
  EXPECT_TRUE(m.LogHas("Parsing GUI elements: Image file not found: " + kImageFolder + "none.bmp"));
  EXPECT_EQ(element.properties.focusImage, "");
  EXPECT_EQ(element.properties.imagePath, "");
}

TEST(PropertyFilesTest, TextFiles) {
  DescribeMachine m;
  NlsFile::SwitchLanguage("");
  const std::string language = NlsFile::GetLanguage();
  m.Write(m.Config("readme.txt"), "config one\r\nconfig two\r\n");
  m.Write(m.Host("Program Files\\Quorvex\\" + language + "\\readme.txt"), "language\r\n");
  m.Write(m.Host("Program Files\\Quorvex\\" + language + "\\only.txt"), "only here");
  m.Write(m.Host("docs\\notes.txt"), "notes");
  struct Case {
    const char* value;
    bool result;
    const char* caption;
  } cases[] = {
      {"readme.txt", true, "config one\nconfig two\n"},
      {"only.txt", true, "only here\n"},
      {"C:\\docs\\notes.txt", true, "notes\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Applied a = Apply("TEXTFILE", c.value);
    EXPECT_EQ(a.result, c.result);
    EXPECT_EQ(a.properties.caption, c.caption);
  }
  GuiElement element;
  element.properties.Reset(false);
  element.SetProperty("CAPTION", "before");
  // Not found in either folder: the caption stays.
  EXPECT_FALSE(element.SetProperty("TEXTFILE", "nowhere.txt"));
  EXPECT_TRUE(m.LogHas("Parsing GUI elements: Text file not found:nowhere.txt\r\n"));
  EXPECT_EQ(element.properties.caption, "before");
  // A path is taken as it stands, and a file there that cannot be read leaves no caption.
  EXPECT_FALSE(element.SetProperty("TEXTFILE", "C:\\docs\\missing.txt"));
  EXPECT_TRUE(m.LogHas("Parsing GUI elements: Text file not found:C:\\docs\\missing.txt\r\n"));
  EXPECT_EQ(element.properties.caption, "");
}

TEST(TextFilesTest, ReadAndFind) {
  DescribeMachine m;
  m.Write(m.Host("two\\a.txt"), "x\r\ny");
  m.Write(m.Host("empty.txt"), "");
  CStdString text;
  EXPECT_TRUE(ReadTextFile(PathObject("C:\\two\\a.txt"), text));
  EXPECT_EQ(text, "x\ny\n");
  CStdString empty;
  EXPECT_TRUE(ReadTextFile(PathObject("C:\\empty.txt"), empty));
  EXPECT_EQ(empty, "");
  EXPECT_FALSE(ReadTextFile(PathObject("C:\\none.txt"), empty));

  PathObject path("a.txt");
  EXPECT_TRUE(FindFileInDirectories(path, {"C:\\one", "C:\\two"}));
  EXPECT_EQ(path.GetFullPath(), "C:\\two\\a.txt");
  PathObject missing("b.txt");
  EXPECT_FALSE(FindFileInDirectories(missing, {"C:\\one", "C:\\two"}));
  EXPECT_EQ(missing.GetDirectory(), "C:\\two");
}

}  // namespace
