// The HTML text: its page in the window's colours and the language's charset, its picture
// from the machine's files, and its links.
#include "windows/text_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include <wx/app.h>
#include <wx/html/htmlcell.h>

#include "engine/toolkit/wx_string.h"
#include "platform/records/launch_record.h"
#include "winreg.h"
#include "windows_test_util.h"

namespace {

using windows_test::Frame;
using windows_test::WindowsMachine;

TEST(TextWindowTest, PageInTheParentsColoursAndTheLanguagesCharset) {
  WindowsMachine m("he");
  Frame frame;
  frame.get()->SetForegroundColour(wxColour(0, 0, 0));
  frame.get()->SetBackgroundColour(wxColour(255, 255, 255));
  auto* text = new TextWindow(frame, wxID_ANY);
  text->SetText("Hi", "");
  EXPECT_EQ(text->GetPageSource(),
            "<html><meta http-equiv=\"Content-Type\" content=\"text/html; "
            "charset=Windows-1255\"><body text=\"#000000\" bgcolor=\"#ffffff\">Hi</body></html>");
  EXPECT_EQ(text->GetName(), "htmlWindow");
  EXPECT_FALSE(text->AcceptsFocus());
}

// The text is in the language's code page; the view shows its characters.
TEST(TextWindowTest, TextInTheLanguagesCodePage) {
  struct Case {
    const char* language;
    const char* bytes;
    const wchar_t* shown;
  } cases[] = {
      {"he", "\xf9\xec\xe5\xed", L"\u05e9\u05dc\u05d5\u05dd"},
      {"ru", "\xcc\xe8\xf0", L"\u041c\u0438\u0440"},
      {"en", "caf\xe9", L"caf\u00e9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    WindowsMachine m(c.language);
    Frame frame;
    auto* text = new TextWindow(frame, wxID_ANY);
    text->SetText(c.bytes, "");
    EXPECT_EQ(text->ToText(), wxString(c.shown));
  }
}

TEST(TextWindowTest, ColoursOfTheStates) {
  WindowsMachine m("en");
  Frame frame;
  frame.get()->SetForegroundColour(wxColour(0x12, 0x0a, 0xff));
  frame.get()->SetBackgroundColour(wxColour(1, 2, 3));
  auto* text = new TextWindow(frame, wxID_ANY);
  auto body = [&] {
    const CStdString& page = text->GetPageSource();
    return page.substr(page.find("<body"));
  };
  text->SetText("<b>bold</b>", "C:\\pictures\\logo.bmp");
  EXPECT_EQ(body(),
            "<body text=\"#120aff\" bgcolor=\"#010203\"><img "
            "src=\"C:\\pictures\\logo.bmp\"><b>bold</b></body></html>");
  text->Enable(false);
  text->SetText("off", "");
  const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
  char expected[64];
  std::snprintf(expected, sizeof expected, "<body text=\"#%02x%02x%02x\" bgcolor=\"#010203\">off",
                GetRValue(grey), GetGValue(grey), GetBValue(grey));
  EXPECT_EQ(body().substr(0, std::string(expected).size()), expected);

  // A parent whose colours were never set gives the system's button colours.
  Frame plain;
  auto* other = new TextWindow(plain, wxID_ANY);
  other->SetText("x", "");
  const COLORREF text_colour = GetSysColor(COLOR_BTNTEXT);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  std::snprintf(expected, sizeof expected, "text=\"#%02x%02x%02x\" bgcolor=\"#%02x%02x%02x\"",
                GetRValue(text_colour), GetGValue(text_colour), GetBValue(text_colour),
                GetRValue(face), GetGValue(face), GetBValue(face));
  EXPECT_NE(other->GetPageSource().find(expected), std::string::npos);
}

// The picture of the page is read from the machine's drive; a missing one is an empty cell.
TEST(TextWindowTest, PictureFromTheMachine) {
  WindowsMachine m("en");
  m.Write(m.Host("pictures\\wide.bmp"), describe_test::Bitmap(37, 5));
  Frame frame;
  auto* text = new TextWindow(frame, wxID_ANY, wxPoint(0, 0), wxSize(200, 100));
  // The page's only cell with a width of its own is the picture's.
  auto pictureWidth = [&] {
    std::function<int(const wxHtmlCell*)> widest = [&](const wxHtmlCell* cell) {
      int found = -1;
      for (; cell; cell = cell->GetNext())
        found = std::max(found,
                         cell->IsTerminalCell() ? cell->GetWidth() : widest(cell->GetFirstChild()));
      return found;
    };
    return widest(text->GetInternalRepresentation());
  };
  text->SetText("", "C:\\pictures\\wide.bmp");
  EXPECT_EQ(pictureWidth(), 37);
  text->SetText("", "C:\\pictures\\missing.bmp");
  EXPECT_NE(pictureWidth(), 37);
}

TEST(TextWindowTest, LinkOpensAndTellsTheParent) {
  WindowsMachine m("en");
  Frame frame;
  auto* text = new TextWindow(frame, 321);
  std::vector<int> clicked;
  frame.get()->Bind(wxEventTypeTag<wxCommandEvent>(TextWindow::kLinkClickedEvent),
                    [&](wxCommandEvent& event) { clicked.push_back(event.GetId()); });
  text->OnLinkClicked(wxHtmlLinkInfo(""));
  EXPECT_TRUE(clicked.empty());  // queued, not sent
  wxTheApp->ProcessPendingEvents();
  EXPECT_EQ(clicked, std::vector<int>{321});
  EXPECT_TRUE(platform::launches::Read().empty());

  // A page on the machine opens in the browser registered for it.
  const std::string browser = "\"C:\\b\\b.exe\" \"%1\"";
  ASSERT_EQ(RegSetValueA(HKEY_CLASSES_ROOT, ".htm", REG_SZ, "QxPage", 6), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueA(HKEY_CLASSES_ROOT, "QxPage\\shell\\open\\command", REG_SZ, browser.c_str(),
                         DWORD(browser.size())),
            ERROR_SUCCESS);
  m.Write(m.Host("b\\b.exe"), "#!/bin/sh\nexit 0\n");
  std::filesystem::permissions(m.Host("b\\b.exe"), std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add);
  m.Write(m.Host("help\\page.htm"), "<html></html>");
  text->OnLinkClicked(wxHtmlLinkInfo("C:\\help\\page.htm"));
  wxTheApp->ProcessPendingEvents();
  EXPECT_EQ(clicked, (std::vector<int>{321, 321}));
  const auto launches = platform::launches::Read();
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].verb, "open");
  EXPECT_EQ(launches[0].file, "C:\\help\\page.htm");
}

