// Controls made from templates: ids, kinds and their defaults, the screen's scale, the shared
// fonts, the mirrored layout of right-to-left languages and a window's list of controls.
#include "describe/control_template.h"

#include <gtest/gtest.h>

#include <wx/gauge.h>
#include <wx/statbox.h>
#include <windows.h>

#include "app/control_directory.h"
#include "describe/control_data.h"
#include "engine/toolkit/wx_string.h"
#include "windows/edit_box.h"
#include "windows/front_end_font_enumerator.h"
#include "windows/shared_fonts.h"
#include "windows/standard_text.h"
#include "windows/text_window.h"
#include "windows/window_styles.h"
#include "windows_test_util.h"

namespace {

using windows_test::Frame;
using windows_test::Template;
using windows_test::Templates;
using windows_test::WindowsMachine;

// Windows lays out a control with the first bit from right to left; the second keeps that layout
// from passing on to the control's own children.
constexpr int kMirrored = WS_EX_LAYOUTRTL | WS_EX_NOINHERITLAYOUT;

TEST(CreateControlTest, EmptyKindOrNameTakesNoIdAnUnmadeKindDoes) {
  WindowsMachine m;
  Frame frame;
  ControlDirectory& directory = ControlDirectory::Get();
  EXPECT_EQ(Template(kNoControl, "Nothing", 0, 0, 10, 10).CreateControl(frame, nullptr), nullptr);
  EXPECT_EQ(Template(kEditBox, "", 0, 0, 10, 10).CreateControl(frame, nullptr), nullptr);
  // Ids start at 100, and the two refused templates left the counter there.
  EXPECT_EQ(directory.NextId(), 100);
  // A kind that makes no window still registers its name. These two use up 100 and 101, which is
  // why the edit box below gets 102.
  EXPECT_EQ(Template(13, "Thirteen", 0, 0, 10, 10).CreateControl(frame, nullptr), nullptr);
  EXPECT_EQ(Template(99, "Unknown", 0, 0, 10, 10).CreateControl(frame, nullptr), nullptr);
  // The names are asked for in lower case although they were registered with a capital; the
  // directory ignores case.
  EXPECT_EQ(directory.IdFromName("thirteen"), 100);
  EXPECT_EQ(directory.IdFromName("unknown"), 101);
  EXPECT_EQ(directory.WindowFromName("Thirteen"), nullptr);
  wxWindow* box = Template(kEditBox, "Box", 0, 0, 10, 10).CreateControl(frame, nullptr);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetId(), 102);
  EXPECT_EQ(directory.WindowFromName("box"), box);
}

TEST(CreateControlTest, KindsAndTheirDefaults) {
  WindowsMachine m;
  Frame frame;
  ControlDirectory& directory = ControlDirectory::Get();
  TextData caption;
  caption.SetText("Group");
  ControlData edit;
  edit.SetText("initial");
  // The edit box takes this number as its longest text: "123456789" fits and the "0" written after
  // it is dropped.
  edit.SetFlags(9);

  ControlTemplate gaugeTemplate = Template(kGauge, "Progress", 5, 6, 100, 20);
  auto* gauge = dynamic_cast<wxGauge*>(gaugeTemplate.CreateControl(frame, nullptr));
  ASSERT_NE(gauge, nullptr);
  EXPECT_EQ(gauge->GetRange(), 100);
  EXPECT_EQ(gauge->GetName(), "gauge");
  EXPECT_TRUE(gauge->HasFlag(wxGA_SMOOTH));
  EXPECT_EQ(gauge->GetPosition(), wxPoint(5, 6));
  EXPECT_EQ(gauge->GetSize(), wxSize(100, 20));
  gaugeTemplate.style = 0;
  // A name of its own gives the second gauge a separate entry in the directory.
  gaugeTemplate.name = "Bare";
  auto* bare = dynamic_cast<wxGauge*>(gaugeTemplate.CreateControl(frame, nullptr));
  ASSERT_NE(bare, nullptr);
  EXPECT_FALSE(bare->HasFlag(wxGA_SMOOTH));  // a given style is the style

  auto* group = dynamic_cast<wxStaticBox*>(
      Template(kStaticBox, "Frame", 0, 0, 200, 100, &caption).CreateControl(frame, nullptr));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetLabel(), "Group");
  EXPECT_EQ(group->GetName(), "groupBox");

  auto* box = dynamic_cast<EditBox*>(
      Template(kEditBox, "Name", 0, 0, 200, 24, &edit).CreateControl(frame, nullptr));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetValue(), "initial");
  // The starting text is in the directory as soon as the box is made, with no change event needed.
  EXPECT_EQ(directory.GetValue(box->GetId()), "initial");
  EXPECT_EQ(box->GetFont(), DefaultFont());
  box->SetValue("");
  box->WriteText("123456789");
  box->WriteText("0");
  EXPECT_EQ(box->GetValue(), "123456789");  // the descriptor's MAXSIZE

  ControlTemplate masked = Template(kEditBox, "Address", 0, 30, 200, 24, &edit);
  masked.mask = "IPADDRESS";
  auto* address = dynamic_cast<EditBox*>(masked.CreateControl(frame, nullptr));
  ASSERT_NE(address, nullptr);
  // The caption "initial" does not fit the mask, so the box shows four empty places. The directory
  // keeps the caption all the same, and the two differ until the text changes.
  EXPECT_EQ(address->GetValue(), "   .   .   .   ");
  EXPECT_EQ(address->GetFont(), FixedFont());
  EXPECT_EQ(directory.GetValue(address->GetId()), "initial");  // the caption, as given

  ControlTemplate digits = Template(kEditBox, "Digits", 0, 60, 200, 24);
  // Bit 1 in the description means digits only, but the toolkit gives the same bit to
  // wxTE_WORDWRAP. It has to be turned into the digits setting and removed before the style
  // reaches the control.
  digits.style = 1;
  auto* number = dynamic_cast<EditBox*>(digits.CreateControl(frame, nullptr));
  ASSERT_NE(number, nullptr);
  EXPECT_TRUE(number->IsDigitsOnly());
  EXPECT_FALSE(number->HasFlag(wxTE_WORDWRAP));  // the old number bit is not the toolkit's
}

