// The registration and offers page.
#include "assistant/backend/offers_page.h"

#include <cstring>

#include "assistant/backend/install_sheet.h"
#include "assistant/backend/install_state.h"
#include "assistant/backend/registration_dlgs.h"
#include "assistant/resource_ids.h"
#include "assistant/subwindow_creators.h"
#include "backend_common.h"
#include "end_steps.h"
#include "utilities/exports.h"

using backend::SettingIs;
using backend::Text;

namespace {

constexpr COLORREF kGrey = RGB(132, 132, 132);

bool NetworkPort() {
  const DWORD port = g_pQWATabDlg ? g_pQWATabDlg->m_PortInfo.iPortType : 0;
  return port == 5 || port == 6 || port == 7 || port == 9;
}

void Repaint(CWnd& page, CWnd& control) {
  if (!control.m_hWnd) return;
  CRect place;
  control.GetWindowRect(place);
  page.ScreenToClient(place);
  page.InvalidateRect(place, TRUE);
}

}  // namespace

IMPLEMENT_DYNCREATE(CInstallBackendPage4, CBackendPage)

BEGIN_MESSAGE_MAP(CInstallBackendPage4, CBackendPage)
ON_BN_CLICKED(IDC_BACKEND_NEXT, OnNextButton)
ON_BN_CLICKED(IDC_BACKEND_CANCEL, OnCancelButton)
ON_BN_CLICKED(IDC_BACKEND_BACK, OnBackButton)
ON_BN_CLICKED(IDC_BACKEND_TEST_PAGE, OnTestPageButton)
ON_BN_CLICKED(IDC_BACKEND_OFFER, OnSpecialOfferButton)
END_MESSAGE_MAP()

CInstallBackendPage4::CInstallBackendPage4() : CBackendPage(IDD_BACKEND_OFFERS_PAGE) {}

CInstallBackendPage4::~CInstallBackendPage4() = default;

void CInstallBackendPage4::DoDataExchange(CDataExchange* pDX) {
  CBackendPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BACKEND_NEXT, m_NextButton);
  DDX_Control(pDX, IDC_BACKEND_CANCEL, m_CancelButton);
  DDX_Control(pDX, IDC_BACKEND_BACK, m_BackButton);
  DDX_Control(pDX, IDC_BACKEND_TEST_PAGE, m_TestPageButton);
  DDX_Control(pDX, IDC_BACKEND_OFFER, m_OfferButton);
  DDX_Control(pDX, IDC_BACKEND_BANNER_TOP, m_BannerTop);
  DDX_Control(pDX, IDC_BACKEND_STEP_PICTURE, m_StepPicture);
  DDX_Control(pDX, IDC_BACKEND_BANNER_LOGO, m_BannerLogo);
  DDX_Control(pDX, IDC_BACKEND_TITLE, m_Title);
  DDX_Control(pDX, IDC_BACKEND_TEXT_NOTE, m_TextNote);
  const int steps[5] = {IDC_BACKEND_STEP1, IDC_BACKEND_STEP2, IDC_BACKEND_STEP3, IDC_BACKEND_STEP4,
                        IDC_BACKEND_STEP5};
  for (int i = 0; i < 5; ++i) DDX_Control(pDX, steps[i], m_Steps[i]);
  DDX_Control(pDX, IDC_BACKEND_OFFERS_TEXT1, m_Text1);
  DDX_Control(pDX, IDC_BACKEND_OFFERS_TEXT2, m_Text2);
  DDX_Control(pDX, IDC_BACKEND_OFFERS_TEXT3, m_Text3);
  DDX_Control(pDX, IDC_BACKEND_OFFER_HEADING, m_OfferHeading);
  DDX_Control(pDX, IDC_BACKEND_OFFER_TEXT, m_OfferText);
}

