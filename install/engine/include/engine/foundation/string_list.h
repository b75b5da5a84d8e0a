// The sorted string list: without case unless flag 0x10 asks for the case to count.
#pragma once

#include "engine/foundation/sorted_list.h"
#include "engine/foundation/std_string.h"

// Final: the lists have no virtual destructor, so nothing may derive from this one and be
// destroyed through it.
class CStdStringList final : public SortedList<CStdString> {
 public:
  static constexpr int kWithCase = 0x10;

  explicit CStdStringList(int flags = 0) : SortedList<CStdString>(flags) {}

  int Compare(const CStdString& a, const CStdString& b) const override;
};
