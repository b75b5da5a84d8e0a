// What the alignment value pages share: their number boxes.
#include "assistant/maintenance/align_value_pages.h"

#include <cstdlib>

#include "assistant/maintenance/align_intro.h"
#include "assistant/maintenance/qwa_frame.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_services.h"
#include "assistant/resource_ids.h"

IMPLEMENT_DYNAMIC(CAlignValuePage, CQWAPage)

CAlignValuePage::CAlignValuePage(UINT nIDTemplate, std::span<const AlignBox> boxes)
    : CQWAPage(nIDTemplate), m_Boxes(boxes.first(std::min(boxes.size(), std::size(m_nValues)))) {
  m_Frame.SetDirectErase(true);
  m_nKeyRules = CQWAFrame::kSwallowPageKeys | CQWAFrame::kReturnAsSpace;
}

int CAlignValuePage::StartValue(DWORD dwSaved, const AlignBox& box) {
  const DWORD lower = static_cast<DWORD>(box.nMin), upper = static_cast<DWORD>(box.nMax);
  return dwSaved < lower || dwSaved > upper ? box.nDefault : static_cast<int>(dwSaved);
}

int CAlignValuePage::BoxValue(int nBox) const {
  if (nBox < 1 || static_cast<size_t>(nBox) > m_Boxes.size()) return 0;
  return m_nValues[nBox - 1];
}

void CAlignValuePage::SetBoxValue(int nBox, int nValue) {
  if (nBox < 1 || static_cast<size_t>(nBox) > m_Boxes.size()) return;
  m_nValues[nBox - 1] = nValue;
}

void CAlignValuePage::DefaultBoxes() {
  for (size_t i = 0; i < m_Boxes.size(); ++i) m_nValues[i] = m_Boxes[i].nDefault;
}

void CAlignValuePage::StartBoxes(const ALIGNINFO& saved, AlignFields fields) {
  for (size_t i = 0; i < m_Boxes.size() && i < fields.size(); ++i)
    m_nValues[i] = StartValue(saved.*fields[i], m_Boxes[i]);
}

void CAlignValuePage::StartBoxesFromWindow(AlignFields fields) {
  if (const CQWAServices* window = g_pQWATabDlg)
    StartBoxes(window->m_AlignInfo, fields);
  else
    DefaultBoxes();
}

void CAlignValuePage::StoreBoxes(ALIGNINFO& align, AlignFields fields) const {
  for (size_t i = 0; i < m_Boxes.size() && i < fields.size(); ++i)
    align.*fields[i] = static_cast<DWORD>(m_nValues[i]);
}

void CAlignValuePage::DoDataExchange(CDataExchange* pDX) {
  CQWAPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_ALIGN_PICTURE, m_Picture);
  DDX_Control(pDX, IDC_ALIGN_HEADING, m_Heading);
  DDX_Control(pDX, IDC_ALIGN_TITLE, m_Title);
}

void CAlignValuePage::ExchangeBoxes(CDataExchange* pDX) {
  for (size_t i = 0; i < m_Boxes.size(); ++i) {
    DDX_Text(pDX, m_Boxes[i].nId, m_nValues[i]);
    DDV_MinMaxInt(pDX, m_nValues[i], m_Boxes[i].nMin, m_Boxes[i].nMax);
  }
}

void CAlignValuePage::ExchangeCartControls(CDataExchange* pDX, CTransStaticBmp& logo,
                                           CTransStaticBmp& values, transbkstatic& text1,
                                           transbkstatic& text2) {
  DDX_Control(pDX, IDC_ALIGN_PICTURE2, values);
  DDX_Control(pDX, IDC_ALIGN_LOGO, logo);
  DDX_Control(pDX, IDC_ALIGN_TEXT4, text1);
  DDX_Control(pDX, IDC_ALIGN_TEXT5, text2);
}

void CAlignValuePage::InitCartPictures(CTransStaticBmp& logo, UINT nPicture,
                                       CTransStaticBmp& values) {
  logo.Initialize(IDB_ALIGN_LOGO, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  m_Picture.Initialize(nPicture, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  values.Initialize(IDB_ALIGN_VALUES, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  InitBoxes();
}

void CAlignValuePage::InitCartTexts(transbkstatic& text1, transbkstatic& text2, bool bColours) {
  CAlignIntro::SetText(m_Heading, IDS_ALIGN_HEADING);
  m_Heading.SetBold();
  CQWAFrame::InitHeading(m_Title, IDS_ALIGN_VALUES_TITLE, 0);
  if (bColours) m_Heading.SetTextColor(0);
  CAlignIntro::SetText(text1, IDS_ALIGN_VALUES_TEXT1);
  CAlignIntro::SetText(text2, IDS_ALIGN_VALUES_TEXT2);
}

void CAlignValuePage::InitBoxes() {
  for (const AlignBox& box : m_Boxes) {
    CQWAFrame::SetSpinRange(*this, box.nSpinId, static_cast<short>(box.nMin),
                            static_cast<short>(box.nMax));
    if (CWnd* edit = GetDlgItem(box.nId)) edit->SendMessage(EM_LIMITTEXT, 2, 0);
  }
}

void CAlignValuePage::ValidateBox(int nBox) {
  if (!m_hWnd || nBox < 1) return;
  for (size_t i = static_cast<size_t>(nBox) - 1; i < m_Boxes.size(); ++i) {
    const AlignBox& box = m_Boxes[i];
    CWnd* edit = GetDlgItem(box.nId);
    if (!edit) continue;
    CString text;
    edit->GetWindowText(text);
    const int value = std::atoi(text);
    int corrected = 0;
    if (text.IsEmpty())
      corrected = box.nDefault;
    else if (value < 0 || text == "00")
      corrected = 0;
    else if (value > box.nMax)
      corrected = box.nMax;
    else
      continue;
    CString shown;
    shown.Format("%d", corrected);
    edit->SetWindowText(shown);
    m_nValues[i] = corrected;
  }
}

bool CAlignValuePage::AnyBoxEmpty() const {
  for (const AlignBox& box : m_Boxes) {
    CWnd* edit = GetDlgItem(box.nId);
    if (!edit || edit->GetWindowTextLength() == 0) return true;
  }
  return false;
}

bool CAlignValuePage::AllInRange() const {
  for (size_t i = 0; i < m_Boxes.size(); ++i)
    if (m_nValues[i] < m_Boxes[i].nMin || m_nValues[i] > m_Boxes[i].nMax) return false;
  return true;
}

bool CAlignValuePage::ReadBoxes() {
  return UpdateData(TRUE) != FALSE;
}

BOOL CAlignValuePage::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (m_bCorrectsBoxes && HIWORD(wParam) == EN_KILLFOCUS) {
    const int id = LOWORD(wParam);
    for (size_t i = 0; i < m_Boxes.size(); ++i)
      if (m_Boxes[i].nId == id) ValidateBox(static_cast<int>(i) + 1);
  }
  return CQWAPage::OnCommand(wParam, lParam);
}
