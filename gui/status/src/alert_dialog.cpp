// AlertDialog: the frame of the alert dialogs, driven by each dialog's layout.
#include "status/alert_dialog.h"

#include "joined_strings.h"

#include <cstdlib>
#include <cstring>

#include "mmsystem.h"
#include "status/psw_globals.h"
#include "utilities/exports.h"
#include "utilities/mem_dc.h"
#include "utilities/key_messages.h"

IMPLEMENT_DYNAMIC(AlertDialog, CDialog)

BEGIN_MESSAGE_MAP(AlertDialog, CDialog)
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
ON_WM_DRAWITEM()
ON_WM_QUERYNEWPALETTE()
ON_WM_PALETTECHANGED()
ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

namespace {

constexpr DWORD kKeyColour = 0x00FF00;
// HH_HELP_CONTEXT: the help viewer opens a topic by its map id.
constexpr DWORD kHelpContext = 15;
constexpr UINT kTopmostFlags = SWP_NOSIZE | SWP_NOMOVE;

// The decimal number a text begins with; 0 when it begins with no digit.
int LeadingNumber(const CString& text) {
  int value = 0;
  for (int i = 0; i < text.GetLength(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
    if (value > 100000) break;  // far beyond any font size; keeps the product in range
  }
  return value;
}

}  // namespace

AlertDialog::AlertDialog(const AlertLayout& layout)
    : CDialog(layout.template_id), m_Layout(layout) {
  if (m_Layout.title_control) m_Texts.push_back(std::make_unique<transbkstatic>());
  for (size_t i = 0; i < m_Layout.texts.size(); ++i)
    m_Texts.push_back(std::make_unique<transbkstatic>());
  for (size_t i = 0; i < m_Layout.pictures.size(); ++i)
    m_Pictures.push_back(std::make_unique<CTransStaticBmp>());
  for (size_t i = 0; i < m_Layout.buttons.size(); ++i)
    m_Buttons.push_back(std::make_unique<CGUIButton>());
  m_nResult = 0;
}

AlertDialog::~AlertDialog() {
  // A window that outlives its object would reach a freed one through the class library.
  if (m_hWnd && ::IsWindow(m_hWnd)) DestroyWindow();
}

transbkstatic* AlertDialog::TextControl(int control) {
  size_t index = 0;
  if (m_Layout.title_control) {
    if (control == m_Layout.title_control) return m_Texts[0].get();
    index = 1;
  }
  for (size_t i = 0; i < m_Layout.texts.size(); ++i)
    if (m_Layout.texts[i].control == control) return m_Texts[index + i].get();
  return nullptr;
}

void AlertDialog::MakeBold(int control) {
  if (transbkstatic* text = TextControl(control); text && text->m_hWnd) text->SetBold();
}

CTransStaticBmp* AlertDialog::PictureControl(int control) {
  for (size_t i = 0; i < m_Layout.pictures.size(); ++i)
    if (m_Layout.pictures[i].control == control) return m_Pictures[i].get();
  return nullptr;
}

CGUIButton* AlertDialog::ButtonControl(int control) {
  for (size_t i = 0; i < m_Layout.buttons.size(); ++i)
    if (m_Layout.buttons[i].control == control) return m_Buttons[i].get();
  return nullptr;
}

void AlertDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  // A control the template lacks stays unbound, and the steps that need it skip it.
  auto bind = [&](int control, CWnd& object) {
    if (::GetDlgItem(m_hWnd, control)) DDX_Control(pDX, control, object);
  };
  if (m_Layout.title_control) bind(m_Layout.title_control, *m_Texts[0]);
  const size_t first = m_Layout.title_control ? 1 : 0;
  for (size_t i = 0; i < m_Layout.texts.size(); ++i)
    bind(m_Layout.texts[i].control, *m_Texts[first + i]);
  for (size_t i = 0; i < m_Layout.pictures.size(); ++i)
    bind(m_Layout.pictures[i].control, *m_Pictures[i]);
  for (size_t i = 0; i < m_Layout.buttons.size(); ++i)
    bind(m_Layout.buttons[i].control, *m_Buttons[i]);
}

