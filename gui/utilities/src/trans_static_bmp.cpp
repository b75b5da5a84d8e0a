// The static bitmap control: its place in the parent (left below right also in a mirrored
// parent), its bitmap loaded at the place's size, and drawing at the chosen position.
#include "utilities/trans_static_bmp.h"

#include <utility>

IMPLEMENT_DYNAMIC(CTransStaticBmp, CStatic)

CTransStaticBmp::~CTransStaticBmp() {
  delete m_pBitmap;
}

void CTransStaticBmp::Measure() {
  CWnd* parent = GetParent();
  ::GetWindowRect(AfxHwndOf(parent), &m_rcParent);
  CRect place;
  GetWindowRect(&place);
  CPoint corners[2] = {place.TopLeft(), place.BottomRight()};
  ::ScreenToClient(AfxHwndOf(parent), &corners[0]);
  ::ScreenToClient(AfxHwndOf(parent), &corners[1]);
  place = CRect(corners[0], corners[1]);
  if (parent && (parent->GetExStyle() & WS_EX_LAYOUTRTL)) std::swap(place.left, place.right);
  m_rcPlace = place;
}

void CTransStaticBmp::Initialize(UINT nId, DWORD dwKeyColor, Position position, HINSTANCE hModule) {
  m_nBitmapId = nId;
  m_dwKeyColor = dwKeyColor;
  m_ePosition = position;
  Measure();
  delete m_pBitmap;
  m_pBitmap = new CTransparentBmp;
  if (m_nSaveMode) m_pBitmap->SetSaveBmp(m_nSaveMode);
  if (m_nMapSysColors) m_pBitmap->SetMapSystemColors(1);
  m_hRgn = m_pBitmap->LoadTransparent(hModule, nId, dwKeyColor, &m_rcPlace);
  m_nNotLoaded = 0;
  m_pBitmap->SetRgnDefined();
}

void CTransStaticBmp::Initialize(UINT nId, DWORD dwKeyColor, Position position) {
  Initialize(nId, dwKeyColor, position, nullptr);
}

void CTransStaticBmp::Initialize() {
  Measure();
  m_nBkgndPending = 1;
}

CPoint CTransStaticBmp::Origin() const {
  switch (m_ePosition) {
    case TopRight:
      return CPoint(m_rcParent.right - m_rcParent.left - m_rcPlace.Width() - 6, 0);
    case InPlace:
      return m_rcPlace.TopLeft();
    case AtOrigin:
    default:
      return CPoint(0, 0);
  }
}

void CTransStaticBmp::DrawBmp(CDC* pDC) {
  if (!m_pBitmap) return;
  if (m_nBkgndPending && m_pBitmap->SetBkgnd(pDC, &m_rcPlace)) m_nBkgndPending = 0;
  const CPoint origin = Origin();
  m_pBitmap->TransBlt(pDC, origin.x, origin.y, m_rcPlace.Width(), m_rcPlace.Height());
}

void CTransStaticBmp::DrawBmpWBkgnd(CDC* pDC) {
  CBrush face(::GetSysColor(COLOR_BTNFACE));
  pDC->FillRect(&m_rcPlace, &face);
  if (!m_pBitmap) return;
  const CPoint origin = Origin();
  m_pBitmap->TransBlt(pDC, origin.x, origin.y, m_rcPlace.Width(), m_rcPlace.Height());
}

void CTransStaticBmp::ResetBkgnd(CDC* pDC) {
  if (m_pBitmap) m_pBitmap->SetBkgnd(pDC, &m_rcPlace);
}
