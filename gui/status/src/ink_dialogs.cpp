// The ink-low, low-ink warning and ink-out dialogs on the frame.
#include "status/ink_dialogs.h"

#include <algorithm>
#include <utility>

#include "alert_layouts.h"
#include "country_link.h"
#include "ink_tanks.h"
#include "ink_values.h"
#include "mmsystem.h"
#include "printer_values.h"
#include "shellapi.h"
#include "status/psw_main_class.h"

using namespace alert_layouts;
using ink_tanks::BindTanks;
using ink_tanks::InitializeTanks;
using ink_values::LevelOf;
using ink_values::LevelValueName;

IMPLEMENT_DYNAMIC(InkLowDlg, AlertDialog)
IMPLEMENT_DYNAMIC(LowInkWarningDlg, AlertDialog)
IMPLEMENT_DYNAMIC(InkOutDlg, AlertDialog)

namespace {

// The printer assistant's supplies topic.
constexpr int kSuppliesTopic = 203;

AlertLayout InkLowLayout() {
  AlertLayout layout;
  layout.template_id = IDD_INK_LOW;
  layout.mode = AlertLayout::Modeless;
  // Its wave plays without cutting off one still playing: the dialog plays it itself.
  layout.sound = AlertLayout::NoSound;
  layout.topmost = AlertLayout::TopmostWhenShown;
  // The tanks are drawn over the background before the topmost state goes.
  layout.drop_topmost = AlertLayout::KeepTopmost;
  layout.title_control = IDC_INK_TITLE;
  layout.title_string = IDS_BLACK_INK_LOW;
  layout.texts = {{IDC_INK_MESSAGE, {IDS_BLACK_CARTRIDGE_RUNNING_LOW}},
                  {IDC_HELP_LINK, {IDS_FIND_OUT_HOW_ORDER}},
                  {IDC_INK_NOTE, {IDS_INK_LEVELS_SHOWN_ESTIMATES}}};
  layout.pictures = {Header(), Corner(), Second(IDB_INK_HEADER)};
  layout.buttons = {Plain(IDOK), HelpButton()};
  layout.draw_order = {IDC_HEADER, IDC_SECOND_HEADER, IDOK, IDC_HELP_BUTTON};
  layout.help_disabled = {IDC_HELP_BUTTON};
  layout.commands = {
      {IDOK, RESULT_CONTINUE, AlertLayout::AlertDoneAfter},
      {IDC_HELP_BUTTON, AlertLayout::kKeepResult, AlertLayout::ShowTopic, kSuppliesTopic},
      {IDC_HELP_LINK, AlertLayout::kKeepResult, AlertLayout::ShowTopic, kSuppliesTopic}};
  // Escape is the class library's: the window hides and still counts as displayed.
  layout.cancel_control = 0;
  return layout;
}

AlertLayout LowInkWarningLayout() {
  AlertLayout layout;
  layout.template_id = IDD_LOW_INK_WARNING;
  layout.mode = AlertLayout::Modeless;
  layout.sound = AlertLayout::NoSound;
  layout.topmost = AlertLayout::TopmostWhenShown;
  // The dialog drops the topmost state itself, after its link and buttons, unless critical.
  layout.drop_topmost = AlertLayout::KeepTopmost;
  // The title keeps the template's text and its size.
  layout.title_control = IDC_INK_TITLE;
  layout.title_size_string = 0;
  layout.texts = {{IDC_INK_MESSAGE, {}},
                  {IDC_ORDER_TEXT, {IDS_ORDER_NEW_CARTRIDGES_CALL}},
                  {IDC_PHONE_NUMBER, {}}};
  layout.pictures = {{IDC_HEADER, IDB_WARNING_HEADER, kOrigin},
                     {IDC_SECOND_HEADER, IDB_CARTRIDGE, kInPlace},
                     {IDC_CORNER, IDB_WARNING_CORNER, kInPlace}};
  layout.buttons = {Plain(IDC_ORDER_BUTTON), Plain(IDCANCEL)};
  layout.draw_order = {IDC_HEADER, IDC_SECOND_HEADER};
  // Closing the warning is its acknowledgement.
  layout.cancel_result = RESULT_CONTINUE;
  layout.cancel_codes = AlertLayout::DoneOnly;
  return layout;
}

AlertLayout InkOutLayout() {
  AlertLayout layout;
  layout.template_id = IDD_INK_OUT;
  layout.mode = AlertLayout::Modeless;
  layout.sound = AlertLayout::NoSound;
  layout.topmost = AlertLayout::TopmostWhenShown;
  // It stays above every window until it is closed.
  layout.drop_topmost = AlertLayout::KeepTopmost;
  layout.title_control = IDC_INK_OUT_TITLE;
  layout.title_string = IDS_BLACK_INK_OUT;
  layout.texts = {{IDC_INK_OUT_MESSAGE, {IDS_BLACK_CARTRIDGE_EMPTY_REPLACE}},
                  {IDC_SECOND_LINK, {IDS_FIND_OUT_HOW_ORDER}},
                  {IDC_INK_NOTE, {IDS_INK_LEVELS_SHOWN_ESTIMATES}}};
  layout.pictures = {Header(), Corner(), Second(IDB_INK_HEADER)};
  layout.buttons = {Plain(IDOK), HelpButton()};
  layout.draw_order = {IDC_HEADER, IDC_SECOND_HEADER, IDOK, IDC_HELP_BUTTON};
  layout.help_disabled = {IDC_HELP_BUTTON};
  layout.commands = {
      {IDOK, RESULT_CONTINUE, AlertLayout::AlertDoneAfter},
      {IDC_HELP_BUTTON, AlertLayout::kKeepResult, AlertLayout::ShowTopic, kSuppliesTopic}};
  layout.cancel_control = 0;
  return layout;
}

// What the ink-low alert says about a kind: its title, its messages for a level up to 5, up
// to 15 and above, and its sound.
struct InkLowTexts {
  UINT title;
  UINT message_low;
  UINT message_lower;
  UINT message_high;
  const char* wave;
};
constexpr InkLowTexts kBlackLow = {81, 174, 171, 85, "qvx_bllo.wav"};
constexpr InkLowTexts kColourLow = {154, 175, 172, 155, "qvx_cllo.wav"};
constexpr InkLowTexts kPhotoLow = {153, 176, 173, 152, "qvx_phlo.wav"};

}  // namespace

