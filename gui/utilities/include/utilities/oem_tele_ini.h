// OEMTeleIni: the printer support's telephone number for the user's country, read per locale
// from the phone-number INI file of the printer-driver folder; the chosen country kept as a
// locale key under the product's supplies key; and the list of countries that have a number.
#pragma once

#include "afxwin.h"
#include "utilities/ini_file.h"
#include "utilities/product.h"
#include "utilities/registry.h"

class OEMTeleIni {
 public:
  static constexpr int kMaxEntries = 260;

  OEMTeleIni();
  ~OEMTeleIni();

  // 1 when the locale has a number; `phone` receives the text read either way.
  int GetPhoneNumber(CString locale, CString& phone);
  // The stored country, or an empty text on any failure.
  CString ReadMyLocaleKey(CString value_name);
  // A failure to create or open the key leaves as the registry wrapper's exception.
  void WriteMyLocaleKey(CString locale);
  // The number of the current country (falling back to 00000409) and its country name.
  CString GetDefaultPhoneNumber(CString& country);
  // Shows the country dialog modally; the choice is read back through the registry.
  void OnSelectCountryLink();
  void GetPhoneNumberList();
  // Widens the combo box by half the excess of its widest text over its drop-down width.
  void ExpandCombobox(CComboBox* combo);

  int m_nEntries = 0;
  CString m_strDisplay[kMaxEntries];
  CString m_strLocale[kMaxEntries];

 protected:
  CString GetLocalizedCountryString(CString locale);
  void LoadResDll();
  void ReleaseResDll();
  void AddToList(CString locale, CString phone);

  HINSTANCE m_hResDll = nullptr;
  HINSTANCE m_hSavedResource = nullptr;
  int m_bLoaded = 0;
  QvxIniFile m_IniFile;
  QvxProduct m_Product;
  CString m_strSetting;
  CString m_strValueName;
  CString m_strIniFileName;
  CString m_strSectionName;
  CString m_strDefault;
  CString m_strNoNumber;
  CString m_strRegPath;
  CString m_strDriverPath;
  CRegistry m_Registry;

 private:
  // The stored country, or the user locale stored in its place.
  CString CurrentCountry();
  CString DriverFolder();

  // Whether LoadResDll recorded the caller's resource module (which may be none).
  bool m_bSaved = false;
};
