// Drawing objects over GDI handles: permanent objects own their handle and delete it; the
// temporary ones FromHandle makes leave it alone and go at idle time.
#include <algorithm>
#include <cstdlib>

#include "afxwin.h"
#include "handle_map.h"

// Ties GDI handles and device contexts to objects through per-thread maps. Attach enters an object
// in the permanent map, where FromHandle finds it, and Detach takes it out again. The create and
// load methods hand their new handle straight to Attach, so a failed call, with its null handle,
// comes back as FALSE. Paint, client and window contexts detach in their destructors, because
// their handles go back through EndPaint or ReleaseDC and not DeleteDC.
IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CPalette, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

namespace afx {
// One map for each thread: an object attached on one thread is not found by FromHandle on another,
// which makes a temporary there.
HandleMap<HGDIOBJ, CGdiObject>& GdiMap() {
  thread_local HandleMap<HGDIOBJ, CGdiObject> map;
  return map;
}
HandleMap<HDC, CDC>& DcMap();
}  // namespace afx

using afx::GdiMap;

void afx::FreeTemporary(CGdiObject* object) {
  // The destructor deletes whatever handle is still set, so it must be cleared first or the real
  // owner would lose its object.
  object->m_hObject = nullptr;
  delete object;
}

void afx::FreeTemporary(CDC* object) {
  object->m_hDC = object->m_hAttribDC = nullptr;
  delete object;
}

CGdiObject::~CGdiObject() {
  DeleteObject();
}

// The permanent object wins over a temporary one, and a second call for the same handle answers
// the same temporary until the temporaries are freed. Callers must not keep the pointer beyond
// that.
CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject) {
  if (!hObject) return nullptr;
  auto& map = GdiMap();
  if (CGdiObject* p = map.LookupPermanent(hObject)) return p;
  if (CGdiObject* p = map.LookupTemporary(hObject)) return p;
  CGdiObject* temp;
  // The handle's real type picks the class, so that a run-time class check on the result, say for
  // CFont, succeeds.
  switch (::GetObjectType(hObject)) {
    case OBJ_PEN:
    case OBJ_EXTPEN:
      temp = new CPen;
      break;
    case OBJ_BRUSH:
      temp = new CBrush;
      break;
    case OBJ_FONT:
      temp = new CFont;
      break;
    case OBJ_BITMAP:
      temp = new CBitmap;
      break;
    case OBJ_PAL:
      temp = new CPalette;
      break;
    case OBJ_REGION:
      temp = new CRgn;
      break;
    default:
      temp = new CGdiObject;
      break;
  }
  // The handle is set directly, since Attach would enter the object as permanent.
  temp->m_hObject = hObject;
  map.SetTemporary(hObject, temp);
  return temp;
}

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
  if (!hObject) return FALSE;
  // An object that already holds a handle deletes it before taking the new one; a null handle was
  // turned away above and leaves the old one in place.
  if (m_hObject) DeleteObject();
  m_hObject = hObject;
  GdiMap().SetPermanent(hObject, this);
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ h = m_hObject;
  if (h) GdiMap().RemovePermanent(h, this);
  m_hObject = nullptr;
  return h;
}

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  // Detach runs before the deletion, so the map has no entry left for a handle value that GDI may
  // hand out again.
  return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const {
  return ::GetObjectA(m_hObject, nCount, lpObject);
}

BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap) {
  return Attach(::CreatePatternBrush(static_cast<HBITMAP>(AfxHandleOf(pBitmap))));
}

// Works on a copy, so the caller's LOGFONT keeps its height in tenths of a point. For lfHeight 120
// (12 points) at 96 pixels per inch, 96 * 120 / 720 gives 16, and in MM_TEXT the font is created
// with -16.
BOOL CFont::CreatePointFontIndirect(const LOGFONTA* lpLogFont, CDC* pDC) {
  HDC dc = pDC ? pDC->m_hDC : ::GetDC(nullptr);
  LOGFONTA font = *lpLogFont;
  // lfHeight holds tenths of a point: to device units through the logical inch.
  POINT pt{0, static_cast<LONG>(static_cast<long long>(::GetDeviceCaps(dc, LOGPIXELSY)) *
                                font.lfHeight / 720)};
  // The converted origin is subtracted so that only the scale of the mapping counts, not a shifted
  // window or viewport origin.
  POINT origin{0, 0};
  ::DPtoLP(dc, &pt, 1);
  ::DPtoLP(dc, &origin, 1);
  // A negative height asks GDI for the character height without the internal leading; a positive
  // one would mean the cell height.
  font.lfHeight = -std::abs(pt.y - origin.y);
  if (!pDC) ::ReleaseDC(nullptr, dc);
  return CreateFontIndirect(&font);
}

BOOL CFont::CreatePointFont(int nPointSize, LPCSTR lpszFaceName, CDC* pDC) {
  LOGFONTA font{};
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfHeight = nPointSize;
  // Copies at most LF_FACESIZE - 1 characters and ends them with a null; with no name the face
  // stays empty and GDI chooses one.
  if (lpszFaceName) lstrcpynA(font.lfFaceName, lpszFaceName, LF_FACESIZE);
  return CreatePointFontIndirect(&font, pDC);
}

BOOL CBitmap::LoadBitmap(LPCSTR lpszResourceName) {
  HINSTANCE module = AfxFindResourceHandle(lpszResourceName, RT_BITMAP);
  return Attach(::LoadBitmapA(module, lpszResourceName));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight) {
  return Attach(::CreateCompatibleBitmap(AfxHdcOf(pDC), nWidth, nHeight));
}

// ---- Device contexts ----------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

namespace afx {
HandleMap<HDC, CDC>& DcMap() {
  thread_local HandleMap<HDC, CDC> map;
  return map;
}
}  // namespace afx

