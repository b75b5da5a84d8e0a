/*
 * The common base of a box with an HTML caption beside it: it makes the caption, keeps its text
 * and state in step with the control, and tracks a mouse press. The press state lives in a few
 * flags that the enter, leave, capture and focus handlers change, each followed by a repaint.
 */
#include "windows/captioned_toggle.h"

#include "windows/check_control_kinds.h"
#include "windows/text_window.h"

CaptionedToggle::CaptionedToggle(wxWindow* parent, wxWindowID id, const CStdString& text,
                                 const wxPoint& position, const wxSize& size, long style,
                                 const wxValidator& validator, const wxString& name)
    : wxControl(parent, id, position, size, style, validator, name) {
  AddCheckControlKinds();
  // The toolkit no longer erases the background, so the paint handler must fill it.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  noLabel = text.empty();
  // Measured while the label is still empty, so this is the bare square box, and the caption is
  // placed from its width.
  boxSize = GetBestSize();
  label = text;
  caption = caption_parts::MakeCaption(this, boxSize.GetWidth(), size, label);

  Bind(wxEVT_ENTER_WINDOW, &CaptionedToggle::OnEnter, this);
  Bind(wxEVT_LEAVE_WINDOW, &CaptionedToggle::OnLeave, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &CaptionedToggle::OnCaptureLost, this);
  Bind(wxEVT_SET_FOCUS, &CaptionedToggle::OnFocus, this);
  Bind(wxEVT_KILL_FOCUS, &CaptionedToggle::OnKillFocus, this);
}

CaptionedToggle::~CaptionedToggle() {
  // The toolkit does not allow a window to be destroyed while it holds the mouse.
  if (HasCapture()) ReleaseMouse();
  caption_parts::RemoveCaption(caption);
}

wxSize CaptionedToggle::DoGetBestSize() const {
  return caption_parts::BestSize(*this);
}

void CaptionedToggle::SetCaption(const CStdString& text) {
  label = text;
  caption.window->SetText(label, "");
  caption.window->Show();
}

bool CaptionedToggle::Enable(bool enable) {
  caption.window->Enable(enable);
  // The page is built in the colours of the moment, so it is made again after the change of state.
  caption.window->SetText(label, "");
  const bool result = wxControl::Enable(enable);
  Refresh(true);
  return result;
}

void CaptionedToggle::ReleaseCapture() {
  if (!HasCapture()) return;
  ReleaseMouse();
  pressed = false;
  pressedLook = false;
}

void CaptionedToggle::OnEnter(wxMouseEvent&) {
  // Crossing the border matters only during a press.
  if (!pressed) return;
  pointerInside = true;
  pressedLook = false;
  Refresh();
}

void CaptionedToggle::OnLeave(wxMouseEvent&) {
  if (!pressed) return;
  pointerInside = false;
  pressedLook = false;
  Refresh();
}

// The capture is already gone, so the press is dropped without releasing the mouse.
void CaptionedToggle::OnCaptureLost(wxMouseCaptureLostEvent&) {
  pressed = false;
  pointerInside = false;
  Refresh();
}

void CaptionedToggle::OnFocus(wxFocusEvent& event) {
  Refresh();
  event.Skip();
}

void CaptionedToggle::OnKillFocus(wxFocusEvent& event) {
  // Losing the focus in the middle of a press cancels it.
  ReleaseCapture();
  Refresh();
  event.Skip();
}
