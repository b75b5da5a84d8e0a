// The product prefix: the first four characters of the utilities DLL's file name, found once.
#include "utilities/product.h"

HINSTANCE QvxProduct::m_UtilDLLInstance = nullptr;
CString QvxProduct::m_strProductPrefix;

void QvxProduct::SetUtilDLLInstance(HINSTANCE instance) {
  m_UtilDLLInstance = instance;
}

CString QvxProduct::GetProductPrefix() {
  if (!m_strProductPrefix.IsEmpty()) return m_strProductPrefix;
  const CString prefix = ExtractProductPrefixFromHINST(m_UtilDLLInstance);
  // Until the utilities DLL's entry point has named its module, the answer is the program's
  // name: not kept, so that the first answer after it is the product's.
  if (m_UtilDLLInstance) m_strProductPrefix = prefix;
  return prefix;
}

CString QvxProduct::ExtractProductPrefixFromHINST(HINSTANCE instance) {
  char path[257] = {};
  ::GetModuleFileNameA(instance, path, 256);
  CString name = path;
  const int slash = name.ReverseFind('\\');
  if (slash >= 0) name = name.Mid(slash + 1);
  return name.Left(4);
}