using afx::DcMap;

CDC::~CDC() {
  if (m_hDC) ::DeleteDC(Detach());
}

CDC* PASCAL CDC::FromHandle(HDC hDC) {
  if (!hDC) return nullptr;
  auto& map = DcMap();
  if (CDC* p = map.LookupPermanent(hDC)) return p;
  if (CDC* p = map.LookupTemporary(hDC)) return p;
  CDC* temp = new CDC;
  temp->m_hDC = temp->m_hAttribDC = hDC;
  map.SetTemporary(hDC, temp);
  return temp;
}

BOOL CDC::Attach(HDC hDC) {
  // Unlike CGdiObject::Attach, this refuses when a context is already held: Detach or DeleteDC has
  // to come first.
  if (!hDC || m_hDC) return FALSE;
  m_hDC = m_hAttribDC = hDC;
  DcMap().SetPermanent(hDC, this);
  return TRUE;
}

HDC CDC::Detach() {
  HDC h = m_hDC;
  if (h) DcMap().RemovePermanent(h, this);
  m_hDC = m_hAttribDC = nullptr;
  return h;
}

BOOL CDC::DeleteDC() {
  if (!m_hDC) return FALSE;
  return ::DeleteDC(Detach());
}

CWnd* CDC::GetWindow() const {
  return CWnd::FromHandle(::WindowFromDC(m_hDC));
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
  // An opaque ExtTextOut without text fills the rectangle with the background colour, so no brush
  // is needed; the old colour is put back afterwards.
  COLORREF old = ::SetBkColor(m_hDC, clr);
  ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
  ::SetBkColor(m_hDC, old);
}

// The top and left edges stop one pixel short, leaving the top right and bottom left corners to
// the second colour. With x 10 and cx 20 the top edge covers columns 10 to 28, and the width of -1
// from 30 covers column 29.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight) {
  FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
  FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
  FillSolidRect(x + cx, y, -1, cy, clrBottomRight);
  FillSolidRect(x, y + cy, cx, -1, clrBottomRight);
}

void CDC::Draw3dRect(LPCRECT r, COLORREF clrTopLeft, COLORREF clrBottomRight) {
  Draw3dRect(r->left, r->top, r->right - r->left, r->bottom - r->top, clrTopLeft, clrBottomRight);
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd->m_hWnd) {
  Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC() {
  // Clears m_hDC before the base destructor runs, which would otherwise call DeleteDC on a context
  // that belongs to EndPaint.
  Detach();
  ::EndPaint(m_hWnd, &m_ps);
}

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(AfxHwndOf(pWnd)) {
  Attach(::GetDC(m_hWnd));
}

CClientDC::~CClientDC() {
  ::ReleaseDC(m_hWnd, Detach());
}

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(AfxHwndOf(pWnd)) {
  Attach(::GetWindowDC(m_hWnd));
}

CWindowDC::~CWindowDC() {
  ::ReleaseDC(m_hWnd, Detach());
}

namespace {

// The frame between `r` and `r` shrunk by the border size, as four edge bands.
void InvertFrame(HDC dc, const RECT& r, SIZE size, HBRUSH brush) {
  HGDIOBJ old = ::SelectObject(dc, brush);
  const int w = r.right - r.left, h = r.bottom - r.top;
  // A border thicker than the rectangle is cut to its size. For a 100 by 50 rectangle and a border
  // of 2, the top and bottom bands are 100 by 2 and the side bands 2 by 46, so the corners are not
  // inverted a second time by the sides.
  const int cy = std::min<int>(size.cy, h), cx = std::min<int>(size.cx, w);
  ::PatBlt(dc, r.left, r.top, w, cy, PATINVERT);
  if (h > cy) ::PatBlt(dc, r.left, r.bottom - cy, w, cy, PATINVERT);
  if (h > 2 * cy) {
    ::PatBlt(dc, r.left, r.top + cy, cx, h - 2 * cy, PATINVERT);
    if (w > cx) ::PatBlt(dc, r.right - cx, r.top + cy, cx, h - 2 * cy, PATINVERT);
  }
  ::SelectObject(dc, old);
}

// The class library's halftone brush: every other pixel, in the text and background colours.
HBRUSH CreateHalftoneBrush() {
  static const WORD kPattern[8] = {0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA};
  HBITMAP bitmap = ::CreateBitmap(8, 8, 1, 1, kPattern);
  HBRUSH brush = bitmap ? ::CreatePatternBrush(bitmap) : nullptr;
  // The pattern brush keeps its own copy of the bits, so the bitmap can go at once.
  if (bitmap) ::DeleteObject(bitmap);
  return brush;
}

}  // namespace

void CDC::DrawDragRect(LPCRECT lpRect, SIZE size, LPCRECT lpRectLast, SIZE sizeLast, CBrush* pBrush,
                       CBrush* pBrushLast) {
  HBRUSH halftone = nullptr;
  // The halftone brush is made on first need and shared by both frames; brushes passed in stay the
  // caller's and are not deleted here.
  auto brush_of = [&](CBrush* given) {
    if (given) return static_cast<HBRUSH>(AfxHandleOf(given));
    if (!halftone) halftone = CreateHalftoneBrush();
    return halftone;
  };
  // Inverting the last frame again with the same size and brush restores the pixels under it, so
  // the old frame is erased before the new one is drawn. A missing last brush falls back to
  // pBrush.
  if (lpRectLast)
    InvertFrame(m_hDC, *lpRectLast, sizeLast, brush_of(pBrushLast ? pBrushLast : pBrush));
  if (lpRect) InvertFrame(m_hDC, *lpRect, size, brush_of(pBrush));
  if (halftone) ::DeleteObject(halftone);
}