BOOL CInstallBackendPage4::OnInitDialog() {
  CBackendPage::OnInitDialog();
  const bool rtl = RightToLeftLanguage();
  m_Frame.CreatePalette();
  char locale[16] = {};
  char language[32] = {};
  Get32CountryLanguage(locale, language);
  m_bShowSpecialOffer =
      SpecialOfferLocale(locale) && Text("IDO_SPECIALOFFER_URL_OVERRIDE") != "1" ? 1 : 0;

  const auto key = qwa_frame::kKeyColour;
  m_BannerTop.Initialize(IDB_BACKEND_BANNER_TOP, key, CTransStaticBmp::AtOrigin);
  m_BannerLogo.Initialize(IDB_BACKEND_LOGO, key, CTransStaticBmp::InPlace);
  InitButton(m_CancelButton, IDB_BACKEND_CANCEL, IDB_BACKEND_CANCEL_PRESSED, IDS_BACKEND_CANCEL,
             false);
  m_CancelButton.EnableWindow(TRUE);
  InitButton(m_NextButton, IDB_BACKEND_NEXT, IDB_BACKEND_NEXT_PRESSED, IDS_BACKEND_NEXT, true);
  m_NextButton.SetFocus();

  if (SettingIs("IDO_SPECIFY_CARTRIDGE_INFO", 1)) {
    InitButton(m_BackButton, IDB_BACKEND_BACK, IDB_BACKEND_BACK, IDS_BACKEND_BACK, false);
    m_BackButton.SetTextOffset(0, 0);
    m_BackButton.EnableWindow(FALSE);
  } else if (NetworkPort() || SettingIs("IDO_SHOW_BEW_ALIGNMENT", 0)) {
    m_BackButton.ShowWindow(SW_HIDE);
  } else {
    InitButton(m_BackButton, IDB_BACKEND_ALIGN_BACK, IDB_BACKEND_ALIGN_BACK_PRESSED,
               IDS_BACKEND_BACK, false);
  }
  InitButton(m_TestPageButton, IDB_BACKEND_TEST_PAGE, IDB_BACKEND_TEST_PAGE_PRESSED,
             IDS_BACKEND_TEST_PAGE, false);
  if (m_bShowSpecialOffer)
    InitButton(m_OfferButton, IDB_BACKEND_OFFER, IDB_BACKEND_OFFER_PRESSED, IDS_BACKEND_OFFER,
               false);
  else
    m_OfferButton.ShowWindow(SW_HIDE);
  InitText(m_Title, IDS_BACKEND_OFFERS_TITLE, true, IDS_BACKEND_TITLE_SIZE, kGrey);
  InitText(m_TextNote, 0, false, 0, kGrey);

  // This page's step is the first of the short list and the third of the full one; its last
  // step goes with the registration.
  const bool shortened = backend::ShortStepList();
  m_nStepBitmap = shortened && !rtl ? IDB_BACKEND_BANNER_SIDE : IDB_BACKEND_STEPS_SHORT;
  m_StepPicture.Initialize(m_nStepBitmap, key, CTransStaticBmp::InPlace);
  backend::ShowSteps(m_Steps, shortened, rtl, shortened ? 0 : 2,
                     backend::RegistrationSwitchedOff());

  InitText(m_Text1, SettingIs("IDO_AIO_FAMILY", 1) ? 0 : IDS_BACKEND_OFFERS_TEXT1, false, 0, 0);
  InitText(m_Text2, IDS_BACKEND_OFFERS_TEXT2, true, 0, 0);
  InitText(m_Text3, IDS_BACKEND_OFFERS_TEXT3, false, 0, 0);
  if (m_bShowSpecialOffer) {
    m_OfferHeading.SetBold();
  } else {
    m_OfferHeading.ShowWindow(SW_HIDE);
    m_OfferText.ShowWindow(SW_HIDE);
  }

  m_Frame.AddPicture(m_BannerTop);
  m_Frame.AddPicture(m_StepPicture);
  m_Frame.AddPicture(m_BannerLogo);
  m_Frame.AddButton(m_NextButton);
  m_Frame.AddButton(m_CancelButton);
  m_Frame.AddButton(m_BackButton);
  m_Frame.AddButton(m_TestPageButton);
  if (m_bShowSpecialOffer) m_Frame.AddButton(m_OfferButton);
  return TRUE;
}

BOOL CInstallBackendPage4::OnSetActive() {
  m_BackButton.ClearFocus();
  Repaint(*this, m_BackButton);
  return CBackendPage::OnSetActive();
}

int CInstallBackendPage4::CheckPrinterReady() {
  return CQWAFrame::IsPrinterReady();
}

void CInstallBackendPage4::OnNextButton() {
  if (CQWAServices* window = g_pQWATabDlg) window->DoCallback(CBCloseSession, nullptr, 0, 0);
  auto* wizard =
      m_hWnd ? DYNAMIC_DOWNCAST(CWizardSheet, CWnd::FromHandlePermanent(::GetParent(m_hWnd)))
             : nullptr;
  if (!wizard) return;
  const int language = g_bLanguagePageAdded ? 1 : 0;
  if (backend::RegistrationSwitchedOff()) {
    // Past the registration pages to the final page of the sheet's layout: the participation
    // layout has one registration page, the other two.
    const int final_page = SettingIs("IDO_PLOVA_GUI_SUPPORTED", 1) ? 4 : 5;
    wizard->ShowPageNumber(final_page + language);
  } else {
    wizard->ShowPageNumber(3 + language);
  }
}

void CInstallBackendPage4::OnCancelButton() {
  if (CInstallBackendWizardSheet* sheet = Sheet()) sheet->CancelInstallBackendWizard();
}

void CInstallBackendPage4::OnBackButton() {
  if (!CheckPrinterReady()) return;
  if (NetworkPort()) return;
  if (auto* wizard =
          m_hWnd ? DYNAMIC_DOWNCAST(CWizardSheet, CWnd::FromHandlePermanent(::GetParent(m_hWnd)))
                 : nullptr)
    wizard->ShowPageNumber(0);
}

void CInstallBackendPage4::OnTestPageButton() {
  const CString printer = g_pQWATabDlg ? g_pQWATabDlg->m_PrinterName : CString();
  if (const auto print = SubWindowCreators().PrintTestPage) print(printer);
}

void CInstallBackendPage4::OnSpecialOfferButton() {
  CQWAServices* window = g_pQWATabDlg;
  if (!window) return;
  const char* number = window->m_PortInfo.SerialNumber;
  const CString serial(number,
                       static_cast<int>(strnlen(number, sizeof window->m_PortInfo.SerialNumber)));
  m_OfferLink.FollowLink(Text("IDO_SPECIALOFFER_SUBURL"), serial, 0);
}
