// The print properties dialog: the trays' media texts and their qualities from the product's
// colour-and-black or photo-and-black table, the layout by the product's trays and switches,
// the button-face background with its etched line, and the session closed on the way out.
#include "assistant/dialogs/print_properties_dlg.h"

#include <initializer_list>

#include "assistant/qwa_globals.h"
#include "assistant/qwa_tab_dlg.h"
#include "assistant/resource_ids.h"
#include "dialog_support.h"
#include "utilities/exports.h"
#include "utilities/ink_display.h"
#include "utilities/mem_dc.h"

namespace {

// This same green is what OnInitDialog hands to the drawn help button together with its two
// bitmaps.
constexpr COLORREF kKeyColour = RGB(0, 255, 0);
// OnInitDialog passes zeros for position and size, so without these two flags the dialog would be
// moved to the corner and shrunk to nothing. Going topmost and then straight back to not topmost
// raises the dialog above the other windows without pinning it there.
constexpr UINT kFrontFlags = SWP_NOMOVE | SWP_NOSIZE;
// Settings are read as DWORD and cast to int, so a stored 0xFFFFFFFC compares equal to this -4,
// and 0xFFFFFFFD to the -3 below.
constexpr int kQualityHigh = -4;
constexpr int kQualityMedium = -3;
// This code has to be tested before MediaOf, which returns false for it and would leave the
// control's old text standing.
constexpr int kNoMedia = 255;

// The entries of a quality table, in its order.
enum QualityEntry { kPlain, kTransparency, kGlossy, kCoated, kIronOn, kCardStock };

// The order must follow QualityEntry, because the values read under these names are indexed by an
// entry: kGlossy is 2, so the glossy name has to stand at index 2.
constexpr const char* kColorAndBlackSettings[6] = {
    "IDO_COLORANDBLACK_PLAIN",  "IDO_COLORANDBLACK_TRANSPARENCY", "IDO_COLORANDBLACK_GLOSSY",
    "IDO_COLORANDBLACK_COATED", "IDO_COLORANDBLACK_IRONON",       "IDO_COLORANDBLACK_CARDSTOCK",
};
// Same order as the list above, since one index serves whichever table is chosen.
constexpr const char* kPhotoAndBlackSettings[6] = {
    "IDO_PHOTOANDBLACK_PLAIN",  "IDO_PHOTOANDBLACK_TRANSPARENCY", "IDO_PHOTOANDBLACK_GLOSSY",
    "IDO_PHOTOANDBLACK_COATED", "IDO_PHOTOANDBLACK_IRONON",       "IDO_PHOTOANDBLACK_CARDSTOCK",
};

// A media code's text and quality entry; false for a code the dialog names nothing for.
bool MediaOf(int nMedia, UINT* text, QualityEntry* entry) {
  // Media codes do not run in entry order: code 1 gives kCoated, which is 3, and code 3 gives
  // kTransparency, which is 1. A code must therefore never index a quality table directly.
  switch (nMedia) {
    case 0:
      *text = IDS_MEDIA_PLAIN, *entry = kPlain;
      return true;
    case 1:
      *text = IDS_MEDIA_COATED, *entry = kCoated;
      return true;
    // Both codes are treated as glossy here, and QualityTextId tests for the same pair; a further
    // glossy code would have to be added in both places.
    case 2:
    case 7:
      *text = IDS_MEDIA_GLOSSY, *entry = kGlossy;
      return true;
    case 3:
      *text = IDS_MEDIA_TRANSPARENCY, *entry = kTransparency;
      return true;
    case 4:
      *text = IDS_MEDIA_IRONON, *entry = kIronOn;
      return true;
    case 5:
      *text = IDS_MEDIA_CARDSTOCK, *entry = kCardStock;
      return true;
    // Neither output is written here, so callers may use them only after a true result.
    default:
      return false;
  }
}

bool Is(const char* setting, DWORD value) {
  return g_QWAProduct.CompareSetting(setting, value) != 0;
}

void SetText(CWnd& control, UINT nId) {
  CString text;
  text.LoadString(nId);
  control.SetWindowText(text);
}

// A code that MediaOf does not know, such as 6, leaves the control with the text it already has.
void SetMediaText(transbkstatic& text, int nMedia) {
  UINT id = 0;
  QualityEntry entry{};
  if (nMedia == kNoMedia)
    SetText(text, IDS_MEDIA_UNKNOWN);
  else if (MediaOf(nMedia, &id, &entry))
    SetText(text, id);
}

// One match in either cartridge position is enough for FillQualityTexts to take the
// photo-and-black table.
bool IsPhotoTableCartridge(int id) {
  return id == 0x80 || id == 0x70 || id == 0x71 || id == 0x72 || id == 0x7F;
}

}  // namespace

