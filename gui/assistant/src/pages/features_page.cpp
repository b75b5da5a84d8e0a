// The printer features page: its subject lists and their help topics, its links and its
// drop-down on request.
#include "assistant/pages/features_page.h"

#include <cstdlib>
#include <cstring>

#include "assistant/qwa_globals.h"
#include "assistant/qwa_tab_dlg.h"
#include "assistant/resource_ids.h"
#include "utilities/activity_tracker.h"
#include "utilities/exports.h"
#include "utilities/mem_dc.h"

namespace {

constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
// These two are commands for PlovaWinHelp. kHelpContext goes with a topic number, kHelpFileCommand
// with topic 0 for the file as a whole.
constexpr DWORD kHelpContext = 15;
constexpr DWORD kHelpFileCommand = 2;
// The size includes the terminating null, so the longest command line that fits has 259
// characters.
constexpr int kCommandLineSize = MAX_PATH;
constexpr WORD kHelpFileUsage = 0x6015;

// These five arrays run in parallel: index i in each belongs to list i + 1. A change of order in
// one of them must be made in all, or a button would open another list's subject.
const int kListIds[3] = {IDC_FEATURES_LIST_A, IDC_FEATURES_LIST_B, IDC_FEATURES_LIST_C};
const int kGoIds[3] = {IDC_FEATURES_GO_A, IDC_FEATURES_GO_B, IDC_FEATURES_GO_C};
const int kTextIds[3] = {IDC_FEATURES_TEXT_A, IDC_FEATURES_TEXT_B, IDC_FEATURES_TEXT_C};
const int kPictureIds[3] = {IDC_FEATURES_PICTURE_A, IDC_FEATURES_PICTURE_B, IDC_FEATURES_PICTURE_C};
const UINT kPictures[3] = {IDB_FEATURES_PICTURE_A, IDB_FEATURES_PICTURE_B, IDB_FEATURES_PICTURE_C};

// An absent setting, or one of another value, is not 1.
bool Is(const char* key, DWORD value) {
  return g_QWAProduct.CompareSetting(key, value) != 0;
}

CString Text(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

const char* SerialNumber() {
  const CQWATabDlg* window = CQWATabPage::Window();
  return window ? window->m_PortInfo.SerialNumber : "";
}

// Gives the help calls their owner window, or null when there is no main window.
HWND MainWindow() {
  const CQWATabDlg* window = CQWATabPage::Window();
  return window ? window->m_hWnd : nullptr;
}

}  // namespace

// The map holds the drawing messages alone. Button and link clicks are picked out in OnCommand.
IMPLEMENT_DYNCREATE(CQWAPrinterFeaturesPage, CQWATabPage)

BEGIN_MESSAGE_MAP(CQWAPrinterFeaturesPage, CQWATabPage)
ON_WM_ERASEBKGND()
ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CQWAPrinterFeaturesPage::CQWAPrinterFeaturesPage()
    : CQWATabPage(IDD_FEATURES_PAGE, {IDC_NAV_6043, IDC_NAV_6039, IDC_NAV_6041, IDC_NAV_6042},
                  {IDC_TANK_2026, IDC_TANK_2025, IDC_TANK_2027, IDC_TANK_2028}) {}

CQWAPrinterFeaturesPage::~CQWAPrinterFeaturesPage() = default;

// Builds the rows of list 1, 2 or 3 from the product settings. InitPageControls fills the combo
// box from this order and SelectedTopic uses the selected position as an index into a fresh
// result, so both calls must yield the same rows. For an all-in-one product without the user guide
// row, row 1 of list 1 is topic 122 with the panel menu setting and topic 102 without it.
std::vector<CQWAPrinterFeaturesPage::Subject> CQWAPrinterFeaturesPage::Subjects(int nList) {
  const bool aio = Is("IDO_AIO_FAMILY", 1);
  const bool one_cart = Is("IDO_INKSTYLE", 3);
  std::vector<Subject> rows;
  switch (nList) {
    case 1:
      // The user guide row comes first for both product families and moves every later row down by
      // one.
      if (Is("IDO_FIND_PRINTABLE_USER_GUIDE", 1)) rows.push_back({IDS_FEATURE_8075, 117});
      if (aio) {
        rows.push_back({IDS_FEATURE_8034, 101});
        if (Is("IDO_PANEL_MENU", 1)) rows.push_back({IDS_FEATURE_8035, 122});
        rows.push_back({IDS_FEATURE_8036, 102});
        rows.push_back({IDS_FEATURE_8037, 103});
        // The ink style changes the wording only: both texts open topic 104.
        rows.push_back({one_cart ? UINT{IDS_FEATURE_8124} : UINT{IDS_FEATURE_8038}, 104});
        rows.push_back({IDS_FEATURE_8039, 105});
      } else {
        rows.push_back({IDS_FEATURE_8066, 123});
        rows.push_back({IDS_FEATURE_8067, 124});
        rows.push_back({one_cart ? UINT{IDS_FEATURE_8120} : UINT{IDS_FEATURE_8068}, 129});
        rows.push_back({IDS_FEATURE_8069, 125});
      }
      break;
    case 2:
      if (aio) {
        rows = {{IDS_FEATURE_8040, 106},
                {IDS_FEATURE_8041, 107},
                {IDS_FEATURE_8042, 108},
                {IDS_FEATURE_8043, 109}};
      } else {
        // Topics 103 and 105 also appear in list 1 of the other family, so a topic number alone
        // does not tell which list it came from.
        rows = {{IDS_FEATURE_8070, 103},
                {IDS_FEATURE_8071, 105},
                {IDS_FEATURE_8072, 126},
                {IDS_FEATURE_8073, 127}};
        // Added at the end, so the rows before it keep their positions whether or not it is there.
        if (!one_cart) rows.push_back({IDS_FEATURE_8074, 128});
      }
      break;
    case 3:
      // The third list depends on no setting and has the same seven rows for every product.
      rows = {{IDS_FEATURE_8044, 110}, {IDS_FEATURE_8045, 111}, {IDS_FEATURE_8046, 112},
              {IDS_FEATURE_8047, 113}, {IDS_FEATURE_8048, 114}, {IDS_FEATURE_8049, 115},
              {IDS_FEATURE_8050, 116}};
      break;
    // Any other list number gives an empty result, not an error.
    default:
      break;
  }
  return rows;
}

void CQWAPrinterFeaturesPage::DoDataExchange(CDataExchange* pDX) {
  CQWATabPage::DoDataExchange(pDX);
  Bind(pDX, IDC_FEATURES_TITLE, m_Title);
  // The arrays start at 0 while the public methods count lists from 1, hence the i + 1 and nList -
  // 1 elsewhere.
  for (int i = 0; i < 3; ++i) Bind(pDX, kTextIds[i], m_Texts[i]);
  for (int i = 0; i < 3; ++i) Bind(pDX, kListIds[i], m_Lists[i]);
  Bind(pDX, IDC_FEATURES_HELP_FILE, m_HelpFileLink);
  Bind(pDX, IDC_PAGE_SKIN, m_Picture6013);
  Bind(pDX, IDC_PAGE_SECOND_PICTURE, m_Picture6161);
  Bind(pDX, IDC_PAGE_WEB_LINK_CAPTION, m_RewardCaption);
  Bind(pDX, IDC_PAGE_WEB_LINK, m_RewardLink);
  for (int i = 0; i < 3; ++i) Bind(pDX, kGoIds[i], m_GoButtons[i]);
  for (int i = 0; i < 3; ++i) Bind(pDX, kPictureIds[i], m_ListPictures[i]);
}

BOOL CQWAPrinterFeaturesPage::OnInitDialog() {
  CQWATabPage::OnInitDialog();
  if (m_Title.m_hWnd) {
    m_Title.SetWindowText(Text(IDS_FEATURES_TITLE));
    m_Title.SetBold();
    m_Title.SetSize(std::atoi(Text(IDS_HEADING_SIZE)) * 10);
  }
  const bool aio = Is("IDO_AIO_FAMILY", 1);
  // The first two headings have a separate wording for the all-in-one family; the third is shared.
  const UINT texts[3] = {aio ? UINT{IDS_FEATURES_TEXT_A_AIO} : UINT{IDS_FEATURES_TEXT_A},
                         aio ? UINT{IDS_FEATURES_TEXT_B_AIO} : UINT{IDS_FEATURES_TEXT_B},
                         IDS_FEATURES_TEXT_C};
  // The resource text "10" gives 100, and text without a leading number gives 0. All three
  // headings share this one result.
  const int size = std::atoi(Text(IDS_SUBHEADING_SIZE)) * 10;
  for (int i = 0; i < 3; ++i) {
    transbkstatic& text = m_Texts[i];
    if (!text.m_hWnd) continue;
    text.SetWindowText(Text(texts[i]));
    text.SetBold();
    text.SetSize(size);
    text.SetTextColor(RGB(0, 0, 0));
  }
  if (m_RewardCaption.m_hWnd) {
    m_RewardCaption.SetWindowText(Text(IDS_FEATURES_REWARD_CAPTION));
    m_RewardCaption.SetTextAlignmentFlags(0);
  }
  // The override takes the link and its caption away together. OnEraseBkgnd tests the link's
  // visibility before drawing it, so hiding the window is enough here.
  if (g_QWAProduct.CompareSetting("IDO_REWARD_URL_OVERRIDE", "1")) {
    if (m_RewardLink.m_hWnd) m_RewardLink.ShowWindow(SW_HIDE);
    if (m_RewardCaption.m_hWnd) m_RewardCaption.ShowWindow(SW_HIDE);
  }
  return TRUE;
}

void CQWAPrinterFeaturesPage::InitPageControls() {
  if (m_Picture6013.m_hWnd) m_Picture6013.Initialize(IDB_SKIN, kGreen, CTransStaticBmp::AtOrigin);
  if (m_Picture6161.m_hWnd)
    m_Picture6161.Initialize(IDB_SECOND_PICTURE, kGreen, CTransStaticBmp::InPlace);
  for (int i = 0; i < 3; ++i)
    if (m_ListPictures[i].m_hWnd)
      m_ListPictures[i].Initialize(kPictures[i], kGreen, CTransStaticBmp::InPlace);
  if (m_RewardLink.m_hWnd) {
    m_RewardLink.Initialize(IDB_WEB_LINK, IDB_WEB_LINK, IDB_WEB_LINK, kGreen, kWhite);
    // The text begins past the link's bullet.
    m_RewardLink.SetTextStart(16, 0);
    m_RewardLink.SetWindowText(Text(IDS_FEATURES_REWARD_LINK));
    m_RewardLink.SetTextAlignmentFlags(0);
  }
  for (int i = 0; i < 3; ++i) {
    CQvxComboBox& list = m_Lists[i];
    if (!list.m_hWnd) continue;
    // Emptying the list first lets this method run again without doubling the rows.
    list.ResetContent();
    // Rows must stay in the order given by Subjects. A combo box that sorted its strings would
    // break the match between position and topic.
    for (const Subject& row : Subjects(i + 1)) list.AddString(Text(row.text));
    // Selecting the first row gives the go button a topic to open before the user has chosen
    // anything.
    list.SetCurSel(0);
  }
  if (m_HelpFileLink.m_hWnd) {
    m_HelpFileLink.SetWindowText(Text(IDS_FEATURES_HELP_FILE));
    m_HelpFileLink.Initialize(IDB_HELP_FILE_LINK, IDB_HELP_FILE_LINK_HOVER,
                              IDB_HELP_FILE_LINK_HOVER, kGreen, kWhite);
    m_HelpFileLink.SetTextStart(40, 0);
  }
  for (CGUIButton& go : m_GoButtons) {
    if (!go.m_hWnd) continue;
    go.Initialize(IDB_GO_BUTTON, IDB_GO_BUTTON_HOVER, qwa_frame::kKeyColour, 0);
    go.SetOverlap(1);
  }
}

void CQWAPrinterFeaturesPage::DrawPage(CDC* pDC) {
  // Drawn in the order listed, so where two pictures overlap the later one lies on top.
  for (CTransStaticBmp* picture :
       {&m_Picture6161, &m_Picture6013, &m_ListPictures[0], &m_ListPictures[1], &m_ListPictures[2]})
    if (picture->m_hWnd) picture->DrawBmp(pDC);
  m_InkDisplay.DrawTanks(pDC);
  if (m_HelpFileLink.m_hWnd) m_HelpFileLink.DrawButton(pDC);
}

// Composes the whole page in a memory DC, back to front: white ground, pictures and tanks, links,
// navigation buttons, go buttons. This keeps the separate steps from showing on the screen as
// flicker.
BOOL CQWAPrinterFeaturesPage::OnEraseBkgnd(CDC* pDC) {
  if (!pDC) return FALSE;
  CRect client;
  GetClientRect(client);
  CMemDC memory(pDC, client);
  // The palette has to be selected before anything is drawn, since it decides how colours are
  // mapped on a palette display.
  m_Frame.SelectPalette(&memory);
  // A stock brush belongs to the system and is not deleted here.
  memory.FillRect(client, CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH))));
  DrawPage(&memory);
  // The reward link is drawn only here, and only while it is shown.
  if (m_RewardLink.m_hWnd && m_RewardLink.IsWindowVisible()) m_RewardLink.DrawButton(&memory);
  DrawNavigationButtons(&memory);
  for (CGUIButton& go : m_GoButtons)
    if (go.m_hWnd) go.DrawButton(&memory);
  return FALSE;
}

