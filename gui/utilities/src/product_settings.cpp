// QvxProduct's public face: the text and numeric lookups, the comparisons and the driver
// language. Each lookup rewrites the key, then takes the configuration DLL's answer, the
// preloaded cartridge or the settings DLL's resource, in that order, and writes one trace entry.
#include <afxwin.h>

#include "utilities/product.h"
#include "utilities/shared_constants.h"
#include "utilities/spy.h"

namespace {

CString DefaultSettingsName() {
  return QvxProduct::GetProductPrefix() + "jswr.dll";
}

}  // namespace

// An empty name is the default settings DLL, named at its first use: a reader made while the
// modules load (a member of a global object) is made before the utilities DLL knows its own
// name, so before the product prefix can be told.
QvxProduct::QvxProduct() = default;

QvxProduct::QvxProduct(CString settings_dll)
    : m_strPrimaryName(settings_dll), m_bFallbackAllowed(1) {}

QvxProduct::QvxProduct(CString primary_dll, CString fallback_dll)
    : m_strPrimaryName(primary_dll), m_strFallbackName(fallback_dll), m_bFallbackAllowed(1) {}

QvxProduct::~QvxProduct() {
  for (HMODULE module : m_Loaded) ::FreeLibrary(module);
  if (m_hSavedResource) AfxSetResourceHandle(m_hSavedResource);
}

CString QvxProduct::GetSetting(const char* key, CString& value) {
  value.Empty();
  m_strKey = key;
  TranslateSetting();
  m_bFromPreload = FALSE;
  m_bFromConfigDLL = FALSE;
  DWORD preloaded_id = 0;
  const BOOL preloaded = PreloadSetting(preloaded_id);

  CString result;
  if (UseSystemConfigDLL(result)) {
    m_bFromConfigDLL = TRUE;
  } else if (preloaded) {
    result.Format("%d", static_cast<int>(preloaded_id));
    m_bFromPreload = TRUE;
  } else if (LoadSetting()) {
    result = ResourceText();
  } else {
    result = "ERROR";
  }
  TranslateResourceValue(result);
  TraceLookup(key, result);
  value = result;
  return value;
}

DWORD QvxProduct::GetSetting(const char* key, DWORD& value) {
  value = 0;
  m_strKey = key;
  TranslateSetting();
  m_bFromPreload = FALSE;
  m_bFromConfigDLL = FALSE;
  DWORD preloaded_id = 0;
  const BOOL preloaded = PreloadSetting(preloaded_id);

  DWORD result = 0;
  CString text;
  if (UseSystemConfigDLL(result)) {
    m_bFromConfigDLL = TRUE;
    text.Format("%d", static_cast<int>(result));
  } else if (preloaded) {
    result = preloaded_id;
    m_bFromPreload = TRUE;
    text.Format("%d", static_cast<int>(result));
  } else if (LoadSetting()) {
    result = ResourceNumber();
    text.Format("%d", static_cast<int>(result));
  }
  TraceLookup(key, text);
  value = result;
  return value;
}

int QvxProduct::CompareSetting(const char* key, CString text) {
  CString value;
  return GetSetting(key, value) == text ? 1 : 0;
}

int QvxProduct::CompareSetting(const char* key, DWORD number) {
  DWORD value = 0;
  return GetSetting(key, value) == number ? 1 : 0;
}

int QvxProduct::IsDriverLanguageRTL() {
  // Always the default settings DLL, whatever names this reader was made with.
  const CString saved_fallback = m_strFallbackName;
  m_strFallbackName = DefaultSettingsName();
  m_bUseFallbackNow = 1;
  LoadSettingsDLL();
  m_bUseFallbackNow = 0;
  m_strFallbackName = saved_fallback;

  if (m_hSettings) AfxSetResourceHandle(m_hSettings);
  CString language;
  language.LoadString(m_hSettings, 8003);
  if (m_hSavedResource) AfxSetResourceHandle(m_hSavedResource);
  return language.CompareNoCase(g_strHebrew) == 0 || language.CompareNoCase(g_strArabic) == 0 ? 1
                                                                                              : 0;
}

void QvxProduct::TraceLookup(const char* key, const CString& value) const {
  CString entry;
  if (m_bFromPreload)
    entry = "Preload---->";
  else if (m_bFromConfigDLL)
    entry = "CFG DLL---->";
  else
    entry = m_strLastName + "---->";
  entry += key;
  entry += "---->";
  entry += value;
  CSpy spy;
  spy.OutputData(entry);
}
