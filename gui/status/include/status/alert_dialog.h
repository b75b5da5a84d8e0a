// AlertDialog: the frame that every alert dialog of the status window is built on. A dialog
// class gives its layout (template, mode, sound, palette, texts, pictures, buttons, help) and
// the frame does the rest: initialisation, the one-pass background painting over the shared
// controls, the palette messages, help, the re-alert step, cancelling and the result.
#pragma once

#include <memory>
#include <vector>

#include "afxwin.h"
#include "status/exports.h"
#include "status/resource_ids.h"
#include "utilities/gui_button.h"
#include "utilities/palette256.h"
#include "utilities/status_records.h"
#include "utilities/trans_bk_static.h"
#include "utilities/trans_static_bmp.h"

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
  // The codes the cancel operation sends after its result and ending the dialog: CBCancelPrint,
  // and CBAlertDone when no dialog is displayed any more.
  // CancelPrintFirst sends CBCancelPrint before the window goes, and nothing after.
  enum CancelCodes { CancelPrint, CancelPrintAndDone, CancelPrintFirst, DoneOnly, NoCodes };
  // Whether the cancel operation destroys the window or only hides it (a modeless dialog).
  enum CancelWindow { DestroyOnCancel, HideOnCancel };

  struct Text {
    int control;
    std::vector<UINT> strings;  // joined with "\n"; none: the template's text
    const char* ending = "";    // what follows the last string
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
  // A button that sets a result of its own (kKeepResult: as it is) and ends the dialog, before
  // or after asking the host for the current error, or telling it that no alert remains; or
  // that asks the host to open a topic of the printer assistant and leaves the dialog open.
  enum CommandCode { NoCode, QueryErrorAfter, QueryErrorBefore, AlertDoneAfter, ShowTopic };
  static constexpr int kKeepResult = -1;
  struct Command {
    int control;
    int result;
    CommandCode code = NoCode;
    int topic = 0;
  };
  // Help controls (the button first) and the help file's topic they open.
  struct Help {
    std::vector<int> controls;
    int topic;
  };

  UINT template_id = 0;
  Mode mode = Modal;
  Order order = ResultFirst;
  int initial_result = 0;
  const char* wave = nullptr;
  Sound sound = AtInit;
  bool sound_on_realert = false;
  UINT palette_bitmap = IDB_HEADER;
  Topmost topmost = TopmostAtInit;
  DropTopmost drop_topmost = AfterPainting;
  int title_control = 0;
  UINT title_string = 0;                    // 0: the template's text
  UINT title_size_string = IDS_TITLE_SIZE;  // 0: the title keeps its size
  std::vector<Text> texts;
  std::vector<Picture> pictures;
  std::vector<Button> buttons;
  // Control ids of the pictures and buttons, in the order the background painting draws them.
  std::vector<int> draw_order;
  std::vector<Help> helps;
  // What IDO_SUPPORT_CHM 0 disables.
  std::vector<int> help_disabled;
  std::vector<Command> commands;
  // The control that cancels (0: none), and the rule it follows.
  int cancel_control = IDCANCEL;
  int cancel_result = RESULT_CANCEL;
  CancelCodes cancel_codes = CancelPrint;
  CancelWindow cancel_window = DestroyOnCancel;
  // Whether Escape (IDCANCEL) also cancels when the cancel control is another one.
  bool escape_cancels = true;
  // Whether a modeless dialog's window is created before its arguments are kept, so that its
  // initialisation sees none of them.
  bool arguments_after_create = false;
};

class AlertDialog : public CDialog {
  DECLARE_DYNAMIC(AlertDialog)
 public:
  ~AlertDialog() override;

