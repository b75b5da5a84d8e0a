#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "describe/box_data.h"
#include "describe/gui_element.h"
#include "describe/lang_bitmap_list.h"
#include "describe_test_util.h"
#include "engine/toolkit/wx_string.h"

namespace {

using describe_test::DescribeMachine;

// One window element read from a document, its templates built and its descriptors owned.
class ParsedWindow {
 public:
  ParsedWindow(const DescribeMachine& m, const std::string& document) : file_(Path(m, document)) {
    XmlElement* root = file_.Parse();
    EXPECT_NE(root, nullptr);
    if (!root) return;
    element_ = std::make_unique<GuiElement>(*root);
    controls = element_->BuildControlTemplates();
    ok = element_->ok;
  }
  ~ParsedWindow() {
    if (element_) DeleteDescriptors(element_->descriptors);
  }
  const ControlTemplate& at(size_t i) const { return controls->at(i); }
  template <typename T>
  T* data(size_t i) const {
    return dynamic_cast<T*>(controls->at(i).data);
  }
  size_t descriptor_count() const { return element_ ? element_->descriptors.size() : 0; }

  std::unique_ptr<WindowTemplate> controls = std::make_unique<WindowTemplate>();
  bool ok = false;

 private:
  static CStdString Path(const DescribeMachine& m, const std::string& document) {
    m.Write(m.Host("window.xml"), document);
    return "C:\\window.xml";
  }
  XmlFile file_;
  std::unique_ptr<GuiElement> element_;
};

std::vector<std::string> Values(const BoxData* box) {
  std::vector<std::string> out;
  for (const wxString& value : box->GetValues()) out.push_back(FromWxString(value));
  return out;
}

TEST(ControlParserTest, AControlWithoutIdEndsTheWindow) {
  DescribeMachine m;
  ParsedWindow third(m,
                     R"(<GUI><Button ID="A"/><EditBox ID="B"/><CheckBox/><Button ID="D"/></GUI>)");
  EXPECT_FALSE(third.ok);
  ASSERT_EQ(third.controls->size(), 2u);
  EXPECT_EQ(third.at(0).name, "A");
  EXPECT_EQ(third.at(1).name, "B");
  EXPECT_EQ(third.descriptor_count(), 2u);
  EXPECT_TRUE(m.LogHas("Parsing GUI elements: Missing id attribute for a Window Element.\r\n"));

  ParsedWindow first(m, R"(<GUI><Button/><Button ID="B"/></GUI>)");
  EXPECT_FALSE(first.ok);
  EXPECT_TRUE(first.controls->empty());
}

TEST(ControlParserTest, KindsAndTheirDescriptors) {
  DescribeMachine m;
  ParsedWindow w(m, R"(<GUI>
    <Button ID="plain" TYPE="OTHER"/>
    <Button ID="file" TYPE="FILEBROWSE" EDITBOXID="Path"><WILDCARD>*.inf</WILDCARD></Button>
    <button id="dir" type="dirbrowse" editboxid="Path"/>
    <Button ID="pr" TYPE="PRINTERBROWSE" EDITBOXID="P"/>
    <Button ID="co" TYPE="COMPUTERBROWSE" EDITBOXID="C"/>
    <ListBox ID="list"/><ComboBox ID="combo"/><GAUGE ID="g"/><MENU ID="m"/>
    <StaticText ID="t"><FORCEHTML>TRUE</FORCEHTML></StaticText>
    <Tree ID="tree" ROOTNAME="Root"/><Grid ID="grid"/><AviWindow ID="avi"/>
    <CheckBox ID="c"/><RadioButton ID="r"/><StaticBox ID="s"/><EditBox ID="e"/>
    <Splitter ID="sp"/><Window ID="w"/><ImageListBox ID="il"/>
  </GUI>)");
  ASSERT_TRUE(w.ok);
  const int kinds[] = {2, 8, 6, 15, 5, 12, 4, 9, 14, 20, 21, 10, 1, 3, 16, 18, 7, 17, 19, 11};
  ASSERT_EQ(w.controls->size(), std::size(kinds));
  for (size_t i = 0; i < std::size(kinds); ++i) EXPECT_EQ(w.at(i).kind, kinds[i]) << w.at(i).name;
  EXPECT_NE(w.data<ButtonData>(0), nullptr);
  EXPECT_EQ(w.data<BrowseButtonData>(0), nullptr);
  ASSERT_NE(w.data<BrowseButtonData>(1), nullptr);
  EXPECT_EQ(w.data<BrowseButtonData>(1)->GetEditBoxId(), "Path");
  EXPECT_EQ(w.data<BrowseButtonData>(1)->GetWildcard(), "*.inf");
  EXPECT_EQ(w.data<BrowseButtonData>(2)->GetWildcard(), "*.inf");  // kept from before
  EXPECT_EQ(w.data<ControlData>(7)->GetText(), "GAUGE");
  EXPECT_TRUE(w.data<TextData>(9)->forceHtml);
  EXPECT_EQ(w.data<TreeControlData>(10)->rootName, "Root");
  EXPECT_NE(w.data<GridData>(11), nullptr);
  EXPECT_EQ(w.data<AviData>(12)->fileName, "C:\\Program Files\\Quorvex\\Uninstall");
  EXPECT_NE(w.data<SplitterData>(17), nullptr);
  EXPECT_NE(w.data<WindowData>(18), nullptr);
  ASSERT_NE(w.data<ImageListData>(19), nullptr);
  EXPECT_EQ(w.data<ImageListData>(19)->listSize, 10);
}

// The first control of a window is a Window without PROPERTIES: it gets the values of a reset.
TEST(ControlParserTest, AFirstWindowWithoutPropertiesIsReset) {
  DescribeMachine m;
  ParsedWindow w(m, R"(<GUI><Window ID="W"/><Window ID="main"/></GUI>)");
  ASSERT_TRUE(w.ok);
  EXPECT_EQ(w.at(0).x, -1);
  EXPECT_EQ(w.at(0).width, -1);
  EXPECT_EQ(w.at(0).style, -1);
  EXPECT_EQ(w.data<WindowData>(0)->backgroundColour, wxColour(0, 0, 0));
  EXPECT_EQ(w.data<WindowData>(0)->textColour, wxColour(255, 255, 255));
  EXPECT_EQ(w.at(1).style, -1);  // no reset of its own: the values before it
}

TEST(ControlParserTest, BrowseButtonsNeedTheirEditBox) {
  DescribeMachine m;
  ParsedWindow w(m, R"(<GUI><Button ID="A"/><Button ID="B" TYPE="FILEBROWSE"/></GUI>)");
  EXPECT_FALSE(w.ok);
  EXPECT_EQ(w.controls->size(), 1u);
  EXPECT_TRUE(
      m.LogHas("Parsing GUI elements: Missing an editBoxId attribute for a browse type button "
               "element.\r\n"));
}

TEST(ControlParserTest, ListsByType) {
  DescribeMachine m;
  ParsedWindow w(m, R"(<GUI>
    <ListBox ID="plain"><DATA><I>one</I><I>two</I><I>three</I></DATA>
      <SKIPHIGHLIGHT>true</SKIPHIGHLIGHT>
      <COLUMNS><C>Title</C><C>,80</C></COLUMNS>
      <ItemImages><I>On,on.bmp</I><I>a,b,c</I></ItemImages></ListBox>
    <ListBox ID="script" TYPE="SCRIPT"><DATA><I>ignored</I></DATA></ListBox>
    <ComboBox ID="cscript" TYPE="script"><DATA><I>ignored</I></DATA></ComboBox>
    <MENU ID="menu"><DATA><I>File</I><I>Edit</I></DATA></MENU>
  </GUI>)");
  ASSERT_TRUE(w.ok);
  auto* plain = w.data<BoxData>(0);
  EXPECT_EQ(Values(plain), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_TRUE(plain->GetSkipHighlight());
  ASSERT_EQ(plain->GetColumns()->size(), 2u);
  EXPECT_EQ(plain->GetColumns()->at(1).width, 80);
  ASSERT_EQ(plain->GetItemImages()->size(), 2u);
  EXPECT_EQ(plain->GetItemImages()->at(0).name, "On");
  EXPECT_EQ(plain->GetItemImages()->at(1).name, "");
  EXPECT_TRUE(m.LogHas("GuiElement::ParseItemImageInfoError Parsing a,b,c\r\n"));
  EXPECT_TRUE(Values(w.data<BoxData>(1)).empty());
  EXPECT_EQ(w.at(1).kind, kListBox);
  EXPECT_TRUE(Values(w.data<BoxData>(2)).empty());
  EXPECT_EQ(w.at(2).kind, kComboBox);
  EXPECT_EQ(Values(w.data<BoxData>(3)), (std::vector<std::string>{"File", "Edit"}));
}

TEST(ControlParserTest, ColumnSpecs) {
  DescribeMachine m;
  m.LoadLanguage("en", "[Sec]\nKey=Model name\n");
  struct Case {
    const char* spec;
    const char* title;
    int width;
  } cases[] = {{"%Sec.Key%,120", "Model name", 120},
               {"Title", "Title", -1},
               {",80", "", 80},
               {"A, x", "A", 0},
               {"", "", -1}};
  for (const Case& c : cases) {
    ColumnSpec column{"old", 7};
    GuiElement::ParseColumnSpec(c.spec, column);
    EXPECT_EQ(column.title, c.title) << c.spec;
    EXPECT_EQ(column.width, c.width) << c.spec;
  }
}

TEST(ControlParserTest, PropertiesAndWhatTheControlsKeep) {
  DescribeMachine m;
  ParsedWindow w(m, R"(<GUI>
    <Window ID="MAIN"><PROPERTIES><TITLE>  Main title</TITLE><BGCOLOR>1,2,3</BGCOLOR>
      <POSITION>5,6</POSITION></PROPERTIES></Window>
    <Window ID="Inherits"/>
    <Splitter ID="main"/>
    <Splitter ID="other"><SASH>40</SASH><MODE>SPLIT_VERTICAL</MODE></Splitter>
    <EditBox ID="E"><MASK>###</MASK><MAXSIZE>8</MAXSIZE><STYLE>TE_NUMBER</STYLE></EditBox>
    <Button ID="B" DEFAULT="" FORMAT="nonsimple"><CAPTION>OK</CAPTION>
      <CAPTIONCLICKED>Clicked</CAPTIONCLICKED><BUTTONCOLORFACE>9,9,9</BUTTONCOLORFACE>
      <BUTTONTEXTPOSITION>3,4</BUTTONTEXTPOSITION><MOUSEOVERFOCUS>true</MOUSEOVERFOCUS>
      <DATA>ignored</DATA><UNKNOWN>x</UNKNOWN></Button>
    <MENU ID="menu"/>
    <CheckBox ID="bad"><CAPTION>Kept</CAPTION><POSITION>1</POSITION><SIZE>5,5</SIZE></CheckBox>
  </GUI>)");
  EXPECT_FALSE(w.ok);
  ASSERT_EQ(w.controls->size(), 7u);
  auto* main = w.data<WindowData>(0);
  EXPECT_EQ(main->GetText(), "Main title");
  EXPECT_EQ(main->backgroundColour, wxColour(1, 2, 3));
  EXPECT_EQ(w.at(0).style, kDefaultFrameStyle);
  EXPECT_EQ(w.at(0).x, 5);
  // A Window without PROPERTIES takes the values before it.
  EXPECT_EQ(w.data<WindowData>(1)->GetText(), "Main title");
  EXPECT_EQ(w.at(1).x, 5);
  EXPECT_EQ(w.at(2).style, kDefaultFrameStyle);
  EXPECT_EQ(w.at(3).style, -1);
  EXPECT_EQ(w.data<SplitterData>(3)->sashPosition, 40);
  EXPECT_EQ(w.data<SplitterData>(3)->splitMode, 2);
  EXPECT_EQ(w.data<SplitterData>(2)->splitMode, -1);
  EXPECT_EQ(w.at(4).mask, "###");
  EXPECT_EQ(w.data<ControlData>(4)->GetFlags(), 8);
  EXPECT_EQ(w.at(4).style, 0x1);
  auto* button = w.data<ButtonData>(5);
  EXPECT_FALSE(button->simple);
  EXPECT_TRUE(button->isDefault);
  EXPECT_EQ(button->GetCaption(ButtonData::kClicked), "Clicked");
  EXPECT_EQ(button->GetCaption(ButtonData::kSelected), "OK");
  EXPECT_EQ(button->faceColour, wxColour(9, 9, 9));
  EXPECT_EQ(button->textPosition, (GuiPoint{3, 4}));
  EXPECT_TRUE(button->mouseOverFocus);
  // A MENU keeps the styles and the mask of the control before it.
  EXPECT_EQ(w.at(6).style, w.at(5).style);
  EXPECT_EQ(w.at(6).mask, "###");
  // The failed control is not in the window and its descriptor is gone with it.
  EXPECT_EQ(w.descriptor_count(), 7u);
}

// Bitmap files of language names become the list's pictures.
TEST(ControlParserTest, LanguageImageLists) {
  DescribeMachine m;
  const std::string bmp = describe_test::Bitmap(2, 2);
  for (const char* name : {"en.bmp", "pt_BR.bmp", "english.bmp", "de.BMP", "fr.bmp"})
    m.Write(m.Host(std::string("Program Files\\flags\\") + name), bmp);
  ParsedWindow w(m, R"(<GUI>
    <ImageListBox ID="lang" TYPE="Language"><IMAGEDIR>flags</IMAGEDIR>
      <IMAGEEXCEPTION>FR</IMAGEEXCEPTION><LISTSIZE>4</LISTSIZE></ImageListBox>
    <ImageListBox ID="plain"/>
  </GUI>)");
  ASSERT_TRUE(w.ok);
  auto* list = w.data<ImageListData>(0);
  std::vector<CStdString> names = list->bitmaps->GetNames();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<CStdString>{"de", "en", "pt_br"}));
  EXPECT_EQ(list->listSize, 4);
  EXPECT_EQ(w.data<ImageListData>(1)->bitmaps->GetCount(), 0);
  EXPECT_EQ(w.data<ImageListData>(1)->listSize, 4);  // the window's LISTSIZE
}

}  // namespace

