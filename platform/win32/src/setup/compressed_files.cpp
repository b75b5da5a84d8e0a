// Compressed file formats over libmspack.
#include "compressed_files.h"

#include <mspack.h>

#include <cstring>
#include <fstream>
#include <memory>

#include "setupapi.h"
#include "winerror.h"

namespace fs = std::filesystem;

namespace platform::setup {
namespace {

constexpr unsigned char kSzdd[8] = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};

struct SzddDecompressor {
  msszdd_decompressor* d = mspack_create_szdd_decompressor(nullptr);
  ~SzddDecompressor() {
    if (d) mspack_destroy_szdd_decompressor(d);
  }
};

struct CabDecompressor {
  mscab_decompressor* d = mspack_create_cab_decompressor(nullptr);
  mscabd_cabinet* cabinet = nullptr;
  ~CabDecompressor() {
    if (d && cabinet) d->close(d, cabinet);
    if (d) mspack_destroy_cab_decompressor(d);
  }
};

}  // namespace

bool Inspect(const fs::path& host, CompressedInfo* info) {
  *info = CompressedInfo{};
  std::ifstream in(host, std::ios::binary);
  if (!in) return false;
  unsigned char head[14] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  const std::streamsize got = in.gcount();
  std::error_code ec;
  info->source_size = fs::file_size(host, ec);
  info->target_size = info->source_size;
  if (got >= 14 && std::memcmp(head, kSzdd, sizeof kSzdd) == 0) {
    info->type = FILE_COMPRESSION_WINLZA;
    info->missing_char = static_cast<char>(head[9]);
    info->target_size = head[10] | (head[11] << 8) | (head[12] << 16) | (ULONGLONG{head[13]} << 24);
    return true;
  }
  if (got >= 4 && std::memcmp(head, "MSCF", 4) == 0) {
    CabDecompressor cab;
    if (!cab.d) return false;
    cab.cabinet = cab.d->open(cab.d, host.c_str());
    if (!cab.cabinet || !cab.cabinet->files) {
      // A damaged cabinet is still a cabinet; expanding it will fail.
      info->type = FILE_COMPRESSION_NTCAB;
      return true;
    }
    const mscabd_file* file = cab.cabinet->files;
    info->target_size = file->length;
    info->type = file->folder && MSCABD_COMP_METHOD(file->folder->comp_type) == MSCAB_COMP_MSZIP
                     ? FILE_COMPRESSION_MSZIP
                     : FILE_COMPRESSION_NTCAB;
    return true;
  }
  info->type = FILE_COMPRESSION_NONE;
  return true;
}

DWORD Expand(const fs::path& source, const CompressedInfo& info, const fs::path& target) {
  std::error_code ec;
  switch (info.type) {
    case FILE_COMPRESSION_NONE:
      fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
      return ec ? ERROR_WRITE_FAULT : 0;
    case FILE_COMPRESSION_WINLZA: {
      SzddDecompressor szdd;
      if (!szdd.d) return ERROR_NOT_ENOUGH_MEMORY;
      int rc = szdd.d->decompress(szdd.d, source.c_str(), target.c_str());
      if (rc == MSPACK_ERR_OK) return 0;
      fs::remove(target, ec);
      return rc == MSPACK_ERR_OPEN ? ERROR_WRITE_FAULT : ERROR_INVALID_DATA;
    }
    default: {
      CabDecompressor cab;
      if (!cab.d) return ERROR_NOT_ENOUGH_MEMORY;
      cab.cabinet = cab.d->open(cab.d, source.c_str());
      if (!cab.cabinet || !cab.cabinet->files) return ERROR_INVALID_DATA;
      int rc = cab.d->extract(cab.d, cab.cabinet->files, target.c_str());
      if (rc == MSPACK_ERR_OK) return 0;
      fs::remove(target, ec);
      return rc == MSPACK_ERR_OPEN ? ERROR_WRITE_FAULT : ERROR_INVALID_DATA;
    }
  }
}

}  // namespace platform::setup
