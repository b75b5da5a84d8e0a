#include "windows/check_box.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/settings.h>

#include <windows.h>

#include "app/control_directory.h"
#include "describe/gui_properties.h"
#include "engine/foundation/language_id.h"
#include "engine/foundation/nls_file.h"
#include "windows/text_window.h"

wxIMPLEMENT_ABSTRACT_CLASS(CheckBox, wxWindow);

int CheckBox::BoxSide() {
  return caption_parts::BoxSide();
}

CheckBox::CheckBox(wxWindow* parent, wxWindowID id, const CStdString& text, const wxPoint& position,
                   const wxSize& size, long style, const wxValidator& validator,
                   const wxString& name)
    : CaptionedToggle(parent, id, text, position, size, style, validator, name) {
  Bind(wxEVT_PAINT, &CheckBox::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CheckBox::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &CheckBox::OnLeftUp, this);
  Bind(wxEVT_KEY_DOWN, &CheckBox::OnKeyDown, this);
  Bind(wxEVT_KEY_UP, &CheckBox::OnKeyUp, this);

  // Ids are never reused: a new box finds no stored value and starts unchecked.
  SetValue(ControlDirectory::Get().GetValue(GetId()) == "true");
  SendEvent();
}

void CheckBox::SendEvent() {
  wxWindow* parent = GetParent();
  if (!parent) return;
  wxCommandEvent event(wxEventTypeTag<wxCommandEvent>(kCheckEvent), GetId());
  event.SetEventObject(this);
  event.SetInt(GetValue() ? 1 : 0);
  parent->GetEventHandler()->AddPendingEvent(event);
}

void CheckBox::SetValue(bool flag) {
  if (flag == value) return;
  value = flag;
  pressed = false;
  pointerInside = false;
  Refresh();
  SendEvent();
}

void CheckBox::DrawCheckMark(wxDC& dc, const wxColour& colour, int width) {
  const int side = boxSize.GetWidth();
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.SetPen(wxPen(colour, width));
  dc.DrawLine(4, side / 2 + 3, 7, side / 2 + 6);
  dc.DrawLine(7, side / 2 + 6, side - 3, 6);
}

void CheckBox::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const wxSize size = GetClientSize();
  const int side = boxSize.GetWidth();
  dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
  dc.SetBrush(wxBrush(GetBackgroundColour()));
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.DrawRectangle(0, 0, size.GetWidth(), size.GetHeight());
  caption.window->SetText(label, "");

  auto box = [&](const wxColour& brush, const wxColour& pen, int at, int less) {
    dc.SetBrush(wxBrush(brush));
    dc.SetPen(wxPen(pen));
    dc.DrawRectangle(at, at + 2, side - less, side - less);
  };
  const wxColour white(255, 255, 255);
  box(white, white, 1, 0);
  box(SystemColour(COLOR_3DDKSHADOW), SystemColour(COLOR_3DDKSHADOW), 1, 1);
  box(wxColour(128, 128, 128), wxColour(192, 192, 192), 2, 2);
  box(*wxBLACK, *wxBLACK, 2, 3);
  box(white, white, 3, 4);
  if (pressedLook) box(SystemColour(COLOR_3DLIGHT), SystemColour(COLOR_INACTIVEBORDER), 3, 4);

  if (pressed && pointerInside) {
    DrawCheckMark(dc, SystemColour(COLOR_BTNTEXT), 2);
  } else if (HasFocus() && !noLabel) {
    caption_parts::DrawFocusRect(dc, caption.position.x, size);
  }
  if (value) DrawCheckMark(dc, SystemColour(COLOR_BTNTEXT), 2);
  if (!IsEnabled()) {
    box(SystemColour(COLOR_INACTIVEBORDER), SystemColour(COLOR_INACTIVEBORDER), 3, 4);
    if (value) DrawCheckMark(dc, wxColour(128, 128, 128), 1);
  }
  dc.SetBrush(wxNullBrush);
  dc.SetPen(wxNullPen);
}

void CheckBox::OnLeftDown(wxMouseEvent&) {
  // A window not on the screen cannot hold the mouse.
  if (IsShownOnScreen() && !HasCapture()) CaptureMouse();
  SetFocus();
  SetValue(!value);
  pressed = true;
  pressedLook = true;
  pointerInside = true;
  Refresh();
}

void CheckBox::OnLeftUp(wxMouseEvent&) {
  const bool click = pressed && pointerInside;
  pressedLook = false;
  ReleaseCapture();
  pressed = false;
  Refresh();
  // The press changed the value; a release over the box reports it once more.
  if (click) SendEvent();
}

void CheckBox::OnKeyDown(wxKeyEvent& event) {
  if (event.GetKeyCode() != WXK_SPACE || event.AltDown()) {
    event.Skip();
    return;
  }
  SetValue(!value);
  pressed = false;
  pointerInside = true;
  pressedLook = false;
  Refresh();
}

void CheckBox::OnKeyUp(wxKeyEvent& event) {
  if (event.GetKeyCode() != WXK_SPACE || event.AltDown()) {
    event.Skip();
    return;
  }
  pressed = false;
  pointerInside = false;
  pressedLook = false;
  Refresh();
  SendEvent();
}
