// Maps from names to values and to string lists.
#include "engine/foundation/string_map.h"

#include "engine/foundation/text_compare.h"

bool CollateNoCaseLess::operator()(const CStdString& a, const CStdString& b) const {
  return CollateTextNoCase(a.c_str(), a.GetLength(), b.c_str(), b.GetLength()) < 0;
}

CStdStringList& StringListMap::operator[](const CStdString& key) {
  auto it = find(key);
  if (it == end()) it = emplace(key, CStdStringList(CStdStringList::kNoDuplicates)).first;
  return it->second;
}
