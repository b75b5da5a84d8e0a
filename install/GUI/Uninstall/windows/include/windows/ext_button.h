// The uninstaller's push button: it draws its own frame in the descriptor's four colours,
// shows its caption as an HTML page in a child label window, switches among five looks
// (normal, selected, clicked, selected-clicked, disabled), and on a click has its parent
// process the toolkit's button-clicked event at once.
#pragma once

#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/event.h>

#include "engine/foundation/std_string.h"

class ButtonData;
class ControlData;
class ButtonLabel;

class ExtButton : public wxControl {
 public:
  // Sits on a control's caption window: mouse presses and releases on the caption go to the
  // control's own event table (not the handlers pushed onto it), so a click on the caption is
  // a click on the control; every other event stays with the caption window.
  class RedirectHandler : public wxEvtHandler {
   public:
    explicit RedirectHandler(wxWindow* owner) : owner(owner) {}
    bool ProcessEvent(wxEvent& event) override;

    wxWindow* owner;  // not owned
  };

  // `descriptor` is kept, not owned; one that is not a ButtonData gives the default look.
  ExtButton(wxWindow* parent, wxWindowID id, ControlData* descriptor, const wxPoint& position,
            const wxSize& size, long style);
  ~ExtButton() override;

  bool Show(bool show = true) override;
  bool Enable(bool enable = true) override;
  // The click: the parent processes wxEVT_BUTTON of this id (integer 1) before this returns.
  virtual void Click();

  // The caption's HTML faces; the caption page is built again.
  void SetLabelFonts(const wxString& normalFace, const wxString& fixedFace);
  void SetDefaultLook(bool flag);

  // The first shown and enabled default button of any window, in creation order; null when
  // none.
  static ExtButton* FindDefault();

  // What the button shows, for the window code and tests.
  wxWindow* GetLabelWindow() const;
  bool IsPressed() const { return pressed; }
  bool IsPointerInside() const { return pointerInside; }
  bool HasDefaultLook() const { return defaultLook; }
  bool IsDefault() const { return isDefault; }
  // The caption state of this moment: 0 normal, 1 selected, 2 clicked, 3 selected-clicked,
  // 4 disabled.
  int CaptionState() const;
  // The frame drawn now, and the picture that goes behind the caption with it: null when the
  // look's rule finds no picture, and the caption keeps the one it shows.
  enum class Look { kNormal, kFocus, kPressed };
  Look CurrentLook() const;
  const wxBitmap* LookImage() const;
  const ButtonData& Descriptor() const { return *descriptor; }

 protected:
  ButtonData* descriptor;

 private:
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void OnEnter(wxMouseEvent& event);
  void OnLeave(wxMouseEvent& event);
  void OnSetFocus(wxFocusEvent& event);
  void OnKillFocus(wxFocusEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnKeyUp(wxKeyEvent& event);
  // Ends a press without a click (focus lost).
  void ReleasePress();
  bool HasKeyboardFocus() const;
  void ShowCaption();
  void UpdateCaption(const CStdString& caption);

  RedirectHandler* redirectHandler = nullptr;
  wxPoint labelPos{4, 4};
  wxPoint pressedLabelPos{5, 5};
  ButtonLabel* labelWindow = nullptr;
  // What the caption window was last given: the caption, and the look's picture (null
  // before any).
  CStdString shownCaption;
  const wxBitmap* shownImage = nullptr;
  bool pressed = false;
  bool pointerInside = false;
  bool mouseOverFocus = false;
  bool isDefault = false;
  bool defaultLook = false;
  wxBitmap upBitmap;
  wxBitmap downBitmap;
  wxBitmap disabledBitmap;
  wxBitmap focusBitmap;
  bool focusDotOnly = false;

  wxDECLARE_ABSTRACT_CLASS(ExtButton);
  wxDECLARE_EVENT_TABLE();
};
