// The byte match of the alert codes and the trace line of a call's bytes, which names the first
// alert code the bytes are.
#include "status/psw_globals.h"
#include "status/psw_main_class.h"

namespace {

struct TraceName {
  BYTE code[4];
  const char* name;
};
// In the order the trace tries them; the fax-queue code has no name.
constexpr TraceName kTraceNames[] = {
    {{0x80, 0x02}, "= (PaperJam)"},
    {{0x20, 0x02}, "= (PrintFailure)"},
    {{0x80, 0x01}, "= (PaperOut AutoFeed)"},
    {{0x80, 0x04}, "= (PaperOut SecondFeed)"},
    {{0x01, 0x01}, "= (POR)"},
    {{0x00, 0x00}, "= (Clear)"},
    {{0x80, 0x03}, "= (CoverOpen)"},
    {{0x80, 0x05}, "= (CancelPrint)"},
    {{0x80, 0x06}, "= (PaperJam #2)"},
    {{0x80, 0x07}, "= (PaperJam #3)"},
    {{0x40, 0x10}, "= (AutoAlign Failed)"},
    {{0x01, 0x03}, "= (PrinterLock)"},
    {{0x20, 0x51}, "= (CarrierStall)"},
    {{0x20, 0x5C}, "= (Printhead Short)"},
    {{0x01, 0x02}, "= (LCNA Alert)"},
    {{0x40, 0x11}, "= (PaperWidth Alert)"},
    {{0x40, 0x13}, "= (Ink Out 1st Cart Alert)"},
    {{0x40, 0x14}, "= (Ink Out 2st Cart Alert)"},
};

}  // namespace

bool PSWMainClass::MatchAlertBytes(const BYTE* entry, const BYTE* bytes, int count) {
  // An entry is its four bytes and nothing but zeros after them; no more bytes than the host's
  // six are ever compared.
  const int compared = count < 0 ? 0 : (count > kErrorByteCount ? kErrorByteCount : count);
  for (int i = compared - 1; i >= 0; --i) {
    const BYTE expected = i < 4 ? entry[i] : 0;
    if (bytes[i] != expected) return false;
  }
  return true;
}

void PSWMainClass::DisplayErrorBytes(const BYTE* bytes, int count, int kind) {
  CString line = kind == 1 ? "Alert Bytes-> " : kind == 2 ? "Error Bytes-> " : "????? Bytes-> ";
  line += "(";
  const int shown = count < 0 ? 0 : (count > kErrorByteCount ? kErrorByteCount : count);
  for (int i = 0; i < shown; ++i) line.AppendFormat("%x  ", static_cast<unsigned>(bytes[i]));
  line += ") ";
  for (const TraceName& name : kTraceNames) {
    if (MatchAlertBytes(name.code, bytes, count)) {
      line += name.name;
      break;
    }
  }
  line.AppendFormat("  #bytes:  %d", count);
  g_PSWSpy.OutputData(CString("PSWMainClass::DisplayErrorBytes()"));
  g_PSWSpy.OutputData(line);
}
