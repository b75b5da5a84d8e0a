// The product prefix: the first four characters of the utilities DLL's file name, found once.
#include "utilities/product.h"

HINSTANCE QvxProduct::m_UtilDLLInstance = nullptr;
CString QvxProduct::m_strProductPrefix;

void QvxProduct::SetUtilDLLInstance(HINSTANCE instance) {
  m_UtilDLLInstance = instance;
}

CString QvxProduct::GetProductPrefix() {
  if (m_strProductPrefix.IsEmpty())
    m_strProductPrefix = ExtractProductPrefixFromHINST(m_UtilDLLInstance);
  return m_strProductPrefix;
}

CString QvxProduct::ExtractProductPrefixFromHINST(HINSTANCE instance) {
  char path[257] = {};
  ::GetModuleFileNameA(instance, path, 256);
  CString name = path;
  const int slash = name.ReverseFind('\\');
  if (slash >= 0) name = name.Mid(slash + 1);
  return name.Left(4);
}