// The base class handles its own controls first, even for a null structure; the go buttons are
// then matched by control id.
void CQWAPrinterFeaturesPage::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
  CQWATabPage::OnDrawItem(nIDCtl, lpDrawItemStruct);
  if (!lpDrawItemStruct) return;
  for (int i = 0; i < 3; ++i)
    if (m_GoButtons[i].m_hWnd && kGoIds[i] == nIDCtl) m_GoButtons[i].DrawItem(lpDrawItemStruct);
}

// Counts lists from 1 and ignores numbers outside 1 to 3. The focus is set before the list is
// opened, because a combo box closes its list when it loses the focus.
void CQWAPrinterFeaturesPage::DropDownList(int nList) {
  if (nList < 1 || nList > 3) return;
  CQvxComboBox& list = m_Lists[nList - 1];
  if (!list.m_hWnd) return;
  list.SetFocus();
  if (!list.GetDroppedState()) list.ShowDropDown(TRUE);
}

// Returns 0 for a bad list number, a missing control or no selection. That is unambiguous because
// no row in Subjects has topic 0. For row 2 of list 2 on a product outside the all-in-one family
// the answer is 126.
int CQWAPrinterFeaturesPage::SelectedTopic(int nList) const {
  if (nList < 1 || nList > 3 || !m_Lists[nList - 1].m_hWnd) return 0;
  // GetCurSel returns -1 when nothing is selected, which the lower bound check below catches.
  const int row = m_Lists[nList - 1].GetCurSel();
  const std::vector<Subject> rows = Subjects(nList);
  if (row < 0 || row >= static_cast<int>(rows.size())) return 0;
  return rows[row].topic;
}

