#include "windows/radio_button.h"

#include <algorithm>

#include <wx/dcclient.h>

#include <windows.h>

#include "app/control_directory.h"
#include "describe/gui_properties.h"
#include "engine/foundation/language_id.h"
#include "engine/foundation/nls_file.h"
#include "windows/check_box.h"
#include "windows/text_window.h"

wxIMPLEMENT_ABSTRACT_CLASS(RadioButton, wxWindow);

RadioButton::RadioButton(wxWindow* parent, wxWindowID id, const CStdString& text,
                         const wxPoint& position, const wxSize& size, long style,
                         const wxValidator& validator, const wxString& name)
    : CaptionedToggle(parent, id, text, position, size, style, validator, name) {
  Bind(wxEVT_PAINT, &RadioButton::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &RadioButton::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &RadioButton::OnLeftUp, this);
  Bind(wxEVT_KEY_DOWN, &RadioButton::OnKeyDown, this);
  Bind(wxEVT_KEY_UP, &RadioButton::OnKeyUp, this);

  // The first button of every group starts selected.
  SetValue(StartsGroup());
  ControlDirectory::Get().SetValue(GetId(), StartsGroup() ? "true" : "false");
}

void RadioButton::SendEvent() {
  if (wxWindow* parent = GetParent()) {
    wxCommandEvent event(wxEventTypeTag<wxCommandEvent>(kSelectEvent), GetId());
    event.SetEventObject(this);
    event.SetInt(GetValue() ? 1 : 0);
    parent->GetEventHandler()->AddPendingEvent(event);
  }
  Refresh();
}

void RadioButton::SetValue(bool flag) {
  value = flag;
  if (flag) ClearGroup();
  Refresh();
}

void RadioButton::ClearGroup() {
  wxWindow* parent = GetParent();
  if (!parent) return;
  const wxWindowList& siblings = parent->GetChildren();
  const auto self = std::find(siblings.begin(), siblings.end(), this);
  if (self == siblings.end()) return;
  if (!StartsGroup()) {
    for (auto it = self; it != siblings.begin();) {
      auto* button = dynamic_cast<RadioButton*>(*--it);
      if (!button) break;
      if (button->GetValue()) button->SetValue(false);
      if (button->StartsGroup()) break;
    }
  }
  for (auto it = std::next(self); it != siblings.end(); ++it) {
    auto* button = dynamic_cast<RadioButton*>(*it);
    if (!button || button->StartsGroup()) break;
    if (button->GetValue()) button->SetValue(false);
  }
}

void RadioButton::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const wxSize size = GetClientSize();
  dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
  dc.SetBrush(wxBrush(GetBackgroundColour()));
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.DrawRectangle(0, 0, size.GetWidth(), size.GetHeight());
  caption.window->SetText(label, "");

  const int r = boxSize.GetWidth() / 2 - 1;
  const int d = 2 * (r / 2);
  const int at = r + 5 - r / 2;
  const wxColour shadow = SystemColour(COLOR_3DDKSHADOW);
  const wxColour light = SystemColour(COLOR_3DLIGHT);
  const wxColour inactive = SystemColour(COLOR_INACTIVEBORDER);
  const wxColour text = SystemColour(COLOR_BTNTEXT);
  const wxColour grey(128, 128, 128);
  auto circle = [&](const wxColour& brush, const wxPen& pen, int corner, int diameter) {
    dc.SetBrush(wxBrush(brush));
    dc.SetPen(pen);
    dc.DrawEllipse(corner, corner, diameter, diameter);
  };
  circle(shadow, wxPen(shadow, 2), 4, 2 * r);
  circle(*wxWHITE, wxPen(light, 1), 5, 2 * r);
  if (pressedLook) circle(light, wxPen(inactive), 5, 2 * r);
  if (pressed && pointerInside) {
    circle(light, wxPen(inactive), at, d);
  } else if (HasFocus() && !noLabel) {
    caption_parts::DrawFocusRect(dc, caption.position.x, size);
  }
  if (value) circle(text, wxPen(text), at, d);
  if (!IsEnabled()) {
    circle(inactive, wxPen(inactive), 5, 2 * r);
    if (value) circle(grey, wxPen(grey), at, d);
  }
  dc.SetBrush(wxNullBrush);
  dc.SetPen(wxNullPen);
}

void RadioButton::OnLeftDown(wxMouseEvent&) {
  // A window not on the screen cannot hold the mouse.
  if (IsShownOnScreen() && !HasCapture()) CaptureMouse();
  pressed = true;
  pointerInside = true;
  pressedLook = true;
  Refresh();
}

void RadioButton::OnLeftUp(wxMouseEvent&) {
  pressedLook = false;
  const bool click = pressed && pointerInside;
  if (click) {
    SetValue(true);
    SetFocus();
  }
  ReleaseCapture();
  pressed = false;
  Refresh();
  if (click) SendEvent();
}

void RadioButton::OnKeyDown(wxKeyEvent& event) {
  if (event.AltDown() || event.GetKeyCode() == WXK_RETURN ||
      event.GetKeyCode() == WXK_NUMPAD_ENTER) {
    event.Skip();
    return;
  }
  if (event.GetKeyCode() != WXK_SPACE) return;
  pressed = true;
  pointerInside = true;
  pressedLook = true;
  Refresh();
}

void RadioButton::OnKeyUp(wxKeyEvent& event) {
  if (event.AltDown()) {
    event.Skip();
    return;
  }
  if (event.GetKeyCode() != WXK_SPACE) return;
  SetValue(true);
  pressed = false;
  pointerInside = false;
  pressedLook = false;
  Refresh();
  SendEvent();
}
