// The kernel object behind a file handle from CreateFileA.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "open_files.h"
#include "platform/internal/handles.h"

namespace platform::files {

class FileObject : public KernelObject {
 public:
  FileObject(int fd, std::filesystem::path host, std::string windows_path, DWORD access,
             std::unique_ptr<OpenEntry> entry, bool directory, bool delete_on_close)
      : fd_(fd),
        host_(std::move(host)),
        windows_path_(std::move(windows_path)),
        access_(access),
        entry_(std::move(entry)),
        directory_(directory),
        delete_on_close_(delete_on_close) {}
  ~FileObject() override;
  const char* Kind() const override { return "file"; }

  int fd() const { return fd_; }
  // The path as it was opened (the file may have been renamed since).
  const std::filesystem::path& host() const { return host_; }
  const std::string& windows_path() const { return windows_path_; }
  // The access mask asked for, and its data rights (DataAccess).
  DWORD access() const { return access_; }
  DWORD data_access() const { return DataAccess(access_); }
  bool directory() const { return directory_; }
  OpenEntry* entry() const { return entry_.get(); }
  // The descriptor's path under /proc, which names the file whatever it is called now.
  std::filesystem::path descriptor_path() const;

  // Serialises the calls that move the file pointer.
  std::mutex& mutex() { return mutex_; }
  bool written = false;  // set once a write has marked the file for archiving

 private:
  int fd_;
  std::filesystem::path host_;
  std::string windows_path_;
  DWORD access_;
  std::unique_ptr<OpenEntry> entry_;
  bool directory_;
  bool delete_on_close_;
  std::mutex mutex_;
};

// The file object behind a handle; null with ERROR_INVALID_HANDLE set when it is none.
std::shared_ptr<FileObject> FileFromHandle(HANDLE handle);

}  // namespace platform::files
