/*
 * Paints a button's caption in layers: background, state picture, HTML text, then a dotted focus
 * frame. The page comes from the base class's SetText, while the picture, text position and focus
 * rectangle are kept here.
 */
#include "windows/button_label.h"

#include <wx/dcclient.h>
#include <wx/html/htmlcell.h>

wxBEGIN_EVENT_TABLE(ButtonLabel, TextWindow) EVT_PAINT(ButtonLabel::OnPaint) wxEND_EVENT_TABLE()

    ButtonLabel::ButtonLabel(wxWindow* button, const wxPoint& position, const wxSize& size)
    : TextWindow(button, wxID_ANY, position, size, wxHW_SCROLLBAR_NEVER) {}

void ButtonLabel::SetStateImage(const wxBitmap& image) {
  // An invalid picture leaves the former one in place.
  if (!image.IsOk()) return;
  stateImage = image;
  // Pure green is the pictures' transparent colour.
  stateImage.SetMask(new wxMask(stateImage, wxColour(0, 255, 0)));
  // No erasing is needed, since OnPaint clears the whole area itself.
  Refresh(false);
}

void ButtonLabel::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  dc.SetBackground(wxBrush(GetBackgroundColour()));
  dc.Clear();
  if (stateImage.IsOk()) dc.DrawBitmap(stateImage, 0, 0, true);
  if (wxHtmlContainerCell* page = GetInternalRepresentation()) {
    wxDefaultHtmlRenderingStyle style(this);
    wxHtmlRenderingInfo info;
    info.SetStyle(&style);
    // Lets the state picture show through behind the text.
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    page->Draw(dc, textPosition.x, textPosition.y, 0, GetClientSize().y, info);
  }
  // An all-zero rectangle means no frame. The focus is looked for on the parent because the label
  // never takes it.
  const bool rect = focusRect.x || focusRect.y || focusRect.width || focusRect.height;
  if (rect && GetParent() && wxWindow::FindFocus() == GetParent()) {
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(focusRect.x, focusRect.y, focusRect.width + 1, focusRect.height + 1);
  }
}
