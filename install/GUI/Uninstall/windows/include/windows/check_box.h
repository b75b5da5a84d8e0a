// The program's own check box: a box drawn in fixed system colours and a caption shown as an
// HTML page in a child text window, whose clicks reach the box. Every toggle posts
// CheckboxCheck (7778) to the parent window with the value.
#pragma once

#include <wx/control.h>

#include "engine/foundation/std_string.h"
#include "windows/caption_parts.h"

class TextWindow;

class CheckBox : public wxControl {
 public:
  static constexpr int kCheckEvent = 7778;

  // Hands the caption's left-button presses and releases to the control.
  using RedirectHandler = CaptionRedirectHandler;

  CheckBox(wxWindow* parent, wxWindowID id, const CStdString& caption,
           const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
           long style = wxNO_BORDER, const wxValidator& validator = wxDefaultValidator,
           const wxString& name = "check");
  ~CheckBox() override;

  virtual void SendEvent();
  virtual void SetValue(bool flag);
  virtual bool GetValue() const { return value; }
  virtual void SetCaption(const CStdString& text);
  bool Enable(bool enable = true) override;

  TextWindow* GetLabelWindow() const { return caption.window; }
  const CStdString& GetCaption() const { return label; }
  // The side of the box: the character height of the default GUI font.
  static int BoxSide();

 protected:
  wxSize DoGetBestSize() const override;

 private:
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnEnter(wxMouseEvent& event);
  void OnLeave(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void OnFocus(wxFocusEvent& event);
  void OnKillFocus(wxFocusEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnKeyUp(wxKeyEvent& event);
  void ReleaseCapture();
  void DrawCheckMark(wxDC& dc, const wxColour& colour, int width);

  caption_parts::Caption caption;  // the redirect handler, the place and the window
  CStdString label;
  wxSize boxSize;
  bool pressed = false;
  bool pointerInside = false;
  bool noLabel = false;
  bool value = false;
  bool pressedLook = false;

  wxDECLARE_ABSTRACT_CLASS(CheckBox);
};