// Two buttons share OnHelp409 because OnInitDialog hides one of them; the close button goes the
// same way as the Escape key.
BEGIN_MESSAGE_MAP(CPrintPropertiesDlg, CDialog)
ON_BN_CLICKED(IDC_PROP_CLOSE, OnCancel)
ON_BN_CLICKED(IDC_PROP_HELP, OnHelp409)
ON_BN_CLICKED(IDC_PROP_HELP_DRAWN, OnHelp409)
ON_BN_CLICKED(IDC_PROP_HELP2, OnHelp410)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CPrintPropertiesDlg::CPrintPropertiesDlg(CWnd* pParent) : CDialog(IDD_PRINT_PROPERTIES, pParent) {}

CPrintPropertiesDlg::~CPrintPropertiesDlg() = default;

void CPrintPropertiesDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  // The loop relies on the resource ids from the first tray label to the quality heading being
  // consecutive, with a control in the template for each; an id inserted between them would be
  // bound here too.
  for (int id = IDC_PROP_TRAY1_LABEL; id <= IDC_PROP_QUALITY_HEADING; ++id)
    DDX_Control(pDX, id, Text(id));
  DDX_Control(pDX, IDC_PROP_SEPARATOR, m_Separator);
  DDX_Control(pDX, IDC_PROP_TEXT1, m_Text6263);
  DDX_Control(pDX, IDC_PROP_TEXT2, m_Text6264);
  DDX_Control(pDX, IDC_PROP_EDIT, m_Edit);
  DDX_Control(pDX, IDC_PROP_HELP, m_HelpButton);
  DDX_Control(pDX, IDC_PROP_HELP_DRAWN, m_DrawnHelpButton);
  DDX_Control(pDX, IDC_PROP_HELP2, m_Help2Button);
}

