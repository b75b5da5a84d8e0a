// The DWORD values of one printer's subkey ("PSW", "QWA") on the controller's registry object:
// opened or created for the life of the object, read with or without creating a missing value,
// written without letting a registry failure reach the caller.
#pragma once

#include "afx.h"
#include "utilities/registry.h"

class PrinterValues {
 public:
  PrinterValues(CRegistry& registry, const CString& printer_name, const char* subkey);
  ~PrinterValues();
  PrinterValues(const PrinterValues&) = delete;
  PrinterValues& operator=(const PrinterValues&) = delete;

  bool IsOpen() const { return m_bOpen; }
  // False when the key did not open or the value is missing or no DWORD.
  bool Read(const CString& name, DWORD* value);
  // A missing value is written as 0 and reads 0.
  DWORD ReadOrCreate(const CString& name);
  void Write(const CString& name, DWORD value);

 private:
  CRegistry& m_Registry;
  bool m_bOpen = false;
};

// A DWORD value of an open key; false when it is missing, cannot be read or is no DWORD.
bool ReadDwordValue(CRegistry& registry, const CString& name, DWORD* value);
// Writes a DWORD value of an open key; a refused write leaves as the registry wrapper's
// exception.
void WriteDwordValue(CRegistry& registry, const CString& name, DWORD value);

// The text of a setting of the DLL's settings reader ("ERROR" when the product has none).
CString PSWSetting(const char* key);
// 1 when the numeric setting equals `number` (a setting the product lacks counts as 0).
bool PSWSettingIs(const char* key, DWORD number);