void AlertDialog::StoreArguments(const char* caption, PSWHostCallback callback,
                                 const PORTINFO* port, int sound) {
  m_strTitle = caption ? caption : "";
  m_pfnCallback = callback;
  m_bSound = sound;
  if (port) {
    m_dwPortType = port->iPortType;
    // The record is the host's: a copy, never longer than its field.
    std::memcpy(m_szSerialNumber, port->SerialNumber, sizeof port->SerialNumber);
    m_szSerialNumber[sizeof port->SerialNumber] = '\0';
  }
}

BOOL AlertDialog::ShowModeless(const char* caption, PSWHostCallback callback, const PORTINFO* port,
                               int sound) {
  if (IsDisplayed()) return TRUE;
  if (!m_Layout.arguments_after_create) StoreArguments(caption, callback, port, sound);
  if (m_Layout.sound == AlertLayout::BeforeCreate) PlayWave();
  if (!Create(m_Layout.template_id, nullptr)) return FALSE;
  if (m_Layout.arguments_after_create) StoreArguments(caption, callback, port, sound);
  if (m_Layout.sound == AlertLayout::AfterCreate) PlayWave();
  SetWindowText(m_strTitle);
  if (m_Layout.topmost == AlertLayout::TopmostWhenShown)
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, kTopmostFlags | SWP_SHOWWINDOW);
  ShowWindow(SW_SHOW);
  return TRUE;
}

int AlertDialog::Callback(int code, int value, BYTE* data) {
  return m_pfnCallback ? m_pfnCallback(code, value, data) : 0;
}

void AlertDialog::AlertDoneIfLast() {
  // The closing dialog's window is gone before the question, so it no longer counts.
  if (PSWQueryIsAlertDisplayed() == 0) Callback(CBAlertDone, 0, nullptr);
}

void AlertDialog::PlayWave() {
  if (m_bSound && m_Layout.wave) ::PlaySoundA(m_Layout.wave, nullptr, SND_FILENAME | SND_ASYNC);
}

void AlertDialog::GoTopmost(UINT flags) {
  if (m_hWnd) ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, flags);
}

void AlertDialog::DropTopmost() {
  if (m_hWnd) ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, kTopmostFlags | SWP_NOACTIVATE);
}

void AlertDialog::SetTitle() {
  transbkstatic* title = m_Layout.title_control ? TextControl(m_Layout.title_control) : nullptr;
  if (!title || !title->m_hWnd) return;
  if (m_Layout.title_string) title->SetWindowText(LoadText(m_Layout.title_string));
  title->SetBold();
  if (!m_Layout.title_size_string) return;
  m_nTitleSize = LeadingNumber(LoadText(m_Layout.title_size_string)) * 10;
  title->SetSize(m_nTitleSize);
}

void AlertDialog::SetTexts() {
  for (const AlertLayout::Text& row : m_Layout.texts) {
    transbkstatic* text = TextControl(row.control);
    if (!text || !text->m_hWnd || row.strings.empty()) continue;
    CString joined;
    for (size_t i = 0; i < row.strings.size(); ++i) {
      if (i) joined += "\n";
      joined += LoadText(row.strings[i]);
    }
    joined += row.ending;
    text->SetWindowText(joined);
  }
}

void AlertDialog::InitializeControls() {
  for (const AlertLayout::Button& row : m_Layout.buttons) {
    CGUIButton* button = ButtonControl(row.control);
    if (button && button->m_hWnd) button->Initialize(row.normal, row.second, kKeyColour, 0);
  }
  for (const AlertLayout::Picture& row : m_Layout.pictures) {
    CTransStaticBmp* picture = PictureControl(row.control);
    if (picture && picture->m_hWnd) picture->Initialize(row.bitmap, kKeyColour, row.position);
  }
}

