// A path taken apart as the run time's _splitpath does (drive, folder, title, extension), with
// questions about its parts and about what it names on disk.
#pragma once

#include "afx.h"
#include "wincrt.h"
#include "windows.h"

class CFileName {
 public:
  explicit CFileName(CString full_name = "");
  CFileName(const CFileName& other);
  CFileName& operator=(const CFileName& other);
  virtual ~CFileName();

  void SetFileName(CString full_name);
  // Title followed by extension.
  CString GetFileName();
  CString GetFileTitle();
  // With its leading point.
  CString GetFileExtension();
  // The folder part, with its leading and trailing backslash, without the drive.
  CString GetFilePath();
  // The drive followed by a backslash (a lone backslash for a name without drive).
  CString GetDrive();
  // Drive and folder part.
  CString GetRoot();
  bool IsFilenameValid();
  bool IsFilepathValid();
  bool IsFilextnValid();
  // The shell's type name for the full name, as Explorer's Type column shows it.
  CString GetDescription();
  int IsFolder();
  int Exist();

  // Leaves only the text after the last backslash; 1 when something followed it. No folder on
  // disk is touched.
  static int RemoveDirectoryA(CString& path);
  // Moves the name into the user's temporary folder; the length GetTempPathA gave (0: unchanged).
  static int ConvertToUserTempPath(CString& path);

 private:
  // True when `part` holds none of / * ? " < > |; colon and backslash pass in every part, so
  // the flag naming a folder part changes nothing.
  bool CheckValidity(const char* part, bool is_folder);
  void Split();

  CString m_strFullName;
  char m_szDrive[_MAX_DRIVE];
  char m_szDir[_MAX_DIR];
  char m_szTitle[_MAX_FNAME];
  char m_szExtension[_MAX_EXT];
};
