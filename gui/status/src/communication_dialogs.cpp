// The communication, general error, fax queue and bidirectional-help dialogs on the frame.
#include "status/communication_dialogs.h"

#include "alert_layouts.h"
#include "joined_strings.h"

using namespace alert_layouts;

IMPLEMENT_DYNAMIC(NoCommunicationDlg, AlertDialog)
IMPLEMENT_DYNAMIC(BidiHelpDlg, AlertDialog)
IMPLEMENT_DYNAMIC(GeneralErrorDlg, AlertDialog)
IMPLEMENT_DYNAMIC(FaxQueueDlg, AlertDialog)

BEGIN_MESSAGE_MAP(BidiHelpDlg, AlertDialog)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

namespace {

constexpr int kBidiBox = 5032;
constexpr const char* kBidiKey = "QWA";

// Ports reached over a network: their advice is about the network, with two more lines.
bool NetworkPort(DWORD port_type) {
  return port_type == 5 || port_type == 6 || port_type == 7 || port_type == 10;
}
// Ports on which the second help topic and the bidirectional-communication help apply.
bool LocalPort(DWORD port_type) {
  return port_type == 1 || port_type == 2;
}

void Hide(CWnd* dialog, int control) {
  if (CWnd* window = dialog->GetDlgItem(control)) window->ShowWindow(SW_HIDE);
}

AlertLayout NoCommunicationLayout() {
  AlertLayout layout;
  layout.template_id = 1015;
  layout.wave = "qvx_cmpb.wav";
  // Topmost only once its controls are set (its own initialisation).
  layout.topmost = AlertLayout::NeverTopmost;
  layout.drop_topmost = AlertLayout::BeforePainting;
  layout.title_control = 1012;
  layout.title_string = 136;
  // The advice texts depend on the port (set in the initialisation).
  layout.texts = {{1031, {137}}, {1032, {}}, {1033, {}},   {1034, {}},    {1035, {}},
                  {5128, {}},    {5129, {}}, {1051, {96}}, {1052, {138}}, {1053, {146}}};
  layout.pictures = {Header(), Corner(), Condition(5005), Second(5009)};
  layout.buttons = {Plain(2), Confirming(1), HelpButton(), {5029, 5019, 5016}, SecondHelp(5030)};
  layout.draw_order = {1059, 5000, 5061, 2, 1, 1007};
  layout.helps = {{{1007, 1051}, 517}, {{5030, 1053}, 512}};
  layout.help_disabled = {1007, 5029, 5030, 1051};
  layout.commands = {{1, REQUERY_ERROR}};
  return layout;
}

AlertLayout BidiHelpLayout() {
  AlertLayout layout;
  layout.template_id = 5069;
  layout.sound = AlertLayout::NoSound;
  layout.topmost = AlertLayout::NeverTopmost;
  layout.drop_topmost = AlertLayout::KeepTopmost;
  layout.title_control = 5033;
  layout.title_string = 142;
  layout.title_size_string = 8008;
  layout.texts = {{5034, {139}}, {5035, {140}}};
  layout.pictures = {Header(), Corner()};
  layout.buttons = {Confirming(1), Plain(2)};
  layout.draw_order = {1059, 2, 1};
  // Cancel is the class library's: the dialog ends and nothing is stored.
  layout.cancel_control = 0;
  return layout;
}

AlertLayout GeneralErrorLayout() {
  AlertLayout layout;
  layout.template_id = 1018;
  layout.wave = "qvx_prpb.wav";
  layout.title_control = 1016;
  layout.title_string = 45;
  layout.texts = {{1034, {46}}, {1035, {134, 47, 48, 49, 50}}, {1051, {96}}};
  layout.pictures = {Header(), Corner(), Second(5009, kInPlace)};
  layout.buttons = {Confirming(1), HelpButton(), Plain(2)};
  layout.draw_order = {1059, 5061, 2, 1, 1007};
  layout.helps = {{{1007, 1051}, 609}};
  layout.help_disabled = {1007};
  layout.commands = {{1, RESULT_CONTINUE}};
  return layout;
}

AlertLayout FaxQueueLayout() {
  AlertLayout layout;
  layout.template_id = 5115;
  layout.mode = AlertLayout::Modeless;
  layout.initial_result = RESULT_CONTINUE;
  layout.wave = "qvx_prpb.wav";
  // Brought to the top instead, and kept where it is.
  layout.topmost = AlertLayout::NeverTopmost;
  layout.drop_topmost = AlertLayout::KeepTopmost;
  layout.title_control = 5019;
  layout.title_string = 241;
  layout.texts = {{5021, {242}}};
  layout.pictures = {Header(), Corner(), Second(5011)};
  layout.buttons = {Plain(3)};
  layout.draw_order = {1059, 5061, 3};
  // The controller cancelled the print before it showed the dialog.
  layout.cancel_control = 3;
  layout.cancel_codes = AlertLayout::DoneOnly;
  return layout;
}

}  // namespace

NoCommunicationDlg::NoCommunicationDlg() : AlertDialog(NoCommunicationLayout()) {}

void NoCommunicationDlg::Init(const char* caption, PSWHostCallback callback, const PORTINFO* port,
                              int sound, const char* printer_name, int port_error_shown) {
  StoreArguments(caption, callback, port, sound);
  m_strPrinterName = printer_name ? printer_name : "";
  m_bPortErrorShown = port_error_shown;
}

