// The resources a module carries: one position-independent image, written by the resource
// compiler (tools/rc) into the ELF section QVX_RESOURCE_SECTION under the symbol
// QVX_RESOURCE_SYMBOL, and read by the module code from a loaded module or from the file.
//
// Layout (little-endian, offsets from the start of the image, every record 4-byte aligned):
//   ResourceImageHeader, then `count` ResourceImageEntry records at `entries_offset`, then
//   the names (UTF-8, upper case, null-terminated) and the data of each resource.
// A type or name is a number when its *_name_offset is 0, else the string at that offset.
#pragma once

#include <cstdint>

#define QVX_RESOURCE_SECTION ".qvxrsrc"
#define QVX_RESOURCE_SYMBOL qvx_resources
#define QVX_RESOURCE_SYMBOL_NAME "qvx_resources"

namespace platform::resources {

inline constexpr char kImageMagic[8] = {'Q', 'V', 'X', 'R', 'S', 'R', 'C', '1'};

struct ResourceImageHeader {
  char magic[8];
  std::uint32_t size;  // the whole image
  std::uint32_t count;
  std::uint32_t entries_offset;
  std::uint32_t reserved;
};
static_assert(sizeof(ResourceImageHeader) == 24);

struct ResourceImageEntry {
  std::uint32_t type_id;
  std::uint32_t type_name_offset;
  std::uint32_t name_id;
  std::uint32_t name_name_offset;
  std::uint16_t language;
  std::uint16_t reserved;
  std::uint32_t data_offset;
  std::uint32_t data_size;
  std::uint32_t reserved2;
};
static_assert(sizeof(ResourceImageEntry) == 32);

}  // namespace platform::resources
