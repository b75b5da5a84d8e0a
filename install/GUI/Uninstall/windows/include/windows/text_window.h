// The usual text control of the windows: an HTML view that shows a text (which may carry
// markup) as a one-page document in its parent's colours, with an optional picture in front,
// and opens clicked links with the shell. Also the caption of buttons, check boxes and radio
// buttons.
#pragma once

#include <wx/html/htmlwin.h>

#include "engine/foundation/std_string.h"

class TextWindow : public wxHtmlWindow {
 public:
  // Queued to the parent with the window's id after a link was clicked.
  static constexpr int kLinkClickedEvent = 7030;

  TextWindow(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
             const wxSize& size = wxDefaultSize, long style = wxHW_SCROLLBAR_NEVER);

  // Shows the text, after the picture file when one is named, in the window's colours.
  virtual void SetText(const CStdString& text, const CStdString& image);
  // The page SetText would build of these now, without showing it.
  CStdString BuildPage(const CStdString& text, const CStdString& image) const;
  // The page the last SetText built, as the language's bytes.
  const CStdString& GetPageSource() const { return page; }

  bool AcceptsFocus() const override { return false; }
  void OnCellMouseHover(wxHtmlCell* cell, wxCoord x, wxCoord y) override;
  void OnLinkClicked(const wxHtmlLinkInfo& link) override;

  bool IsLinkCursorShown() const { return linkCursorShown; }

 private:
  bool linkCursorShown = false;
  CStdString page;

  wxDECLARE_CLASS(TextWindow);
};
