// The class library's base: objects with run-time classes, exceptions, the string, files,
// time and the geometry types. Windows code includes <afxwin.h>, which includes this.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdarg>
#include <string>

#include "afxtypes.h"

#ifndef PASCAL
#define PASCAL
#endif
#define AFX_CDECL
#define AFXAPI
#define AFX_EXT_CLASS
#define AFX_DATA
#define AFX_API_EXPORT
#define afx_msg
#define AFXAPI_DATA

#ifndef ASSERT
#define ASSERT(f) ((void)0)
#endif
#define VERIFY(f) ((void)(f))
#define ASSERT_VALID(p) ((void)0)
#define TRACE(...) ((void)0)
#define UNUSED_ALWAYS(x) (void)(x)

class CObject;
class CString;

// ---- Run-time classes -------------------------------------------------------------------------

struct CRuntimeClass {
  LPCSTR m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;
  CObject* (*m_pfnCreateObject)();
  const CRuntimeClass* m_pBaseClass;

  CObject* CreateObject() const;
  BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};

#define RUNTIME_CLASS(class_name) (const_cast<CRuntimeClass*>(&class_name::class##class_name))

#define DECLARE_DYNAMIC(class_name)             \
 public:                                        \
  static const CRuntimeClass class##class_name; \
  CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* PASCAL CreateObject();

#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, create)                     \
  const CRuntimeClass class_name::class##class_name = {#class_name, sizeof(class_name), schema, \
                                                       create, RUNTIME_CLASS(base_class_name)}; \
  CRuntimeClass* class_name::GetRuntimeClass() const {                                          \
    return RUNTIME_CLASS(class_name);                                                           \
  }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name) \
  CObject* PASCAL class_name::CreateObject() {           \
    return new class_name;                               \
  }                                                      \
  IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

class CObject {
 public:
  static const CRuntimeClass classCObject;
  virtual CRuntimeClass* GetRuntimeClass() const;
  virtual ~CObject() = default;

  BOOL IsKindOf(const CRuntimeClass* pClass) const;
  virtual void AssertValid() const {}

 protected:
  CObject() = default;

 private:
  CObject(const CObject&) = delete;
  void operator=(const CObject&) = delete;
};

// The object as the class, or null when it is not one (DYNAMIC_DOWNCAST).
CObject* AFXAPI AfxDynamicDownCast(CRuntimeClass* pClass, CObject* pObject);
#define DYNAMIC_DOWNCAST(class_name, object) \
  static_cast<class_name*>(AfxDynamicDownCast(RUNTIME_CLASS(class_name), object))
#define STATIC_DOWNCAST(class_name, object) static_cast<class_name*>(object)

// ---- Exceptions ---------------------------------------------------------------------------------
// Thrown as pointers, as the class library throws them; TRY/CATCH delete the caught exception
// at the end of the catch block unless THROW_LAST passes it on.

class CException : public CObject {
  DECLARE_DYNAMIC(CException)
 public:
  explicit CException(BOOL bAutoDelete = TRUE) : m_bAutoDelete(bAutoDelete) {}
  // Frees the exception when it was made on the heap to be thrown.
  void Delete();
  virtual BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError,
                               PUINT pnHelpContext = nullptr) const;
  // Shows the error message in a message box; the message of `nMessageID` when there is none.
  virtual int ReportError(UINT nType = MB_OK, UINT nMessageID = 0);

  BOOL m_bAutoDelete;
};

class CSimpleException : public CException {
  DECLARE_DYNAMIC(CSimpleException)
 public:
  explicit CSimpleException(BOOL bAutoDelete = TRUE, const char* message = "")
      : CException(bAutoDelete), m_message(message) {}
  BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError,
                       PUINT pnHelpContext = nullptr) const override;

 private:
  const char* m_message;
};

class CMemoryException : public CSimpleException {
  DECLARE_DYNAMIC(CMemoryException)
 public:
  CMemoryException() : CSimpleException(TRUE, "Out of memory.") {}
};

class CNotSupportedException : public CSimpleException {
  DECLARE_DYNAMIC(CNotSupportedException)
 public:
  CNotSupportedException() : CSimpleException(TRUE, "An unsupported operation was attempted.") {}
};

class CInvalidArgException : public CSimpleException {
  DECLARE_DYNAMIC(CInvalidArgException)
 public:
  CInvalidArgException() : CSimpleException(TRUE, "Encountered an improper argument.") {}
};

class CUserException : public CSimpleException {
  DECLARE_DYNAMIC(CUserException)
 public:
  CUserException() : CSimpleException(TRUE, "") {}
};

[[noreturn]] void AFXAPI AfxThrowMemoryException();
[[noreturn]] void AFXAPI AfxThrowNotSupportedException();
[[noreturn]] void AFXAPI AfxThrowInvalidArgException();
[[noreturn]] void AFXAPI AfxThrowUserException();

// Deletes a caught exception when its catch block ends, unless the block passes it on.
class AfxExceptionGuard {
 public:
  explicit AfxExceptionGuard(CException* e) : m_e(e) {}
  ~AfxExceptionGuard() {
    if (m_e) m_e->Delete();
  }
  void Release() { m_e = nullptr; }
  AfxExceptionGuard(const AfxExceptionGuard&) = delete;
  AfxExceptionGuard& operator=(const AfxExceptionGuard&) = delete;

 private:
  CException* m_e;
};

#define TRY try {
#define CATCH(class_name, e) \
  }                          \
  catch (class_name * e) {   \
    AfxExceptionGuard afx_exception_guard_(e);
#define AND_CATCH(class_name, e) CATCH(class_name, e)
#define END_CATCH }
#define CATCH_ALL(e) CATCH(CException, e)
#define AND_CATCH_ALL(e) CATCH(CException, e)
#define END_CATCH_ALL }
#define THROW(e) throw(e)
#define THROW_LAST()                \
  do {                              \
    afx_exception_guard_.Release(); \
    throw;                          \
  } while (0)

// ---- Strings -----------------------------------------------------------------------------------

#include "afxstr.h"

// ---- Messages through the class library's box ------------------------------------------------

int AFXAPI AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = UINT(-1));

#include "afxfile.h"
