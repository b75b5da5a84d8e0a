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

constexpr int kBidiBox = IDC_BIDI_CHECK;
// The subkey of the "Bidi" value. OnInitDialog reads it and OnAlertCommand writes it, so both must
// use this one name.
constexpr const char* kBidiKey = "QWA";

// Ports reached over a network: their advice is about the network, with two more lines.
bool NetworkPort(DWORD port_type) {
  // Type 10 counts as a network port here, so it gets the network advice although it lies outside
  // the 3 to 7 range tested in the initialisation.
  return port_type == 5 || port_type == 6 || port_type == 7 || port_type == 10;
}
// Ports on which the second help topic and the bidirectional-communication help apply.
bool LocalPort(DWORD port_type) {
  return port_type == 1 || port_type == 2;
}

// A control that the template lacks is passed over, so callers may name controls without checking
// for them first.
void Hide(CWnd* dialog, int control) {
  if (CWnd* window = dialog->GetDlgItem(control)) window->ShowWindow(SW_HIDE);
}

AlertLayout NoCommunicationLayout() {
  AlertLayout layout;
  layout.template_id = IDD_NO_COMMUNICATION;
  layout.wave = "qvx_cmpb.wav";
  // Topmost only once its controls are set (its own initialisation).
  layout.topmost = AlertLayout::NeverTopmost;
  layout.drop_topmost = AlertLayout::BeforePainting;
  layout.title_control = IDC_PORT_TITLE;
  layout.title_string = IDS_PRINTER_DOES_NOT_ANSWER;
  // The advice texts depend on the port (set in the initialisation).
  layout.texts = {{IDC_PORT_MESSAGE, {IDS_COMPUTER_CANNOT_REACH_PRINTER}},
                  {IDC_PORT_ADVICE_1, {}},
                  {IDC_PORT_ADVICE_2, {}},
                  {IDC_PORT_ADVICE_3, {}},
                  {IDC_PORT_ADVICE_4, {}},
                  {IDC_PORT_ADVICE_5, {}},
                  {IDC_PORT_ADVICE_6, {}},
                  {IDC_HELP_LINK, {IDS_HELP}},
                  {IDC_SECOND_LINK, {IDS_BIDI_LINK}},
                  {IDC_PORT_HELP_TEXT, {IDS_MORE_ABOUT_PORT}}};
  layout.pictures = {Header(), Corner(), Condition(IDB_NO_COMMUNICATION),
                     Second(IDB_SECOND_HEADER)};
  layout.buttons = {Plain(IDCANCEL),
                    Confirming(IDOK),
                    HelpButton(),
                    {IDC_BIDI_BUTTON, IDB_BIDI_BUTTON, IDB_BIDI_BUTTON_DOWN},
                    SecondHelp(IDC_PORT_HELP_BUTTON)};
  // Only the pictures and buttons common to all ports. OnInitDialog appends the port help and
  // bidirectional buttons once it knows the port.
  layout.draw_order = {IDC_HEADER, IDC_CONDITION, IDC_SECOND_HEADER,
                       IDCANCEL,   IDOK,          IDC_HELP_BUTTON};
  // A button and its text share one row, so that either leads to the same topic. The bidirectional
  // button and link have no row because OnAlertCommand answers them itself.
  layout.helps = {{{IDC_HELP_BUTTON, IDC_HELP_LINK}, 517},
                  {{IDC_PORT_HELP_BUTTON, IDC_PORT_HELP_TEXT}, 512}};
  layout.help_disabled = {IDC_HELP_BUTTON, IDC_BIDI_BUTTON, IDC_PORT_HELP_BUTTON, IDC_HELP_LINK};
  // OK is paired with REQUERY_ERROR here, where the general error dialog pairs it with
  // RESULT_CONTINUE.
  layout.commands = {{IDOK, REQUERY_ERROR}};
  return layout;
}

// Has no command row for OK: BidiHelpDlg::OnAlertCommand handles OK, Cancel and the box itself,
// because OK must first store the switch.
AlertLayout BidiHelpLayout() {
  AlertLayout layout;
  layout.template_id = IDD_BIDI_HELP;
  layout.sound = AlertLayout::NoSound;
  layout.topmost = AlertLayout::NeverTopmost;
  layout.drop_topmost = AlertLayout::KeepTopmost;
  layout.title_control = IDC_BIDI_TITLE;
  layout.title_string = IDS_BIDI_TITLE;
  layout.title_size_string = IDS_SMALL_TITLE_SIZE;
  layout.texts = {{IDC_BIDI_TEXT, {IDS_BIDI_EXPLAINED}}, {IDC_BIDI_ADVICE, {IDS_BIDI_ADVICE}}};
  layout.pictures = {Header(), Corner()};
  layout.buttons = {Confirming(IDOK), Plain(IDCANCEL)};
  layout.draw_order = {IDC_HEADER, IDCANCEL, IDOK};
  // Cancel is the class library's: the dialog ends and nothing is stored.
  layout.cancel_control = 0;
  return layout;
}

