// Printer share names: unique among the existing shares and within the 80 characters Windows
// allows.
#include <cstdio>
#include <ostream>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/printer_op.h"

namespace {

constexpr int kMaxShareName = 80;
constexpr int kTruncatedShareName = 76;
constexpr int kDosShareName = 12;

// Laser -> Laser.2, Laser.2 -> Laser.3, Laser.5x -> Laser.6, Laser.txt -> Laser.txt.2.
CStdString NextCandidate(const CStdString& name) {
  const int dot = name.ReverseFind('.');
  if (dot <= 0) return name + ".2";
  const CStdString after = name.Mid(dot + 1);
  int number = 0;
  if (std::sscanf(after.c_str(), "%d", &number) == 1) {
    CStdString next;
    next.Format("%s.%d", name.Left(dot).c_str(), number + 1);
    return next;
  }
  return after.IsEmpty() ? name + "2" : name + ".2";
}

}  // namespace

bool PrinterOp::ValidateShareName(const std::vector<CStdString>& existing,
                                  const CStdString& proposed, CStdString& valid) {
  CStdString output = proposed;
  // Each pass resolves one collision; a list that keeps the truncated name colliding forever
  // must not hang the caller.
  const size_t max_passes = 4 * (existing.size() + 2);
  for (size_t pass = 0;; ++pass) {
    if (pass == max_passes) {
      GetDebugLog() << "PrinterOp::ValidateShareName(): No unique share name found after " << pass
                    << " passes; using " << output << std::endl;
      break;
    }
    bool changed = false;
    for (const CStdString& name : existing) {
      if (output.EqualsNoCase(name.c_str())) {
        output = NextCandidate(output);
        changed = true;
        break;
      }
    }
    if (output.GetLength() > kMaxShareName) {
      output = proposed.Left(kTruncatedShareName);
      GetDebugLog() << "PrinterOp::ValidateShareName(): The share name exceeds 80 characters. "
                       "Truncating to accomodate Microsoft restrictions."
                    << std::endl;
      GetDebugLog() << "PrinterOp::ValidateShareName(): New Share name : " << output << std::endl;
      continue;
    }
    if (!changed) break;
  }
  if (output.GetLength() > kDosShareName)
    GetDebugLog() << "PrinterOp::ValidateShareName(): This sharename " << output
                  << " is over 12 characters and may not be accessible from some MS-DOS "
                     "workstations."
                  << std::endl;
  valid = output;
  return true;
}