InkLowDlg::InkLowDlg() : AlertDialog(InkLowLayout()) {}

BEGIN_MESSAGE_MAP(InkLowDlg, AlertDialog)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

int InkLowDlg::Display(const char* caption, PSWHostCallback callback, INKINFO* ink,
                       const PORTINFO* port, int sound, const char* printer_name, int ink_kind) {
  if (IsDisplayed()) return 1;
  m_InkCopy = ink ? *ink : INKINFO{};
  m_pInkInfo = &m_InkCopy;
  m_strPrinterName = printer_name ? printer_name : "";
  m_nInkKind = ink_kind;
  // A registry failure leaves through the export's catch, before any window exists.
  m_Registry.SetFriendlyName(m_strPrinterName);
  DWORD disposition = 0;
  m_Registry.Create(disposition, nullptr, "PSW", 0, KEY_ALL_ACCESS, nullptr);
  ShowModeless(caption, callback, port, sound);
  if (IsDisplayed())
    SetFocus();
  else
    m_Registry.Close();  // the initialisation that closes it never ran
  return 1;
}

void InkLowDlg::DoDataExchange(CDataExchange* pDX) {
  AlertDialog::DoDataExchange(pDX);
  BindTanks(*this, pDX, m_Tanks);
}

BOOL InkLowDlg::OnInitDialog() {
  m_InkDisplay.SetInkInfo(&m_InkCopy, nullptr);
  const LONG level = LevelOf(&m_InkCopy, m_nInkKind);
  const bool alternate_colour =
      m_InkDisplay.IsItALTCMY(CGUIInkDisplay::CART_LOGICAL, CGUIInkDisplay::CART_POSITION1) != 0;
  const InkLowTexts& texts = m_nInkKind == INK_KCM || (m_nInkKind == INK_CMY && alternate_colour)
                                 ? kPhotoLow
                             : m_nInkKind == INK_CMY ? kColourLow
                                                     : kBlackLow;
  m_Layout.title_string = texts.title;
  m_Layout.texts[0].strings = {level <= IDS_PAPER_JAM ? texts.message_low
                               : level <= 15          ? texts.message_lower
                                                      : texts.message_high};
  m_Layout.wave = texts.wave;
  AlertDialog::OnInitDialog();
  // A sound this process still plays is not cut off; the new one is then not heard.
  if (m_bSound) ::PlaySoundA(texts.wave, nullptr, SND_FILENAME | SND_NOSTOP | SND_ASYNC);
  WriteDwordValue(m_Registry, LevelValueName(m_nInkKind), level);
  m_Registry.Close();
  for (int hidden : {IDC_SECOND_LINK, IDC_MORE_HELP})
    if (CWnd* control = GetDlgItem(hidden)) control->ShowWindow(SW_HIDE);
  InitializeTanks(m_InkDisplay, &m_InkCopy, m_Tanks);
  return TRUE;
}