void AlertDialog::DisableHelp() {
  if (g_PSWProduct.CompareSetting("IDO_SUPPORT_CHM", DWORD{0}) != 1) return;
  for (int control : m_Layout.help_disabled) {
    CWnd* window = GetDlgItem(control);
    if (window) window->ModifyStyle(0, WS_DISABLED, 0);
  }
}

BOOL AlertDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  const bool topmost_here = m_Layout.topmost == AlertLayout::TopmostAtInit;
  const bool sound_here = m_Layout.sound == AlertLayout::AtInit;
  const auto palette = [this] {
    if (m_Layout.palette_bitmap) m_Palette.CreatePalette256(m_Layout.palette_bitmap);
  };
  if (m_Layout.order == AlertLayout::ResultFirst) {
    m_nResult = m_Layout.initial_result;
    if (topmost_here) GoTopmost(kTopmostFlags);
    if (sound_here) PlayWave();
    palette();
    SetWindowText(m_strTitle);
    SetTexts();
    SetTitle();
  } else {
    if (topmost_here) GoTopmost(kTopmostFlags);
    if (sound_here) PlayWave();
    palette();
    SetWindowText(m_strTitle);
    m_nResult = m_Layout.initial_result;
    SetTitle();
    SetTexts();
  }
  InitializeControls();
  DisableHelp();
  return TRUE;
}

void AlertDialog::SelectPalette(CDC* pDC, BOOL bBackground) {
  if (!m_Palette.GetPalette()->m_hObject) return;
  pDC->SelectPalette(m_Palette.GetPalette(), bBackground);
  pDC->RealizePalette();
}

BOOL AlertDialog::OnEraseBkgnd(CDC* pDC) {
  if (m_Layout.drop_topmost == AlertLayout::BeforePainting) DropTopmost();
  {
    CRect client;
    GetClientRect(client);
    CMemDC memory(pDC, client);
    if (pDC->GetDeviceCaps(SIZEPALETTE) == 256) SelectPalette(pDC, FALSE);
    memory.FillRect(client, CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH))));
    for (int control : m_Layout.draw_order) {
      if (CTransStaticBmp* picture = PictureControl(control)) {
        if (picture->m_hWnd) picture->DrawBmp(&memory);
      } else if (CGUIButton* button = ButtonControl(control)) {
        if (button->m_hWnd) button->DrawButton(static_cast<CDC*>(&memory));
      } else {
        // A layout fault: the id names nothing the pass can draw.
        g_PSWSpy.OutputData(CString("AlertDialog: the drawing order names no picture or button"));
        g_PSWSpy.OutputData(control);
      }
    }
  }
  if (m_Layout.drop_topmost == AlertLayout::AfterPainting) DropTopmost();
  return FALSE;
}

bool AlertDialog::DrawnByBackground(CWnd* pWnd) {
  const int control = pWnd ? pWnd->GetDlgCtrlID() : 0;
  if (!control) return false;
  // The ink tanks of a dialog's own are pictures too.
  return PictureControl(control) || ButtonControl(control) ||
         dynamic_cast<CTransStaticBmp*>(pWnd) != nullptr;
}

HBRUSH AlertDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  // The pictures, the ink tanks and the picture buttons are drawn by the background pass: their own
  // windows leave the dialog's picture as it is.
  if (DrawnByBackground(pWnd)) return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
  return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

HBRUSH AlertDialog::WhiteCtlColor(CWnd* pWnd) {
  if (DrawnByBackground(pWnd)) return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
  return static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
}

void AlertDialog::EnterAsSpace(MSG* pMsg) {
  if (utilities_keys::IsKeyMessage(pMsg->message) && pMsg->wParam == VK_RETURN)
    pMsg->wParam = VK_SPACE;
}

void AlertDialog::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
  CGUIButton* button = ButtonControl(nIDCtl);
  if (button && button->m_hWnd) button->DrawItem(lpDrawItemStruct);
}

BOOL AlertDialog::OnQueryNewPalette() {
  CClientDC dc(this);
  SelectPalette(&dc, FALSE);
  Invalidate(TRUE);
  return TRUE;
}

