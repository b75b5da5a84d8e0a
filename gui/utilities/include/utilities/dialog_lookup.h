// The record by which a program marks its dialogs (SetUserDefinedData) and finds them again to
// bring them forward (FindDlgWindow); it crosses the DLL boundary, so its layout is fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "windows.h"

struct ClassHdr {
  HWND hWnd;               // the window to bring to the top; null when none was given
  std::uint64_t reserved;  // always 0
  std::int32_t nIndex;     // GWL_USERDATA, the slot that holds the record
  std::uint32_t padding1;
  char szUserData[260];  // the mark, at most 259 characters
  std::uint32_t padding2;
};
static_assert(sizeof(HWND) == 8);
static_assert(sizeof(ClassHdr) == 288);
static_assert(offsetof(ClassHdr, reserved) == 8);
static_assert(offsetof(ClassHdr, nIndex) == 16);
static_assert(offsetof(ClassHdr, szUserData) == 24);
