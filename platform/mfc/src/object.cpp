// Run-time classes and the exceptions.
#include <cstring>

#include "afx.h"

// Holds the run-time class records' root and the behaviour built on them, and the exceptions
// thrown by pointer. Each record points to its base's record, and this one has no base, which ends
// the walk in IsDerivedFrom. IsKindOf starts that walk at the object's actual class through the
// virtual GetRuntimeClass.
const CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), 0xFFFF, nullptr, nullptr};

CRuntimeClass* CObject::GetRuntimeClass() const {
  return RUNTIME_CLASS(CObject);
}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const {
  return GetRuntimeClass()->IsDerivedFrom(pClass);
}

CObject* CRuntimeClass::CreateObject() const {
  // A class without a creation function, such as CObject itself, throws here instead of returning
  // null.
  if (!m_pfnCreateObject) AfxThrowNotSupportedException();
  return m_pfnCreateObject();
}

// Compares record addresses, not names, and a class counts as derived from itself.
BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
  for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
    if (c == pBaseClass) return TRUE;
  return FALSE;
}

CObject* AFXAPI AfxDynamicDownCast(CRuntimeClass* pClass, CObject* pObject) {
  return pObject && pObject->IsKindOf(pClass) ? pObject : nullptr;
}

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CSimpleException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CSimpleException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CSimpleException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CSimpleException)
IMPLEMENT_DYNAMIC(CUserException, CSimpleException)

void CException::Delete() {
  // Whoever catches one of the pointers thrown below ends it through here, so that an exception
  // marked not to be deleted survives.
  if (m_bAutoDelete) delete this;
}

BOOL CException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
  if (pnHelpContext) *pnHelpContext = 0;
  if (lpszError && nMaxError) *lpszError = '\0';
  return FALSE;
}

int CException::ReportError(UINT nType, UINT nMessageID) {
  char message[512];
  // The exception's own text comes first, then the caller's message, then a fixed sentence.
  if (GetErrorMessage(message, sizeof message)) return AfxMessageBox(message, nType);
  if (nMessageID) return AfxMessageBox(nMessageID, nType);
  return AfxMessageBox("An unknown error has occurred.", nType);
}

BOOL CSimpleException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
  if (pnHelpContext) *pnHelpContext = 0;
  if (!lpszError || !nMaxError) return FALSE;
  std::strncpy(lpszError, m_message, nMaxError - 1);
  // strncpy adds no null when the text fills the room: with a size of 8 it copies 7 characters and
  // this line ends them.
  lpszError[nMaxError - 1] = '\0';
  return *m_message != '\0';
}

void AFXAPI AfxThrowMemoryException() {
  throw new CMemoryException;
}
void AFXAPI AfxThrowNotSupportedException() {
  throw new CNotSupportedException;
}
void AFXAPI AfxThrowInvalidArgException() {
  throw new CInvalidArgException;
}
void AFXAPI AfxThrowUserException() {
  throw new CUserException;
}
