// What the ink dialogs read of the host's ink record and keep under the printer's keys: the level
// of an ink kind, the names its level is recorded under, and the printer's subkey held open for
// one step.
#pragma once

#include <algorithm>

#include "afx.h"
#include "status/psw_main_class.h"
#include "utilities/registry.h"
#include "utilities/status_records.h"

namespace ink_values {

// The level of an ink kind: black, the lowest colour or the lowest photo ink; 0 without a record.
inline LONG LevelOf(const INKINFO* ink, int kind) {
  if (!ink) return 0;
  if (kind == INK_CMY) return std::min({ink->InkPercent2, ink->InkPercent3, ink->InkPercent4});
  if (kind == INK_KCM) return std::min({ink->InkPercent5, ink->InkPercent6, ink->InkPercent7});
  return ink->InkPercent1;
}

// The name of the value that records a kind's level in the "PSW" key.
inline char* LevelValueName(int kind) {
  static char black[] = "K Ink Low";
  static char colour[] = "CMY Ink Low";
  static char photo[] = "KCM Ink Low";
  return kind == INK_CMY ? colour : kind == INK_KCM ? photo : black;
}

// The printer's subkey opened or created on a dialog's registry object for one step, and closed
// when the step ends, also when a refused write leaves it. A key that cannot be created or
// opened leaves as the wrapper's exception.
class PrinterKey {
 public:
  PrinterKey(CRegistry& registry, const CString& printer_name, const char* subkey)
      : m_Registry(registry) {
    m_Registry.SetFriendlyName(printer_name);
    DWORD disposition = 0;
    m_Registry.Create(disposition, nullptr, subkey, 0, KEY_ALL_ACCESS, nullptr);
  }
  ~PrinterKey() { m_Registry.Close(); }
  PrinterKey(const PrinterKey&) = delete;
  PrinterKey& operator=(const PrinterKey&) = delete;

 private:
  CRegistry& m_Registry;
};

}  // namespace ink_values
