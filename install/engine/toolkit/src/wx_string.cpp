// ToWxString and FromWxString.
#include "engine/toolkit/wx_string.h"

wxString ToWxString(const CStdString& text) {
  return wxString::From8BitData(text.c_str(), static_cast<size_t>(text.GetLength()));
}

CStdString FromWxString(const wxString& text) {
  const wxScopedCharBuffer bytes = text.To8BitData();
  return CStdString(bytes.data(), bytes.length());
}