BOOL CPrintPropertiesDlg::PreTranslateMessage(MSG* pMsg) {
  // This runs before the base class, whose dialog key handling would otherwise see the message
  // first.
  qwa_dialogs::ReturnAsSpace(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

BOOL CPrintPropertiesDlg::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches the controls; the text and button calls
  // below need their windows.
  CDialog::OnInitDialog();
  m_Palette.CreatePalette256(IDB_PALETTE);

  SetText(Text(IDC_PROP_TRAY1_LABEL), IDS_PROP_TRAY1_LABEL);
  SetText(Text(IDC_PROP_TRAY2_LABEL), IDS_PROP_TRAY2_LABEL);
  SetText(Text(IDC_PROP_MEDIA_HEADING), IDS_PROP_MEDIA_HEADING);
  Text(IDC_PROP_MEDIA_HEADING).SetBold();
  SetText(Text(IDC_PROP_QUALITY_HEADING), IDS_PROP_QUALITY_HEADING);
  Text(IDC_PROP_QUALITY_HEADING).SetBold();
  SetText(m_Edit, IDS_PROP_EDIT);
  SetText(m_Text6263, IDS_PROP_TEXT1);
  SetText(m_Text6264, IDS_PROP_TEXT2);

  // Only the help button that stays visible is set up, the plain one with a caption or the drawn
  // one with its bitmaps.
  if (Is("IDO_QVXPRINTPROP", 1)) {
    m_DrawnHelpButton.ShowWindow(SW_HIDE);
    SetText(m_HelpButton, IDS_PROP_HELP);
  } else {
    m_HelpButton.ShowWindow(SW_HIDE);
    m_DrawnHelpButton.Initialize(IDB_PROP_HELP, IDB_PROP_HELP_PRESSED, kKeyColour, 0);
  }

  CQWATabDlg* window = theCQWATabDlg;
  // Without a main window both codes are 0, which MediaOf names as plain paper.
  const int media1 = window ? window->m_InfoStruct.iMedia : 0;
  const int media2 = window ? window->m_InfoStruct.iMedia2 : 0;
  const auto hide = [this](std::initializer_list<int> ids) {
    for (int id : ids) Text(id).ShowWindow(SW_HIDE);
  };
  if (Is("IDO_AUTOMEDIASENSEDUALTRAY", 1)) {
    SetMediaText(Text(IDC_PROP_TRAY1_MEDIA), media1);
    SetMediaText(Text(IDC_PROP_TRAY2_MEDIA), media2);
    if (Is("IDO_AUTO_QUALITY_DISPLAYED", 1)) FillQualityTexts(media1, media2);
  } else {
    SetMediaText(Text(IDC_PROP_TRAY1_MEDIA), media1);
    // With a single tray the first and last branches hide the same six controls and leave only the
    // media part. The middle branch also keeps the quality heading and the first tray's quality.
    if (Is("IDO_AUTO_QUALITY_IMPLEMENTED", 0)) {
      hide({IDC_PROP_TRAY1_LABEL, IDC_PROP_TRAY2_LABEL, IDC_PROP_TRAY2_MEDIA,
            IDC_PROP_TRAY1_QUALITY, IDC_PROP_TRAY2_QUALITY, IDC_PROP_QUALITY_HEADING});
    } else if (Is("IDO_AUTO_QUALITY_DISPLAYED", 1)) {
      // The 0 is only stored as the second medium, because FillQualityTexts writes the second
      // tray's text for dual-tray products alone.
      FillQualityTexts(media1, 0);
      hide({IDC_PROP_TRAY1_LABEL, IDC_PROP_TRAY2_LABEL, IDC_PROP_TRAY2_MEDIA,
            IDC_PROP_TRAY2_QUALITY});
    } else {
      hide({IDC_PROP_QUALITY_HEADING, IDC_PROP_TRAY1_QUALITY, IDC_PROP_TRAY1_LABEL,
            IDC_PROP_TRAY2_LABEL, IDC_PROP_TRAY2_MEDIA, IDC_PROP_TRAY2_QUALITY});
    }
  }

  ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, kFrontFlags);
  ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, kFrontFlags);
  return TRUE;
}

// Both tables are read afresh on every call, then one is chosen by the cartridges and used for
// both trays.
void CPrintPropertiesDlg::FillQualityTexts(int nMedia1, int nMedia2) {
  m_iTray1Media = nMedia1;
  m_iTray2Media = nMedia2;
  for (int i = 0; i < 6; ++i) {
    // Clearing the member before each read keeps the previous entry's value from carrying over if
    // the call writes nothing; a 0 ends up as normal quality.
    m_dwSettingValue = 0;
    g_QWAProduct.GetSetting(kColorAndBlackSettings[i], m_dwSettingValue);
    m_ColorAndBlack[i] = static_cast<int>(m_dwSettingValue);
    m_dwSettingValue = 0;
    g_QWAProduct.GetSetting(kPhotoAndBlackSettings[i], m_dwSettingValue);
    m_PhotoAndBlack[i] = static_cast<int>(m_dwSettingValue);
  }
  CQWATabDlg* window = theCQWATabDlg;
  const bool photo = window && (IsPhotoTableCartridge(window->m_InkInfo.iLogCartID1) ||
                                IsPhotoTableCartridge(window->m_InkInfo.iLogCartID2));
  const int* table = photo ? m_PhotoAndBlack : m_ColorAndBlack;
  FillQualityText(Text(IDC_PROP_TRAY1_QUALITY), nMedia1, table);
  if (Is("IDO_AUTOMEDIASENSEDUALTRAY", 1))
    FillQualityText(Text(IDC_PROP_TRAY2_QUALITY), nMedia2, table);
}

// For example medium 1 maps to kCoated, so table[3] is read, and a -4 there shows as high. The
// media code is passed on as well because QualityTextId treats glossy media apart.
void CPrintPropertiesDlg::FillQualityText(transbkstatic& text, int nMedia, const int* table) {
  UINT media_text = 0;
  QualityEntry entry{};
  if (nMedia == kNoMedia)
    SetText(text, IDS_QUALITY_UNKNOWN);
  else if (MediaOf(nMedia, &media_text, &entry))
    SetText(text, QualityTextId(table[entry], nMedia));
}

