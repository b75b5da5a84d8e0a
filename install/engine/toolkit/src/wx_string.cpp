// ToWxString.
#include "engine/toolkit/wx_string.h"

wxString ToWxString(const CStdString& text) {
  return wxString::From8BitData(text.c_str(), static_cast<size_t>(text.GetLength()));
}
