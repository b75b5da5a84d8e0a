// The reserve-tank and new-cartridge questions on the frame. Their flags are read at the
// initialisation and written by the confirming button; a key or value the registry refuses to
// write ends that handler through the class library's catch, and the dialog stays open.
#include "status/cartridge_dialogs.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "alert_layouts.h"
#include "country_link.h"
#include "ink_values.h"
#include "joined_strings.h"
#include "printer_values.h"
#include "status/psw_globals.h"

using namespace alert_layouts;
using ink_values::LevelOf;
using ink_values::LevelValueName;
using ink_values::PrinterKey;

IMPLEMENT_DYNAMIC(ReserveTankDlg, AlertDialog)
IMPLEMENT_DYNAMIC(NewCartridgeDlg, AlertDialog)

namespace {

// The help file's topic of both questions.
constexpr int kCartridgeTopic = 412;
// The complete-to-print flags: bit 0 the first cartridge, bit 1 the second.
constexpr DWORD kFirstCartridge = 1;
constexpr DWORD kSecondCartridge = 2;

AlertLayout ReserveTankLayout() {
  AlertLayout layout;
  layout.template_id = IDD_RESERVE_TANK;
  layout.order = AlertLayout::TopmostFirst;
  layout.sound = AlertLayout::NoSound;
  layout.title_control = IDC_RESERVE_TITLE;
  layout.title_string = IDS_CARTRIDGE_PRINTS_RESERVE;
  // The case, the ordering advice, the reorder text, the phone number, the complete-a-print
  // text and its note; the strings by case are chosen as the question opens.
  layout.texts = {
      {IDC_CARTRIDGE_MESSAGE, {}}, {IDC_RESERVE_ORDER_TEXT, {IDS_ORDER_NEW_CARTRIDGES_CALL}},
      {IDC_SUPPORT_LABEL, {}},     {IDC_PHONE_NUMBER, {}},
      {IDC_CARTRIDGE_TEXT, {}},    {IDC_CARTRIDGE_NOTE, {}}};
  layout.pictures = {Header(), Second(IDB_CARTRIDGE, kInPlace)};
  layout.buttons = {Plain(IDOK), Plain(IDCANCEL), Plain(IDC_REORDER), HelpButton()};
  layout.draw_order = {IDC_HEADER, IDC_SECOND_HEADER, IDC_REORDER, IDOK, IDCANCEL};
  layout.help_disabled = {IDC_HELP_BUTTON};
  return layout;
}

AlertLayout NewCartridgeLayout() {
  AlertLayout layout;
  layout.template_id = IDD_NEW_CARTRIDGE;
  layout.order = AlertLayout::TopmostFirst;
  layout.sound = AlertLayout::NoSound;
  // No z-order change at all.
  layout.topmost = AlertLayout::NeverTopmost;
  layout.drop_topmost = AlertLayout::KeepTopmost;
  layout.title_control = IDC_NEW_CARTRIDGE_TITLE;
  layout.texts = {{IDC_CARTRIDGE_MESSAGE, {}},
                  {IDC_CARTRIDGE_TEXT, {}},
                  {IDC_CARTRIDGE_NOTE, {IDS_CHANGE_CHOICE_WHEN_CARTRIDGE}}};
  layout.pictures = {Header(), Second(IDB_CARTRIDGE, kInPlace)};
  layout.buttons = {Plain(IDC_DISMISS), HelpButton()};
  layout.draw_order = {IDC_HEADER, IDC_SECOND_HEADER, IDC_DISMISS, IDC_HELP_BUTTON};
  layout.help_disabled = {IDC_HELP_BUTTON};
  // Escape and the close box are the class library's: the dialog ends with nothing stored.
  layout.cancel_control = 0;
  return layout;
}

// The text of the reserve-tank case (0: none).
UINT CaseString(int ink_case) {
  switch (ink_case) {
    case 5:
      return IDS_BLACK_CARTRIDGE_EMPTY_PRINTS;
    case 6:
      return IDS_COLOUR_CARTRIDGE_EMPTY_PRINTS;
    case 7:
      return IDS_PHOTO_CARTRIDGE_EMPTY_PRINTS;
    case 8:
      return IDS_BLACK_COLOUR_CARTRIDGES_EMPTY;
    case 9:
      return IDS_PHOTO_COLOUR_CARTRIDGES_EMPTY;
    default:
      return 0;
  }
}

// The text that offers to complete the print on the reserve (0: none).
UINT CompletePrintString(int ink_case) {
  return ink_case == 5   ? IDS_RESERVE_BLACK_FINISHES
         : ink_case == 6 ? IDS_RESERVE_COLOUR_FINISHES
                         : 0;
}

bool Checked(CButton& box) {
  return box.m_hWnd && box.GetCheck() == BST_CHECKED;
}

void SetChecked(CButton& box, bool checked) {
  if (box.m_hWnd) box.SetCheck(checked ? BST_CHECKED : BST_UNCHECKED);
}

void ShowControls(CWnd& dialog, std::initializer_list<int> controls, bool show) {
  for (int control : controls)
    if (CWnd* window = dialog.GetDlgItem(control)) window->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

}  // namespace

BEGIN_MESSAGE_MAP(ReserveTankDlg, AlertDialog)
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

ReserveTankDlg::ReserveTankDlg() : AlertDialog(ReserveTankLayout()) {
  m_bCompleteAPrint = PSWSettingIs("IDO_SUPPORT_COMPLETE_A_PRINT", 1) ? 1 : 0;
}

void ReserveTankDlg::Init(const char* caption, PSWHostCallback callback, INKINFO* ink,
                          const PORTINFO* port, const char* printer_name, int ink_case) {
  StoreArguments(caption, callback, port, 0);
  m_pInkInfo = ink;
  m_strPrinterName = printer_name ? printer_name : "";
  m_strCompleteToPrintName = PSWSetting("IDO_KEY_NAME_COMPLETETOPRINT_FLAG");
  const LONG black = LevelOf(ink, INK_K);
  const LONG colour = LevelOf(ink, INK_CMY);
  const LONG photo = LevelOf(ink, INK_KCM);
  if (ink && black == 0 && colour == 0)
    m_Ink = 8;
  else if (ink && photo == 0 && colour == 0)
    m_Ink = 9;
  else
    m_Ink = ink_case;
}

void ReserveTankDlg::DoDataExchange(CDataExchange* pDX) {
  AlertDialog::DoDataExchange(pDX);
  if (::GetDlgItem(m_hWnd, IDC_COUNTRY_LINK)) DDX_Control(pDX, IDC_COUNTRY_LINK, m_CountryLink);
  if (::GetDlgItem(m_hWnd, IDC_COMPLETE_PRINT))
    DDX_Control(pDX, IDC_COMPLETE_PRINT, m_CompletePrint);
  if (::GetDlgItem(m_hWnd, IDC_DO_NOT_ASK)) DDX_Control(pDX, IDC_DO_NOT_ASK, m_Acknowledge);
}

BOOL ReserveTankDlg::OnInitDialog() {
  g_PSWSpy.OutputData(CString("ReserveTankDlg::OnInitDialog()"));
  g_PSWSpy.OutputData(CString("m_Ink =="));
  g_PSWSpy.OutputData(m_Ink);
  // The rows of the layout: the case first, the complete-a-print text and its note last.
  const auto strings = [](UINT text) {
    return text ? std::vector<UINT>{text} : std::vector<UINT>{};
  };
  m_Layout.texts[0].strings = strings(CaseString(m_Ink));
  m_Layout.texts[4].strings = strings(m_bCompleteAPrint ? CompletePrintString(m_Ink) : 0);
  m_Layout.texts[5].strings = strings(m_bCompleteAPrint ? IDS_CHANGE_CHOICE_WHEN_CARTRIDGE : 0);
  // The help button is painted only where completing a print can be offered.
  m_Layout.draw_order = {IDC_HEADER, IDC_SECOND_HEADER, IDC_REORDER, IDOK, IDCANCEL};
  if (m_bCompleteAPrint) m_Layout.draw_order.push_back(IDC_HELP_BUTTON);
  AlertDialog::OnInitDialog();

  if (!m_bCompleteAPrint) {
    // A choice the product cannot act on must not stay stored.
    {
      PrinterKey key(m_Registry, m_strPrinterName, "PSW");
      DWORD stored = 0;
      if (!ReadDwordValue(m_Registry, m_strCompleteToPrintName, &stored) || stored != 0)
        WriteDwordValue(m_Registry, m_strCompleteToPrintName, 0);
    }
    ShowControls(*this, {IDC_CARTRIDGE_TEXT, IDC_CARTRIDGE_NOTE, IDC_COMPLETE_PRINT}, false);
  }

  country_link::Show(m_TeleIni, m_CountryLink, TextControl(IDC_PHONE_NUMBER), &m_strCountry,
                     &m_strPhoneNumber);

  m_dwCompleteToPrint = 0;
  if (m_bCompleteAPrint) {
    {
      PrinterKey key(m_Registry, m_strPrinterName, "PSW");
      if (!ReadDwordValue(m_Registry, m_strCompleteToPrintName, &m_dwCompleteToPrint))
        m_dwCompleteToPrint = 0;
    }
    SetChecked(m_CompletePrint, (m_dwCompleteToPrint & (kFirstCartridge | kSecondCartridge)) != 0);
  }
  SetChecked(m_Acknowledge, false);

  m_InkDisplay.SetInkInfo(m_pInkInfo, nullptr);
  const bool photo_cartridge =
      m_pInkInfo && (m_InkDisplay.IsItKCM(static_cast<int>(m_pInkInfo->iLogCartID1)) ||
                     m_InkDisplay.IsItKCM(static_cast<int>(m_pInkInfo->iLogCartID2)));
  if (m_Ink == 5 || (m_Ink == 6 && !photo_cartridge)) {
    if (m_bCompleteAPrint)
      ShowControls(*this,
                   {IDC_CARTRIDGE_TEXT, IDC_COMPLETE_PRINT, IDC_CARTRIDGE_NOTE, IDC_HELP_BUTTON},
                   true);
    else
      ShowControls(*this, {IDC_HELP_BUTTON}, false);
  } else {
    ShowControls(*this,
                 {IDC_CARTRIDGE_TEXT, IDC_COMPLETE_PRINT, IDC_HELP_BUTTON, IDC_CARTRIDGE_NOTE},
                 false);
  }

  RecordInkLevels();

  // Without the seller's ink management there is nothing to order and no one to call.
  if (m_InkDisplay.GetKOBAValue() == 0)
    ShowControls(*this,
                 {IDC_SUPPORT_LABEL, IDC_REORDER, IDC_RESERVE_ORDER_TEXT, IDC_COUNTRY_LINK,
                  IDC_PHONE_NUMBER},
                 false);
  return TRUE;
}

void ReserveTankDlg::RecordInkLevels() {
  // Without the host's record there is no level to keep.
  if (!m_pInkInfo) return;
  PrinterKey key(m_Registry, m_strPrinterName, "PSW");
  for (int kind : {INK_K, INK_CMY, INK_KCM})
    WriteDwordValue(m_Registry, LevelValueName(kind), LevelOf(m_pInkInfo, kind));
}

void ReserveTankDlg::SaveReserveTankFlags() {
  DWORD value = Checked(m_Acknowledge) ? 1 : 0;
  // A box the question did not offer is no choice, whatever it was set to from the stored flags.
  const bool complete = Checked(m_CompletePrint) && (m_CompletePrint.GetStyle() & WS_VISIBLE);
  DWORD flags = 0;
  bool first = false;
  bool second = false;
  switch (m_Ink) {
    case 5:
      flags = complete ? kFirstCartridge : 0;
      if (complete) value = 1;
      first = true;
      break;
    case 6:
      flags = complete ? kSecondCartridge : 0;
      if (complete) value = 1;
      second = true;
      break;
    case 7:
      first = true;
      break;
    case 8:
      flags = m_dwCompleteToPrint;
      first = second = true;
      break;
    case 9:
      first = second = true;
      break;
    default:
      break;
  }
  PrinterKey key(m_Registry, m_strPrinterName, "PSW");
  if (first) WriteDwordValue(m_Registry, PSWSetting("IDO_KEY_NAME_CART1_RESERVE_TANK_FLAG"), value);
  if (second)
    WriteDwordValue(m_Registry, PSWSetting("IDO_KEY_NAME_CART2_RESERVE_TANK_FLAG"), value);
  // The photo case has no print to complete.
  if (m_bCompleteAPrint && (first || second) && m_Ink != 7)
    WriteDwordValue(m_Registry, m_strCompleteToPrintName, flags);
}

BOOL ReserveTankDlg::OnAlertCommand(int control) {
  switch (control) {
    case IDOK:
      m_nResult = REQUERY_ERROR;
      SaveReserveTankFlags();
      EndAlert();
      return TRUE;
    case IDC_REORDER:
      m_InkDisplay.SetInkInfo(m_pInkInfo, nullptr);
      m_InkDisplay.LaunchReorderInkAppSilentMode();
      return TRUE;
    case IDC_HELP_BUTTON:
      OnHelpButton(kCartridgeTopic);
      return TRUE;
    case IDC_COUNTRY_LINK:
      OnSelectCountry();
      return TRUE;
    default:
      return AlertDialog::OnAlertCommand(control);
  }
}

void ReserveTankDlg::OnSelectCountry() {
  country_link::Choose(*this, IsDisplayed(), m_TeleIni, m_CountryLink,
                       TextControl(IDC_PHONE_NUMBER), &m_strCountry, &m_strPhoneNumber);
}

BOOL ReserveTankDlg::PreTranslateMessage(MSG* pMsg) {
  EnterAsSpace(pMsg);
  return AlertDialog::PreTranslateMessage(pMsg);
}

BOOL ReserveTankDlg::OnEraseBkgnd(CDC* pDC) {
  AlertDialog::OnEraseBkgnd(pDC);
  if (m_CountryLink.m_hWnd) m_CountryLink.DrawButton(pDC);
  return FALSE;
}

HBRUSH ReserveTankDlg::OnCtlColor(CDC*, CWnd* pWnd, UINT) {
  // Every control on white, except the pictures, picture buttons and the link that the
  // background pass draws: their own windows leave the dialog's picture as it is.
  if (pWnd && pWnd->GetDlgCtrlID() == IDC_COUNTRY_LINK)
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
  return WhiteCtlColor(pWnd);
}

BEGIN_MESSAGE_MAP(NewCartridgeDlg, AlertDialog)
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

NewCartridgeDlg::NewCartridgeDlg() : AlertDialog(NewCartridgeLayout()) {}

void NewCartridgeDlg::Init(const char* printer_name, const PORTINFO* port, int cart_kind) {
  m_strPrinterName = printer_name ? printer_name : "";
  // Its caption is the printer's name; it never calls the host.
  StoreArguments(m_strPrinterName, nullptr, port, 0);
  m_nCartKind = cart_kind;
  m_strCompleteToPrintName = PSWSetting("IDO_KEY_NAME_COMPLETETOPRINT_FLAG");
  m_strUseColorForBlackName = PSWSetting("IDO_KEY_NAME_USECOLORFORBLACK_FLAG");
}

void NewCartridgeDlg::DoDataExchange(CDataExchange* pDX) {
  AlertDialog::DoDataExchange(pDX);
  if (::GetDlgItem(m_hWnd, IDC_COMPLETE_PRINT))
    DDX_Control(pDX, IDC_COMPLETE_PRINT, m_CompletePrint);
}

BOOL NewCartridgeDlg::OnInitDialog() {
  const bool black = m_nCartKind == 1;
  m_Layout.title_string = black ? IDS_NEW_BLACK_CARTRIDGE : IDS_NEW_COLOUR_CARTRIDGE;
  m_Layout.texts[0].strings = {
      static_cast<UINT>(black ? IDS_PRINTER_FOUND_NEW_BLACK : IDS_PRINTER_FOUND_NEW_COLOUR)};
  m_Layout.texts[1].strings = {
      static_cast<UINT>(black ? IDS_WHILE_BLACK_CARTRIDGE_EMPTY : IDS_WHILE_ONE_CARTRIDGE_EMPTY)};
  AlertDialog::OnInitDialog();
  DWORD flags = 0;
  {
    PrinterKey key(m_Registry, m_strPrinterName, "PSW");
    if (!ReadDwordValue(m_Registry, m_strCompleteToPrintName, &flags)) {
      flags = 0;
      WriteDwordValue(m_Registry, m_strCompleteToPrintName, 0);
    }
  }
  // Either cartridge's bit stands for the choice.
  SetChecked(m_CompletePrint, (flags & (kFirstCartridge | kSecondCartridge)) != 0);
  return TRUE;
}

BOOL NewCartridgeDlg::OnAlertCommand(int control) {
  if (control == IDC_DISMISS) {
    OnCloseButton();
    return TRUE;
  }
  if (control == IDC_HELP_BUTTON) {
    OnHelpButton(kCartridgeTopic);
    return TRUE;
  }
  return AlertDialog::OnAlertCommand(control);
}

void NewCartridgeDlg::OnCloseButton() {
  DWORD flags = 0;
  DWORD use_colour = 0;
  if (Checked(m_CompletePrint)) {
    use_colour = 1;
    // The choice replaces the stored one: the other cartridge's bit goes.
    flags = m_nCartKind == 1 ? kFirstCartridge : kSecondCartridge;
  }
  {
    PrinterKey key(m_Registry, m_strPrinterName, "PSW");
    WriteDwordValue(m_Registry, m_strCompleteToPrintName, flags);
    WriteDwordValue(m_Registry, m_strUseColorForBlackName, use_colour);
  }
  m_nResult = RESULT_CONTINUE;
  if (IsDisplayed()) EndDialog(0);
}

BOOL NewCartridgeDlg::PreTranslateMessage(MSG* pMsg) {
  EnterAsSpace(pMsg);
  return AlertDialog::PreTranslateMessage(pMsg);
}

BOOL NewCartridgeDlg::OnEraseBkgnd(CDC* pDC) {
  // Straight into the given context, without an off-screen copy, and no z-order change.
  if (pDC->GetDeviceCaps(SIZEPALETTE) == 256 && m_Palette.GetPalette()->m_hObject) {
    pDC->SelectPalette(m_Palette.GetPalette(), FALSE);
    pDC->RealizePalette();
  }
  CRect client;
  GetClientRect(client);
  pDC->FillRect(client, CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH))));
  for (int control : m_Layout.draw_order) {
    if (CTransStaticBmp* picture = PictureControl(control)) {
      if (picture->m_hWnd) picture->DrawBmp(pDC);
    } else if (CGUIButton* button = ButtonControl(control)) {
      if (button->m_hWnd) button->DrawButton(pDC);
    }
  }
  return FALSE;
}

HBRUSH NewCartridgeDlg::OnCtlColor(CDC*, CWnd* pWnd, UINT) {
  // Every control on white, except the pictures and picture buttons that the background pass
  // draws: their own windows leave the dialog's picture as it is.
  return WhiteCtlColor(pWnd);
}
