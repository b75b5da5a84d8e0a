// The home page: its set-up, its cartridge pictures and captions, and its drawing.
#include "assistant/pages/home_page.h"

#include <cstdio>
#include <cstdlib>

#include "assistant/qwa_globals.h"
#include "assistant/qwa_tab_dlg.h"
#include "assistant/resource_ids.h"

namespace {

// Taking the value as a DWORD keeps a test against 0 on the numeric comparison, where a bare 0
// could also be read as a null string pointer. Switched compares with the text "1" instead.
bool Number(const char* key, DWORD value) {
  return g_QWAProduct.CompareSetting(key, value) != 0;
}
bool Switched(const char* key) {
  return g_QWAProduct.CompareSetting(key, "1") != 0;
}
// The constructor, DoDataExchange and DrawPage ask this separately and rely on the same answer:
// the first picks two of the tank controls, the second binds the two left over, and the third
// leaves out the cartridge pictures and captions.
bool CartridgeOverride() {
  return Switched("IDO_CARTRIDGE_BITMAP_OVERRIDE");
}
bool SwappedPlaces() {
  return Number("IDO_PRINTHEADFORMAT", 2);
}

// A string that can't be loaded leaves the text empty, so the control is blanked and doesn't keep
// its old text. A control without a window is skipped.
void SetText(transbkstatic& control, UINT id) {
  if (!control.m_hWnd) return;
  CString text;
  text.LoadString(id);
  control.SetWindowText(text);
}

void Show(CWnd& control, bool show) {
  if (control.m_hWnd) control.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// Whether the control is shown isn't tested here, so DrawPage has to decide which pictures belong
// on the page.
void Draw(CTransStaticBmp& picture, CDC* pDC) {
  if (picture.m_hWnd) picture.DrawBmp(pDC);
}

void WarnInvalidInkStyle() {
  const CString stars('*', 34);
  g_QWASpy.OutputData(stars);
  g_QWASpy.OutputData(CString("----Warning! Invalid InkStyle!----"));
  g_QWASpy.OutputData(stars);
}

}  // namespace

// OnInitDialog fills the texts, corrects the window's cartridge ids and hands them to
// ShowCartridge, which picks a caption and a picture for each place. DrawPage later paints the
// result, with m_bShowCart2 carrying the decision about the second cartridge. Product settings are
// read again where they are needed and not kept in the page.
IMPLEMENT_DYNCREATE(CQWAHomePage, CQWATabPage)

BEGIN_MESSAGE_MAP(CQWAHomePage, CQWATabPage)
ON_BN_CLICKED(IDC_PAGE_WEB_LINK, OnHomeLink)
END_MESSAGE_MAP()

CQWAHomePage::CQWAHomePage()
    : CQWATabPage(
          IDD_HOME_PAGE, {IDC_NAV_6043, IDC_NAV_6039, IDC_NAV_6041, IDC_NAV_6042},
          CartridgeOverride()
              ? std::array<int, 4>{IDC_TANK_2024, IDC_TANK_2023, IDC_TANK_2027, IDC_TANK_2028}
              : std::array<int, 4>{IDC_TANK_2026, IDC_TANK_2025, IDC_TANK_2027, IDC_TANK_2028}) {}

CQWAHomePage::~CQWAHomePage() = default;

void CQWAHomePage::DoDataExchange(CDataExchange* pDX) {
  CQWATabPage::DoDataExchange(pDX);
  // With print head format 2 the first cartridge's picture and caption are bound to the B controls
  // and the second's to the A controls. The members therefore follow the cartridge number, not the
  // place on the screen, and the rest of the page needs no test for the swap.
  const bool swapped = SwappedPlaces();
  Bind(pDX, IDC_HOME_TITLE, m_Title);
  Bind(pDX, IDC_HOME_TEXT_6010, m_Text6010);
  Bind(pDX, IDC_HOME_TEXT_6008, m_Text6008);
  Bind(pDX, IDC_HOME_STATUS_LINE, m_StatusLine);
  Bind(pDX, IDC_HOME_STATUS_DETAIL, m_StatusDetail);
  Bind(pDX, IDC_HOME_PAPER_LABEL, m_PaperLabel);
  Bind(pDX, IDC_HOME_PAPER_LINE1, m_PaperLine1);
  Bind(pDX, IDC_HOME_PAPER_LINE2, m_PaperLine2);
  Bind(pDX, IDC_HOME_INK_TEXT, m_InkText);
  Bind(pDX, IDC_PAGE_WEB_LINK_CAPTION, m_LinkCaption);
  Bind(pDX, IDC_PAGE_WEB_LINK, m_HomeLink);
  Bind(pDX, IDC_HOME_PICTURE_6015, m_Picture6015);
  Bind(pDX, IDC_PAGE_SECOND_PICTURE, m_Picture6161);
  Bind(pDX, swapped ? IDC_HOME_CART_B : IDC_HOME_CART_A, m_Cart1Picture);
  Bind(pDX, swapped ? IDC_HOME_CART_A : IDC_HOME_CART_B, m_Cart2Picture);
  Bind(pDX, swapped ? IDC_HOME_CAPTION_B : IDC_HOME_CAPTION_A, m_Cart1Caption);
  Bind(pDX, swapped ? IDC_HOME_CAPTION_A : IDC_HOME_CAPTION_B, m_Cart2Caption);
  Bind(pDX, IDC_HOME_CART1_MARK, m_Cart1Mark);
  Bind(pDX, IDC_HOME_CART2_MARK, m_Cart2Mark);
  // These are the two tank controls the constructor did not hand to the base page. With the
  // override the base gets 2024 and 2023, so 2026 and 2025 are bound here; without it the pairs
  // change roles.
  const int spare[2] = {CartridgeOverride() ? IDC_TANK_2026 : IDC_TANK_2024,
                        CartridgeOverride() ? IDC_TANK_2025 : IDC_TANK_2023};
  Bind(pDX, spare[0], m_SpareTanks[0]);
  Bind(pDX, spare[1], m_SpareTanks[1]);
}

// Only the listed ids are valid, not whole ranges: 0x32 is black, but 0x33 falls through to the
// invalid caption. PictureOfCartridge and ShowCartridge use that caption as their validity test,
// so an id added here is accepted there too.
UINT CQWAHomePage::CaptionOfCartridge(int id) {
  switch (id) {
    case 0x20:
      return IDS_CART_MISSING;
    case 0x30:
    case 0x31:
    case 0x32:
    case 0x3F:
      return IDS_CART_BLACK;
    case 0x50:
    case 0x51:
    case 0x52:
    case 0x5F:
      return IDS_CART_COLOUR;
    case 0x70:
    case 0x71:
    case 0x72:
    case 0x7F:
      return IDS_CART_PHOTO;
    case 0x80:
    case 0x8F:
      return IDS_CART_ALT_COLOUR;
    default:
      return IDS_CART_INVALID;
  }
}

// The place counts from 0. A missing cartridge has a picture for each place, while invalid ids
// share one picture whatever the place.
UINT CQWAHomePage::PictureOfCartridge(int id, int place) {
  if (id == 0x20) return place == 0 ? IDB_CART1_MISSING : IDB_CART2_MISSING;
  if (CaptionOfCartridge(id) == IDS_CART_INVALID) return IDB_CART_INVALID;
  return GetCartridgeBitmapID(static_cast<UINT>(id));
}

void CQWAHomePage::ShowCartridge(int place, int id) {
  CTransStaticBmp& picture = place == 0 ? m_Cart1Picture : m_Cart2Picture;
  transbkstatic& caption = place == 0 ? m_Cart1Caption : m_Cart2Caption;
  if (picture.m_hWnd)
    picture.Initialize(PictureOfCartridge(id, place), qwa_frame::kKeyColour,
                       CTransStaticBmp::InPlace);
  const UINT caption_id = CaptionOfCartridge(id);
  SetText(caption, caption_id);
  if (caption.m_hWnd) {
    caption.SetBold();
    // The first caption is centred in any case, the second only when the head type isn't 1.
    if (place == 0 || !Number("IDO_HEADTYPE", 1)) caption.SetTextAlignmentFlags(DT_CENTER);
  }
  // The id 0x10 is the mark OnInitDialog writes for a cartridge in the wrong position. It gets the
  // invalid caption and picture but no report, because it did not come from the printer's data.
  if (caption_id == IDS_CART_INVALID && id != 0x10) {
    char report[160];
    // The place is reported counting from 1: place 1 with id 0x33 ends in "LogCartID2:  33". The
    // buffer holds the longest text, which stays under 100 characters.
    std::snprintf(report, sizeof report,
                  "(OnInitDialog %d) The Cartridge ID handed to the QWA is invalid for "
                  "LogCartID%d:  %x",
                  place + 1, place + 1, static_cast<unsigned>(id));
    // The message box needs the debug setting and holds up the page's set-up until it is closed.
    // The spy output is written either way.
    if (Number("IDO_DEBUGMSG", 1)) MessageBox(report, "ERROR", MB_OK);
    const CString bar('!', 55);
    g_QWASpy.OutputData(bar);
    g_QWASpy.OutputData(CString(report));
    g_QWASpy.OutputData(bar);
  }
}

BOOL CQWAHomePage::OnInitDialog() {
  CQWATabDlg* window = Window();
  CGUIInkDisplay checks;
  if (window) checks.SetInkInfo(&window->m_InkInfo, nullptr);
  // The controls get their windows in the base call's data exchange. Texts set before it would be
  // dropped by the m_hWnd tests.
  CQWATabPage::OnInitDialog();
  CString size;
  size.LoadString(IDS_HEADING_SIZE);
  SetText(m_Title, IDS_HOME_TITLE);
  if (m_Title.m_hWnd) {
    m_Title.SetBold();
    // The heading size is kept as a string resource and multiplied by ten, so "14" would give 140.
    m_Title.SetSize(std::atoi(size) * 10);
    m_Title.SetTextColor(RGB(0xE7, 0x18, 0x18));
    m_Title.SetTextAlignmentFlags(DT_CENTER);
  }
  SetText(m_Text6010, IDS_HOME_TEXT_6008);
  SetText(m_Text6008, IDS_HOME_TEXT_6010);
  SetText(m_StatusLine, IDS_HOME_STATUS_PLACEHOLDER);
  SetText(m_StatusDetail, IDS_HOME_STATUS_PLACEHOLDER);
  for (transbkstatic* text : {&m_Text6010, &m_Text6008, &m_StatusLine, &m_StatusDetail})
    if (text->m_hWnd) text->SetTextAlignmentFlags(DT_CENTER);
  for (transbkstatic* text : {&m_StatusLine, &m_StatusDetail})
    if (text->m_hWnd) text->SetBold();

  // The paper lines.
  if (Number("IDO_AUTOMEDIASENSE_AUTOQUALITY", 1)) {
    const bool dual = Number("IDO_AUTOMEDIASENSEDUALTRAY", 1);
    SetText(m_PaperLabel, dual ? IDS_PAPER_LABEL_DUAL : IDS_PAPER_LABEL);
    if (m_PaperLabel.m_hWnd) m_PaperLabel.SetTextAlignmentFlags(DT_CENTER);
    if (dual) SetText(m_PaperLine1, IDS_PAPER_LINE1_DUAL);
    SetText(m_PaperLine2, dual ? IDS_PAPER_LINE2_DUAL : IDS_PAPER_LINE);
    for (transbkstatic* line : {&m_PaperLine1, &m_PaperLine2})
      if (line->m_hWnd) line->SetBold(), line->SetTextAlignmentFlags(DT_CENTER);
    // With a single tray the second line carries the whole text, so the first, which got no text
    // above, is hidden. DrawPage hides it again if it has reappeared.
    if (!dual && m_PaperLine1.m_hWnd) {
      m_PaperLine1.ShowWindow(SW_HIDE);
      m_PaperLine1.Invalidate(TRUE);
    }
  } else {
    Show(m_PaperLabel, false);
    Show(m_PaperLine1, false);
    Show(m_PaperLine2, false);
  }

  SetText(m_InkText, IDS_HOME_INK_TEXT);
  if (m_InkText.m_hWnd) m_InkText.SetTextAlignmentFlags(DT_CENTER);
  if (m_Picture6015.m_hWnd)
    m_Picture6015.Initialize(IDB_HOME_PICTURE, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  if (m_Picture6161.m_hWnd)
    m_Picture6161.Initialize(IDB_SECOND_PICTURE, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);

  SetText(m_LinkCaption, IDS_HOME_LINK_CAPTION);
  if (m_HomeLink.m_hWnd) {
    m_HomeLink.Initialize(IDB_WEB_LINK, IDB_WEB_LINK, IDB_WEB_LINK, qwa_frame::kKeyColour,
                          RGB(255, 255, 255));
    CString text;
    text.LoadString(IDS_HOME_LINK);
    m_HomeLink.SetWindowText(text);
    m_HomeLink.SetTextAlignmentFlags(0);
  }
  // Hiding the link is enough to keep it off the page, since DrawPage draws it only while it is
  // visible.
  if (Switched("IDO_HOMEPAGE_URL_OVERRIDE")) {
    Show(m_LinkCaption, false);
    Show(m_HomeLink, false);
  }

  // The cartridge checks correct the window's own record.
  if (window) {
    // This is a reference, so the corrected ids stay in the window's record after the page is set
    // up.
    INKINFO& ink = window->m_InkInfo;
    const int style = ink.InkStyle;
    // Style 3 shows no second cartridge, so its second id is not replaced by the physical one. For
    // styles 2 and 4 a changed cartridge takes over: logical 0x30 with physical 0x50 becomes 0x50,
    // and the caption turns from black to colour.
    if (style == 2 || style == 4) {
      if (checks.IsChangeBitSet(CGUIInkDisplay::CART_POSITION2)) ink.iLogCartID2 = ink.iPhysCartID2;
    }
    if (style >= 2 && style <= 4) {
      if (checks.IsChangeBitSet(CGUIInkDisplay::CART_POSITION1)) ink.iLogCartID1 = ink.iPhysCartID1;
      // The position tests come after the copying, so the 0x10 mark wins over a physical id just
      // taken over.
      if (checks.IsItWrongPosition(CGUIInkDisplay::CART_LOGICAL, CGUIInkDisplay::CART_POSITION1))
        ink.iLogCartID1 = 0x10;
      if (checks.IsItWrongPosition(CGUIInkDisplay::CART_LOGICAL, CGUIInkDisplay::CART_POSITION2))
        ink.iLogCartID2 = 0x10;
    } else {
      // Other styles, such as 1, keep their ids uncorrected but still go through ShowCartridge
      // below.
      WarnInvalidInkStyle();
    }
    ShowCartridge(0, ink.iLogCartID1);
    if (m_Cart1Mark.m_hWnd)
      m_Cart1Mark.Initialize(IDB_CART1_MARK, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
    if (style == 3) {
      m_bShowCart2 = 0;
    } else {
      ShowCartridge(1, ink.iLogCartID2);
      m_bShowCart2 = 1;
      if (m_Cart2Mark.m_hWnd)
        m_Cart2Mark.Initialize(IDB_CART2_MARK, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
    }
  }
  InitNavigationButtons();
  return TRUE;
}

void CQWAHomePage::DrawPage(CDC* pDC) {
  // Later drawing covers earlier drawing, so the two page pictures come before the cartridges, the
  // link and the tanks.
  Draw(m_Picture6161, pDC);
  Draw(m_Picture6015, pDC);
  const bool override = CartridgeOverride();
  const bool one_head = Number("IDO_HEADTYPE", 1);
  if (!override) {
    Show(m_InkText, true);
    Draw(m_Cart1Picture, pDC);
    Show(m_Cart1Caption, true);
    // A head type of 1 leaves out the marks of both cartridges but not their pictures.
    if (!one_head) Draw(m_Cart1Mark, pDC);
  } else {
    Show(m_InkText, false);
    Show(m_Cart1Caption, false);
  }
  if (m_bShowCart2) {
    if (!override) {
      Draw(m_Cart2Picture, pDC);
      Show(m_Cart2Caption, true);
      if (!one_head) Draw(m_Cart2Mark, pDC);
    } else {
      Show(m_Cart2Caption, false);
    }
  } else {
    Show(m_Cart2Caption, false);
  }
  if (m_HomeLink.m_hWnd && m_HomeLink.IsWindowVisible()) m_HomeLink.DrawButton(pDC);
  Show(m_StatusDetail, m_bShowStatusDetail != 0);
  m_InkDisplay.DrawTanks(pDC);
  // The navigation buttons follow (the frame's), then the single tray's first line goes.
  if (Number("IDO_AUTOMEDIASENSEDUALTRAY", 0) && m_PaperLine1.m_hWnd &&
      m_PaperLine1.IsWindowVisible()) {
    // The visibility test above makes this a single step: once the line is hidden, later draws
    // pass it by.
    m_PaperLine1.ShowWindow(SW_HIDE);
    m_PaperLine1.Invalidate(TRUE);
  }
}

void CQWAHomePage::OnHomeLink() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  const CQWATabDlg* window = Window();
  // Without a window the link is still followed, with an empty serial number.
  m_HomeLink.FollowLink(QWAStringSetting("IDO_HOMEPAGE_SUBURL"),
                        window ? window->m_PortInfo.SerialNumber : "", 1);
}
