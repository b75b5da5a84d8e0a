// CImageList: image list handles with a handle map of their own, permanent objects owning their
// list, FromHandle's temporary ones going at idle time with the other temporary maps.
#include "afxcmn.h"
#include "handle_map.h"

// Maps image list handles to objects, one map per thread. Create passes the new list to Attach,
// which registers the object as permanent; FromHandle wraps other lists in temporaries that only
// borrow them. That registration is also the mark of ownership: DeleteImageList, which the
// destructor calls, destroys a list only if the permanent map names this very object.
IMPLEMENT_DYNCREATE(CImageList, CObject)

namespace afx {

HandleMap<HIMAGELIST, CImageList>& ImageListMap() {
  thread_local HandleMap<HIMAGELIST, CImageList> map;
  return map;
}

void FreeTemporary(CImageList* object) {
  // With the handle cleared, the destructor finds nothing to destroy.
  object->m_hImageList = nullptr;
  delete object;
}

void DeleteTempImageLists() {
  ImageListMap().FreeTemporaries();
}

}  // namespace afx

using afx::ImageListMap;

CImageList::~CImageList() {
  DeleteImageList();
}

CImageList* PASCAL CImageList::FromHandle(HIMAGELIST hImageList) {
  if (!hImageList) return nullptr;
  auto& map = ImageListMap();
  if (CImageList* p = map.LookupPermanent(hImageList)) return p;
  if (CImageList* p = map.LookupTemporary(hImageList)) return p;
  auto* temp = new CImageList;
  temp->m_hImageList = hImageList;
  map.SetTemporary(hImageList, temp);
  return temp;
}

// Makes no temporary: a handle that only has a temporary object, or none, gives null.
CImageList* PASCAL CImageList::FromHandlePermanent(HIMAGELIST hImageList) {
  return hImageList ? ImageListMap().LookupPermanent(hImageList) : nullptr;
}

BOOL CImageList::Attach(HIMAGELIST hImageList) {
  // An object holding a list takes no other until Detach or DeleteImageList has emptied it.
  if (!hImageList || m_hImageList) return FALSE;
  m_hImageList = hImageList;
  ImageListMap().SetPermanent(hImageList, this);
  return TRUE;
}

HIMAGELIST CImageList::Detach() {
  HIMAGELIST h = m_hImageList;
  // The entry goes only if it names this object, so detaching a temporary leaves a permanent
  // object's entry alone.
  if (h) ImageListMap().RemovePermanent(h, this);
  m_hImageList = nullptr;
  return h;
}

BOOL CImageList::DeleteImageList() {
  // A temporary object never owned its list.
  if (!m_hImageList || FromHandlePermanent(m_hImageList) != this) return FALSE;
  return ::ImageList_Destroy(Detach());
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow) {
  return Attach(::ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask) {
  return Create(MAKEINTRESOURCEA(nBitmapID), cx, nGrow, crMask);
}

BOOL CImageList::Create(LPCSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask) {
  HINSTANCE module = AfxFindResourceHandle(lpszBitmapID, RT_BITMAP);
  return Attach(::ImageList_LoadImageA(module, lpszBitmapID, cx, nGrow, crMask, IMAGE_BITMAP, 0));
}
