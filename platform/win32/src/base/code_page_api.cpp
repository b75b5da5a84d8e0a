// MultiByteToWideChar and WideCharToMultiByte over the platform's code page conversions.
#include <cstring>
#include <string>

#include "platform/testing/faults.h"
#include "platform/machine.h"
#include "platform/text.h"
#include "winnls.h"

#ifndef ERROR_NO_UNICODE_TRANSLATION
#define ERROR_NO_UNICODE_TRANSLATION 1113L
#endif

namespace {

UINT ActualCodePage(UINT code_page) {
  switch (code_page) {
    case CP_ACP:
    case CP_THREAD_ACP:
      return platform::Machine().code_page;
    case CP_OEMCP:
      return platform::Machine().oem_code_page;
    case CP_MACCP:
      return 10000;
    default:
      return code_page;
  }
}

}  // namespace

extern "C" {

UINT WINAPI GetACP() {
  return platform::Machine().code_page;
}
UINT WINAPI GetOEMCP() {
  return platform::Machine().oem_code_page;
}

int WINAPI MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr, int cbMultiByte,
                               LPWSTR lpWideCharStr, int cchWideChar) {
  if (platform::TakeFault("MultiByteToWideChar")) return 0;
  if (!lpMultiByteStr || cbMultiByte == 0 || cchWideChar < 0 ||
      (cchWideChar > 0 && !lpWideCharStr)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // A length of -1 takes the terminating NUL along, and the count includes it.
  size_t length =
      cbMultiByte < 0 ? std::strlen(lpMultiByteStr) + 1 : static_cast<size_t>(cbMultiByte);
  bool ok = true;
  std::u16string wide = platform::Utf8ToUtf16(platform::CodePageToUtf8(
      ActualCodePage(CodePage), std::string_view(lpMultiByteStr, length), &ok));
  if (!ok && (dwFlags & MB_ERR_INVALID_CHARS)) {
    SetLastError(ERROR_NO_UNICODE_TRANSLATION);
    return 0;
  }
  if (cchWideChar == 0) return static_cast<int>(wide.size());
  if (wide.size() > static_cast<size_t>(cchWideChar)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(lpWideCharStr, wide.data(), wide.size() * sizeof(WCHAR));
  return static_cast<int>(wide.size());
}

int WINAPI WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWSTR lpWideCharStr, int cchWideChar,
                               LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar,
                               LPBOOL lpUsedDefaultChar) {
  if (platform::TakeFault("WideCharToMultiByte")) return 0;
  if (!lpWideCharStr || cchWideChar == 0 || cbMultiByte < 0 ||
      (cbMultiByte > 0 && !lpMultiByteStr)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  size_t length = 0;
  if (cchWideChar < 0) {
    while (lpWideCharStr[length]) ++length;
    ++length;
  } else {
    length = static_cast<size_t>(cchWideChar);
  }
  bool ok = true;
  std::string bytes = platform::Utf8ToCodePage(
      ActualCodePage(CodePage), platform::Utf16ToUtf8(std::u16string_view(lpWideCharStr, length)),
      &ok);
  if (lpUsedDefaultChar) *lpUsedDefaultChar = ok ? FALSE : TRUE;
  if (cbMultiByte == 0) return static_cast<int>(bytes.size());
  if (bytes.size() > static_cast<size_t>(cbMultiByte)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(lpMultiByteStr, bytes.data(), bytes.size());
  return static_cast<int>(bytes.size());
}

}  // extern "C"