void AlertDialog::OnPaletteChanged(CWnd* pFocusWnd) {
  if (pFocusWnd == this || (pFocusWnd && pFocusWnd->m_hWnd == m_hWnd)) return;
  CClientDC dc(this);
  SelectPalette(&dc, FALSE);
  Invalidate(TRUE);
}

void AlertDialog::OnSysColorChange() {
  CClientDC dc(this);
  SelectPalette(&dc, FALSE);
}

namespace {

// The discarded dialogs whose handlers have returned: the class library may still touch an
// object right after its window procedure, so they go at the next export or teardown.
std::vector<AlertDialog*>& Graveyard() {
  static struct Holder {
    std::vector<AlertDialog*> dialogs;
    ~Holder() {
      for (AlertDialog* dialog : dialogs) delete dialog;
    }
  } holder;
  return holder.dialogs;
}

}  // namespace

void AlertDialog::Discard(AlertDialog* dialog) {
  DeleteDiscarded();
  if (!dialog || dialog->m_bDiscarded) return;
  // Marked once its window is gone: the destroy's own messages must not put it in the graveyard
  // as well.
  if (dialog->IsDisplayed()) dialog->DestroyWindow();
  dialog->m_bDiscarded = true;
  if (dialog->m_nHandlers == 0) delete dialog;
}

void AlertDialog::DeleteDiscarded() {
  std::vector<AlertDialog*> dialogs;
  dialogs.swap(Graveyard());
  for (AlertDialog* dialog : dialogs) delete dialog;
}

LRESULT AlertDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Counted down also when a handler leaves by an exception (a registry failure on its way to
  // the class library's catch), so that a discarded dialog is still deleted.
  struct HandlerScope {
    AlertDialog* dialog;
    explicit HandlerScope(AlertDialog* d) : dialog(d) { ++dialog->m_nHandlers; }
    ~HandlerScope() {
      if (--dialog->m_nHandlers == 0 && dialog->m_bDiscarded) Graveyard().push_back(dialog);
    }
  } scope(this);
  return CDialog::WindowProc(message, wParam, lParam);
}

