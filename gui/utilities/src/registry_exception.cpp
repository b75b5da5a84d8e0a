// The registry failure that CRegistry raises: the system's error code and its report text.
#include <algorithm>
#include <cstring>

#include "utilities/registry.h"

IMPLEMENT_DYNAMIC(CRegistryException, CException)

namespace {

// "Registry Error\n\nError Code: %d\nDescription: %s" with the system's text for the code.
CString ReportText(LONG code) {
  char description[512] = {};
  if (!::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                        static_cast<DWORD>(code), MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                        description, sizeof description, nullptr))
    description[0] = '\0';
  CString text;
  text.Format("Registry Error\n\nError Code: %d\nDescription: %s", static_cast<int>(code),
              description);
  return text;
}

}  // namespace

int CRegistryException::ReportError(UINT, UINT) {
  // Composed for whoever looks at it in a debugger; the DLLs that catch it show nothing.
  const CString text = ReportText(m_lError);
  (void)text;
  return 0;
}

BOOL CRegistryException::GetErrorMessage(LPSTR lpszError, UINT nMaxError,
                                         PUINT pnHelpContext) const {
  if (pnHelpContext) *pnHelpContext = 0;
  if (!lpszError || nMaxError == 0) return FALSE;
  const CString text = ReportText(m_lError);
  const size_t length = std::min<size_t>(text.GetLength(), nMaxError - 1);
  std::memcpy(lpszError, text.GetString(), length);
  lpszError[length] = '\0';
  return TRUE;
}
