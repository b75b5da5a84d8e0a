// A scrolled single-selection list whose rows are the pictures of a language bitmap list, so
// that every language shows in its own script. A change of the selection posts
// ImageListChange (7020) to the parent.
#pragma once

#include <wx/scrolwin.h>

#include "engine/foundation/std_string.h"

class ControlData;
class LangBitmapList;

class BitmapListBox : public wxScrolledWindow {
 public:
  static constexpr int kSelectionEvent = 7020;

  BitmapListBox(wxWindow* parent, wxWindowID id, ControlData* descriptor,
                const wxPoint& position = wxDefaultPosition,
                long style = wxVSCROLL | wxSUNKEN_BORDER, const wxString& name = "bitmapListBox");

  int FindItem(const CStdString& name) const;
  void SetSelection(int row);
  int GetSelection() const { return selection; }
  CStdString GetSelectedName() const;
  // Row at a point of the unscrolled contents; -1 when none.
  int HitTest(int x, int y) const;

  void OnDraw(wxDC& dc) override;

  int RowCount() const;
  int RowWidth() const;
  int RowHeight() const;

 private:
  void OnChar(wxKeyEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnFocus(wxFocusEvent& event);

  int selection = -1;
  const LangBitmapList* bitmapList = nullptr;  // not owned

  wxDECLARE_ABSTRACT_CLASS(BitmapListBox);
};
