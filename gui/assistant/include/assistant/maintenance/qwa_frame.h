// CQWAFrame: the part every page and dialog of the assistant shares: the palette from picture
// 6025, the background pass over the controls it draws, the owner-draw routing, the palette
// messages, the keyboard rules, the help command, the printer-ready check and the
// bring-to-front step. A window holds one and hands it its messages.
#pragma once

#include <functional>
#include <vector>

#include "afxwin.h"
#include "utilities/gui_button.h"
#include "utilities/own_button.h"
#include "utilities/palette256.h"
#include "utilities/trans_bk_static.h"
#include "utilities/trans_static_bmp.h"

class CQWAServices;

namespace qwa_frame {

// The transparent key of the pictures and buttons.
inline constexpr COLORREF kKeyColour = RGB(0, 255, 0);
// The heading colour of the pages of ink style 1.
inline constexpr COLORREF kInkStyle1Heading = RGB(0, 140, 115);
// HH_HELP_CONTEXT: the help command of the help button.
inline constexpr DWORD kHelpContext = 15;

}  // namespace qwa_frame

class CQWAFrame {
 public:
  // Which keyboard rules a window applies (any combination).
  enum KeyRule {
    kSwallowPageKeys = 1,  // Ctrl+Tab, Ctrl+PageUp and Ctrl+PageDown do not change the page
    kSwallowAltF4 = 2,     // Alt+F4 does not close the window
    kReturnAsSpace = 4,    // Return acts on the focused control as Space does
  };
  // The two forms of the bring-to-front step.
  enum BringToFront { kNoBringToFront, kEveryErase, kOnce };

  explicit CQWAFrame(CWnd& window) : m_Window(window) {}
  CQWAFrame(const CQWAFrame&) = delete;
  CQWAFrame& operator=(const CQWAFrame&) = delete;

  // What the background pass draws, in the order added; the owner-drawn buttons also get their
  // WM_DRAWITEM by id.
  void AddPicture(CTransStaticBmp& picture);
  // A picture drawn only while its flag is set.
  void AddPicture(CTransStaticBmp& picture, const BYTE& bDrawn);
  void AddButton(CGUIButton& button);
  void AddOwnButton(COwnButton& button);
  // Anything else the pass draws (an ink display, a link), in its turn.
  void AddDrawing(std::function<void(CDC*)> draw);
  // Whether the background pass draws this control's place.
  bool DrawsControl(const CWnd* pControl) const;

  // The palette from picture 6025 of the current resource module.
  void CreatePalette();
  CPalette256& Palette() { return m_Palette; }
  // Selects (not forced to the background) and realises the palette on a 256-entry display.
  void SelectPalette(CDC* pDC);

  // The background pass: off-screen in one copy (the default), or on the given context
  // itself. The bring-to-front step's erase part runs first.
  BOOL EraseBackground(CDC* pDC);
  void SetDirectErase(bool bDirect) { m_bDirectErase = bDirect; }
  void DrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
  HBRUSH CtlColor(CWnd* pControl) const;
  void OnPaletteChanged(CWnd* pFocusWnd);
  BOOL OnQueryNewPalette();

  // The keyboard rules: TRUE when the message is swallowed; Return may have become Space.
  static BOOL FilterKeys(MSG* pMsg, int nRules);

  // The buttons and texts of the frame's look.
  static void InitHelpButton(CGUIButton& button);
  static void InitHelpButton(COwnButton& button);
  // A main heading: the text of string `nTextId`, bold, ten times the size in string 8008.
  static void InitHeading(transbkstatic& heading, UINT nTextId, COLORREF crText);
  static void InitNumberBox(CEdit& box);
  static void SetSpinRange(CWnd& window, int nSpinId, short nLower, short nUpper);

  // Opens the window's help topic from the assistant's folder.
  static void ShowHelp(int nTopic);
  // Nonzero when printing may go on; 0 when the user was shown why not.
  static int IsPrinterReady();
  // The window with the host's fresh status, for a check of the printer's state; null with
  // `*pnReady` the answer when nothing is to be asked: 0 without a window (before the call or
  // after the host closed it from its callback), 1 on a port that does not report back.
  static CQWAServices* FreshStatus(int* pnReady);

  // The first part of the bring-to-front step, at the end of OnInitDialog.
  void BringToFrontAtInit(BringToFront form);

 private:
  void DrawControls(CDC* pDC);
  void DropTopmostAtErase();

  CWnd& m_Window;
  CPalette256 m_Palette;
  std::vector<std::function<void(CDC*)>> m_Drawings;
  std::vector<CGUIButton*> m_Buttons;
  std::vector<COwnButton*> m_OwnButtons;
  std::vector<CTransStaticBmp*> m_Pictures;
  BringToFront m_eBringToFront = kNoBringToFront;
  bool m_bTopmostPending = false;
  bool m_bDirectErase = false;
};
