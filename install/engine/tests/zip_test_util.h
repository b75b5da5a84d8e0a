// Zip archives written by the engine's tests with minizip, stored uncompressed so that a test
// can damage an entry's bytes.
#pragma once

#include <gtest/gtest.h>
#include <minizip/zip.h>

#include <filesystem>
#include <string>
#include <vector>

namespace engine_test {

struct ZipEntry {
  std::string name;
  std::string data;
  unsigned month = 5;  // June; 0-based as the library keeps it
};

// Writes a zip archive at a host path; entries are stored uncompressed so a test can damage them.
inline void WriteZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries) {
  std::filesystem::create_directories(path.parent_path());
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  ASSERT_NE(zip, nullptr);
  for (const ZipEntry& e : entries) {
    zip_fileinfo info{};
    info.tmz_date.tm_year = 2020;
    info.tmz_date.tm_mon = e.month;
    info.tmz_date.tm_mday = 15;
    info.tmz_date.tm_hour = 10;
    ASSERT_EQ(
        zipOpenNewFileInZip(zip, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0),
        ZIP_OK);
    if (!e.data.empty())
      zipWriteInFileInZip(zip, e.data.data(), static_cast<unsigned>(e.data.size()));
    zipCloseFileInZip(zip);
  }
  zipClose(zip, nullptr);
}

}  // namespace engine_test
