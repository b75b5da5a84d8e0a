// Compressed setup files made by tests: SZDD ("_") files and one-file MS-ZIP cabinets, written
// byte by byte since no packer for them is at hand.
#pragma once

#include <cstdint>
#include <string>

namespace platform::testing {

inline void PutLe16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

inline void PutLe32(std::string& out, std::uint32_t v) {
  PutLe16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  PutLe16(out, static_cast<std::uint16_t>(v >> 16));
}

// An SZDD file whose LZSS data are all literals: a flag byte of ones before every eight bytes.
inline std::string SzddFile(const std::string& data, char missing_last) {
  std::string out = "SZDD\x88\xF0\x27\x33";
  out += 'A';
  out += missing_last;
  PutLe32(out, static_cast<std::uint32_t>(data.size()));
  for (size_t i = 0; i < data.size(); i += 8) {
    out += '\xFF';
    out += data.substr(i, 8);
  }
  return out;
}

// An MS-ZIP block holding `data` in one stored deflate block ("CK", then the block).
inline std::string StoredMsZipBlock(const std::string& data) {
  std::string block = "CK";
  block += '\x01';  // final block, stored
  PutLe16(block, static_cast<std::uint16_t>(data.size()));
  PutLe16(block, static_cast<std::uint16_t>(~data.size()));
  return block + data;
}

// A cabinet of one folder and one file `name` whose one data block is the MS-ZIP `block` that
// expands to `size` bytes. No checksum: the data block's is 0.
inline std::string MsZipCabinet(const std::string& name, std::uint32_t size,
                                const std::string& block) {
  const std::uint32_t files_at = 36 + 8;
  const std::uint32_t data_at = files_at + 16 + static_cast<std::uint32_t>(name.size()) + 1;
  const std::uint32_t total = data_at + 8 + static_cast<std::uint32_t>(block.size());
  std::string out = "MSCF";
  PutLe32(out, 0);
  PutLe32(out, total);
  PutLe32(out, 0);
  PutLe32(out, files_at);
  PutLe32(out, 0);
  out += '\x03';
  out += '\x01';
  PutLe16(out, 1);  // folders
  PutLe16(out, 1);  // files
  PutLe16(out, 0);  // flags
  PutLe16(out, 0);
  PutLe16(out, 0);
  PutLe32(out, data_at);  // the folder: its first data block
  PutLe16(out, 1);
  PutLe16(out, 1);     // MS-ZIP
  PutLe32(out, size);  // the file
  PutLe32(out, 0);
  PutLe16(out, 0);
  PutLe16(out, 0x5A21);
  PutLe16(out, 0x6000);
  PutLe16(out, 0x20);
  out += name;
  out += '\0';
  PutLe32(out, 0);  // no checksum
  PutLe16(out, static_cast<std::uint16_t>(block.size()));
  PutLe16(out, static_cast<std::uint16_t>(size));
  return out + block;
}

}  // namespace platform::testing
