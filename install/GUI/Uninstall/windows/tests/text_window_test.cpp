// The HTML text: its page in the window's colours and the language's charset, its picture
// from the machine's files, and its links.
#include "windows/text_window.h"

#include <gtest/gtest.h>

#include <wx/html/htmlcell.h>

#include "engine/toolkit/wx_string.h"
#include "platform/records/launch_record.h"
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
  auto pictureWidth = [&]() -> int {
    const wxHtmlCell* cell = text->GetInternalRepresentation();
    // The first cell without children below the body is the picture.
    while (cell && cell->GetFirstChild()) cell = cell->GetFirstChild();
    return cell ? cell->GetWidth() : -1;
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
  frame.get()->Bind(static_cast<wxEventType>(TextWindow::kLinkClickedEvent),
                    [&](wxCommandEvent& event) { clicked.push_back(event.GetId()); });
  text->OnLinkClicked(wxHtmlLinkInfo(""));
  EXPECT_TRUE(clicked.empty());  // queued, not sent
  wxTheApp->ProcessPendingEvents();
  EXPECT_EQ(clicked, std::vector<int>{321});
  EXPECT_TRUE(platform::launches::Read().empty());

  text->OnLinkClicked(wxHtmlLinkInfo("http://www.example.com/help"));
  wxTheApp->ProcessPendingEvents();
  EXPECT_EQ(clicked, (std::vector<int>{321, 321}));
  const auto launches = platform::launches::Read();
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].verb, "open");
  EXPECT_EQ(launches[0].file, "http://www.example.com/help");
}

TEST(TextWindowTest, HandCursorOnlyOverLinks) {
  WindowsMachine m("en");
  Frame frame;
  auto* text = new TextWindow(frame, wxID_ANY, wxPoint(0, 0), wxSize(200, 100));
  text->SetText("<a href=\"x\">link</a>", "");
  wxHtmlCell* cell = text->GetInternalRepresentation();
  while (cell && !cell->GetLink())
    cell = cell->GetFirstChild() ? cell->GetFirstChild() : cell->GetNext();
  ASSERT_NE(cell, nullptr);
  text->OnCellMouseHover(cell, 0, 0);
  EXPECT_TRUE(text->IsLinkCursorShown());
  text->OnCellMouseHover(text->GetInternalRepresentation(), 0, 0);
  EXPECT_FALSE(text->IsLinkCursorShown());
}

}  // namespace
