// The printer choice: the window's ChoosePrinter, and the dialog with its list of the host's
// names, the offsets of the names in the host's block and its end with the chosen offset.
#include "assistant/choose_printer_dlg.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "assistant/qwa_globals.h"
#include "assistant/qwa_tab_dlg.h"
#include "assistant/resource_ids.h"
#include "utilities/exports.h"

namespace {

// Shows the host's printer names in a list and returns the chosen name as its byte offset in the
// host's block. The block holds names one after another, each ended by a NUL, with an empty name
// as the end. ChoosePrinter has the dialog walk the block once without a window, just to count the
// names, and OnInitDialog walks it again to fill the list box. The buttons, the double click and
// the close messages end the dialog through EndDialog with an offset or -1.
constexpr COLORREF kButtonText = RGB(0, 255, 0);

CString ResourceString(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

bool IsSellerStyle() {
  return QWANumberSetting("IDO_VARO_GUI_OPTION") == 1;
}

}  // namespace

BEGIN_MESSAGE_MAP(CChoosePrinterDlg, CQWADialog)
ON_BN_CLICKED(IDC_CHOOSE_OK, OnChoose)
ON_LBN_DBLCLK(IDC_CHOOSE_LIST, OnChoose)
ON_BN_CLICKED(IDC_CHOOSE_CANCEL, OnCancelButton)
ON_WM_CLOSE()
END_MESSAGE_MAP()

CChoosePrinterDlg::CChoosePrinterDlg(CWnd* pParent) : CQWADialog(IDD_CHOOSE_PRINTER, pParent) {
  // Return presses the focused button; it never ends the dialog by itself.
  m_nKeyRules = CQWAFrame::kReturnAsSpace;
  m_Frame.AddPicture(m_Banner);
  m_Frame.AddPicture(m_Picture);
  m_Frame.AddButton(m_OkButton);
  m_Frame.AddButton(m_CancelButton);
}

// Keeps the pointer and copies nothing; OnInitDialog reads the block again, so it must stay valid
// until the dialog has opened.
void CChoosePrinterDlg::SetPrinterList(const char* printer_list) {
  m_pPrinterList = printer_list;
}

// Rebuilds the count and offsets from the start, so it may run more than once. For the block "A",
// "BC" and the empty end, the offsets become 0, 2 and 5 and the count 2; the last offset is that
// of the end mark and has no list item.
void CChoosePrinterDlg::FillPrinterList(const char* printer_list) {
  m_NumPrinters = 0;
  m_Offsets.assign(1, 0);
  // Before the dialog's window exists the list control has no handle, and the walk then fills just
  // the count and the offsets.
  const bool listed = m_PrinterList.m_hWnd != nullptr;
  if (listed) m_PrinterList.ResetContent();
  if (!printer_list) return;
  auto add = [&](const char* name) {
    if (listed) m_PrinterList.AddString(name);
    g_QWASpy.OutputData(CString("add PrinterName to list"));
    g_QWASpy.OutputData(CString(name));
  };
  // The first name is an item even when it is empty.
  add(printer_list);
  if (*printer_list) ++m_NumPrinters;
  const char* name = printer_list;
  // The empty name is the sole stop, so a block without its second NUL would be read past its end.
  while (*name) {
    name += std::strlen(name) + 1;
    m_Offsets.push_back(static_cast<int>(name - printer_list));
    if (*name) {
      add(name);
      ++m_NumPrinters;
    }
  }
  if (listed) SetHorizontalExtent();
}

// The list box reports -1 when nothing is selected; that index gives -1 here, the same result as a
// cancel.
int CChoosePrinterDlg::OffsetOf(int index) const {
  if (index < 0 || index >= static_cast<int>(m_Offsets.size())) return -1;
  return m_Offsets[static_cast<size_t>(index)];
}

// A list box does not work out its own scroll width, so the widest text is measured here and one
// average character is added as margin.
void CChoosePrinterDlg::SetHorizontalExtent() {
  const int count = m_PrinterList.GetCount();
  if (count <= 0) {
    m_PrinterList.SetHorizontalExtent(0);
    return;
  }
  CClientDC dc(&m_PrinterList);
  CFont* font = m_PrinterList.GetFont();
  // A fresh device context holds the system font; without the list's own font the widths would not
  // match what is drawn.
  CFont* old = font ? dc.SelectObject(font) : nullptr;
  int widest = 0;
  for (int i = 0; i < count; ++i) {
    CString text;
    m_PrinterList.GetText(i, text);
    widest = std::max(widest, static_cast<int>(dc.GetTextExtent(text).cx));
  }
  TEXTMETRICA metrics{};
  // Read while the list's font is still selected, so that the margin belongs to the same font as
  // the widths.
  dc.GetTextMetrics(&metrics);
  if (old) dc.SelectObject(old);
  m_PrinterList.SetHorizontalExtent(widest + metrics.tmAveCharWidth);
}

void CChoosePrinterDlg::DoDataExchange(CDataExchange* pDX) {
  CQWADialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_CHOOSE_LIST, m_PrinterList);
  DDX_Control(pDX, IDC_CHOOSE_OK, m_OkButton);
  DDX_Control(pDX, IDC_CHOOSE_CANCEL, m_CancelButton);
  DDX_Control(pDX, IDC_CHOOSE_BANNER, m_Banner);
  DDX_Control(pDX, IDC_CHOOSE_PICTURE, m_Picture);
  DDX_Control(pDX, IDC_CHOOSE_HEADING, m_Heading);
  DDX_Control(pDX, IDC_CHOOSE_TEXT, m_Text);
}

