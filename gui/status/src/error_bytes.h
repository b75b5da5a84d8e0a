// Reading the printer's error bytes (six, zero past what the host gave) and its port kinds.
#pragma once

#include "utilities/status_records.h"
#include "windows.h"

inline bool Bit(const BYTE* bytes, int index, BYTE mask) {
  return (bytes[index] & mask) != 0;
}

inline bool IsNetworkPort(const PORTINFO* port) {
  const int type = static_cast<int>(port->iPortType);
  return type == 5 || type == 6 || type == 7;
}