TEST(CreateControlTest, StaticTextIsPlainForScriptsTheHtmlViewCannotLayOut) {
  // Plain text needs three things together: a language such as "ja" or "he", a TextData descriptor
  // and no forced HTML. The "ko" case has another kind of descriptor and so gets the HTML view, as
  // English does.
  struct Case {
    const char* language;
    bool forceHtml;
    bool textData;
    bool plain;
  } cases[] = {
      {"ja", false, true, true},   {"ja", true, true, false},  {"he", false, true, true},
      {"ko", false, false, false}, {"en", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + (c.forceHtml ? " html" : "") +
                 (c.textData ? "" : " other data"));
    WindowsMachine m(c.language);
    Frame frame;
    // Both kinds of text take the parent's background. In the HTML page it appears in hexadecimal:
    // 10, 20, 30 become 0a, 14, 1e.
    frame.get()->SetBackgroundColour(wxColour(10, 20, 30));
    TextData text;
    text.forceHtml = c.forceHtml;
    text.SetText("Words");
    ControlData other;
    other.SetText("Words");
    // The cast gives both branches of the conditional one common pointer type, without which it
    // would not compile.
    ControlData* data = c.textData ? static_cast<ControlData*>(&text) : &other;
    wxWindow* made =
        Template(kStaticText, "Label", 0, 0, 300, 40, data).CreateControl(frame, nullptr);
    ASSERT_NE(made, nullptr);
    if (c.plain) {
      auto* plain = dynamic_cast<StandardText*>(made);
      ASSERT_NE(plain, nullptr);
      EXPECT_EQ(plain->GetValue(), "Words");
      EXPECT_EQ(plain->GetName(), "text");
      EXPECT_TRUE(plain->HasFlag(wxTE_MULTILINE));
      EXPECT_FALSE(plain->IsEditable());
      EXPECT_EQ(plain->GetBackgroundColour(), wxColour(10, 20, 30));
      EXPECT_FALSE(plain->AcceptsFocus());
    } else {
      auto* page = dynamic_cast<TextWindow*>(made);
      ASSERT_NE(page, nullptr);
      EXPECT_NE(page->GetPageSource().find("bgcolor=\"#0a141e\">Words</body>"), std::string::npos);
      EXPECT_TRUE(page->HasFlag(wxHW_SCROLLBAR_NEVER));
    }
    EXPECT_EQ(made->GetFont(), DefaultFont());
  }
}

