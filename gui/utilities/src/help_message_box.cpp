// QvxMessageBox (ordinal 2): the system message box, read right to left when the product's
// texts are Hebrew or Arabic. The language is string 8003 of the job-status window's resource
// DLL when that is loaded, else of the utilities' resource DLL beside the utilities DLL.
#include <cstring>

#include "afxwin.h"
#include "utilities/exports.h"
#include "utilities/product.h"
#include "utilities/shared_constants.h"

namespace {

constexpr UINT kLanguageString = 8003;

// The folder of the loaded module `name`, with its final backslash: its full file name without
// that name.
CString FolderOfModule(const CString& name) {
  char path[MAX_PATH] = {};
  HMODULE module = ::GetModuleHandleA(name);
  if (!module || !::GetModuleFileNameA(module, path, MAX_PATH)) return CString();
  CString full(path);
  if (full.GetLength() >= name.GetLength() && full.Right(name.GetLength()).CompareNoCase(name) == 0)
    return full.Left(full.GetLength() - name.GetLength());
  return full.Left(full.ReverseFind('\\') + 1);
}

}  // namespace

extern "C" int QvxMessageBox(HWND owner, const char* text, const char* caption, UINT type) {
  const HINSTANCE saved = AfxGetResourceHandle();
  HMODULE loaded = nullptr;
  char language[64] = {};
  {
    // The settings reader puts back its own idea of the current module when it goes, so the
    // string is read while it lives.
    QvxProduct product;
    CString jsw_resources;
    product.GetSetting("IDO_JSW_RESDLL", jsw_resources);
    if (HMODULE jsw = ::GetModuleHandleA(jsw_resources)) {
      AfxSetResourceHandle(jsw);
    } else {
      CString utilities, resources;
      product.GetSetting("IDO_UTIL_DLL", utilities);
      product.GetSetting("IDO_UTIL_RESDLL", resources);
      const CString path = FolderOfModule(utilities) + resources;
      loaded = ::LoadLibraryA(path);
      if (!loaded) ::MessageBoxA(nullptr, path, "ERROR", MB_OK);
      AfxSetResourceHandle(loaded);
    }
    ::LoadStringA(AfxGetResourceHandle(), kLanguageString, language, sizeof language);
    // Back to the caller's module even when it had none: the loaded DLL goes away below.
    AfxSetResourceHandle(saved);
  }

  // The names as the resource DLLs spell them: "Hebrew" is not read right to left.
  if (std::strcmp(language, g_strHebrew) == 0 || std::strcmp(language, g_strArabic) == 0)
    type |= MB_RTLREADING | MB_RIGHT;
  const int result = ::MessageBoxA(owner, text, caption, type);
  if (loaded) ::FreeLibrary(loaded);
  return result;
}