BOOL InkLowDlg::OnEraseBkgnd(CDC* pDC) {
  AlertDialog::OnEraseBkgnd(pDC);
  m_InkDisplay.DrawTanks(pDC);
  DropTopmost();
  return FALSE;
}

BEGIN_MESSAGE_MAP(LowInkWarningDlg, AlertDialog)
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
ON_WM_NCPAINT()
ON_WM_NCACTIVATE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

LowInkWarningDlg::LowInkWarningDlg() : AlertDialog(LowInkWarningLayout()) {}

LowInkWarningDlg::~LowInkWarningDlg() {
  ReleaseWarningName();
}

void LowInkWarningDlg::ReleaseWarningName() {
  if (!m_hWarning) return;
  // The name goes with the last handle; the hold taken at its creation goes first, so that no
  // hold keeps it (a handle that found the name holds nothing, and the release fails quietly).
  ::ReleaseMutex(m_hWarning);
  ::CloseHandle(m_hWarning);
  m_hWarning = nullptr;
}

void LowInkWarningDlg::ReadThresholds() {
  const CString path = PSWSetting("IDO_VARO_SUPPLIES_REG_PATH") + PSWSetting("IDO_PRINTER_MODEL");
  m_Registry.Open(HKEY_LOCAL_MACHINE, path, 0, KEY_ALL_ACCESS);
  for (auto [name, member] : {std::pair<const char*, int*>{"LowInkAlert", &m_nLowInkAlert},
                              {"LowInkWarning", &m_nLowInkWarning},
                              {"LowInkWarning2", &m_nLowInkWarning2}}) {
    DWORD value = 0;
    DWORD size = sizeof value;
    DWORD type = 0;
    try {
      m_Registry.Read(reinterpret_cast<BYTE*>(&value), &size, &type, const_cast<char*>(name));
      // A value of another type is no threshold: the member keeps what it held.
      if (type == REG_DWORD && size == sizeof value) *member = static_cast<int>(value);
    } catch (CRegistryException* e) {
      e->Delete();
    }
  }
  m_Registry.Close();
}