  // A modal dialog's arguments, kept before the controller's DoModal; dialogs that take more
  // give their own Init.
  void Init(const char* caption, PSWHostCallback callback, const PORTINFO* port, int sound) {
    StoreArguments(caption, callback, port, sound);
  }
  // The same for a dialog that is given no port record.
  void Init(const char* caption, PSWHostCallback callback, int sound) {
    StoreArguments(caption, callback, nullptr, sound);
  }
  // The result the controller returns from the display call.
  int GetResult() const { return m_nResult; }
  // Shows a modeless dialog that needs no arguments beyond the frame's; dialogs with more
  // give their own Display.
  BOOL Display(const char* caption, PSWHostCallback callback, const PORTINFO* port, int sound) {
    return ShowModeless(caption, callback, port, sound);
  }
  // Whether the dialog's window exists (shown or hidden).
  BOOL IsDisplayed() const { return m_hWnd != nullptr && ::IsWindow(m_hWnd); }
  // The cancel operation: result 2, the dialog ended (modal) or its window destroyed or
  // hidden (modeless), CBCancelPrint, and CBAlertDone when the row says so and no dialog is
  // displayed any more.
  virtual void Cancel();
  // Runs the command of the confirming button (IDOK), or ends the dialog as it is.
  void Confirm();

  // Tears a dialog down: its window goes at once, the object as soon as no handler of it is
  // running (a host call re-entered from its own handler), at the latest at DeleteDiscarded.
  static void Discard(AlertDialog* dialog);
  // Deletes the objects whose handlers have returned since they were discarded; the exports
  // call it on their way in.
  static void DeleteDiscarded();

  const AlertLayout& Layout() const { return m_Layout; }
  // The title's size as the frame gave it, in tenths of a point.
  int GetTitleSize() const { return m_nTitleSize; }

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
  // Asks the host whether the cached error is gone (CBCacheErrorExit): gone, result 12 and the
  // window hidden; still there, the re-alert step; any other answer changes nothing.
  void ContinueStep();
  // Invalidates a button's place in the dialog with erasing, so it is drawn anew.
  void RepaintButton(CGUIButton* button);
  // The frame's own end: EndDialog(IDOK) when modal, the window destroyed or hidden otherwise.
  void EndAlert(bool hide_only = false);

  // The controls the layout names.
  transbkstatic* TextControl(int control);
  // Makes a text of the layout stand out in bold, when the template has it.
  void MakeBold(int control);
  CTransStaticBmp* PictureControl(int control);
  CGUIButton* ButtonControl(int control);

  // A command of one of the dialog's controls; the frame handles the layout's commands, cancel
  // and help. TRUE when handled.
  virtual BOOL OnAlertCommand(int control);
  // Runs a command of the layout.
  void RunCommand(const AlertLayout::Command& command);
  // The re-alert step's last moment before the window shows again.
  virtual void OnReAlertShown() {}

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;
  void OnCancel() override;
  // Every message runs inside a handler scope, so that a teardown re-entered from a handler
  // keeps the object until the handler returned.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  // The answer of a dialog whose texts sit on the stock white brush: its pictures and picture
  // buttons still take no brush, since the background pass has drawn them.
  HBRUSH WhiteCtlColor(CWnd* pWnd);
  // Turns Enter into Space in a keyboard message, so that Enter acts on the focused control
  // rather than the default button; other messages keep their wParam.
  static void EnterAsSpace(MSG* pMsg);
  // Whether the background pass draws that control (a picture, a picture button or a tank).
  bool DrawnByBackground(CWnd* pWnd);
  // Takes the window out of the topmost band without activating it; for a dialog that does so
  // itself once it has drawn over the background.
  void DropTopmost();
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
  AlertLayout m_Layout;

 private:
  void SelectPalette(CDC* pDC, BOOL bBackground);
  void GoTopmost(UINT flags);
  void SetTitle();
  void SetTexts();
  void InitializeControls();
  void DisableHelp();

  std::vector<std::unique_ptr<transbkstatic>> m_Texts;
  std::vector<std::unique_ptr<CTransStaticBmp>> m_Pictures;
  std::vector<std::unique_ptr<CGUIButton>> m_Buttons;
  int m_nTitleSize = 0;
  int m_nHandlers = 0;
  bool m_bDiscarded = false;
};