BOOL NoCommunicationDlg::OnInitDialog() {
  AlertDialog::OnInitDialog();
  const bool network = NetworkPort(m_dwPortType);
  const struct {
    int control;
    CString text;
  } advice[] = {
      {1032, network ? JoinedStrings({5122}) : JoinedStrings({222})},
      {1033, network ? JoinedStrings({5124}) : JoinedStrings({223})},
      {1034, network ? JoinedStrings({5125, 5301}) : JoinedStrings({5300, 225})},
      {1035, network ? JoinedStrings({5123}) : JoinedStrings({5298, 224})},
      {5128, JoinedStrings({5126})},
      {5129, JoinedStrings({5127})},
  };
  for (const auto& row : advice) {
    transbkstatic* text = TextControl(row.control);
    if (text && text->m_hWnd) text->SetWindowText(row.text);
  }
  if (!network) {
    Hide(this, 5128);
    Hide(this, 5129);
  }
  const DWORD port = m_dwPortType;
  const bool no_bidi_help = (port >= 3 && port <= 7) || m_bPortErrorShown == 0;
  if (no_bidi_help) {
    Hide(this, 1052);
    Hide(this, 5029);
  }
  if (!LocalPort(port)) {
    for (int control : {5030, 1053, 5029, 1052}) Hide(this, control);
  }
  // The background pass draws only the buttons that are offered.
  if (LocalPort(port)) {
    m_Layout.draw_order.push_back(5030);
    if (m_bPortErrorShown) m_Layout.draw_order.push_back(5029);
  }
  ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
  if (CWnd* ok = GetDlgItem(IDOK)) ok->SetFocus();
  for (int control : {1051, 1012, 1031, 1032, 1035, 1033, 5128, 5129}) {
    transbkstatic* text = TextControl(control);
    if (text) text->SetBkColor(0xFFFFFF);
  }
  if (transbkstatic* text = TextControl(1034)) text->SetTextColor(0);
  return FALSE;
}

BOOL NoCommunicationDlg::OnAlertCommand(int control) {
  if (control == 5029 || control == 1052) {
    // The switch's own dialog; whatever it ends with, this one stays.
    m_BidiHelpDlg.Init(m_strTitle, m_strPrinterName);
    m_BidiHelpDlg.DoModal();
    return TRUE;
  }
  return AlertDialog::OnAlertCommand(control);
}

BidiHelpDlg::BidiHelpDlg() : AlertDialog(BidiHelpLayout()) {}

void BidiHelpDlg::Init(const char* caption, const char* printer_name) {
  StoreArguments(caption, nullptr, nullptr, 0);
  m_strPrinterName = printer_name ? printer_name : "";
}

BOOL BidiHelpDlg::OnInitDialog() {
  AlertDialog::OnInitDialog();
  CString box;
  if (!box.LoadString(141)) box.Empty();
  SetDlgItemText(kBidiBox, box);
  SendDlgItemMessage(kBidiBox, WM_SETFONT, reinterpret_cast<WPARAM>(m_Font.GetFont()->m_hObject),
                     FALSE);
  // A failure to open the key leaves this handler through the class library's handling; the
  // box then keeps the template's state.
  m_Registry.SetFriendlyName(m_strPrinterName);
  DWORD disposition = 0;
  m_Registry.Create(disposition, nullptr, kBidiKey, 0, KEY_ALL_ACCESS, nullptr);
  char name[] = "Bidi";
  DWORD value = 0;
  DWORD size = sizeof value;
  DWORD type = 0;
  try {
    m_Registry.Read(reinterpret_cast<BYTE*>(&value), &size, &type, name);
    m_dwBidi = value;
  } catch (CRegistryException* e) {
    e->Delete();
    // A printer that never had the switch communicates both ways.
    m_dwBidi = 1;
    m_Registry.Write(name, reinterpret_cast<const BYTE*>(&m_dwBidi), sizeof m_dwBidi, REG_DWORD);
  }
  m_Registry.Close();
  if (m_dwBidi == 1) SendDlgItemMessage(kBidiBox, BM_SETCHECK, BST_CHECKED, 0);
  return TRUE;
}

BOOL BidiHelpDlg::OnAlertCommand(int control) {
  if (control == kBidiBox) {
    m_dwBidi = m_dwBidi == 1 ? 0 : 1;
    return TRUE;
  }
  if (control == IDCANCEL) {
    // The class library's Cancel: the dialog ends and nothing is stored.
    OnCancel();
    return TRUE;
  }
  if (control == IDOK) {
    // A failure to store leaves the dialog open (the class library handles the raise).
    m_Registry.SetFriendlyName(m_strPrinterName);
    DWORD disposition = 0;
    m_Registry.Create(disposition, nullptr, kBidiKey, 0, KEY_ALL_ACCESS, nullptr);
    char name[] = "Bidi";
    m_Registry.Write(name, reinterpret_cast<const BYTE*>(&m_dwBidi), sizeof m_dwBidi, REG_DWORD);
    m_Registry.Close();
    EndDialog(IDOK);
    return TRUE;
  }
  return AlertDialog::OnAlertCommand(control);
}

HBRUSH BidiHelpDlg::OnCtlColor(CDC*, CWnd* pWnd, UINT) {
  return WhiteCtlColor(pWnd);
}

GeneralErrorDlg::GeneralErrorDlg() : AlertDialog(GeneralErrorLayout()) {}

FaxQueueDlg::FaxQueueDlg() : AlertDialog(FaxQueueLayout()) {}

BOOL FaxQueueDlg::OnInitDialog() {
  AlertDialog::OnInitDialog();
  // The fax alert says only that a fax waits; the template's second line stays out of sight.
  Hide(this, 5020);
  return TRUE;
}

BOOL FaxQueueDlg::Display(const char* caption, PSWHostCallback callback, const PORTINFO* port,
                          int sound) {
  if (!ShowModeless(caption, callback, port, sound)) return FALSE;
  BringWindowToTop();
  return TRUE;
}
