// The product-settings reader of the class-library DLLs: IDO_ settings from the settings DLL's
// raw-data resources, with key rewriting, preloaded cartridges, configuration-DLL overrides and
// placeholders; and the product prefix that every run-time file name is built from.
#pragma once

#include <vector>

#include "afx.h"
#include "windows.h"

class QvxProduct : public CObject {
 public:
  QvxProduct();
  explicit QvxProduct(CString settings_dll);
  QvxProduct(CString primary_dll, CString fallback_dll);
  ~QvxProduct() override;

  CString GetSetting(const char* key, CString& value);
  DWORD GetSetting(const char* key, DWORD& value);
  int CompareSetting(const char* key, CString text);
  int CompareSetting(const char* key, DWORD number);
  int IsDriverLanguageRTL();

  static CString GetProductPrefix();
  static void SetUtilDLLInstance(HINSTANCE instance);

  static HINSTANCE m_UtilDLLInstance;
  static CString m_strProductPrefix;

 private:
  static CString ExtractProductPrefixFromHINST(HINSTANCE instance);

  void LoadSettingsDLL();
  BOOL LoadSetting();
  BOOL LoadResourceSetting();
  void TranslateSetting();
  void TranslateDebugMsg();
  void TranslateExecutableFileNamePath();
  BOOL PreloadSetting(DWORD& id);
  DWORD GetPreloadCartID(const char* ini_key);
  BOOL CheckForOverride();
  BOOL GetConfigDLLFileName();
  BOOL UseSystemConfigDLL(CString& value);
  BOOL UseSystemConfigDLL(DWORD& value);
  void TranslateResourceValue(CString& value);
  void TranslateResourceValue(CString& value, const char* placeholder, const char* key);

  // The bytes of the resource the last lookup found: its text up to the first zero byte, and
  // its first four bytes as a little-endian number (missing bytes read as zero).
  CString ResourceText() const;
  DWORD ResourceNumber() const;
  // The single trace entry of a GetSetting call.
  void TraceLookup(const char* key, const CString& value) const;

  HMODULE m_hSettings = nullptr;
  HINSTANCE m_hSavedResource = nullptr;
  BOOL m_bLoadedHere = FALSE;
  CString m_strKey;
  const BYTE* m_pResource = nullptr;
  DWORD m_dwResourceSize = 0;
  DWORD m_dwOverrideItem = 0;
  CString m_strConfigDLL;
  BOOL m_bFromPreload = FALSE;
  BOOL m_bFromConfigDLL = FALSE;
  CString m_strPrimaryName;
  CString m_strFallbackName;
  CString m_strLastName;
  BYTE m_bFallbackAllowed = 0;
  BYTE m_bUseFallbackNow = 0;
  // Settings DLLs this object loaded itself, released once each at destruction.
  std::vector<HMODULE> m_Loaded;
};
