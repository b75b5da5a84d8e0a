// QvxIniFile: profile-string reads of files that exist, and writes that create the file.
#include "utilities/ini_file.h"

QvxIniFile::QvxIniFile() {
  m_strDefault = m_Product.GetSetting("IDO_DEFAULTSTRING", m_strSetting);
}

QvxIniFile::~QvxIniFile() {}

CString QvxIniFile::ReadINI(CString file, CString key, CString section) {
  m_bFileFound = m_FileFind.FindFile(file);
  m_FileFind.Close();
  if (!m_bFileFound) {
    m_strResult.Empty();
    return m_strResult;
  }
  m_szValue[0] = '\0';
  ::GetPrivateProfileStringA(section, key, m_strDefault, m_szValue, kValueSize, file);
  m_strResult = m_szValue;
  return m_strResult;
}

CString QvxIniFile::ReadINI(CString file, CString key, CString section, CString second_key) {
  ReadINI(file, key, section);
  if (m_strResult == m_strDefault) ReadINI(file, second_key, section);
  return m_strResult;
}

int QvxIniFile::WriteINI(CString file, CString section, CString key, CString value) {
  const BOOL written = ::WritePrivateProfileStringA(section, key, value, file);
  if (!written) {
    const DWORD error = ::GetLastError();
    m_Spy.OutputData(CString("GetLastError() Return Code (WriteINI)"));
    m_Spy.OutputData(error);
  }
  return written;
}
