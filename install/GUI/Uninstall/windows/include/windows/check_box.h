// The program's own check box: a box drawn in fixed system colours and a caption shown as an
// HTML page in a child text window, whose clicks reach the box. Every toggle posts
// CheckboxCheck (7778) to the parent window with the value.
#pragma once

#include "engine/foundation/std_string.h"
#include "windows/captioned_toggle.h"

class CheckBox : public CaptionedToggle {
 public:
  static constexpr int kCheckEvent = 7778;

  // Hands the caption's left-button presses and releases to the control.
  using RedirectHandler = CaptionRedirectHandler;

  CheckBox(wxWindow* parent, wxWindowID id, const CStdString& caption,
           const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
           long style = wxNO_BORDER, const wxValidator& validator = wxDefaultValidator,
           const wxString& name = "check");

  virtual void SendEvent();
  virtual void SetValue(bool flag);
  virtual bool GetValue() const { return value; }

  // The side of the box: the character height of the default GUI font.
  static int BoxSide();

 private:
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnKeyUp(wxKeyEvent& event);
  void DrawCheckMark(wxDC& dc, const wxColour& colour, int width);

  wxDECLARE_ABSTRACT_CLASS(CheckBox);
};
