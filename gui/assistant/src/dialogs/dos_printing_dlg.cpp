// The DOS printing settings dialog: the five texts of "PrinterDriverData", read (defaults
// written for the missing ones), shown in the lists and check boxes, and written back on OK.
#include "assistant/dialogs/dos_printing_dlg.h"

#include <cstdlib>
#include <cstring>

#include "assistant/qwa_globals.h"
#include "assistant/qwa_tab_dlg.h"
#include "assistant/resource_ids.h"
#include "dialog_support.h"
#include "utilities/exports.h"

using qwa_dialogs::ValueName;

// The font list in list order: the string of the entry, "TypeFace", "Pitch".
const DOSFontEntry g_DOSFontTable[kDOSFontCount] = {
    {6169, 4101, 0}, {6170, 3, 1000}, {6171, 3, 1667}, {6173, 4101, 2000}, {6172, 6, 1200},
};

// The symbol-set list in list order: the string of the entry, "CharSet" (the set's number times
// 32 plus its letter's code minus 64). The strings are not in ascending order in places.
const DOSSymbolSetEntry g_DOSSymbolSetTable[kDOSSymbolSetCount] = {
    {6174, 341}, {6175, 373}, {6176, 39},  {6177, 9},   {6179, 19},  {6178, 21},  {6180, 405},
    {6181, 53},  {6182, 277}, {6183, 37},  {6184, 38},  {6185, 4},   {6186, 83},  {6188, 147},
    {6189, 14},  {6190, 115}, {6187, 11},  {6192, 36},  {6191, 85},  {6193, 661}, {6194, 565},
    {6195, 78},  {6196, 785}, {6197, 881}, {6202, 276}, {6198, 308}, {6199, 174}, {6200, 597},
    {6201, 533}, {6203, 114}, {6204, 338}, {6205, 334}, {6206, 434}, {6207, 466}, {6208, 263},
    {6209, 327}, {6210, 359}, {6211, 398}, {6212, 455}, {6213, 8},   {6214, 264}, {6215, 488},
    {6216, 232}, {6217, 342}, {6219, 817}, {6218, 849}, {6221, 464}, {6222, 432}, {6223, 437},
    {6225, 302}, {6226, 206}, {6224, 757},
};

namespace {

constexpr const char* kDriverDataSubkey = "PrinterDriverData";
// Every text is read into and written from a buffer of this size: the stored value is this
// long and its text ends at the first zero byte.
constexpr DWORD kTextSize = 25;
constexpr DWORD kAllAccess = 0xF003F;
constexpr int kHelpTopic = 210;

void WriteText(CRegistry& registry, const char* name, const CString& text) {
  // The zeroed buffer and the limit of 24 characters keep the last byte zero, so a longer text is
  // cut and a shorter one is padded: "1000" is stored as its four characters and 21 zero bytes.
  char buffer[kTextSize] = {};
  std::strncpy(buffer, text, kTextSize - 1);
  registry.Write(ValueName(name), reinterpret_cast<const BYTE*>(buffer), kTextSize, REG_SZ);
}

// Used for defaults only: the dialog can go on with the default it holds in memory, so a key that
// refuses the write must not stop it from opening.
void WriteTextIgnoringFailure(CRegistry& registry, const char* name, const CString& text) {
  try {
    WriteText(registry, name, text);
  } catch (CRegistryException* e) {
    e->Delete();
  }
}

// The stored text; when it cannot be read, the default, written back.
CString ReadText(CRegistry& registry, const char* name, const CString& fallback) {
  // One byte more than is read, and zeroed: a stored value that fills all 25 bytes without a
  // terminator still ends inside the buffer.
  char buffer[kTextSize + 1] = {};
  DWORD size = kTextSize;
  DWORD type = REG_SZ;
  try {
    registry.Read(reinterpret_cast<BYTE*>(buffer), &size, &type, ValueName(name));
    return CString(buffer);
  } catch (CRegistryException* e) {
    e->Delete();
  }
  WriteTextIgnoringFailure(registry, name, fallback);
  return fallback;
}

CString Decimal(int value) {
  CString text;
  text.Format("%d", value);
  return text;
}

}  // namespace

// The result uses the coding of the symbol-set table: 341 is 10 * 32 + 21, set 10U, and 437 is 13
// * 32 + 21, set 13U. The four possible results all occur in that table, so SelectSymbolSet finds
// a row for each of them.
int DOSDefaultCharSet(const char* locale) {
  // A null locale becomes an empty text, matches no entry and ends at 437. The comparisons are
  // exact, so the locale needs all eight digits and capital letters.
  const CString text(locale ? locale : "");
  for (const char* us : {"00000409", "00000404", "00001004", "00000804", "00000C04"})
    if (text == us) return 341;
  if (text == "00000419") return 114;
  for (const char* latin2 : {"00000405", "0000040E", "00000415"})
    if (text == latin2) return 565;
  return 437;
}

