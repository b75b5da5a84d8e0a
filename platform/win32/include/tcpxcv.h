// The records of the standard TCP/IP port monitor's configuration channel (XcvData "AddPort",
// "DeletePort"), laid out as Windows lays them out.
#pragma once

#include <cstddef>

#include "windef.h"

#define PROTOCOL_RAWTCP_TYPE 1
#define PROTOCOL_LPR_TYPE 2

extern "C" {

typedef struct _PORT_DATA_1 {
  WCHAR sztPortName[64];
  DWORD dwVersion;
  DWORD dwProtocol;
  DWORD cbSize;
  DWORD dwReserved;
  WCHAR sztHostAddress[49];
  WCHAR sztSNMPCommunity[33];
  DWORD dwDoubleSpool;
  WCHAR sztQueue[33];
  WCHAR sztIPAddress[16];
  BYTE Reserved[540];
  DWORD dwPortNumber;
  DWORD dwSNMPEnabled;
  DWORD dwSNMPDevIndex;
} PORT_DATA_1, *PPORT_DATA_1;
static_assert(sizeof(PORT_DATA_1) == 964);
static_assert(offsetof(PORT_DATA_1, dwPortNumber) == 952);

typedef struct _DELETE_PORT_DATA_1 {
  WCHAR psztPortName[64];
  WCHAR psztName[1];
  BYTE Reserved[98];
  DWORD dwVersion;
  DWORD dwReserved;
} DELETE_PORT_DATA_1, *PDELETE_PORT_DATA_1;
static_assert(sizeof(DELETE_PORT_DATA_1) == 236);

}  // extern "C"
