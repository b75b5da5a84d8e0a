// CColourPicker: an owner-drawn button that shows a colour swatch, its caption and a drop-down
// arrow, opens a CColourPopup when clicked and keeps the picked colour as its background or
// its text colour; it passes its notifications (WM_COLOUR_*) on to its parent.
#pragma once

#include "afxwin.h"
#include "utilities/colour_popup.h"

class CColourPicker : public CButton {
  DECLARE_DYNCREATE(CColourPicker)
 public:
  // The picked colour is the text colour in this mode, the background colour in any other.
  static constexpr UINT kTextMode = 1;

  CColourPicker();
  ~CColourPicker() override;

  COLORREF GetColour();
  void SetColour(COLORREF crColour);
  COLORREF GetBkColour() const { return m_crColourBk; }
  void SetBkColour(COLORREF crColourBk);
  COLORREF GetTextColour() const { return m_crColourText; }
  void SetTextColour(COLORREF crColourText);
  // A null or empty text takes that box out of the popup.
  void SetDefaultText(LPCSTR szDefaultText);
  void SetCustomText(LPCSTR szCustomText);
  void SetTrackSelection(BOOL bTracking = TRUE) { m_bTrackSelection = bTracking; }
  BOOL GetTrackSelection() const { return m_bTrackSelection; }
  void SetSelectionMode(UINT nMode) { m_nSelectionMode = nMode; }
  UINT GetSelectionMode() const { return m_nSelectionMode; }

  void PreSubclassWindow() override;
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

  BOOL IsDroppedDown() const { return m_bActive; }
  CRect GetArrowRect() const { return m_ArrowRect; }

 protected:
  void SetWindowSize();
  void Redraw();

  afx_msg BOOL OnClicked();
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg LRESULT OnSelEndOK(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSelEndCancel(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSelChange(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  BOOL m_bActive = FALSE;
  BOOL m_bTrackSelection = FALSE;
  COLORREF m_crColourBk;
  COLORREF m_crColourText;
  UINT m_nSelectionMode = 2;
  CRect m_ArrowRect;
  CString m_strDefaultText = "Automatic";
  CString m_strCustomText = "More Colours...";
};
