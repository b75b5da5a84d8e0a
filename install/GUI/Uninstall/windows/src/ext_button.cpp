/*
 * Draws a push button by hand and lays a caption window over its face, which shows the label as a
 * page. Left clicks on the caption come back to the button through RedirectHandler, so a press
 * works the same on caption and border. The mouse, focus and key handlers change pressed,
 * pointerInside or the focus and ask for a repaint; OnPaint then derives caption, image and
 * borders from that state. Click sends the parent a button event. Buttons described as default
 * register with ControlDirectory, where Show finds the one that should carry the default look.
 */
#include "windows/ext_button.h"

#include <algorithm>

#include <wx/dcclient.h>

#include "app/control_directory.h"
#include "describe/control_data.h"
#include "describe/lang_bitmap_list.h"
#include "engine/toolkit/wx_string.h"
#include "windows.h"
#include "windows/button_label.h"

wxIMPLEMENT_ABSTRACT_CLASS(ExtButton, wxWindow);

wxBEGIN_EVENT_TABLE(ExtButton, wxControl) EVT_PAINT(ExtButton::OnPaint)
    EVT_LEFT_DOWN(ExtButton::OnLeftDown) EVT_LEFT_UP(ExtButton::OnLeftUp)
        EVT_MOUSE_CAPTURE_LOST(ExtButton::OnCaptureLost) EVT_ENTER_WINDOW(ExtButton::OnEnter)
            EVT_LEAVE_WINDOW(ExtButton::OnLeave) EVT_SET_FOCUS(ExtButton::OnSetFocus)
                EVT_KILL_FOCUS(ExtButton::OnKillFocus) EVT_KEY_DOWN(ExtButton::OnKeyDown)
                    EVT_KEY_UP(ExtButton::OnKeyUp) wxEND_EVENT_TABLE()

                        namespace {
  // Never returns null, so the class reads descriptor unchecked. A null descriptor fails the cast
  // as well and gets the fallback, which such buttons share.
  ButtonData* AsButtonData(ControlData * descriptor) {
    if (auto* button = dynamic_cast<ButtonData*>(descriptor)) return button;
    // A descriptor of another kind gives the look a button has without one.
    static ButtonData fallback;
    return &fallback;
  }

  // A colour the description left unset is the system's of that role.
  wxColour Or(const wxColour& colour, int system) {
    if (colour.IsOk()) return colour;
    const DWORD rgb = GetSysColor(system);
    return wxColour(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
  }

  // An empty path or an unreadable file gives an invalid bitmap, which LookImage recognises by
  // IsOk and passes over.
  wxBitmap LoadBitmap(const CStdString& path) {
    if (path.empty()) return wxBitmap();
    const wxImage image = LoadImageFile(path, wxBITMAP_TYPE_BMP);
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
  }

}  // namespace

// Pushed onto the caption window, this gives left presses and releases to the button and lets
// other events run on to the caption. OnLeftDown and OnLeftUp ignore the event's position, so the
// caption's coordinates need no conversion.
bool ExtButton::RedirectHandler::ProcessEvent(wxEvent& event) {
  const wxEventType type = event.GetEventType();
  // The owner as a handler of its own: its table, not the handlers pushed onto it.
  if (owner && (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_UP))
    return static_cast<wxEvtHandler*>(owner)->ProcessEvent(event);
  if (wxEvtHandler* next = GetNextHandler()) return next->ProcessEvent(event);
  return false;
}

ExtButton::ExtButton(wxWindow* parent, wxWindowID id, ControlData* data, const wxPoint& position,
                     const wxSize& size, long style)
    : wxControl(parent, id, position, size, style, wxDefaultValidator, "control"),
      descriptor(AsButtonData(data)) {
  // A size left at its default is taken from the window the toolkit has made; otherwise the
  // caption would be measured from -1.
  const wxSize whole(size.x == wxDefaultCoord ? GetSize().x : size.x,
                     size.y == wxDefaultCoord ? GetSize().y : size.y);
  wxPoint labelAt(0, 0);
  wxSize labelSize(whole.x - 1, whole.y - 1);
  if (descriptor->simple) {
    labelAt = labelPos;
    labelSize = wxSize(whole.x - 10, whole.y - 10);
  }
  // A simple button 9 pixels wide would give -1 here, which the toolkit reads as a request for its
  // default size.
  labelSize.x = std::max(labelSize.x, 0);
  labelSize.y = std::max(labelSize.y, 0);
  if (descriptor->isDefault) {
    isDefault = true;
    ControlDirectory::Get().AddExtButton(this);
  }
  mouseOverFocus = descriptor->mouseOverFocus;
  focusDotOnly = descriptor->focusDotOnly;
  SetBackgroundColour(Or(descriptor->faceColour, COLOR_BTNFACE));

  labelWindow = new ButtonLabel(this, labelAt, labelSize);
  redirectHandler = new RedirectHandler(this);
  labelWindow->PushEventHandler(redirectHandler);
  ShowCaption();

  upBitmap = LoadBitmap(descriptor->upImage);
  downBitmap = LoadBitmap(descriptor->downImage);
  disabledBitmap = LoadBitmap(descriptor->disabledImage);
  focusBitmap = LoadBitmap(descriptor->focusImage);

  labelWindow->SetFocusRect(wxRect(descriptor->focusRect.x, descriptor->focusRect.y,
                                   descriptor->focusRect.width, descriptor->focusRect.height));
  labelWindow->SetTextPosition(wxPoint(descriptor->textPosition.x, descriptor->textPosition.y));
  labelWindow->Show();
}

ExtButton::~ExtButton() {
  // A window must not be destroyed while it holds the mouse capture.
  if (HasCapture()) ReleaseMouse();
  // The handler must be off the caption window before that window is destroyed. The false keeps
  // the toolkit from deleting it, as this destructor does so itself.
  labelWindow->PopEventHandler(false);
  delete labelWindow;
  delete redirectHandler;
  if (isDefault) ControlDirectory::Get().RemoveExtButton(this);
}

// Sets the caption without comparing, because new fonts need the page laid out again even when its
// text is the same.
void ExtButton::ShowCaption() {
  shownCaption = descriptor->GetText();
  if (descriptor->simple)
    labelWindow->SetText(shownCaption, CStdString());
  else
    labelWindow->SetPage(ToWxString(shownCaption));
}

// Each paint asks for the caption of the moment, and a page set again repaints the caption
// window (and with it, under the toolkit, the button): only a caption that changed is set.
void ExtButton::UpdateCaption(const CStdString& caption) {
  if (descriptor->simple) {
    // A simple caption is compared as the page it would give, against the page now shown.
    if (labelWindow->BuildPage(caption, CStdString()) == labelWindow->GetPageSource()) return;
    labelWindow->SetText(caption, CStdString());
  } else {
    if (caption == shownCaption) return;
    labelWindow->SetPage(ToWxString(caption));
  }
  shownCaption = caption;
}

void ExtButton::SetLabelFonts(const wxString& normalFace, const wxString& fixedFace) {
  labelWindow->SetFonts(normalFace, fixedFace);
  ShowCaption();
}

wxWindow* ExtButton::GetLabelWindow() const {
  return labelWindow;
}

// Only a button that is shown and enabled counts, so the result can be null.
ExtButton* ExtButton::FindDefault() {
  return ControlDirectory::Get().FindDefaultButton(
      [](ExtButton* button) { return button->IsShown() && button->IsEnabled(); });
}

// The parent's handlers run before this returns, so the mouse and key handlers settle the button's
// state first and call Click last.
void ExtButton::Click() {
  wxWindow* parent = GetParent();
  if (!parent) return;
  wxCommandEvent event(wxEVT_BUTTON, GetId());
  event.SetEventObject(this);
  event.SetInt(1);
  event.SetClientData(nullptr);
  parent->GetEventHandler()->ProcessEvent(event);
}

void ExtButton::SetDefaultLook(bool flag) {
  if (flag == defaultLook) return;
  defaultLook = flag;
  Refresh();
}

bool ExtButton::Enable(bool enable) {
  labelWindow->Enable(enable);
  // Refresh only marks the button for painting; the paint comes later and sees the new enabled
  // state.
  Refresh(true);
  return wxControl::Enable(enable);
}

bool ExtButton::Show(bool show) {
  ExtButton* before = FindDefault();
  const bool result = wxControl::Show(show);
  ExtButton* after = FindDefault();
  // Goes on in two cases: this button has just been shown and is now the default, or it was the
  // default and is being hidden.
  if (!((result && show && after == this) || (!show && before == this))) return result;
  // While another button has the focus, the default look stays with the focused one's window.
  if (auto* focused = dynamic_cast<ExtButton*>(wxWindow::FindFocus()))
    if (!after || after->GetParent() == focused->GetParent()) return result;
  SetDefaultLook(show);
  // A true result of Show means this button was hidden until now, so before is another button.
  if (show && before) before->SetDefaultLook(false);
  if (!show && after) after->SetDefaultLook(true);
  return result;
}

bool ExtButton::HasKeyboardFocus() const {
  return wxWindow::FindFocus() == this;
}

// Disabled outranks the rest. Otherwise the focus gives 0 or 1, and kClicked is added during a
// press, so the clicked state with focus must directly follow kClicked in ButtonData.
int ExtButton::CaptionState() const {
  if (!IsEnabled()) return ButtonData::kDisabled;
  const int focused = HasKeyboardFocus() ? 1 : 0;
  return pressed && pointerInside ? ButtonData::kClicked + focused : focused;
}

// A press shows only with the pointer inside: dragging off the button brings back the focus or
// normal look while pressed stays set.
ExtButton::Look ExtButton::CurrentLook() const {
  if (pressed && pointerInside) return Look::kPressed;
  return HasKeyboardFocus() || defaultLook ? Look::kFocus : Look::kNormal;
}

// The disabled and focus looks fall back on the normal image, but the pressed look does not:
// without a down image the result is null and OnPaint keeps the image already shown. The default
// look alone does not bring up the focus image.
const wxBitmap* ExtButton::LookImage() const {
  const Look look = CurrentLook();
  if (look == Look::kPressed) return downBitmap.IsOk() ? &downBitmap : nullptr;
  if (!IsEnabled() && disabledBitmap.IsOk()) return &disabledBitmap;
  if (look == Look::kFocus && HasKeyboardFocus() && focusBitmap.IsOk()) return &focusBitmap;
  return upBitmap.IsOk() ? &upBitmap : nullptr;
}

void ExtButton::OnPaint(wxPaintEvent&) {
  // Needed even when nothing is drawn below: it marks the area as painted, without which the
  // system would go on sending paint events.
  wxPaintDC dc(this);
  UpdateCaption(descriptor->GetCaption(CaptionState()));
  if (!descriptor->simple) return;
  const wxColour face = Or(descriptor->faceColour, COLOR_BTNFACE);
  const wxColour focus = Or(descriptor->focusColour, COLOR_3DDKSHADOW);
  const wxColour shadow = Or(descriptor->shadowColour, COLOR_BTNSHADOW);
  const wxColour outline = Or(descriptor->outlineColour, COLOR_BTNHIGHLIGHT);
  const int w = GetSize().x, h = GetSize().y;
  const bool focused = HasKeyboardFocus();

  dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
  // Colour, image and position of the caption window are set only when they differ, since setting
  // them can call for another paint.
  if (labelWindow->GetBackgroundColour() != face) labelWindow->SetBackgroundColour(face);
  dc.SetBrush(wxBrush(face));
  dc.SetPen(wxPen(face, 1));
  if (focusDotOnly) {
    dc.DrawRectangle(0, 0, w + 1, h + 1);
  } else {
    dc.DrawRectangle(0, 0, w - 1, h - 1);
    auto line = [&](const wxColour& colour, int x1, int y1, int x2, int y2) {
      dc.SetPen(wxPen(colour, 1));
      dc.DrawLine(x1, y1, x2, y2);
    };
    auto outer = [&] {
      line(focus, 0, 0, w - 1, 0);
      line(focus, 0, 0, 0, h - 1);
      line(focus, 0, h - 1, w - 1, h - 1);
      // A line's end point is not drawn: the bottom line stops at w - 2, and this one, running to
      // h, fills the corner at (w - 1, h - 1).
      line(focus, w - 1, 0, w - 1, h);
    };
    const Look look = CurrentLook();
    // Comparing addresses is enough, as LookImage returns members that are loaded once, in the
    // constructor.
    if (const wxBitmap* image = LookImage(); image && image != shownImage) {
      labelWindow->SetStateImage(*image);
      shownImage = image;
    }
    const wxPoint at = look == Look::kPressed ? pressedLabelPos : labelPos;
    if (labelWindow->GetPosition() != at) labelWindow->Move(at);
    if (look == Look::kPressed) {
      outer();
      line(shadow, 1, 1, w - 2, 1);
      line(shadow, 1, 1, 1, h - 2);
      line(shadow, 1, h - 2, w - 2, h - 2);
      line(shadow, w - 2, 1, w - 2, h - 1);
    } else if (look == Look::kFocus) {
      outer();
      line(outline, 1, 1, w - 2, 1);
      line(outline, 1, 1, 1, h - 2);
      line(shadow, 2, h - 3, w - 3, h - 3);
      line(shadow, w - 3, 2, w - 3, h - 2);
      line(focus, 1, h - 2, w - 2, h - 2);
      line(focus, w - 2, 1, w - 2, h - 1);
    } else {
      line(outline, 0, 0, w - 1, 0);
      line(outline, 0, 0, 0, h - 1);
      line(shadow, 1, h - 2, w - 2, h - 2);
      line(shadow, w - 2, 1, w - 2, h - 1);
      line(focus, 0, h - 1, w - 1, h - 1);
      line(focus, w - 1, 0, w - 1, h);
    }
  }
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  if (focused) {
    dc.SetPen(wxPen(focus, 1, wxPENSTYLE_DOT));
    dc.DrawRectangle(3, 3, w - 7, h - 7);
  }
  dc.SetBrush(wxNullBrush);
  dc.SetPen(wxNullPen);
}

void ExtButton::OnLeftDown(wxMouseEvent&) {
  // With the capture held, the release arrives here even when the pointer has left the button.
  if (!HasCapture()) CaptureMouse();
  SetFocus();
  pressed = pointerInside = true;
  Refresh();
}

void ExtButton::OnLeftUp(wxMouseEvent&) {
  // Read before ReleasePress clears pressed. A release outside the button ends the press without a
  // click.
  const bool click = pressed && pointerInside;
  ReleasePress();
  if (click) Click();
}

void ExtButton::ReleasePress() {
  // A press by the Space key holds no capture, and the toolkit does not allow releasing one that
  // is not held.
  if (HasCapture()) ReleaseMouse();
  pressed = false;
  Refresh();
}

// The capture is already gone, so it is not released here; the press is dropped without a click.
void ExtButton::OnCaptureLost(wxMouseCaptureLostEvent&) {
  pressed = pointerInside = false;
  Refresh();
}

void ExtButton::OnEnter(wxMouseEvent&) {
  if (pressed) {
    pointerInside = true;
    Refresh();
  } else if (mouseOverFocus) {
    SetFocus();
  }
}

// pressed stays set, so coming back with the mouse button still down shows the press again.
void ExtButton::OnLeave(wxMouseEvent&) {
  if (!pressed) return;
  pointerInside = false;
  Refresh();
}

void ExtButton::OnSetFocus(wxFocusEvent& event) {
  Refresh();
  event.Skip();
}

void ExtButton::OnKillFocus(wxFocusEvent& event) {
  ReleasePress();
  event.Skip();
}

// Return clicks at once, while Space shows the press and clicks when the key comes up in OnKeyUp.
// Other keys are not skipped and end here.
void ExtButton::OnKeyDown(wxKeyEvent& event) {
  // Alt goes to the menus and accelerators, Tab to the window's navigation.
  if (event.AltDown() || event.GetKeyCode() == WXK_TAB) {
    event.Skip();
    return;
  }
  if (event.GetKeyCode() == WXK_RETURN) {
    Click();
  } else if (event.GetKeyCode() == WXK_SPACE) {
    pressed = pointerInside = true;
    Refresh();
  }
}

void ExtButton::OnKeyUp(wxKeyEvent& event) {
  if (event.AltDown() || event.GetKeyCode() == WXK_TAB) {
    event.Skip();
    return;
  }
  if (event.GetKeyCode() != WXK_SPACE) return;
  pressed = pointerInside = false;
  Refresh();
  Click();
}