// The description is written for 96 pixels per inch; at 120 the places and sizes grow, the
// toolkit's default (-1, -1) stays.
TEST(CreateControlTest, TemplatesScaleWithTheScreen) {
  // At 120 the factor is 120 / 96 = 1.25 and fractions are cut off: 10 gives 12.5 and becomes 12,
  // 5 gives 6.25 and becomes 6, 7 gives 8.75 and becomes 8. Each number is judged by itself, so
  // "-1,5" keeps the -1 and scales the 5.
  struct Case {
    int dpi;
    const char* position;
    const char* size;
    wxPoint at;
    wxSize extent;
  } cases[] = {
      {120, "10,20", "80,16", {12, 25}, {100, 20}},
      {120, "-1,-1", "-1,-1", {-1, -1}, {-1, -1}},
      {120, "-1,5", "7,-1", {-1, 6}, {8, -1}},
      {96, "10,20", "80,16", {10, 20}, {80, 16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dpi) + " " + c.position + " " + c.size);
    WindowsMachine m("en", "[Global]\n", "[Computer]\nScreenDpi=" + std::to_string(c.dpi) + "\n");
    Templates templates(m, std::string("<GUI><StaticBox ID=\"Group\"><POSITION>") + c.position +
                               "</POSITION><SIZE>" + c.size + "</SIZE></StaticBox></GUI>");
    ASSERT_TRUE(templates.built);
    const ControlTemplate& group = templates.Control("root", "group");
    // The template already holds scaled numbers, so the scaling happens while the description is
    // read and must not be repeated when the control is made.
    EXPECT_EQ(wxPoint(group.x, group.y), c.at);
    EXPECT_EQ(wxSize(group.width, group.height), c.extent);
    // A -1 leaves the place or size to the toolkit, so the finished control can be compared only
    // where real numbers were given.
    if (c.at.x >= 0 && c.extent.y >= 0) {
      Frame frame;
      wxWindow* made = group.CreateControl(frame, templates.get());
      ASSERT_NE(made, nullptr);
      EXPECT_EQ(made->GetPosition(), c.at);
      EXPECT_EQ(made->GetSize(), c.extent);
    }
  }
}

TEST(CreateControlTest, RightToLeftLanguagesMirrorTheControls) {
  // In a client area 400 wide, a control of width 80 at x 10 goes to 400 - 10 - 80 = 310. The
  // place is mirrored for every right-to-left case, but the style bits are added only if the
  // template has none of its own. On the machine reporting version 4.0, reading order and right
  // alignment take the place of the mirrored layout.
  struct Case {
    const char* language;
    const char* machine;
    int extendedStyle;
    int x;
    int styles;
    bool rightToLeft;
  } cases[] = {
      {"he", "", 0, 310, kMirrored, true},
      {"ar_SA", "", 0, 310, kMirrored, true},
      {"he", "", WS_EX_CLIENTEDGE, 310, WS_EX_CLIENTEDGE, false},  // the template's own styles
      {"he", "", WS_EX_LAYOUTRTL, 310, WS_EX_LAYOUTRTL, true},
      {"he", "[Windows]\nVersion=4.0.1381\nServicePack=Service Pack 6\nBits=32\n", 0, 310,
       WS_EX_RTLREADING | WS_EX_RIGHT, false},
      {"en", "", 0, 10, 0, false},
      {"en", "", WS_EX_CLIENTEDGE, 10, WS_EX_CLIENTEDGE, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.extendedStyle) + " " + c.machine);
    WindowsMachine m(c.language, "[Global]\n", c.machine);
    Frame frame(400, 300);
    // The rule belongs to the making of controls in general, so four different kinds must give the
    // same result.
    for (int kind : {kEditBox, kGauge, kStaticBox, kStaticText}) {
      SCOPED_TRACE(kind);
      ControlTemplate control = Template(kind, "Mirrored", 10, 20, 80, 24);
      control.extendedStyle = c.extendedStyle;
      wxWindow* made = control.CreateControl(frame, nullptr);
      ASSERT_NE(made, nullptr);
      EXPECT_EQ(made->GetPosition(), wxPoint(c.x, 20));
      EXPECT_EQ(made->GetSize(), wxSize(80, 24));
      EXPECT_EQ(GetExtendedStyle(made), c.styles);
      // The toolkit reports right to left only where the layout bit is set; a client edge alone or
      // the reading-order bits don't count, even though the control sits at 310.
      EXPECT_EQ(made->GetLayoutDirection() == wxLayout_RightToLeft, c.rightToLeft);
    }
  }
}

// A parent that lays itself out right to left places its children mirrored already; the
// control is not mirrored a second time.
TEST(CreateControlTest, MirroredOnceInAMirroredParent) {
  WindowsMachine m("he");
  Frame frame(400, 300);
  wxWindow* panel = new wxWindow(frame, wxID_ANY, wxPoint(0, 0), wxSize(400, 300));
  // Coordinates inside this panel already count from the right, so x 10 is the mirrored place.
  // Mirroring again would put the box at 310, back on the left side.
  panel->SetLayoutDirection(wxLayout_RightToLeft);
  wxWindow* made = Template(kStaticBox, "Inside", 10, 20, 80, 24).CreateControl(panel, nullptr);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetPosition(), wxPoint(10, 20));
}

