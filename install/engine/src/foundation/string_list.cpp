// The sorted string list.
#include "engine/foundation/string_list.h"

#include "engine/foundation/text_compare.h"

int CStdStringList::Compare(const CStdString& a, const CStdString& b) const {
  if (GetFlags() & kWithCase) return a.compare(b.c_str());
  return CompareTextNoCase(a.c_str(), b.c_str());
}
