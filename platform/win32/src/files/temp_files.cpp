// GetTempPath and GetTempFileName.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "file_helpers.h"
#include "fileapi.h"
#include "platform/testing/clock.h"
#include "platform/environment.h"
#include "platform/testing/faults.h"
#include "platform/internal/file_info.h"
#include "platform/machine.h"

extern "C" {

// Finds the folder for temporary files and makes unique names in a folder the caller gives.
// GetTempPathA takes the first environment setting that is not empty and returns it as a full path
// ending in a backslash. GetTempFileNameA either formats the caller's own number into a name, or
// tries numbers until it creates a file that did not exist. The two share no state: what keeps the
// names apart is the exclusive create on the host's disk.
DWORD WINAPI GetTempPathA(DWORD nBufferLength, LPSTR lpBuffer) {
  if (platform::TakeFault("GetTempPathA")) return 0;
  // TMP, then TEMP, then the user's profile, then the Windows folder, as Windows looks.
  std::optional<std::string> folder = platform::environment::Get("TMP");
  if (!folder || folder->empty()) folder = platform::environment::Get("TEMP");
  if (!folder || folder->empty()) folder = platform::environment::Get("USERPROFILE");
  if (!folder || folder->empty()) folder = platform::Machine().WindowsDir();
  std::string full;
  // A setting that cannot be made a full path is used as it stands rather than failing the call.
  if (platform::paths::FullPath(*folder, &full) != 0) full = *folder;
  if (full.empty() || full.back() != '\\') full += '\\';
  return platform::files::CopyOut(full, lpBuffer, nBufferLength);
}

UINT WINAPI GetTempFileNameA(LPCSTR lpPathName, LPCSTR lpPrefixString, UINT uUnique,
                             LPSTR lpTempFileName) {
  if (platform::TakeFault("GetTempFileNameA")) return 0;
  if (!lpPathName || !lpTempFileName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::string base = lpPathName;
  if (base.empty() || (base.back() != '\\' && base.back() != '/')) base += '\\';
  std::string prefix = lpPrefixString ? std::string(lpPrefixString).substr(0, 3) : "";
  // The name must leave room for the prefix, four hex digits and ".tmp" within MAX_PATH.
  if (base.size() > MAX_PATH - 14) {
    // With MAX_PATH at 260 the longest base is 246; adding 3 prefix characters, 4 digits, ".tmp"
    // and the NUL gives 258, so the copies below fit a MAX_PATH buffer.
    SetLastError(ERROR_BUFFER_OVERFLOW);
    return 0;
  }
  // The digits are upper-case hex without padding: base "C:\T\", prefix "abc" and 0x1F give
  // "C:\T\abc1F.tmp".
  auto name_for = [&](UINT unique) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%X", unique);
    return base + prefix + digits + ".tmp";
  };

  // Only the low 16 bits count, so 0x10000 becomes 0 and asks for a number to be chosen.
  uUnique &= 0xFFFF;
  if (uUnique) {
    // A caller's number: the name only, nothing is created or checked.
    std::string name = name_for(uUnique);
    std::memcpy(lpTempFileName, name.c_str(), name.size() + 1);
    return uUnique;
  }

  platform::paths::Resolved folder;
  if (DWORD error = platform::paths::Resolve(base, &folder)) {
    SetLastError(error);
    return 0;
  }
  if (!folder.exists || !folder.is_directory) {
    SetLastError(ERROR_DIRECTORY);
    return 0;
  }
  // The shift binds before the exclusive or: tick 0x12345 and process 0x10 give 0x12345 ^ 0x100 =
  // 0x12245, cut to 0x2245. Mixing in the process id lets processes that call in the same tick
  // start at different numbers.
  UINT start =
      static_cast<UINT>(platform::clock::TickMs() ^ static_cast<UINT>(getpid()) << 4) & 0xFFFF;
  // Zero is the failure result, so it can never be a file's number.
  if (!start) start = 1;
  UINT unique = start;
  do {
    std::string name = name_for(unique);
    platform::paths::Resolved r;
    if (DWORD error = platform::paths::Resolve(name, &r)) {
      SetLastError(error);
      return 0;
    }
    if (!r.exists) {
      // O_EXCL makes the test and the creation one step: if another process takes the name after
      // Resolve looked, open fails with EEXIST and the loop moves on to the next number.
      int fd = ::open(r.host.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd >= 0) {
        ::close(fd);
        // The empty file stays on disk, which is what reserves the name for the caller.
        std::memcpy(lpTempFileName, name.c_str(), name.size() + 1);
        return unique;
      }
      if (errno != EEXIST) {
        SetLastError(platform::files::ErrorFromErrno(errno));
        return 0;
      }
    }
    // The step after 0xFFFF is 1, skipping 0, so the loop ends after all 65535 numbers were tried
    // once.
    unique = unique == 0xFFFF ? 1 : unique + 1;
  } while (unique != start);
  SetLastError(ERROR_FILE_EXISTS);
  return 0;
}

}  // extern "C"