AlertLayout GeneralErrorLayout() {
  AlertLayout layout;
  layout.template_id = IDD_GENERAL_ERROR;
  layout.wave = "qvx_prpb.wav";
  layout.title_control = IDC_GENERAL_ERROR_TITLE;
  layout.title_string = IDS_PRINTER_ERROR;
  // The step text is built from five strings in one control, and their order in the list is the
  // order of the instructions.
  layout.texts = {{IDC_GENERAL_ERROR_MESSAGE, {IDS_PRINTER_REPORTED_ERROR}},
                  {IDC_GENERAL_ERROR_STEPS,
                   {IDS_ERROR_TRY_THE_FOLLOWING, IDS_ERROR_STEP1_SWITCH_OFF, IDS_ERROR_STEP2_WAIT,
                    IDS_ERROR_STEP3_SWITCH_ON, IDS_ERROR_STEP4_PRINT_AGAIN}},
                  {IDC_HELP_LINK, {IDS_HELP}}};
  layout.pictures = {Header(), Corner(), Second(IDB_SECOND_HEADER, kInPlace)};
  layout.buttons = {Confirming(IDOK), HelpButton(), Plain(IDCANCEL)};
  layout.draw_order = {IDC_HEADER, IDC_SECOND_HEADER, IDCANCEL, IDOK, IDC_HELP_BUTTON};
  layout.helps = {{{IDC_HELP_BUTTON, IDC_HELP_LINK}, 609}};
  layout.help_disabled = {IDC_HELP_BUTTON};
  layout.commands = {{IDOK, RESULT_CONTINUE}};
  return layout;
}

// The one modeless layout in this group: it is opened through FaxQueueDlg::Display, and its result
// starts as RESULT_CONTINUE.
AlertLayout FaxQueueLayout() {
  AlertLayout layout;
  layout.template_id = IDD_FAX_QUEUE;
  layout.mode = AlertLayout::Modeless;
  layout.initial_result = RESULT_CONTINUE;
  layout.wave = "qvx_prpb.wav";
  // Brought to the top instead, and kept where it is.
  layout.topmost = AlertLayout::NeverTopmost;
  layout.drop_topmost = AlertLayout::KeepTopmost;
  layout.title_control = IDC_NOTICE_TITLE;
  layout.title_string = IDS_FAX_WAITING;
  layout.texts = {{IDC_NOTICE_TEXT, {IDS_FAX_WAITING_PRINTER_QUEUE}}};
  layout.pictures = {Header(), Corner(), Second(IDB_ERROR_HEADER)};
  layout.buttons = {Plain(IDC_CLOSE)};
  layout.draw_order = {IDC_HEADER, IDC_SECOND_HEADER, IDC_CLOSE};
  // The controller cancelled the print before it showed the dialog.
  layout.cancel_control = IDC_CLOSE;
  layout.cancel_codes = AlertLayout::DoneOnly;
  return layout;
}

}  // namespace

NoCommunicationDlg::NoCommunicationDlg() : AlertDialog(NoCommunicationLayout()) {}

// Must run before the dialog opens, because OnInitDialog uses m_bPortErrorShown to decide whether
// the bidirectional help is offered. A null printer name becomes an empty one.
void NoCommunicationDlg::Init(const char* caption, PSWHostCallback callback, const PORTINFO* port,
                              int sound, const char* printer_name, int port_error_shown) {
  StoreArguments(caption, callback, port, sound);
  m_strPrinterName = printer_name ? printer_name : "";
  m_bPortErrorShown = port_error_shown;
}

