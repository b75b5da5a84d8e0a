// The printer of a status-window host's script: the records the host hands the status window
// with every call (STATUSINFO with its error, ink and alignment records, PORTINFO), kept for
// the whole run, and their fields by name for the script's "set" lines.
#pragma once

#include <string>

#include "utilities/status_records.h"

namespace status_host {

struct ScriptedPrinter {
  ScriptedPrinter();
  ScriptedPrinter(const ScriptedPrinter&) = delete;
  ScriptedPrinter& operator=(const ScriptedPrinter&) = delete;

  // Sets "<record>.<field>" (status, ink, port, align) to `value`: a number (decimal or 0x...)
  // or, for port.SerialNumber, a text of at most 31 characters. False, with the reason, for
  // an unknown field or a value that does not fit.
  bool Set(const std::string& field, const std::string& value, std::string* why);

  std::string name;
  STATUSINFO status{};
  STATUSERROR error{};
  INKINFO ink{};
  ALIGNINFO align{};
  PORTINFO port{};
};

}  // namespace status_host