BEGIN_MESSAGE_MAP(CDOSPrintingDlg, CDialog)
ON_BN_CLICKED(IDC_DOS_CANCEL, OnCancelButton)
ON_BN_CLICKED(IDC_DOS_DEFAULTS, OnDefaults)
ON_BN_CLICKED(IDC_DOS_OK, OnOK)
ON_BN_CLICKED(IDC_HELP_BUTTON, OnHelpButton)
ON_BN_CLICKED(IDC_DOS_ENABLE, OnEnableDOS)
END_MESSAGE_MAP()

CDOSPrintingDlg::CDOSPrintingDlg(CWnd* pParent) : CDialog(IDD_DOS_PRINTING, pParent) {}

CDOSPrintingDlg::~CDOSPrintingDlg() = default;

void CDOSPrintingDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_DOS_FONT_LABEL, m_FontLabel);
  DDX_Control(pDX, IDC_DOS_GROUP, m_Group);
  DDX_Control(pDX, IDC_DOS_FONT, m_FontList);
  DDX_Control(pDX, IDC_DOS_SYMBOL_SET, m_SymbolSetList);
  DDX_Control(pDX, IDC_DOS_SYMBOL_SET_LABEL, m_SymbolSetLabel);
  DDX_Control(pDX, IDC_DOS_OK, m_OKButton);
  DDX_Control(pDX, IDC_HELP_BUTTON, m_HelpButton);
  DDX_Control(pDX, IDC_DOS_DEFAULTS, m_DefaultsButton);
  DDX_Control(pDX, IDC_DOS_CANCEL, m_CancelButton);
  DDX_Control(pDX, IDC_DOS_CARRIAGE, m_CarriageCheck);
  DDX_Control(pDX, IDC_DOS_ENABLE, m_EnableCheck);
}