// Fits the dialog to the port in three passes: it writes the advice for a network or another port,
// hides what does not apply, then extends the drawing order to match what is left.
BOOL NoCommunicationDlg::OnInitDialog() {
  AlertDialog::OnInitDialog();
  const bool network = NetworkPort(m_dwPortType);
  const struct {
    int control;
    CString text;
  } advice[] = {
      {IDC_PORT_ADVICE_1, network ? JoinedStrings({IDS_MAKE_SURE_PRINTER_NETWORK})
                                  : JoinedStrings({IDS_MAKE_SURE_PRINTER})},
      {IDC_PORT_ADVICE_2, network ? JoinedStrings({IDS_MAKE_SURE_NETWORK_CABLE})
                                  : JoinedStrings({IDS_MAKE_SURE_CABLE_PLUGGED})},
      {IDC_PORT_ADVICE_3,
       network ? JoinedStrings({IDS_CHECK_NETWORK_CONNECTION, IDS_RESTART_NETWORK_DEVICE})
               : JoinedStrings({IDS_CHECK_PORT, IDS_CHECK_PRINTER_CONNECTED_PORT})},
      {IDC_PORT_ADVICE_4, network ? JoinedStrings({IDS_NETWORK_PRINT_AGAIN})
                                  : JoinedStrings({IDS_PROBLEM_STAYS, IDS_PORT_PRINT_AGAIN})},
      {IDC_PORT_ADVICE_5, JoinedStrings({IDS_PRINT_NETWORK_CONFIGURATION_PAGE})},
      {IDC_PORT_ADVICE_6, JoinedStrings({IDS_ASK_NETWORK_ADMINISTRATOR})},
  };
  for (const auto& row : advice) {
    transbkstatic* text = TextControl(row.control);
    // A row whose control is missing or has no window is skipped, since SetWindowText needs a live
    // window.
    if (text && text->m_hWnd) text->SetWindowText(row.text);
  }
  if (!network) {
    Hide(this, IDC_PORT_ADVICE_5);
    Hide(this, IDC_PORT_ADVICE_6);
  }
  const DWORD port = m_dwPortType;
  // The help goes on types 3 to 7, or on any port when no port error was shown. For type 1 with
  // m_bPortErrorShown at 0, the link and its button are hidden but the port help stays.
  const bool no_bidi_help = (port >= 3 && port <= 7) || m_bPortErrorShown == 0;
  if (no_bidi_help) {
    Hide(this, IDC_SECOND_LINK);
    Hide(this, IDC_BIDI_BUTTON);
  }
  // Types other than 1 and 2 lose all four controls. This also catches type 10, which the range
  // test above lets through when a port error was shown.
  if (!LocalPort(port)) {
    for (int control : {IDC_PORT_HELP_BUTTON, IDC_PORT_HELP_TEXT, IDC_BIDI_BUTTON, IDC_SECOND_LINK})
      Hide(this, control);
  }
  // The background pass draws only the buttons that are offered.
  if (LocalPort(port)) {
    // These conditions mirror the hiding above and must change with it. Type 2 with a port error
    // shown adds both buttons; with m_bPortErrorShown at 0 it adds only the port help.
    m_Layout.draw_order.push_back(IDC_PORT_HELP_BUTTON);
    if (m_bPortErrorShown) m_Layout.draw_order.push_back(IDC_BIDI_BUTTON);
  }
  ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
  if (CWnd* ok = GetDlgItem(IDOK)) ok->SetFocus();
  // Gives these texts a white background. The third advice line is not in the list; it gets a
  // black text colour below instead.
  for (int control : {IDC_HELP_LINK, IDC_PORT_TITLE, IDC_PORT_MESSAGE, IDC_PORT_ADVICE_1,
                      IDC_PORT_ADVICE_4, IDC_PORT_ADVICE_2, IDC_PORT_ADVICE_5, IDC_PORT_ADVICE_6}) {
    transbkstatic* text = TextControl(control);
    if (text) text->SetBkColor(0xFFFFFF);
  }
  if (transbkstatic* text = TextControl(IDC_PORT_ADVICE_3)) text->SetTextColor(0);
  // FALSE tells Windows that the focus was set here. TRUE would let the dialog manager move it to
  // the first control in the tab order, undoing the SetFocus on OK.
  return FALSE;
}

// Takes the button and the link beside it before the base class sees them, and leaves the other
// commands to the frame.
BOOL NoCommunicationDlg::OnAlertCommand(int control) {
  if (control == IDC_BIDI_BUTTON || control == IDC_SECOND_LINK) {
    // The switch's own dialog; whatever it ends with, this one stays.
    m_BidiHelpDlg.Init(m_strTitle, m_strPrinterName);
    // Blocks until the inner dialog closes. Its result is ignored, as OK there has already stored
    // the switch. The same member object serves each opening, so Init comes before every DoModal.
    m_BidiHelpDlg.DoModal();
    return TRUE;
  }
  return AlertDialog::OnAlertCommand(control);
}

