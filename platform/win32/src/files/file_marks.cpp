// In-use marks, kept as an extended attribute of the file so that they cross processes and
// follow renames.
#include "platform/testing/file_marks.h"

#include <sys/xattr.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/internal/file_info.h"
#include "platform/paths.h"
#include "winbase.h"

namespace platform::files {
namespace {

// Writers and readers of marks must agree on this name, also across processes. Linux lets ordinary
// programs set attributes in the user namespace.
constexpr const char* kMarkName = "user.qvx.in_use";

// These texts are what is stored in the file, and ParseMark compares them whole, so changing one
// makes existing marks unreadable.
const char* MarkText(InUse kind) {
  switch (kind) {
    case InUse::kRunningProgram:
      return "running program";
    case InUse::kOpenNoShare:
      return "open, not shared";
    case InUse::kLocked:
      return "locked";
    case InUse::kNone:
      break;
  }
  return "";
}

InUse ParseMark(const char* text, ssize_t got) {
  // A missing attribute and a failed read both give -1 and count as no mark.
  if (got <= 0) return InUse::kNone;
  // The attribute comes back without a terminating null, so its length must be passed along.
  std::string mark(text, static_cast<size_t>(got));
  for (InUse kind : {InUse::kRunningProgram, InUse::kOpenNoShare, InUse::kLocked})
    if (mark == MarkText(kind)) return kind;
  return InUse::kNone;
}

DWORD ResolveExisting(std::string_view windows_path, std::filesystem::path* host) {
  paths::Resolved r;
  if (DWORD error = paths::Resolve(windows_path, &r)) return error;
  if (!r.exists) return r.parent_exists ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
  *host = r.host;
  return 0;
}

}  // namespace

DWORD MarkInUse(std::string_view windows_path, InUse kind) {
  if (kind == InUse::kNone) return ClearInUse(windows_path);
  std::filesystem::path host;
  if (DWORD error = ResolveExisting(windows_path, &host)) return error;
  const char* text = MarkText(kind);
  // Flags of 0 create the attribute or replace it, so a file carries one mark at a time.
  if (::setxattr(host.c_str(), kMarkName, text, std::strlen(text), 0) != 0)
    return ErrorFromErrno(errno);
  return 0;
}

DWORD ClearInUse(std::string_view windows_path) {
  std::filesystem::path host;
  if (DWORD error = ResolveExisting(windows_path, &host)) return error;
  // ENODATA means there was no mark, so clearing twice succeeds.
  if (::removexattr(host.c_str(), kMarkName) != 0 && errno != ENODATA) return ErrorFromErrno(errno);
  return 0;
}

InUse InUseOf(const std::filesystem::path& host) {
  // A longer value makes the call fail and reads as no mark; the longest known text has 16
  // characters.
  char text[64];
  return ParseMark(text, ::getxattr(host.c_str(), kMarkName, text, sizeof text - 1));
}

InUse InUseOfDescriptor(int fd) {
  char text[64];
  return ParseMark(text, ::fgetxattr(fd, kMarkName, text, sizeof text - 1));
}

}  // namespace platform::files