BOOL CDOSPrintingDlg::PreTranslateMessage(MSG* pMsg) {
  // Has to come before the base class, which would otherwise treat Enter as a press of the default
  // button.
  qwa_dialogs::ReturnAsSpace(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

BOOL CDOSPrintingDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  char language[32] = {};
  // Supplies the locale in m_szLocale, which DefaultCharSet needs, so it must run before
  // LoadSettings. The language text is not used further here.
  Get32CountryLanguage(m_szLocale, language);

  const struct {
    CWnd* control;
    UINT text;
  } texts[] = {
      {this, IDS_DOS_TITLE},
      {&m_EnableCheck, IDS_DOS_ENABLE},
      {&m_FontLabel, IDS_DOS_FONT_LABEL},
      {&m_SymbolSetLabel, IDS_DOS_SYMBOL_SET_LABEL},
      {&m_Group, IDS_DOS_GROUP},
      {&m_CarriageCheck, IDS_DOS_CARRIAGE},
      {&m_OKButton, IDS_OK_WORD},
      {&m_CancelButton, IDS_CANCEL_WORD},
      {&m_DefaultsButton, IDS_DOS_DEFAULTS},
      {&m_HelpButton, IDS_DOS_HELP},
  };
  for (const auto& t : texts) {
    CString text;
    text.LoadString(t.text);
    t.control->SetWindowText(text);
  }

  LoadSettings();

  // Entries go in by table order, and OnOK uses the selected row as a table index, so the list
  // must not sort them.
  for (const DOSFontEntry& font : g_DOSFontTable) {
    CString text;
    text.LoadString(font.nStringId);
    m_FontList.AddString(text);
  }
  SelectFont(std::atoi(m_strTypeFace), std::atoi(m_strPitch));
  for (const DOSSymbolSetEntry& set : g_DOSSymbolSetTable) {
    CString text;
    text.LoadString(set.nStringId);
    m_SymbolSetList.AddString(text);
  }
  SelectSymbolSet(std::atoi(m_strCharSet));

  m_CarriageCheck.SetCheck(std::atoi(m_strCarriageDef));
  m_EnableCheck.SetCheck(m_bDOSEnabled);
  // SetCheck sends no click notification, so the handler is called directly to bring the other
  // controls into line with the loaded state.
  OnEnableDOS();
  if (g_QWAProduct.CompareSetting("IDO_SUPPORT_CHM", DWORD{0}))
    m_HelpButton.ModifyStyle(0, WS_DISABLED);
  return TRUE;
}

CString CDOSPrintingDlg::DefaultCharSet() const {
  return Decimal(DOSDefaultCharSet(m_szLocale));
}

void CDOSPrintingDlg::LoadSettings() {
  // OnOK sets no name of its own: it relies on the one given to m_Registry here.
  if (theCQWATabDlg) m_Registry.SetFriendlyName(theCQWATabDlg->m_PrinterName);
  DWORD disposition = 0;
  m_Registry.Create(disposition, nullptr, kDriverDataSubkey, 0, kAllAccess, nullptr);
  // A new key gets four of the five values at once; "DisableDOS" gets its default from ReadText
  // below, when the read finds nothing.
  if (disposition == REG_CREATED_NEW_KEY) {
    WriteTextIgnoringFailure(m_Registry, "CharSet", DefaultCharSet());
    WriteTextIgnoringFailure(m_Registry, "TypeFace", "3");
    WriteTextIgnoringFailure(m_Registry, "Pitch", "1000");
    WriteTextIgnoringFailure(m_Registry, "CarriageDef", "0");
  }
  m_strPitch = ReadText(m_Registry, "Pitch", "1000");
  m_strCharSet = ReadText(m_Registry, "CharSet", DefaultCharSet());
  m_strTypeFace = ReadText(m_Registry, "TypeFace", "3");
  m_strCarriageDef = ReadText(m_Registry, "CarriageDef", "0");
  const CString disabled = ReadText(m_Registry, "DisableDOS", "0");
  // The stored flag is the reverse of the member, and just its first character counts: "1" gives
  // 0, while "0" or an empty text gives 1.
  m_bDOSEnabled = !disabled.IsEmpty() && disabled[0] == '1' ? 0 : 1;
  m_Registry.Close();
}

// Typeface and pitch have to match together: 3 with 1000 gives row 1, 3 with 1667 row 2. A pair
// that is not in the table shows row 0, and pressing OK then stores that row's numbers.
void CDOSPrintingDlg::SelectFont(int nTypeFace, int nPitch) {
  int row = 0;
  for (int i = 0; i < kDOSFontCount; ++i)
    if (g_DOSFontTable[i].nTypeFace == nTypeFace && g_DOSFontTable[i].nPitch == nPitch) row = i;
  m_FontList.SetCurSel(row);
}

// The same search by a single number: 437 gives row 48. A text that is not a number arrives as 0
// from atoi, matches nothing and selects row 0.
void CDOSPrintingDlg::SelectSymbolSet(int nCharSet) {
  int row = 0;
  for (int i = 0; i < kDOSSymbolSetCount; ++i)
    if (g_DOSSymbolSetTable[i].nCharSet == nCharSet) row = i;
  m_SymbolSetList.SetCurSel(row);
}

// The OK, Cancel and Help buttons are left out of the list, so the dialog can still be closed with
// DOS printing off.
void CDOSPrintingDlg::OnEnableDOS() {
  const bool enabled = m_EnableCheck.GetCheck() == BST_CHECKED;
  for (CWnd* control :
       std::initializer_list<CWnd*>{&m_FontList, &m_SymbolSetList, &m_CarriageCheck,
                                    &m_DefaultsButton, &m_SymbolSetLabel, &m_FontLabel}) {
    if (enabled)
      control->ModifyStyle(WS_DISABLED, 0);
    else
      control->ModifyStyle(0, WS_DISABLED);
  }
  // ModifyStyle without position flags changes the style bit but redraws nothing; the repaint
  // makes the new state visible.
  Invalidate(TRUE);
}

// Changes the controls and members but not the registry, so Cancel still discards it. The enable
// check box keeps its state.
void CDOSPrintingDlg::OnDefaults() {
  m_strCharSet = DefaultCharSet();
  SelectSymbolSet(std::atoi(m_strCharSet));
  m_strPitch = "1000";
  m_strTypeFace = "3";
  SelectFont(3, 1000);
  m_CarriageCheck.SetCheck(BST_UNCHECKED);
}

void CDOSPrintingDlg::OnOK() {
  DWORD disposition = 0;
  m_Registry.Create(disposition, nullptr, kDriverDataSubkey, 0, kAllAccess, nullptr);
  // GetCurSel returns -1 when nothing is selected; the range test then takes entry 0 instead of
  // reading outside the table.
  const int font_row = m_FontList.GetCurSel();
  const DOSFontEntry& font =
      g_DOSFontTable[font_row >= 0 && font_row < kDOSFontCount ? font_row : 0];
  const int set_row = m_SymbolSetList.GetCurSel();
  const DOSSymbolSetEntry& set =
      g_DOSSymbolSetTable[set_row >= 0 && set_row < kDOSSymbolSetCount ? set_row : 0];
  const bool enabled = m_EnableCheck.GetCheck() == BST_CHECKED;
  WriteText(m_Registry, "Pitch", Decimal(font.nPitch));
  WriteText(m_Registry, "TypeFace", Decimal(font.nTypeFace));
  WriteText(m_Registry, "CharSet", Decimal(set.nCharSet));
  WriteText(m_Registry, "CarriageDef", Decimal(m_CarriageCheck.GetCheck()));
  // Reversed again, to match the reading in LoadSettings.
  WriteText(m_Registry, "DisableDOS", enabled ? "0" : "1");
  m_Registry.Close();
  // The window writes its own copy back when the user applies or restores the communication
  // settings: it must be the choice stored here, not the value it loaded before.
  if (theCQWATabDlg) theCQWATabDlg->m_bDosEnabled = enabled ? 1 : 0;
  EndDialog(0);
}

// Ends with the same result 0 as OnOK, so the caller cannot tell from it which button was used.
void CDOSPrintingDlg::OnCancelButton() {
  EndDialog(0);
}

void CDOSPrintingDlg::OnHelpButton() {
  CQWATabDlg* window = theCQWATabDlg;
  PlovaWinHelp(window ? window->m_hWnd : nullptr, qwa_dialogs::HelpFilePath("IDO_QWA_HELPFILE"),
               qwa_dialogs::kHelpContext, kHelpTopic, window ? window->m_PortInfo.SerialNumber : "",
               1);
}