TEST(CreateControlTest, SharedFontsAreMadeOnceForTheFirstLanguage) {
  WindowsMachine m("en", "[Global]\nDefaultFont=Tahoma\nFixedFont=Lucida Console\n");
  // The list of installed faces is replaced, so the choice of fonts doesn't depend on the machine.
  // It has Tahoma but neither Lucida Console, Verdana nor Arial.
  FrontEndFontEnumerator::SetFaceSourceForTest([](wxFontEncoding) {
    return std::vector<CStdString>{"DejaVu Sans", "Tahoma", "Courier New"};
  });
  Frame frame;
  // The shared fonts come into being with the first control that is made, whatever its kind, so
  // the font checks have to follow this line.
  Template(kGauge, "First", 0, 0, 10, 10).CreateControl(frame, nullptr);
  EXPECT_EQ(DefaultFont().GetFaceName(), "Tahoma");
  EXPECT_EQ(DefaultFont().GetPointSize(), 10);
  EXPECT_EQ(FixedFont().GetFaceName(), "Courier New");
  EXPECT_EQ(DefaultFaceName(), "Tahoma");
  // The configured name is kept as written even though that face is not in the list and the font
  // itself fell back to Courier New.
  EXPECT_EQ(FixedFaceName(), "Lucida Console");

  m.LoadLanguage("de", "[Global]\nDefaultFont=Verdana\n");
  Template(kGauge, "Second", 0, 0, 10, 10).CreateControl(frame, nullptr);
  // Loading another language changes neither the font nor the face name once they exist, so
  // Verdana has no effect before the reset.
  EXPECT_EQ(DefaultFont().GetFaceName(), "Tahoma");
  EXPECT_EQ(DefaultFaceName(), "Tahoma");

  // A language without face names gets "Arial", or the first face when that is missing.
  ResetSharedFontsForTest();
  Template(kGauge, "Third", 0, 0, 10, 10).CreateControl(frame, nullptr);
  EXPECT_EQ(DefaultFaceName(), "Verdana");
  EXPECT_EQ(FixedFaceName(), "");
  // Verdana from the second language is not installed and Arial is missing too, which leaves the
  // first face of the list.
  EXPECT_EQ(DefaultFont().GetFaceName(), "DejaVu Sans");

  // No face at all for the language: the toolkit's own font stays.
  ResetSharedFontsForTest();
  FrontEndFontEnumerator::SetFaceSourceForTest(
      [](wxFontEncoding) { return std::vector<CStdString>{}; });
  Template(kGauge, "Fourth", 0, 0, 10, 10).CreateControl(frame, nullptr);
  EXPECT_EQ(DefaultFont(), *wxNORMAL_FONT);
  // The face source is static and would carry over into later tests, so it is taken out again.
  FrontEndFontEnumerator::SetFaceSourceForTest(nullptr);
}

TEST(CreateControlTest, WindowTemplateMakesEveryControlInOrder) {
  WindowsMachine m;
  Templates templates(m, R"(<GUI>
      <Window ID="Page">
        <StaticBox ID="A"/><AviWindow ID="Skipped"/><EditBox ID="B"/><StaticText ID="C"/>
      </Window>
    </GUI>)");
  ASSERT_TRUE(templates.built);
  const WindowTemplate* page = templates->FindWindowTemplate("page");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->ControlCount(), 4u);
  Frame frame;
  // A record of a kind that makes nothing leaves its place empty.
  WindowTemplate withGap = *page;
  // Changes the copy only; the template held by the parsed description keeps its kind.
  withGap[1].kind = 13;
  // A list that was longer is cut, one that was shorter grows.
  std::vector<wxWindow*> controls(7, frame.get());
  // The list goes in with seven pointers to the frame. It must come back with four entries, and
  // the null at index 1 shows that an empty place is written over and not just skipped.
  withGap.CreateControls(controls, frame, templates.get());
  ASSERT_EQ(controls.size(), 4u);
  ControlDirectory& directory = ControlDirectory::Get();
  EXPECT_EQ(controls[0], directory.WindowFromName("A"));
  EXPECT_NE(controls[0], nullptr);
  EXPECT_EQ(controls[1], nullptr);  // an empty place
  // A took 100, so the record that made no window still used up the next id.
  EXPECT_EQ(directory.IdFromName("Skipped"), 101);
  EXPECT_NE(dynamic_cast<EditBox*>(controls[2]), nullptr);
  EXPECT_NE(dynamic_cast<TextWindow*>(controls[3]), nullptr);
  std::vector<wxWindow*> none;
  // A window template without controls must leave an empty list empty.
  WindowTemplate().CreateControls(none, frame, templates.get());
  EXPECT_TRUE(none.empty());
}

}  // namespace