CString CQWAPrinterFeaturesPage::HelpFile() const {
  return m_strModuleFolder + QWAStringSetting("IDO_QWA_HELPFILE");
}

void CQWAPrinterFeaturesPage::OpenSubject(int nList) {
  const int topic = SelectedTopic(nList);
  // A list without a selection opens nothing.
  if (topic == 0) return;
  PlovaWinHelp(MainWindow(), HelpFile(), kHelpContext, topic, SerialNumber(), 1);
}

// Tries the HTML Help viewer in the Windows folder first. If that folder cannot be read, the
// command line is too long or the process does not start, the call to PlovaWinHelp at the end
// takes over.
void CQWAPrinterFeaturesPage::OpenHelpFile() {
  const CString file = HelpFile();
  char windows[MAX_PATH] = {};
  // A return of 0 means failure, and one at or above the buffer size means the path did not fit.
  // Both are ruled out before the path is used.
  const UINT length = ::GetWindowsDirectoryA(windows, sizeof windows);
  const CString command = CString(windows) + "\\hh.exe " + file;
  // A command line cut to its buffer would name another file: such a line is not started.
  bool started = false;
  if (length > 0 && length < sizeof windows && command.GetLength() < kCommandLineSize) {
    char line[kCommandLineSize] = {};
    // Copies the characters without their terminator; the zero-filled buffer supplies it. The
    // length check above leaves room for at least one zero.
    std::memcpy(line, static_cast<const char*>(command), command.GetLength());
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOW;
    PROCESS_INFORMATION process{};
    started = ::CreateProcessA(nullptr, line, nullptr, nullptr, FALSE,
                               DETACHED_PROCESS | NORMAL_PRIORITY_CLASS, nullptr, nullptr, &startup,
                               &process) != FALSE;
    // Closing the two handles does not end the viewer, which runs on by itself. The usage entry is
    // written here only after a successful start.
    if (started) {
      ::CloseHandle(process.hProcess);
      ::CloseHandle(process.hThread);
      ActivityTracker tracker;
      tracker.WriteData(kHelpFileUsage, SerialNumber());
    }
  }
  // The help system opens the whole file, under its own full name.
  if (!started) PlovaWinHelp(MainWindow(), file, kHelpFileCommand, 0, SerialNumber(), 1);
}

BOOL CQWAPrinterFeaturesPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    const int id = LOWORD(wParam);
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    // Turns a button's index into a list number: a click on kGoIds[1] opens the subject selected
    // in list 2.
    for (int i = 0; i < 3; ++i) {
      if (id == kGoIds[i]) {
        OpenSubject(i + 1);
        return TRUE;
      }
    }
    if (id == IDC_FEATURES_HELP_FILE) {
      OpenHelpFile();
      return TRUE;
    }
    if (id == IDC_PAGE_WEB_LINK) {
      m_RewardLink.FollowLink(QWAStringSetting("IDO_REWARD_SUBURL"), SerialNumber(), 1);
      return TRUE;
    }
  }
  return CQWATabPage::OnCommand(wParam, lParam);
}
