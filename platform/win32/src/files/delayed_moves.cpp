// The delayed moves of MoveFileEx, in the registry value that the next start works through.
#include "delayed_moves.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <mutex>

#include "platform/machine_root.h"
#include "winreg.h"

namespace platform::files {
namespace {

constexpr const char* kSessionManager = "SYSTEM\\CurrentControlSet\\Control\\Session Manager";
constexpr const char* kValueName = "PendingFileRenameOperations";

std::mutex g_mutex;

// Reading the list and writing it back must not interleave with another process doing the
// same: the machine root folder's lock serialises them (it creates nothing on the machine).
class MachineLock {
 public:
  MachineLock() : fd_(::open(MachineRoot().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~MachineLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }
  MachineLock(const MachineLock&) = delete;
  MachineLock& operator=(const MachineLock&) = delete;

 private:
  int fd_;
};

class Key {
 public:
  explicit Key(HKEY key) : key_(key) {}
  ~Key() {
    if (key_) RegCloseKey(key_);
  }
  HKEY get() const { return key_; }

 private:
  HKEY key_;
};

// The value's strings without the list's closing NUL ("" entries kept), or empty.
DWORD ReadList(HKEY key, std::string* list) {
  DWORD type = 0, size = 0;
  LONG status = RegQueryValueExA(key, kValueName, nullptr, &type, nullptr, &size);
  if (status == ERROR_FILE_NOT_FOUND) return 0;
  if (status != ERROR_SUCCESS) return static_cast<DWORD>(status);
  std::string data(size, '\0');
  status = RegQueryValueExA(key, kValueName, nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                            &size);
  if (status != ERROR_SUCCESS) return static_cast<DWORD>(status);
  data.resize(size);
  // A well-formed list ends with an empty string: drop that one NUL, keep every entry.
  if (data.size() >= 2 && data[data.size() - 1] == '\0' && data[data.size() - 2] == '\0')
    data.pop_back();
  else if (data.size() == 1 && data[0] == '\0')
    data.clear();
  else if (!data.empty() && data.back() != '\0')
    data += '\0';
  *list = data;
  return 0;
}

}  // namespace

DWORD RecordDelayedMove(const std::string& source, const std::optional<std::string>& target,
                        bool replace_existing) {
  std::lock_guard lock(g_mutex);
  MachineLock machine_lock;
  HKEY raw = nullptr;
  LONG status =
      RegCreateKeyExA(HKEY_LOCAL_MACHINE, kSessionManager, 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &raw, nullptr);
  if (status != ERROR_SUCCESS) return static_cast<DWORD>(status);
  Key key(raw);
  std::string list;
  if (DWORD error = ReadList(key.get(), &list)) return error;
  list += "\\??\\" + source;
  list += '\0';
  if (target) list += (replace_existing ? "!\\??\\" : "\\??\\") + *target;
  list += '\0';
  list += '\0';
  status =
      RegSetValueExA(key.get(), kValueName, 0, REG_MULTI_SZ,
                     reinterpret_cast<const BYTE*>(list.data()), static_cast<DWORD>(list.size()));
  return static_cast<DWORD>(status);
}

}  // namespace platform::files