int LowInkWarningDlg::Display(const char* caption, PSWHostCallback callback, INKINFO* ink,
                              const PORTINFO* port, const char* printer_name, int ink_kind) {
  if (IsDisplayed()) return 1;
  m_InkCopy = ink ? *ink : INKINFO{};
  m_pInkInfo = &m_InkCopy;
  m_strPrinterName = printer_name ? printer_name : "";
  m_nInkKind = ink_kind;
  ReadThresholds();
  m_bCritical = LevelOf(&m_InkCopy, m_nInkKind) <= m_nLowInkAlert;
  m_crCaption = m_bCritical ? 0x0000FF : 0x00FFFF;
  // A critical warning keeps its red picture and stays above every window.
  m_Layout.draw_order = {IDC_HEADER, m_bCritical ? IDC_CORNER : IDC_SECOND_HEADER};

  m_Registry.SetFriendlyName(m_strPrinterName);
  for (auto [name, value] :
       {std::pair<const char*, LONG>{"Show Process Window", 1}, {"Job Progress Minimized", 0}}) {
    DWORD disposition = 0;
    m_Registry.Create(disposition, nullptr, "JSW", 0, KEY_ALL_ACCESS, nullptr);
    WriteDwordValue(m_Registry, name, static_cast<DWORD>(value));
    m_Registry.Close();
  }

  // Kept whether the name is new or not; the controller asked before the display.
  ReleaseWarningName();
  m_hWarning = ::CreateMutexA(nullptr, TRUE, "Warning");
  if (!ShowModeless(caption, callback, port, 0)) {
    // A warning that did not come up must not keep the others away.
    ReleaseWarningName();
    return 1;
  }
  // The caption bar's text, for the window's title as well as its drawn caption.
  CString text;
  text.LoadString(m_bCritical ? IDS_INK_ALMOST_OUT_SUFFIX : IDS_INK_IS_LOW_SUFFIX);
  SetWindowText(m_strPrinterName + text);
  if (CWnd* close = GetDlgItem(IDCANCEL)) close->SetFocus();

  CRect window;
  GetWindowRect(window);
  DWORD disposition = 0;
  m_Registry.Create(disposition, nullptr, "GUI", 0, KEY_ALL_ACCESS, nullptr);
  static char height_name[] = "wndheight";
  try {
    WriteDwordValue(m_Registry, height_name, window.Height());
  } catch (CRegistryException* e) {
    e->Delete();
    WriteDwordValue(m_Registry, height_name, window.Height());
  }
  m_Registry.Close();
  return 1;
}

void LowInkWarningDlg::DoDataExchange(CDataExchange* pDX) {
  AlertDialog::DoDataExchange(pDX);
  if (::GetDlgItem(m_hWnd, IDC_COUNTRY_LINK)) DDX_Control(pDX, IDC_COUNTRY_LINK, m_CountryLink);
  if (::GetDlgItem(m_hWnd, IDC_ALREADY_ORDERED))
    DDX_Control(pDX, IDC_ALREADY_ORDERED, m_AlreadyOrdered);
}

BOOL LowInkWarningDlg::OnInitDialog() {
  AlertDialog::OnInitDialog();
  CString text;
  text.LoadString(m_bCritical ? IDS_INK_ALMOST_OUT_SUFFIX : IDS_INK_IS_LOW_SUFFIX);
  const CString caption = m_strPrinterName + text;
  m_CaptionBar.Initialize(this);
  m_CaptionBar.SetCaptionBkColor(m_crCaption);
  m_CaptionBar.SetCaptionText(caption);

  country_link::Show(m_TeleIni, m_CountryLink, TextControl(IDC_PHONE_NUMBER), &m_strCountry,
                     &m_strPhone);
  if (m_AlreadyOrdered.m_hWnd) m_AlreadyOrdered.SetCheck(BST_UNCHECKED);
  PlaceAtScreenCorner();

  DWORD disposition = 0;
  m_Registry.Create(disposition, nullptr, "PSW", 0, KEY_ALL_ACCESS, nullptr);
  WriteDwordValue(m_Registry, LevelValueName(INK_K), LevelOf(&m_InkCopy, INK_K));
  WriteDwordValue(m_Registry, LevelValueName(INK_CMY), LevelOf(&m_InkCopy, INK_CMY));
  WriteDwordValue(m_Registry, LevelValueName(INK_KCM), LevelOf(&m_InkCopy, INK_KCM));
  m_Registry.Close();
  return TRUE;
}

