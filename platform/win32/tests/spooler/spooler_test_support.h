// What the spooler's tests share: a machine with two printers on a driver, and the
// size-first calls that every Enum and Get answers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/testing/spooler_testing.h"
#include "platform/testing/test_machine.h"
#include "windows.h"
#include "winspool.h"

namespace spooler_test {

namespace st = platform::spooler::testing;

inline void AddTwoPrinters() {
  ASSERT_EQ(st::AddDriver({.name = "Quorvex QX-400 Series"}), 0u);
  st::TestPrinter office{.name = "Office",
                         .driver = "Quorvex QX-400 Series",
                         .port = "LPT1:",
                         .share = "OfficeShare",
                         .comment = "2nd floor",
                         .location = "Room 7"};
  office.attributes = PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_SHARED;
  ASSERT_EQ(st::AddPrinter(office), 0u);
  st::TestPrinter fax{.name = "Fax", .driver = "Quorvex QX-400 Series", .port = "FILE:"};
  fax.attributes = PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_FAX;
  ASSERT_EQ(st::AddPrinter(fax), 0u);
}

// Calls `call(buffer, size, &needed, &returned)` first without a buffer, expecting the
// size-first refusal, then one byte short, then with the size asked for. Returns the buffer.
inline std::vector<BYTE> SizeFirst(const std::function<BOOL(LPBYTE, DWORD, LPDWORD, LPDWORD)>& call,
                                   DWORD* returned) {
  DWORD needed = 0, count = 99;
  SetLastError(0);
  EXPECT_FALSE(call(nullptr, 0, &needed, &count));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_GT(needed, 0u);
  EXPECT_EQ(count, 0u);
  std::vector<BYTE> buffer(needed + 1);
  DWORD again = 0;
  EXPECT_FALSE(call(buffer.data(), needed - 1, &again, &count));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(again, needed);
  buffer.resize(needed);
  EXPECT_TRUE(call(buffer.data(), needed, &again, &count));
  *returned = count;
  return buffer;
}

// True when every string of the answer lies after the records and inside the buffer.
inline bool PackedAfter(const std::vector<BYTE>& buffer, std::size_t records_end,
                        std::initializer_list<const char*> strings) {
  for (const char* s : strings) {
    if (!s) continue;
    const BYTE* p = reinterpret_cast<const BYTE*>(s);
    if (p < buffer.data() + records_end || p + std::strlen(s) >= buffer.data() + buffer.size())
      return false;
  }
  return true;
}

}  // namespace spooler_test
