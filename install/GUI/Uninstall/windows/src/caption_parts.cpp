/*
 * Supplies what check boxes and radio buttons share: box size, HTML caption and focus frame. The
 * caption is a child window covering part of the control, so a pushed handler passes its presses
 * on to the owner. MakeCaption and RemoveCaption must be paired, because the handler has to come
 * off before its window goes.
 */
#include "windows/caption_parts.h"

#include <algorithm>

#include <wx/dcscreen.h>
#include <wx/settings.h>

#include <windows.h>

#include "describe/gui_properties.h"
#include "engine/foundation/language_id.h"
#include "engine/foundation/nls_file.h"
#include "windows/text_window.h"

bool CaptionRedirectHandler::ProcessEvent(wxEvent& event) {
  const wxEventType type = event.GetEventType();
  // A press on the caption is a press on the box.
  if (owner && (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_UP))
    return static_cast<wxEvtHandler*>(owner)->ProcessEvent(event);
  return wxEvtHandler::ProcessEvent(event);
}

namespace caption_parts {

// Measured once and kept for the whole process: the character height of the default GUI font.
int BoxSide() {
  static const int side = [] {
    wxScreenDC dc;
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    return dc.GetCharHeight();
  }();
  return side;
}

wxSize BestSize(const wxControl& control) {
  const int side = BoxSide();
  if (control.GetLabel().empty()) return wxSize(side, side);
  int width = 0, height = 0;
  control.GetTextExtent(control.GetLabel(), &width, &height);
  // A label 60 wide, a character width of 7 and a side of 13 give 60 + 7 + 13 = 80.
  return wxSize(width + control.GetCharWidth() + side, std::max(height, side));
}

// For a side of 13 in a control of 120 by 20, the caption is 97 by 17 at x = 19, or at x = 5 in a
// right-to-left language.
Caption MakeCaption(wxControl* owner, int side, const wxSize& size, const CStdString& text) {
  Caption caption;
  caption.position = wxPoint(IsRTLLanguage(NlsFile::GetLanguage()) ? side - 8 : side + 6, 1);
  caption.size =
      wxSize(std::max(1, size.GetWidth() - side - 10), std::max(1, size.GetHeight() - 3));
  caption.window =
      new TextWindow(owner, wxID_ANY, caption.position, caption.size, wxHW_SCROLLBAR_NEVER);
  caption.redirect = new CaptionRedirectHandler(owner);
  caption.window->PushEventHandler(caption.redirect);
  caption.window->SetText(text, "");
  caption.window->Show();
  return caption;
}

void RemoveCaption(Caption& caption) {
  if (!caption.window) return;
  // False keeps the handler alive; it is deleted below, once the window no longer uses it.
  caption.window->PopEventHandler(false);
  caption.window->Destroy();
  delete caption.redirect;
  // The emptied record makes a second call harmless.
  caption = Caption();
}

void DrawFocusRect(wxDC& dc, int labelX, const wxSize& size) {
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.SetPen(wxPen(SystemColour(COLOR_3DDKSHADOW), 1, wxPENSTYLE_DOT));
  if (IsRTLLanguage(NlsFile::GetLanguage()))
    dc.DrawRectangle(labelX + 12, 0, size.GetWidth() - labelX - 12, size.GetHeight() - 1);
  else
    dc.DrawRectangle(labelX - 1, 0, size.GetWidth() - labelX, size.GetHeight() - 1);
}

}  // namespace caption_parts