void LowInkWarningDlg::PlaceAtScreenCorner() {
  CRect work;
  ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  CRect window;
  GetWindowRect(window);
  APPBARDATA taskbar{};
  taskbar.cbSize = sizeof taskbar;
  ::SHAppBarMessage(ABM_GETTASKBARPOS, &taskbar);
  const int bar_width = taskbar.rc.right - taskbar.rc.left;
  const int bar_height = taskbar.rc.bottom - taskbar.rc.top;
  // From widths and heights, as if the work area began at the screen's origin.
  int x = work.Width() - window.Width();
  int y = work.Height() - window.Height();
  const UINT_PTR state = ::SHAppBarMessage(ABM_GETSTATE, &taskbar);
  if (state == ABS_AUTOHIDE || state == (ABS_AUTOHIDE | ABS_ALWAYSONTOP)) {
    if (taskbar.uEdge == ABE_BOTTOM)
      y -= bar_height;
    else if (taskbar.uEdge == ABE_RIGHT)
      x -= bar_width;
  } else if (state == ABS_ALWAYSONTOP) {
    if (taskbar.uEdge == ABE_TOP)
      y += bar_height;
    else if (taskbar.uEdge == ABE_LEFT)
      x += bar_width;
  }
  MoveWindow(x, y, window.Width(), window.Height(), FALSE);
}

BOOL LowInkWarningDlg::PreTranslateMessage(MSG* pMsg) {
  EnterAsSpace(pMsg);
  return AlertDialog::PreTranslateMessage(pMsg);
}

BOOL LowInkWarningDlg::OnAlertCommand(int control) {
  if (control == IDC_ORDER_BUTTON) {
    m_InkDisplay.SetInkInfo(&m_InkCopy, nullptr);
    m_InkDisplay.LaunchReorderInkAppSilentMode();
    return TRUE;
  }
  if (control == IDC_COUNTRY_LINK) {
    ChooseCountry();
    return TRUE;
  }
  return AlertDialog::OnAlertCommand(control);
}

void LowInkWarningDlg::ChooseCountry() {
  country_link::Choose(*this, IsDisplayed(), m_TeleIni, m_CountryLink,
                       TextControl(IDC_PHONE_NUMBER), &m_strCountry, &m_strPhone);
}

void LowInkWarningDlg::Cancel() {
  auto write = [this](const CString& name, DWORD value) {
    DWORD disposition = 0;
    m_Registry.Create(disposition, nullptr, "PSW", 0, KEY_ALL_ACCESS, nullptr);
    WriteDwordValue(m_Registry, name, value);
    m_Registry.Close();
  };
  const bool ordered = m_AlreadyOrdered.m_hWnd && m_AlreadyOrdered.GetCheck() != BST_UNCHECKED;
  write(PSWSetting("IDO_KEY_NAME_CART_ALREADY_ORDERED"), ordered ? 1 : 0);
  // Both flags of the band, whatever the cartridge.
  const LONG level = LevelOf(&m_InkCopy, m_nInkKind);
  if (m_nLowInkWarning2 < level && level <= m_nLowInkWarning) {
    write(PSWSetting("IDO_KEY_NAME_WARNING1_ALREADY_OCCURED_BLACK"), 1);
    write(PSWSetting("IDO_KEY_NAME_WARNING1_ALREADY_OCCURED_COLOR"), 1);
  } else if (m_nLowInkAlert < level && level <= m_nLowInkWarning2) {
    write(PSWSetting("IDO_KEY_NAME_WARNING2_ALREADY_OCCURED_BALCK"), 1);
    write(PSWSetting("IDO_KEY_NAME_WARNING2_ALREADY_OCCURED_COLOR"), 1);
  }
  ReleaseWarningName();
  AlertDialog::Cancel();
}

void LowInkWarningDlg::OnDestroy() {
  // However the window goes, the other warnings of the session are no longer kept away.
  ReleaseWarningName();
  CDialog::OnDestroy();
}