namespace {

// A Window's IMAGE is its background, scaled for a screen outside 0.95 to 1.05 of 96 pixels
// per inch; a picture that does not decode gives none.
TEST(ControlParserTest, WindowBackgrounds) {
  struct Case {
    int dpi;
    int width;
    int height;
  } cases[] = {{96, 4, 2}, {100, 4, 2}, {144, 6, 3}, {72, 3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    DescribeMachine m("[Computer]\nScreenDpi=" + std::to_string(c.dpi) + "\n");
    m.Write(m.Host("Program Files\\Quorvex\\Config\\Image\\back.bmp"), describe_test::Bitmap(4, 2));
    m.Write(m.Host("Program Files\\Quorvex\\Config\\Image\\broken.bmp"), "BM broken");
    ParsedWindow w(m, R"(<GUI>
      <Window ID="W"><PROPERTIES><IMAGE>back.bmp</IMAGE></PROPERTIES></Window>
      <Window ID="B"><PROPERTIES><IMAGE>broken.bmp</IMAGE></PROPERTIES></Window>
    </GUI>)");
    ASSERT_TRUE(w.ok);
    const auto& background = w.data<WindowData>(0)->backgroundBitmap;
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->GetWidth(), c.width);
    EXPECT_EQ(background->GetHeight(), c.height);
    EXPECT_EQ(w.data<WindowData>(1)->backgroundBitmap, nullptr);
  }
}

}  // namespace