TEST(TextWindowTest, HandCursorOnlyOverLinks) {
  WindowsMachine m("en");
  Frame frame;
  auto* text = new TextWindow(frame, wxID_ANY, wxPoint(0, 0), wxSize(200, 100));
  text->SetText("<a href=\"x\">link</a> plain", "");
  // The words of the page: the link's, then the plain one.
  std::vector<wxHtmlCell*> words;
  std::function<void(wxHtmlCell*)> walk = [&](wxHtmlCell* cell) {
    for (; cell; cell = cell->GetNext())
      if (!cell->IsTerminalCell())
        walk(cell->GetFirstChild());
      else if (cell->GetWidth() > 0)
        words.push_back(cell);
  };
  walk(text->GetInternalRepresentation());
  ASSERT_GE(words.size(), 2u);
  ASSERT_NE(words.front()->GetLink(), nullptr);
  ASSERT_EQ(words.back()->GetLink(), nullptr);
  struct Step {
    wxHtmlCell* cell;
    bool shown;
  } steps[] = {{words.back(), false},
               {words.front(), true},
               {words.front(), true},
               {words.back(), false},
               {nullptr, false}};
  for (const Step& step : steps) {
    text->OnCellMouseHover(step.cell, 0, 0);
    EXPECT_EQ(text->IsLinkCursorShown(), step.shown);
  }
}

}  // namespace
