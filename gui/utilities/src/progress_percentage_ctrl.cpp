// CProgressPercentageCtrl: loading the twelve pictures and drawing the four cells.
#include "utilities/progress_percentage_ctrl.h"

#include <utility>

IMPLEMENT_DYNAMIC(CProgressPercentageCtrl, CStatic)

BEGIN_MESSAGE_MAP(CProgressPercentageCtrl, CStatic)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {
constexpr int kBlank = 10;
constexpr int kSign = 11;
// Picture ids: the sign 300, the digits 1 to 9 at 301 to 309, 0 at 310 and the blank at 311.
constexpr UINT PictureId(int index) {
  return index == kSign ? 300 : index == 0 ? 310 : index == kBlank ? 311 : 300 + index;
}
}  // namespace

CProgressPercentageCtrl::CProgressPercentageCtrl() = default;

CProgressPercentageCtrl::~CProgressPercentageCtrl() {
  FreePictures();
}

void CProgressPercentageCtrl::FreePictures() {
  for (CTransparentBmp*& picture : m_pPictures) {
    delete picture;
    picture = nullptr;
  }
}

void CProgressPercentageCtrl::Initialize() {
  CWnd* parent = GetParent();
  if (!parent) return;
  CRect place;
  GetWindowRect(&place);
  parent->ScreenToClient(&place);
  if (parent->GetExStyle() & WS_EX_LAYOUTRTL) std::swap(place.left, place.right);
  m_rcPlace = place;
}

void CProgressPercentageCtrl::InitializeBmps() {
  FreePictures();
  for (int i = 0; i < 12; ++i) {
    m_pPictures[i] = new CTransparentBmp;
    m_pPictures[i]->SetSaveBmp(1);
    m_pPictures[i]->LoadTransparent(nullptr, PictureId(i), 0x00FF00, nullptr);
  }
}

void CProgressPercentageCtrl::DrawPercentageCtrl(CDC* pDC) {
  if (!m_pPictures[kBlank]) return;
  for (CTransparentBmp* picture : m_pPictures) picture->SetOverlap(1);
  const int p = m_nPercent;
  const int bw = m_pPictures[kBlank]->ReturnWidth(), bh = m_pPictures[kBlank]->ReturnHeight();
  const int w1 = m_pPictures[1]->ReturnWidth(), w0 = m_pPictures[0]->ReturnWidth();
  const int sign = m_pPictures[kSign]->ReturnWidth();
  const int left = m_rcPlace.left, top = m_rcPlace.top, bottom = m_rcPlace.bottom;
  auto cell = [&](CTransparentBmp* picture, int x, int right, int width) {
    CRect rect(x, top, right, bottom);
    (void)picture->SetBkgnd(pDC, &rect);
    picture->TransBlt(pDC, x, top, width, bh);
  };
  cell(m_pPictures[p >= 100 ? 1 : kBlank], left, left + bw, bw);
  const int tens = p < 10 ? kBlank : p < 100 ? (p / 10) % 10 : 0;
  cell(m_pPictures[tens], left + bw, left + bw + w1, bw);
  // A negative percentage has a negative remainder, which no picture shows.
  if (p % 10 >= 0) cell(m_pPictures[p % 10], left + bw + w1, left + bw + w1 + w0, bw);
  const int x = left + bw + w1 + w0;
  cell(m_pPictures[kSign], x, x + sign, sign);
}
