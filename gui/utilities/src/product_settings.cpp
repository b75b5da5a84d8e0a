// Placeholder until the settings reader lands.
#include "utilities/product.h"

QvxProduct::QvxProduct() {}
QvxProduct::QvxProduct(CString settings_dll) {}
QvxProduct::QvxProduct(CString primary_dll, CString fallback_dll) {}
QvxProduct::~QvxProduct() {}
CString QvxProduct::GetSetting(const char*, CString& value) {
  return value = "ERROR";
}
DWORD QvxProduct::GetSetting(const char*, DWORD& value) {
  return value = 0;
}
int QvxProduct::CompareSetting(const char* key, CString text) {
  CString value;
  return GetSetting(key, value) == text;
}
int QvxProduct::CompareSetting(const char* key, DWORD number) {
  DWORD value = 0;
  return GetSetting(key, value) == number;
}
int QvxProduct::IsDriverLanguageRTL() {
  return 0;
}
