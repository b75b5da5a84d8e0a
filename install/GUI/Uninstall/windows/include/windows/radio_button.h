// The program's own radio button: a circle drawn in fixed system colours and an HTML caption,
// as the check box. Selecting one clears the other buttons of its group (the siblings up to
// the next button with the group flag); a click posts RadioSelect (7777) to the parent.
#pragma once

#include "engine/foundation/std_string.h"
#include "windows/captioned_toggle.h"

class RadioButton : public CaptionedToggle {
 public:
  static constexpr int kSelectEvent = 7777;
  // The toolkit's radio-group flag, the description's RB_GROUP.
  static constexpr long kGroupStyle = 0x4;

  class RedirectHandler : public wxEvtHandler {
   public:
    explicit RedirectHandler(wxWindow* owner) : owner(owner) {}
    bool ProcessEvent(wxEvent& event) override;

   private:
    wxWindow* owner;
  };

  RadioButton(wxWindow* parent, wxWindowID id, const CStdString& caption,
              const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = 0, const wxValidator& validator = wxDefaultValidator,
              const wxString& name = "radioButton");

  virtual void SendEvent();
  // Selecting clears the rest of the group; no event is posted.
  virtual void SetValue(bool flag);
  virtual bool GetValue() const { return value; }

  bool StartsGroup() const { return (GetWindowStyleFlag() & kGroupStyle) != 0; }

 private:
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnKeyUp(wxKeyEvent& event);
  void ClearGroup();

  wxDECLARE_ABSTRACT_CLASS(RadioButton);
};
