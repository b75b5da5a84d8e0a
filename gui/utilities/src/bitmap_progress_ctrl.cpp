// CBitmapProgressCtrl: the picture's region in the parent's coordinates, the part of the place
// that the position covers, and the composition of their common part.
#include "utilities/bitmap_progress_ctrl.h"

#include <utility>

IMPLEMENT_DYNAMIC(CBitmapProgressCtrl, CStatic)

BEGIN_MESSAGE_MAP(CBitmapProgressCtrl, CStatic)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {
void DeleteRegion(HRGN& region) {
  if (region) ::DeleteObject(region);
  region = nullptr;
}
}  // namespace

CBitmapProgressCtrl::CBitmapProgressCtrl()
    : m_crBar(::GetSysColor(COLOR_HIGHLIGHT)),
      m_crBk(::GetSysColor(COLOR_WINDOW)),
      m_pPosRgn(new CRgn) {
  m_pPosRgn->CreateRectRgn(0, 0, 0, 0);
}

CBitmapProgressCtrl::~CBitmapProgressCtrl() {
  delete m_pBitmap;
  DeleteRegion(m_hPictureRgn);
  DeleteRegion(m_hDrawRgn);
  DeleteRegion(m_hClipRgn);
  delete m_pPosRgn;
  if (m_hPicture) ::DeleteObject(m_hPicture);
}

void CBitmapProgressCtrl::InitializeBmp(UINT nPictureId, DWORD dwKeyColor) {
  CRect place;
  GetWindowRect(&place);
  CWnd* parent = GetParent();
  if (parent) parent->ScreenToClient(&place);
  if (parent && (parent->GetExStyle() & WS_EX_LAYOUTRTL)) std::swap(place.left, place.right);
  m_rcPlace = place;

  delete m_pBitmap;
  m_pBitmap = new CTransparentBmp;
  if (m_hPicture) ::DeleteObject(m_hPicture);
  m_hPicture = static_cast<HBITMAP>(
      ::LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nPictureId), IMAGE_BITMAP,
                   place.Width(), place.Height(), LR_CREATEDIBSECTION | LR_LOADMAP3DCOLORS));
  DeleteRegion(m_hPictureRgn);
  // The shape is always that of the pure-green key, whatever key the picture is drawn with.
  if (m_hPicture) m_hPictureRgn = m_pBitmap->BitmapToRegion(m_hPicture, 0x00FF00, nullptr);
  m_pBitmap->SetSaveBmp(1);
  m_pBitmap->SetOverlap(1);
  m_pBitmap->LoadTransparent(nullptr, nPictureId, dwKeyColor, &m_rcPlace);
  if (!m_hPictureRgn) m_hPictureRgn = ::CreateRectRgn(0, 0, 0, 0);
  ::OffsetRgn(m_hPictureRgn, place.left, place.top);
  m_fHeight = static_cast<float>(place.Height());
  m_fWidth = static_cast<float>(place.Width());

  delete m_pPosRgn;
  m_pPosRgn = new CRgn;
  m_pPosRgn->CreateRectRgn(place.left, place.bottom, place.right, place.bottom);
  DeleteRegion(m_hDrawRgn);
  DeleteRegion(m_hClipRgn);
  m_hDrawRgn = ::CreateRectRgn(place.left, place.bottom, place.right, place.bottom);
  m_hClipRgn = ::CreateRectRgn(place.left, place.bottom, place.right, place.bottom);
}

int CBitmapProgressCtrl::SetPos(int nPos) {
  m_nPos = nPos;
  const float h = m_fHeight / 100, w = m_fWidth / 100;
  const CRect& r = m_rcPlace;
  CRect cut;
  switch (m_nFillDirection) {
    case 0:
      cut = CRect(r.left, r.bottom - static_cast<int>(nPos * h), r.right, r.bottom);
      break;
    case 2:
      cut = CRect(r.left, r.top, r.right, r.top + static_cast<int>(nPos * h));
      break;
    case 3:
      cut = CRect(r.right - static_cast<int>(nPos * w), r.top, r.right, r.bottom);
      break;
    default:
      cut = CRect(r.left, r.top, r.right - static_cast<int>(m_fWidth - nPos * w), r.bottom);
      break;
  }
  delete m_pPosRgn;
  m_pPosRgn = new CRgn;
  m_pPosRgn->CreateRectRgnIndirect(cut);
  return m_nPos;
}

HRGN CBitmapProgressCtrl::GetClipRgn() {
  DeleteRegion(m_hClipRgn);
  m_hClipRgn = ::CreateRectRgn(0, 0, 0, 0);
  if (m_hPictureRgn) ::CombineRgn(m_hClipRgn, *m_pPosRgn, m_hPictureRgn, RGN_AND);
  return m_hClipRgn;
}

void CBitmapProgressCtrl::DrawProgressCtrl(CDC* pDC) {
  if (!m_pBitmap || !m_hPictureRgn) return;
  DeleteRegion(m_hDrawRgn);
  m_hDrawRgn = ::CreateRectRgn(0, 0, 0, 0);
  ::CombineRgn(m_hDrawRgn, *m_pPosRgn, m_hPictureRgn, RGN_AND);
  ::OffsetRgn(m_hDrawRgn, -m_rcPlace.left, -m_rcPlace.top);
  m_pBitmap->SetClipRgn(m_hDrawRgn);
  m_pBitmap->TransBlt(pDC, m_rcPlace.left, m_rcPlace.top, 0, 0);
}

void CBitmapProgressCtrl::SetShowText(int nOn) {
  if (nOn != m_nShowText && m_hWnd) Invalidate();
  m_nShowText = nOn;
}

int CBitmapProgressCtrl::SetStep(int nStep) {
  return std::exchange(m_nStep, nStep);
}
