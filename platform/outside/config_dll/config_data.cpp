// The product's configuration DLL: GetConfigData answers numbered items from a small table,
// with the two-call protocol (a size request, then the fetch). A few items misbehave on
// purpose, as broken DLLs in the field do. Every call is appended to "config_calls.txt" at the
// machine root, so that a test can see which calls a client made:
//   item=<n> buffer=<0|1> size_in=<n> size_out=<n> result=<n> first=<n> third=<n>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/machine_root.h"
#include "platform/records/record_file.h"
#include "windows.h"

namespace {

enum : int {
  kSuccess = 0,             // ERROR_CONFIG_SUCCESS
  kUndefinedItem = 1,       // ERROR_CONFIG_UNDEFINED_ITEM
  kOutOfRange = 2,          // ERROR_CONFIG_OUT_OF_RANGE
  kInsufficientBuffer = 3,  // ERROR_CONFIG_INSUFFICIENT_BUFFER_SIZE
};

// Items from this number on are outside the DLL's range.
constexpr DWORD kItemLimit = 1000;

enum class Misbehaviour {
  kNone,
  kSizeRequestSucceeds,  // answers the size request with 0 instead of 3
};

struct Item {
  DWORD number;
  std::string data;     // the bytes the item delivers (texts with their terminating zero)
  DWORD reported_size;  // what the size request reports; 0: the data's size
  Misbehaviour misbehaviour = Misbehaviour::kNone;
};

std::string Text(const std::string& text) {
  return text + '\0';
}
std::string Number(std::uint32_t value) {
  const unsigned char bytes[4] = {
      static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
      static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
  return std::string(reinterpret_cast<const char*>(bytes), 4);
}

#ifdef CONFIG_ALTERNATE
constexpr const char* kModel = "Quorvex QX-400 Series (alternate)";
#else
constexpr const char* kModel = "Quorvex QX-400 Series";
#endif

const Item* FindItem(DWORD number) {
  static const Item kItems[] = {
      {1, Text(kModel), 0},
      {2, Text("Quorvex"), 0},
      {3, Text("X"), 0},
      // 255 characters and the zero: exactly the 256 bytes a client's buffer holds.
      {4, Text(std::string(255, 'w')), 0},
      // One byte more than that.
      {5, Text(std::string(256, 'w')), 0},
      {6, Text("answered early"), 0, Misbehaviour::kSizeRequestSucceeds},
      {10, Number(0x2A), 0},
      {11, Number(0xFFFFFFFF), 0},
      // A number that claims eight bytes.
      {12, Number(7) + Number(0), 8},
      {13, Number(9), 0, Misbehaviour::kSizeRequestSucceeds},
  };
  for (const Item& item : kItems)
    if (item.number == number) return &item;
  return nullptr;
}

void Record(DWORD first, DWORD item, DWORD third, const void* buffer, DWORD size_in, DWORD size_out,
            int result) {
  platform::records::AppendLine(
      platform::MachineRoot() / "config_calls.txt",
      "item=" + std::to_string(item) + "\tbuffer=" + (buffer ? "1" : "0") +
          "\tsize_in=" + std::to_string(size_in) + "\tsize_out=" + std::to_string(size_out) +
          "\tresult=" + std::to_string(result) + "\tfirst=" + std::to_string(first) +
          "\tthird=" + std::to_string(third));
}

int Answer(DWORD item_number, void* buffer, DWORD* size) {
  if (!size) return kInsufficientBuffer;
  if (item_number >= kItemLimit) return kOutOfRange;
  const Item* item = FindItem(item_number);
  if (!item) return kUndefinedItem;
  const DWORD needed =
      item->reported_size ? item->reported_size : static_cast<DWORD>(item->data.size());
  if (!buffer || *size < needed) {
    *size = needed;
    return item->misbehaviour == Misbehaviour::kSizeRequestSucceeds ? kSuccess
                                                                    : kInsufficientBuffer;
  }
  // Never more than the caller said its buffer holds.
  std::memcpy(buffer, item->data.data(), std::min<size_t>(item->data.size(), *size));
  *size = needed;
  return kSuccess;
}

}  // namespace

extern "C" int WINAPI GetConfigData(DWORD first, DWORD item, DWORD third, void* buffer,
                                    DWORD* size) {
  const DWORD size_in = size ? *size : 0;
  const int result = Answer(item, buffer, size);
  Record(first, item, third, buffer, size_in, size ? *size : 0, result);
  return result;
}