BOOL CChoosePrinterDlg::OnInitDialog() {
  // The base class comes first because the controls below need their windows attached through
  // DoDataExchange.
  CQWADialog::OnInitDialog();
  m_Frame.CreatePalette();
  m_Banner.Initialize(IDB_CHOOSE_BANNER, qwa_frame::kKeyColour, CTransStaticBmp::AtOrigin);
  m_Picture.Initialize(IDB_CHOOSE_PICTURE, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  SetWindowText(
      ResourceString(IsSellerStyle() ? IDS_CHOOSE_PRINTER_TITLE_SELLER : IDS_CHOOSE_PRINTER_TITLE));
  m_OkButton.SetWindowText(ResourceString(IDS_OK_BUTTON));
  m_OkButton.Initialize(IDB_BUTTON, IDB_BUTTON_PRESSED, qwa_frame::kKeyColour, kButtonText);
  m_CancelButton.SetWindowText(ResourceString(IDS_CANCEL_BUTTON));
  m_CancelButton.Initialize(IDB_BUTTON, IDB_BUTTON_PRESSED, qwa_frame::kKeyColour, kButtonText);
  m_Heading.SetWindowText(ResourceString(IDS_CHOOSE_HEADING));
  m_Heading.SetBold();
  // The size is a number held as text: "12" gives 120, and text that does not start with a number
  // gives 0.
  m_Heading.SetSize(10 * std::atoi(ResourceString(IDS_CHOOSE_HEADING_SIZE)));
  m_Text.SetWindowText(ResourceString(IsSellerStyle() ? IDS_CHOOSE_TEXT_SELLER : IDS_CHOOSE_TEXT));
  FillPrinterList(m_pPrinterList);
  m_PrinterList.SetCurSel(0);
  return TRUE;
}

void CChoosePrinterDlg::OnChoose() {
  EndDialog(OffsetOf(m_PrinterList.GetCurSel()));
}

// DoModal also returns -1 when the dialog cannot be created, so the caller sees that as a cancel.
void CChoosePrinterDlg::OnCancelButton() {
  EndDialog(-1);
}

void CChoosePrinterDlg::OnClose() {
  EndDialog(-1);
}

// Escape and a stray IDOK: the class library's ends give 2 and 1, which are offsets of names.
void CChoosePrinterDlg::OnCancel() {
  EndDialog(-1);
}

void CChoosePrinterDlg::OnOK() {
  OnChoose();
}

// Returns the chosen offset, -1 for a cancel, or 0 after the message that there are no printers.
int CQWATabDlg::ChoosePrinter(const char* printer_names) {
  auto dialog = std::make_unique<CChoosePrinterDlg>(nullptr);
  dialog->SetPrinterList(printer_names);
  dialog->FillPrinterList(printer_names);
  g_QWASpy.OutputData(CString(printer_names ? printer_names : ""));
  g_QWASpy.OutputData(CString("NormalDlg->m_NumPrinters"));
  g_QWASpy.OutputData(dialog->m_NumPrinters);
  // The host may end the assistant from the dialog's loop: nothing of the window object is
  // touched after it.
  if (dialog->m_NumPrinters != 0) return static_cast<int>(dialog->DoModal());
  dialog.reset();
  const CString caption =
      IsSellerStyle() ? QWAStringSetting("IDO_PRINTER_MODEL") : ResourceString(IDS_PRODUCT_TITLE);
  // The message box gets this window as owner only while its handle is a live window; otherwise it
  // has none.
  QvxMessageBox(m_hWnd && ::IsWindow(m_hWnd) ? m_hWnd : nullptr, ResourceString(IDS_NO_PRINTERS),
                caption, MB_OK);
  return 0;
}
