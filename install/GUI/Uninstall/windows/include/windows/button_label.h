// The caption window of a push button: a text window that draws its state picture at (0, 0)
// (pure green transparent) before the page, the page shifted by the text position, and a
// dotted rectangle while its button has the keyboard focus.
#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

#include "windows/text_window.h"

class ButtonLabel : public TextWindow {
 public:
  ButtonLabel(wxWindow* button, const wxPoint& position, const wxSize& size);

  // An invalid picture keeps the one shown.
  void SetStateImage(const wxBitmap& image);
  const wxBitmap& StateImage() const { return stateImage; }
  void SetTextPosition(const wxPoint& position) { textPosition = position; }
  // Corners (x, y) and (x + width, y + height) from the page's origin; all zero shows nothing.
  void SetFocusRect(const wxRect& rect) { focusRect = rect; }

 private:
  void OnPaint(wxPaintEvent& event);

  wxBitmap stateImage;
  wxPoint textPosition;
  wxRect focusRect;

  wxDECLARE_EVENT_TABLE();
};
