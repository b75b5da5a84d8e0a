// Building and reading the platform's item-id lists.
#include "item_lists.h"

#include <cstring>

namespace platform::item_lists {
namespace {

// Packs tagged texts into one CoTaskMemAlloc block and reads such blocks back. Make writes the
// records one after another; Parse and Size step through them by each record's own size until they
// read a size of 0. Make and Parse both use kTags with the value of Tag as index, so its order
// must stay that of the enum.
constexpr size_t kTagSize = 4;
constexpr char kTags[][kTagSize + 1] = {"QVXF", "QVXS", "QVXC", "QVXP", "QVXR"};

}  // namespace

LPITEMIDLIST Make(const std::vector<Item>& items) {
  size_t total = sizeof(USHORT);
  for (const Item& item : items) total += sizeof(USHORT) + kTagSize + item.text.size() + 1;
  // The limit on the whole list also keeps each item's size within a USHORT for the cast below.
  // "C:\" takes 2 + 4 + 3 + 1 = 10 bytes, and its list 12.
  if (total > 0xFFFF) return nullptr;
  auto* block = static_cast<BYTE*>(CoTaskMemAlloc(total));
  if (!block) return nullptr;
  BYTE* at = block;
  for (const Item& item : items) {
    const auto cb = static_cast<USHORT>(sizeof(USHORT) + kTagSize + item.text.size() + 1);
    std::memcpy(at, &cb, sizeof cb);
    std::memcpy(at + sizeof cb, kTags[static_cast<int>(item.tag)], kTagSize);
    std::memcpy(at + sizeof cb + kTagSize, item.text.c_str(), item.text.size() + 1);
    at += cb;
  }
  const USHORT end = 0;
  std::memcpy(at, &end, sizeof end);
  return reinterpret_cast<LPITEMIDLIST>(block);
}

std::optional<std::vector<Item>> Parse(LPCITEMIDLIST list, std::vector<size_t>* offsets) {
  std::vector<Item> items;
  if (offsets) offsets->clear();
  if (!list) return items;
  const auto* at = reinterpret_cast<const BYTE*>(list);
  size_t position = 0;
  while (true) {
    USHORT cb = 0;
    // Copied out, not read through a pointer, since an item after a text of odd length may start
    // at an unaligned address.
    std::memcpy(&cb, at + position, sizeof cb);
    if (cb == 0) return items;
    const size_t header = sizeof cb + kTagSize;
    // cb counts its own two bytes, so 6 or less leaves no room for the NUL. Checking the last byte
    // first keeps strlen below inside the item.
    if (cb <= header || at[position + cb - 1] != '\0') return std::nullopt;
    int tag = -1;
    for (int t = 0; t < static_cast<int>(std::size(kTags)); ++t)
      if (std::memcmp(at + position + sizeof cb, kTags[t], kTagSize) == 0) tag = t;
    if (tag < 0) return std::nullopt;
    const char* text = reinterpret_cast<const char*>(at + position + header);
    // A NUL before the last byte is refused: an item of 10 bytes must hold exactly 3 characters.
    if (std::strlen(text) != cb - header - 1) return std::nullopt;
    items.push_back(Item{static_cast<Tag>(tag), text});
    if (offsets) offsets->push_back(position + header);
    position += cb;
  }
}

size_t Size(LPCITEMIDLIST list) {
  if (!list) return 0;
  const auto* at = reinterpret_cast<const BYTE*>(list);
  size_t position = 0;
  while (true) {
    USHORT cb = 0;
    std::memcpy(&cb, at + position, sizeof cb);
    if (cb == 0) return position + sizeof cb;
    position += cb;
  }
}

}  // namespace platform::item_lists