BOOL AlertDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int control = LOWORD(wParam);
  const int notification = HIWORD(wParam);
  if (notification == BN_CLICKED || notification == STN_CLICKED) {
    if (OnAlertCommand(control)) return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

BOOL AlertDialog::OnAlertCommand(int control) {
  for (const AlertLayout::Command& command : m_Layout.commands) {
    if (command.control == control) {
      RunCommand(command);
      return TRUE;
    }
  }
  if (control != IDCANCEL && control == m_Layout.cancel_control) {
    Cancel();
    return TRUE;
  }
  for (const AlertLayout::Help& help : m_Layout.helps) {
    for (int help_control : help.controls) {
      if (help_control != control) continue;
      OnHelpButton(help.topic);
      if (CGUIButton* button = ButtonControl(help.controls.front())) RepaintButton(button);
      return TRUE;
    }
  }
  return FALSE;
}

void AlertDialog::OnOK() {
  // Enter ends nothing by itself: a dialog whose button 1 confirms has that as a command.
}

void AlertDialog::OnCancel() {
  if (m_Layout.cancel_control && m_Layout.escape_cancels) {
    Cancel();
    return;
  }
  // Without a cancel of its own the class library's ends the dialog (a modeless one hides).
  CDialog::OnCancel();
}

void AlertDialog::RunCommand(const AlertLayout::Command& command) {
  if (command.code == AlertLayout::ShowTopic) {
    Callback(CBShowTopic, command.topic, nullptr);
    if (CGUIButton* button = ButtonControl(command.control)) RepaintButton(button);
    return;
  }
  if (command.result != AlertLayout::kKeepResult) m_nResult = command.result;
  // What the host writes into the buffer is not looked at.
  BYTE scratch[1000] = {};
  if (command.code == AlertLayout::QueryErrorBefore)
    Callback(CBQueryOtherError, sizeof scratch, scratch);
  EndAlert();
  if (command.code == AlertLayout::QueryErrorAfter)
    Callback(CBQueryOtherError, sizeof scratch, scratch);
  if (command.code == AlertLayout::AlertDoneAfter) AlertDoneIfLast();
}

void AlertDialog::EndAlert(bool hide_only) {
  if (!IsDisplayed()) return;
  if (m_Layout.mode == AlertLayout::Modal) {
    EndDialog(IDOK);
  } else if (hide_only) {
    ShowWindow(SW_HIDE);
  } else {
    DestroyWindow();
  }
}

void AlertDialog::Cancel() {
  m_nResult = m_Layout.cancel_result;
  if (m_Layout.cancel_codes == AlertLayout::CancelPrintFirst) Callback(CBCancelPrint, 0, nullptr);
  EndAlert(m_Layout.cancel_window == AlertLayout::HideOnCancel);
  switch (m_Layout.cancel_codes) {
    case AlertLayout::CancelPrint:
      Callback(CBCancelPrint, 0, nullptr);
      break;
    case AlertLayout::CancelPrintFirst:
      break;
    case AlertLayout::CancelPrintAndDone:
      Callback(CBCancelPrint, 0, nullptr);
      AlertDoneIfLast();
      break;
    case AlertLayout::DoneOnly:
      AlertDoneIfLast();
      break;
    case AlertLayout::NoCodes:
      break;
  }
}

void AlertDialog::Confirm() {
  for (const AlertLayout::Command& command : m_Layout.commands) {
    if (command.control == IDOK) {
      RunCommand(command);
      return;
    }
  }
  EndAlert();
}

void AlertDialog::OnHelpButton(int topic) {
  CString dll_name;
  g_PSWProduct.GetSetting("IDO_PSW_DLL", dll_name);
  char path[256] = {};
  HMODULE module = ::GetModuleHandleA(dll_name);
  const DWORD length = module ? ::GetModuleFileNameA(module, path, sizeof path) : 0;
  CString help_file(path, static_cast<int>(length));
  // What is left after the module's own name is its folder with the trailing backslash.
  const int keep = help_file.GetLength() - dll_name.GetLength();
  help_file = help_file.Left(keep > 0 ? keep : 0);
  CString help_name;
  g_PSWProduct.GetSetting("IDO_PSW_HELPFILE", help_name);
  help_file += help_name;
  PlovaWinHelp(nullptr, help_file, kHelpContext, topic, m_szSerialNumber, 1);
}

void AlertDialog::RepaintButton(CGUIButton* button) {
  // The button is drawn by the dialog's background pass: its place there is repainted.
  if (!button || !button->m_hWnd || !IsDisplayed()) return;
  CRect place;
  button->GetWindowRect(place);
  ScreenToClient(place);
  InvalidateRect(place, TRUE);
}

void AlertDialog::ReAlert() {
  m_nResult = RESULT_CONTINUE;
  // A teardown run inside the host's answer took the window: nothing goes or comes back.
  if (!IsDisplayed()) return;
  ShowWindow(SW_HIDE);
  MSG message;
  while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // The loop that asked to end must still see it.
      ::PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
  // A teardown run while the queue was dispatched took the window: nothing comes back.
  if (!IsDisplayed()) return;
  ::Sleep(2000);
  if (!IsDisplayed()) return;
  const UINT flags = kTopmostFlags | SWP_NOREDRAW | SWP_NOACTIVATE;
  GoTopmost(flags);
  if (m_Layout.sound_on_realert) PlayWave();
  OnReAlertShown();
  ShowWindow(SW_SHOW);
  if (m_hWnd) ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, flags);
}

void AlertDialog::ContinueStep() {
  const int answer = Callback(CBCacheErrorExit, 0, nullptr);
  g_PSWSpy.OutputData(CString("Perform Cache Error exit process"));
  g_PSWSpy.OutputData(CString("CallBack retval"));
  g_PSWSpy.OutputData(answer);
  if (answer == 1) {
    m_nResult = REQUERY_ERROR;
    if (IsDisplayed()) ShowWindow(SW_HIDE);
  } else if (answer == 0) {
    ReAlert();
  }
}
