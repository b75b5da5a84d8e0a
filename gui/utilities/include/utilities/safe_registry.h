// The registry wrapper that never raises: the operations of CRegistry answering 1 or 0 (the
// enumerations the system's result), each failure written as one line to the trace.
#pragma once

#include "afx.h"
#include "utilities/registry.h"
#include "windows.h"

class CSpy;

class CSafeRegistry {
 public:
  // A nonzero trace flag makes the wrapper own a trace writer for its failure lines.
  explicit CSafeRegistry(int trace = 1);
  CSafeRegistry(HKEY root, const char* path, DWORD options, DWORD access, int trace = 1);
  // A copy holds its own handle to the same key and its own trace writer.
  CSafeRegistry(const CSafeRegistry& other);
  CSafeRegistry& operator=(const CSafeRegistry& other);
  ~CSafeRegistry();

  int Create(DWORD& disposition, HKEY root, const char* path, DWORD options, DWORD access,
             SECURITY_ATTRIBUTES* attributes);
  int Open(HKEY root, const char* path, DWORD options, DWORD access);
  int Remove(const char* subkey);
  int DeleteValue(const char* name);
  int Write(char* name, const BYTE* data, DWORD size, DWORD type);
  int Read(BYTE* data, DWORD* size, DWORD* type, char* name);
  int SaveKey(const char* file, SECURITY_ATTRIBUTES* attributes);
  int LoadKey(const char* subkey, const char* file);
  int UnloadKey(const char* subkey);
  int RestoreKey(const char* file, DWORD flags);
  // 0 for an item, ERROR_NO_MORE_ITEMS past the last one, else the failure's code.
  LONG EnumValue(DWORD index, char* name, DWORD* name_length, DWORD* type, BYTE* data, DWORD* size);
  LONG EnumKey(DWORD index, char* name, DWORD* name_length, FILETIME* last_write, char* class_name,
               DWORD* class_length);
  // Reads the value; when that fails, writes the default and reads again. 1 when a read
  // succeeded.
  int ReadOrCreate(char* name, BYTE* data, DWORD* size, DWORD* type, BYTE* default_data,
                   DWORD default_size, DWORD default_type);

  void Close();
  LONG GetLastError();
  void InitMode(DWORD mode);
  void SetFriendlyName(CString name);
  static int GetOSVer();
  static int GetOSPlatform();
  PSECURITY_DESCRIPTOR CreateSecurityDescriptor();

 private:
  // Writes one failure line when the wrapper traces.
  void Trace(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // The key path for the failure lines.
  CString SubKey();

  CRegistry m_Registry;
  CSpy* m_pSpy;
};
