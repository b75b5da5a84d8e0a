// The items of a list held in one text.
#include "engine/actions/list_items.h"

#include <vector>

#include "engine/foundation/string_tokenizer.h"

bool ListHoldsItem(const CStdString& list, char separator, const CStdString& item) {
  std::vector<CStdString> items;
  StringTokenizer(list.c_str(), separator, StringTokenizer::kTrimLeading).GetAllTokens(items);
  for (const CStdString& each : items)
    if (each.EqualsNoCase(item.c_str())) return true;
  return false;
}
