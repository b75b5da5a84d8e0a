// AlertDialog: the frame that every alert dialog of the status window is built on. A dialog
// class gives its layout (template, mode, sound, palette, texts, pictures, buttons, help) and
// the frame does the rest: initialisation, the one-pass background painting over the shared
// controls, the palette messages, help, the re-alert step, cancelling and the result.
#pragma once

#include <memory>
#include <vector>

#include "afxwin.h"
#include "utilities/gui_button.h"
#include "utilities/palette256.h"
#include "utilities/status_records.h"
#include "utilities/trans_bk_static.h"
#include "utilities/trans_static_bmp.h"

// The host's callback: code, value (a size or a topic number) and data.
typedef int (*PSWHostCallback)(int code, int value, BYTE* data);

// What an alert dialog is made of.
struct AlertLayout {
  // How the dialog is shown.
  enum Mode { Modal, Modeless };
  // The initialisation's order: the alert dialogs of the mechanism, paper, power and ink
  // families set their first result before going topmost and their texts before the title;
  // the printhead, port and reserve families go topmost first and set the title first.
  enum Order { ResultFirst, TopmostFirst };
  // When the wave file plays (besides the re-alert step).
  enum Sound { NoSound, AtInit, BeforeCreate, AfterCreate };
  // Where the dialog is put topmost: in its initialisation, when shown, or never.
  enum Topmost { TopmostAtInit, TopmostWhenShown, NeverTopmost };
  // Where the background painting drops the topmost state.
  enum DropTopmost { AfterPainting, BeforePainting, KeepTopmost };
  // What the cancel operation does after result 2 and ending the dialog.
  enum CancelCodes { CancelPrint, CancelPrintAndDone, DoneOnly, NoCodes };
  // Whether the cancel operation destroys the window or only hides it (a modeless dialog).
  enum CancelWindow { DestroyOnCancel, HideOnCancel };

  struct Text {
    int control;
    std::vector<UINT> strings;  // joined with "\n"; none: the template's text
    bool trailing_newline = false;
  };
  struct Picture {
    int control;
    UINT bitmap;
    CTransStaticBmp::Position position;
  };
  struct Button {
    int control;
    UINT normal;
    UINT second;
  };

  UINT template_id = 0;
  Mode mode = Modal;
  Order order = ResultFirst;
  int initial_result = 0;
  const char* wave = nullptr;
  Sound sound = AtInit;
  bool sound_on_realert = false;
  UINT palette_bitmap = 5001;
  Topmost topmost = TopmostAtInit;
  DropTopmost drop_topmost = AfterPainting;
  int title_control = 0;
  UINT title_string = 0;  // 0: the template's text
  UINT title_size_string = 8005;
  std::vector<Text> texts;
  std::vector<Picture> pictures;
  std::vector<Button> buttons;
  // Control ids of the pictures and buttons, in the order the background painting draws them.
  std::vector<int> draw_order;
  // The help button and the texts bound to the same command, and the topic they open.
  std::vector<int> help_controls;
  int help_topic = 0;
  // The control that cancels (0: none), and the rule it follows.
  int cancel_control = IDCANCEL;
  CancelCodes cancel_codes = CancelPrint;
  CancelWindow cancel_window = DestroyOnCancel;
  // Whether Escape (IDCANCEL) also cancels when the cancel control is another one.
  bool escape_cancels = true;
};

class AlertDialog : public CDialog {
  DECLARE_DYNAMIC(AlertDialog)
 public:
  ~AlertDialog() override;

  // The result the controller returns from the display call.
  int GetResult() const { return m_nResult; }
  // Whether the dialog's window exists (shown or hidden).
  BOOL IsDisplayed() const { return m_hWnd != nullptr && ::IsWindow(m_hWnd); }
  // The cancel operation: result 2, the dialog ended (modal) or its window destroyed or
  // hidden (modeless), CBCancelPrint, and CBAlertDone when the row says so and no dialog is
  // displayed any more.
  void Cancel();
  // Ends the dialog as its confirming button does (the printer-button instructions).
  void Confirm();

  // Tears a dialog down: its window goes at once, the object as soon as no handler of it is
  // running (a host call re-entered from its own handler), at the latest at DeleteDiscarded.
  static void Discard(AlertDialog* dialog);
  // Deletes the objects whose handlers were running when they were discarded.
  static void DeleteDiscarded();

  const AlertLayout& Layout() const { return m_Layout; }

 protected:
  explicit AlertDialog(const AlertLayout& layout);

  // Modal: keeps the arguments before the controller's DoModal.
  void StoreArguments(const char* caption, PSWHostCallback callback, const PORTINFO* port,
                      int sound);
  // Modeless: keeps the arguments, creates the window from the template without a parent and
  // shows it, with the sound and topmost steps where the layout puts them.
  BOOL ShowModeless(const char* caption, PSWHostCallback callback, const PORTINFO* port, int sound);

  // The host callback, when there is one.
  int Callback(int code, int value, BYTE* data);
  // CBAlertDone when no alert or other-error dialog is displayed any more.
  void AlertDoneIfLast();
  // Plays the dialog's wave file when the sound switch is on.
  void PlayWave();
  // The help file's topic, with the dialog's serial number for the usage record.
  void OnHelpButton(int topic);
  // Hides the window for 2000 ms (after dispatching what waits) and shows it again.
  void ReAlert();
  // The frame's own end: EndDialog(IDOK) when modal, the window destroyed or hidden otherwise.
  void EndAlert(bool hide_only = false);

  // The controls the layout names.
  transbkstatic* TextControl(int control);
  CTransStaticBmp* PictureControl(int control);
  CGUIButton* ButtonControl(int control);

  // A command of one of the dialog's controls; the frame handles cancel and help.
  virtual BOOL OnAlertCommand(int control);

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;
  void OnCancel() override;
  void PostNcDestroy() override;

  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
  afx_msg BOOL OnQueryNewPalette();
  afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
  afx_msg void OnSysColorChange();
  DECLARE_MESSAGE_MAP()

  CString m_strTitle;
  PSWHostCallback m_pfnCallback = nullptr;
  int m_bSound = 0;
  int m_nResult = 0;
  DWORD m_dwPortType = 0;
  char m_szSerialNumber[33] = {};
  INKINFO* m_pInkInfo = nullptr;
  CPalette256 m_Palette;

 private:
  // A handler of this dialog is running while one of these lives.
  class HandlerScope {
   public:
    explicit HandlerScope(AlertDialog* dialog);
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

   private:
    AlertDialog* m_pDialog;
  };

  void SelectPalette(CDC* pDC, BOOL bBackground);
  void GoTopmost(UINT flags);
  void DropTopmost();
  void SetTitle();
  void SetTexts();
  void InitializeControls();
  void DisableHelp();

  AlertLayout m_Layout;
  std::vector<std::unique_ptr<transbkstatic>> m_Texts;
  std::vector<std::unique_ptr<CTransStaticBmp>> m_Pictures;
  std::vector<std::unique_ptr<CGUIButton>> m_Buttons;
  int m_nHandlers = 0;
  bool m_bDiscarded = false;
};