BOOL LowInkWarningDlg::OnEraseBkgnd(CDC* pDC) {
  AlertDialog::OnEraseBkgnd(pDC);
  if (m_CountryLink.m_hWnd) m_CountryLink.DrawButton(pDC);
  for (int control : {IDC_ORDER_BUTTON, IDCANCEL})
    if (CGUIButton* button = ButtonControl(control); button && button->m_hWnd)
      button->DrawButton(pDC);
  if (!m_bCritical) DropTopmost();
  return FALSE;
}

HBRUSH LowInkWarningDlg::OnCtlColor(CDC*, CWnd* pWnd, UINT) {
  // The country link is drawn by the background pass like the pictures: its window leaves it.
  if (pWnd && pWnd->GetDlgCtrlID() == IDC_COUNTRY_LINK)
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
  return WhiteCtlColor(pWnd);
}

void LowInkWarningDlg::OnNcPaint() {
  Default();
  m_CaptionBar.OnNcPaint();
}

BOOL LowInkWarningDlg::OnNcActivate(BOOL) {
  // The caption keeps its colour when the warning is not the active window.
  m_CaptionBar.OnNcPaint();
  return TRUE;
}

InkOutDlg::InkOutDlg() : AlertDialog(InkOutLayout()) {}

BEGIN_MESSAGE_MAP(InkOutDlg, AlertDialog)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL InkOutDlg::Display(const char* caption, PSWHostCallback callback, INKINFO* ink,
                        const PORTINFO* port, const char* printer_name, int kind) {
  (void)printer_name;
  if (IsDisplayed()) return TRUE;
  m_InkCopy = ink ? *ink : INKINFO{};
  m_pInkInfo = &m_InkCopy;
  m_nKind = kind;
  m_dwLogCartID1 = m_InkCopy.iLogCartID1;
  m_dwLogCartID2 = m_InkCopy.iLogCartID2;
  return ShowModeless(caption, callback, port, 0);
}

void InkOutDlg::DoDataExchange(CDataExchange* pDX) {
  AlertDialog::DoDataExchange(pDX);
  BindTanks(*this, pDX, m_Tanks);
}

BOOL InkOutDlg::OnInitDialog() {
  using Color = CGUIInkTank::InkColor;
  // A class the tables do not know keeps the template's texts.
  UINT title = 0;
  UINT message = 0;
  if (m_nKind == 1) {
    const Color color = m_InkDisplay.WhatIsIt(static_cast<int>(m_dwLogCartID1));
    if (color == Color::INK_CMY) {
      title = IDS_COLOUR_INK_OUT;
      message = IDS_COLOUR_CARTRIDGE_EMPTY_REPLACE;
    } else if (color == Color::INK_ALTCMY) {
      title = IDS_PHOTO_INK_OUT;
      message = IDS_PHOTO_CARTRIDGE_EMPTY_REPLACE;
    }
  } else if (m_nKind == 2) {
    const int id = static_cast<int>(m_dwLogCartID2);
    const Color color = m_InkDisplay.WhatIsIt(id);
    if (color == Color::INK_BLACK) title = IDS_BLACK_INK_OUT;
    if (color == Color::INK_KCM) title = IDS_PHOTO_INK_OUT;
    if (m_InkDisplay.IsItKCM(id))
      message = IDS_PHOTO_CARTRIDGE_EMPTY_REPLACE;
    else if (m_InkDisplay.IsItBlack(id))
      message = IDS_BLACK_CARTRIDGE_EMPTY_REPLACE;
  }
  m_Layout.title_string = title;
  m_Layout.texts[0].strings.clear();
  if (message) m_Layout.texts[0].strings.push_back(message);
  AlertDialog::OnInitDialog();
  InitializeTanks(m_InkDisplay, &m_InkCopy, m_Tanks);
  return TRUE;
}

BOOL InkOutDlg::OnEraseBkgnd(CDC* pDC) {
  AlertDialog::OnEraseBkgnd(pDC);
  m_InkDisplay.DrawTanks(pDC);
  return FALSE;
}