BidiHelpDlg::BidiHelpDlg() : AlertDialog(BidiHelpLayout()) {}

void BidiHelpDlg::Init(const char* caption, const char* printer_name) {
  // No host callback, no port record and sound 0: this dialog needs only a caption and the printer
  // whose switch it edits.
  StoreArguments(caption, nullptr, nullptr, 0);
  m_strPrinterName = printer_name ? printer_name : "";
}

// Loads the stored switch into m_dwBidi, which holds the choice from then on. Reading it afresh at
// each opening drops a change that was cancelled the last time.
BOOL BidiHelpDlg::OnInitDialog() {
  AlertDialog::OnInitDialog();
  CString box;
  // A string that fails to load leaves the box with an empty label.
  if (!box.LoadString(IDS_BIDI_CHECK)) box.Empty();
  SetDlgItemText(kBidiBox, box);
  SendDlgItemMessage(kBidiBox, WM_SETFONT, reinterpret_cast<WPARAM>(m_Font.GetFont()->m_hObject),
                     FALSE);
  // A failure to open the key leaves this handler through the class library's handling; the
  // box then keeps the template's state.
  m_Registry.SetFriendlyName(m_strPrinterName);
  DWORD disposition = 0;
  // Create opens the key if it exists and makes it otherwise, so the read below also has a key to
  // work on for a printer without one.
  m_Registry.Create(disposition, nullptr, kBidiKey, 0, KEY_ALL_ACCESS, nullptr);
  char name[] = "Bidi";
  DWORD value = 0;
  DWORD size = sizeof value;
  DWORD type = 0;
  try {
    m_Registry.Read(reinterpret_cast<BYTE*>(&value), &size, &type, name);
    // Reached only when Read did not raise, so a failed read cannot put the initial 0 into the
    // switch.
    m_dwBidi = value;
  } catch (CRegistryException* e) {
    e->Delete();
    // A printer that never had the switch communicates both ways.
    m_dwBidi = 1;
    // Stores the default at once, so the next opening finds a value. This write happens even if
    // the user then cancels.
    m_Registry.Write(name, reinterpret_cast<const BYTE*>(&m_dwBidi), sizeof m_dwBidi, REG_DWORD);
  }
  m_Registry.Close();
  // Only exactly 1 ticks the box. A stored 2 would show it clear, and the first click would then
  // make the value 1.
  if (m_dwBidi == 1) SendDlgItemMessage(kBidiBox, BM_SETCHECK, BST_CHECKED, 0);
  return TRUE;
}

BOOL BidiHelpDlg::OnAlertCommand(int control) {
  if (control == kBidiBox) {
    // The click changes only the member: 1 becomes 0, and anything else becomes 1. The box is
    // never read back, so this flip must run once per click to keep the two in step.
    m_dwBidi = m_dwBidi == 1 ? 0 : 1;
    return TRUE;
  }
  if (control == IDCANCEL) {
    // The class library's Cancel: the dialog ends and nothing is stored.
    OnCancel();
    return TRUE;
  }
  // Stores the member under the same subkey and name that OnInitDialog reads. EndDialog comes
  // last, after the write and the close.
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

// Answers for every control alike, with no exception for particular ones as in ReserveTankDlg.
HBRUSH BidiHelpDlg::OnCtlColor(CDC*, CWnd* pWnd, UINT) {
  return WhiteCtlColor(pWnd);
}

GeneralErrorDlg::GeneralErrorDlg() : AlertDialog(GeneralErrorLayout()) {}

FaxQueueDlg::FaxQueueDlg() : AlertDialog(FaxQueueLayout()) {}

BOOL FaxQueueDlg::OnInitDialog() {
  // This control has no row in the layout's texts, so without the hiding below it would show
  // whatever the template gives it.
  AlertDialog::OnInitDialog();
  // The fax alert says only that a fax waits; the template's second line stays out of sight.
  Hide(this, IDC_NOTICE_MESSAGE);
  return TRUE;
}

// Returns TRUE once the window is up, without waiting for the user. As the window is modeless, the
// object must live on after this call for as long as the window is open.
BOOL FaxQueueDlg::Display(const char* caption, PSWHostCallback callback, const PORTINFO* port,
                          int sound) {
  // When the window cannot be shown there is nothing to raise, and the caller learns it from
  // FALSE.
  if (!ShowModeless(caption, callback, port, sound)) return FALSE;
  // Raises the window once in the z-order without making it topmost, so other windows can cover it
  // later.
  BringWindowToTop();
  return TRUE;
}
