#include "windows/text_window.h"

#include <cstdio>

#include <wx/html/htmlcell.h>
#include <wx/strconv.h>
#include <windows.h>
#include <shellapi.h>

#include "engine/foundation/nls_file.h"
#include "engine/toolkit/wx_string.h"
#include "windows/language_fonts.h"
#include "windows/machine_file_system.h"
#include "windows/text_control_kinds.h"

wxIMPLEMENT_CLASS(TextWindow, wxHtmlWindow);

namespace {

wxColour SystemColour(int index) {
  const COLORREF colour = GetSysColor(index);
  return wxColour(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// A quoted "#rrggbb", each component as its two halves in lower-case hexadecimal.
CStdString HtmlColour(const wxColour& colour) {
  char text[16];
  auto hex = [](unsigned char component, char* out) {
    std::snprintf(out, 3, "%x%x", component >> 4, component & 0xF);
  };
  char red[3], green[3], blue[3];
  hex(colour.Red(), red);
  hex(colour.Green(), green);
  hex(colour.Blue(), blue);
  std::snprintf(text, sizeof text, "\"#%s%s%s\"", red, green, blue);
  return text;
}

}  // namespace

TextWindow::TextWindow(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                       long style)
    : wxHtmlWindow(parent, id, position, size, style, "htmlWindow") {
  AddMachineFileSystem();
  SetBorders(0);
  AddTextControlKinds();
}

void TextWindow::SetText(const CStdString& text, const CStdString& image) {
  page = BuildPage(text, image);
  SetPage(FromCharset(page, GetLanguageCharset(NlsFile::GetLanguage())));
}

CStdString TextWindow::BuildPage(const CStdString& text, const CStdString& image) const {
  wxColour foreground;
  wxColour background;
  wxWindow* parent = GetParent();
  if (!IsEnabled())
    foreground = SystemColour(COLOR_GRAYTEXT);
  else if (parent && parent->UseForegroundColour())
    foreground = parent->GetForegroundColour();
  if (parent && parent->UseBackgroundColour()) background = parent->GetBackgroundColour();
  // What the toolkit's theme would give is left out, so that every machine draws alike.
  if (!foreground.IsOk()) foreground = SystemColour(COLOR_BTNTEXT);
  if (!background.IsOk()) background = SystemColour(COLOR_BTNFACE);

  const CStdString picture = image.empty() ? CStdString() : "<img src=\"" + image + "\">";
  const CStdString charset = GetLanguageCharset(NlsFile::GetLanguage());
  return "<html><meta http-equiv=\"Content-Type\" content=\"text/html; charset=" + charset +
         "\"><body text=" + HtmlColour(foreground) + " bgcolor=" + HtmlColour(background) + ">" +
         picture + text + "</body></html>";
}

void TextWindow::OnCellMouseHover(wxHtmlCell* cell, wxCoord x, wxCoord y) {
  (void)x;
  (void)y;
  if (cell && cell->GetLink(0, 0)) {
    SetCursor(wxCursor(wxCURSOR_HAND));
    linkCursorShown = true;
  } else if (linkCursorShown) {
    SetCursor(wxNullCursor);
    linkCursorShown = false;
  }
}

void TextWindow::OnLinkClicked(const wxHtmlLinkInfo& link) {
  const CStdString target = FromWxString(link.GetHref());
  if (!target.empty())
    ShellExecuteA(nullptr, "open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  if (wxWindow* parent = GetParent()) {
    wxCommandEvent event(kLinkClickedEvent, GetId());
    event.SetEventObject(this);
    parent->GetEventHandler()->AddPendingEvent(event);
  }
}
