// The platform's item-id lists: each item is its USHORT size, a four-letter tag and a text with
// its NUL; the list ends with a size of 0. Tags: file-system object (the full path), special
// folder (its name), network computer, printer, recycled file (full path).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shlobj.h"

namespace platform::item_lists {

enum class Tag { kFile, kSpecial, kComputer, kPrinter, kRecycled };

struct Item {
  Tag tag = Tag::kFile;
  std::string text;
};

// A new list (CoTaskMemAlloc) of the items; null when memory runs out.
LPITEMIDLIST Make(const std::vector<Item>& items);
// The items of a list of ours; nullopt for a list with an item that is not (a null list is
// empty). `offsets`, when given, receives where each item's text starts inside the list.
std::optional<std::vector<Item>> Parse(LPCITEMIDLIST list, std::vector<size_t>* offsets = nullptr);
// Bytes of the list with its terminator (0 for null).
size_t Size(LPCITEMIDLIST list);

}  // namespace platform::item_lists
