// Maps from names to values and to string lists. StringMap keys compare without case and
// iterate in descending case-blind order (the order of CollateTextNoCase's sign).
#pragma once

#include <map>

#include "engine/foundation/std_string.h"
#include "engine/foundation/string_list.h"

struct CollateNoCaseLess {
  bool operator()(const CStdString& a, const CStdString& b) const;
};

class StringMap : public std::map<CStdString, CStdString, CollateNoCaseLess> {
 public:
  using std::map<CStdString, CStdString, CollateNoCaseLess>::map;
};

class StringListMap : public std::map<CStdString, CStdStringList> {
 public:
  using std::map<CStdString, CStdStringList>::map;
  // A missing key gets an empty list that refuses duplicates.
  CStdStringList& operator[](const CStdString& key);
};
