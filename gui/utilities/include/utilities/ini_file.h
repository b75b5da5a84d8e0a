// The INI reader and writer of the class-library DLLs: values through the system's profile
// strings, a missing file reading as the empty text and a missing key as the product's
// default string (the setting IDO_DEFAULTSTRING).
#pragma once

#include "afx.h"
#include "utilities/product.h"
#include "utilities/spy.h"

class QvxIniFile {
 public:
  // Reads the default string once.
  QvxIniFile();
  virtual ~QvxIniFile();

  // Argument orders as the callers use them: reading (file, key, section), writing (file,
  // section, key, value).
  CString ReadINI(CString file, CString key, CString section);
  // The value of `key`, or of `second_key` when `key` reads exactly as the default string.
  CString ReadINI(CString file, CString key, CString section, CString second_key);
  // Nonzero on success (the system's result).
  int WriteINI(CString file, CString section, CString key, CString value);

 private:
  static constexpr DWORD kValueSize = 256;

  char m_szValue[kValueSize] = {};
  CString m_strDefault;
  CString m_strResult;
  CFileFind m_FileFind;
  BOOL m_bFileFound = FALSE;
  CSpy m_Spy;
  QvxProduct m_Product;
  CString m_strSetting;
};
