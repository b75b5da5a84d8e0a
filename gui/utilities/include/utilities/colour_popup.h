// CColourPopup: the colour picker's drop-down, a borderless popup of 40 named colour cells with
// an optional "default" box above and "custom" box below (which opens the system's colour
// dialog). It follows mouse and keys, reports each highlighted colour to its parent and ends
// every selection with the registered message "ColorSelected" carrying the final colour.
#pragma once

#include "afxcmn.h"
#include "afxwin.h"

// Sent with a COLORREF in wParam.
#define WM_COLOUR_SELCHANGE (WM_USER + 1001)
#define WM_COLOUR_DROPDOWN (WM_USER + 1002)
#define WM_COLOUR_CLOSEUP (WM_USER + 1003)
#define WM_COLOUR_SELENDOK (WM_USER + 1004)
#define WM_COLOUR_SELENDCANCEL (WM_USER + 1005)

// The number of the registered message "ColorSelected", the same in every process.
extern const UINT WM_COLORSELECTED;

class CColourPopup : public CWnd {
 public:
  static constexpr int kColours = 40;
  static constexpr int kCustomBox = -2;
  static constexpr int kDefaultBox = -3;
  static constexpr int kNoCell = -1;

  CColourPopup();
  CColourPopup(CPoint p, COLORREF crColour, CWnd* pParentWnd, LPCSTR szDefaultText = nullptr,
               LPCSTR szCustomText = nullptr);
  ~CColourPopup() override;

  void Initialise();
  BOOL Create(CPoint p, COLORREF crColour, CWnd* pParentWnd, LPCSTR szDefaultText = nullptr,
              LPCSTR szCustomText = nullptr);
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // Cell geometry and index arithmetic: 0 to 39 the colours, -2 the custom box, -3 the
  // default box, -1 none.
  BOOL GetCellRect(int nIndex, const LPRECT& rect);
  int GetIndex(int row, int col) const;
  int GetRow(int nIndex) const;
  int GetColumn(int nIndex) const;
  static COLORREF GetColour(int nIndex);
  static LPCSTR GetColourName(int nIndex);
  void FindCellFromColour(COLORREF crColour);

  int GetHighlighted() const { return m_nCurrentSel; }
  int GetChosen() const { return m_nChosenColourSel; }
  COLORREF GetChosenColour() const { return m_crColour; }
  CRect GetWindowRectangle() const { return m_WindowRect; }

 protected:
  void SetWindowSize();
  void CreateToolTips();
  void ChangeSelection(int nIndex);
  void EndSelection(int nMessage);
  void DrawCell(CDC* pDC, int nIndex);
  // Ends a selection from outside (a click off the popup, the application deactivated).
  void CancelFromOutside();

  afx_msg void OnNcDestroy();
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnPaint();
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg BOOL OnQueryNewPalette();
  afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
  DECLARE_MESSAGE_MAP()

  struct ColourTableEntry {
    COLORREF crColour;
    LPCSTR szName;
  };
  static const ColourTableEntry kTable[kColours];

  int m_nNumColours = kColours;
  int m_nNumColumns = 8;
  int m_nNumRows = 5;
  int m_nBoxSize = 18;
  int m_nMargin = 2;
  int m_nCurrentSel = kNoCell;
  int m_nChosenColourSel = kNoCell;
  CString m_strDefaultText;
  CString m_strCustomText;
  CRect m_CustomTextRect;
  CRect m_DefaultTextRect;
  CRect m_WindowRect;
  CFont m_Font;
  CPalette m_Palette;
  COLORREF m_crInitialColour = 0;
  COLORREF m_crColour = 0;
  CToolTipCtrl m_ToolTip;
  CWnd* m_pParent = nullptr;
  BOOL m_bChildWindowVisible = FALSE;
  ColourTableEntry m_Colours[kColours];
};
