// What the program's own check box and radio button are as controls: a box or circle with its
// HTML caption beside it, the value, and the press that follows the pointer while it holds the
// mouse. Each control draws itself and answers its own presses and keys.
#pragma once

#include <wx/control.h>

#include "engine/foundation/std_string.h"
#include "windows/caption_parts.h"

class TextWindow;

class CaptionedToggle : public wxControl {
 public:
  ~CaptionedToggle() override;

  virtual void SetCaption(const CStdString& text);
  bool Enable(bool enable = true) override;

  TextWindow* GetLabelWindow() const { return caption.window; }
  const CStdString& GetCaption() const { return label; }

 protected:
  CaptionedToggle(wxWindow* parent, wxWindowID id, const CStdString& text, const wxPoint& position,
                  const wxSize& size, long style, const wxValidator& validator,
                  const wxString& name);

  wxSize DoGetBestSize() const override;
  // Lets go of the mouse, and the press with it.
  void ReleaseCapture();

  caption_parts::Caption caption;  // the redirect handler, the place and the window
  CStdString label;
  wxSize boxSize;
  bool pressed = false;
  bool pointerInside = false;
  bool noLabel = false;
  bool pressedLook = false;
  bool value = false;

 private:
  void OnEnter(wxMouseEvent& event);
  void OnLeave(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void OnFocus(wxFocusEvent& event);
  void OnKillFocus(wxFocusEvent& event);
};