// High needs -4 and every value other than -3 is normal. A -3 is normal too, unless a photo
// cartridge is found and the medium is 2 or 7; then the best-quality setting picks the photo or
// the best text.
UINT CPrintPropertiesDlg::QualityTextId(int nValue, int nMedia) {
  if (nValue == kQualityHigh) return IDS_QUALITY_HIGH;
  if (nValue != kQualityMedium) return IDS_QUALITY_NORMAL;
  // The photo test reads the status record's ink record; without one, the window's own copy.
  CQWATabDlg* window = theCQWATabDlg;
  INKINFO* ink = nullptr;
  if (window) ink = window->m_InfoStruct.lpInk ? window->m_InfoStruct.lpInk : &window->m_InkInfo;
  bool photo = false;
  if (ink) {
    CGUIInkDisplay display;
    display.SetInkInfo(ink, nullptr);
    photo = display.IsItKCM(CGUIInkDisplay::CART_LOGICAL, CGUIInkDisplay::CART_POSITION1) ||
            display.IsItKCM(CGUIInkDisplay::CART_LOGICAL, CGUIInkDisplay::CART_POSITION2);
  }
  if (photo && (nMedia == 2 || nMedia == 7))
    return Is("IDO_SUPPORT_BESTPRINTQUALITY", 0) ? IDS_QUALITY_PHOTO : IDS_QUALITY_BEST;
  return IDS_QUALITY_NORMAL;
}

// The session is closed before the dialog ends. The base OnCancel is not called, so DoModal
// returns 0 and not IDCANCEL.
void CPrintPropertiesDlg::OnCancel() {
  if (CQWATabDlg* window = theCQWATabDlg) window->DoCallback(CBCloseSession, nullptr, 0, 0);
  EndDialog(0);
}

void CPrintPropertiesDlg::ShowHelp(int nMapId) {
  CQWATabDlg* window = theCQWATabDlg;
  // With no main window the help still opens, with an empty serial number.
  PlovaWinHelp(nullptr, qwa_dialogs::HelpFilePath("IDO_PROP_HELPFILE"), qwa_dialogs::kHelpContext,
               nMapId, window ? window->m_PortInfo.SerialNumber : "", 1);
}

void CPrintPropertiesDlg::OnHelp409() {
  ShowHelp(409);
}

void CPrintPropertiesDlg::OnHelp410() {
  ShowHelp(410);
}

BOOL CPrintPropertiesDlg::OnEraseBkgnd(CDC* pDC) {
  if (!pDC) return FALSE;
  CRect client;
  GetClientRect(client);
  // Face, line and drawn button all go through this one DC in that order, so the later ones lie on
  // top of the face.
  CMemDC memory(pDC, client);
  qwa_dialogs::PaintButtonFace(memory, client, m_Palette);

  CRect line;
  m_Separator.GetWindowRect(line);
  ScreenToClient(line);
  if (GetExStyle() & WS_EX_LAYOUTRTL) std::swap(line.left, line.right);
  // A separator 10 pixels high gives a middle of 5, so the shadow runs at top + 2 and the
  // highlight right below it at top + 3, which makes the line look etched.
  const int middle = static_cast<int>(line.Height() / 2.0);
  CPen shadow(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
  CPen highlight(PS_SOLID, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
  memory.SelectObject(&shadow);
  memory.MoveTo(line.left, line.top + middle - 3);
  memory.LineTo(line.right, line.top + middle - 3);
  memory.SelectObject(&highlight);
  memory.MoveTo(line.left, line.top + middle - 2);
  memory.LineTo(line.right, line.top + middle - 2);
  // The two pens are destroyed before the memory DC, and GDI does not delete a pen that is still
  // selected, so a stock pen takes their place first.
  memory.SelectStockObject(BLACK_PEN);

  if (Is("IDO_QVXPRINTPROP", 0)) m_DrawnHelpButton.DrawButton(&memory);
  return FALSE;
}
