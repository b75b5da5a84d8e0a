// The path calls of the Windows C run time: _splitpath and _makepath, and _access and _mkdir on
// Windows paths.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "fileapi.h"
#include "platform/internal/file_info.h"
#include "platform/paths.h"
#include "wincrt.h"

namespace {

// Splits, joins and probes Windows paths. The splitting and joining calls work on the text alone
// and finish in Put, which skips a null output, cuts a part to limit - 1 characters and always
// ends it with a NUL. The other two consult the file system and turn its refusals into errno and
// -1.
void Put(char* out, std::string_view part, size_t limit) {
  if (!out) return;
  size_t n = std::min(part.size(), limit - 1);
  if (n) std::memcpy(out, part.data(), n);
  out[n] = '\0';
}

}  // namespace

// "C:\a.b\file.tar.gz" gives "C:", "\a.b\", "file.tar" and ".gz". A null path gives four empty
// parts.
extern "C" void _splitpath(const char* path, char* drive, char* dir, char* fname, char* ext) {
  std::string_view rest = path ? path : "";
  std::string_view drive_part;
  if (rest.size() >= 2 && rest[1] == ':') {
    drive_part = rest.substr(0, 2);
    rest.remove_prefix(2);
  }
  size_t slash = rest.find_last_of("\\/");
  std::string_view dir_part = slash == std::string_view::npos ? "" : rest.substr(0, slash + 1);
  std::string_view name = slash == std::string_view::npos ? rest : rest.substr(slash + 1);
  // Searched only behind the last slash, so a dot in a folder name never starts the extension.
  size_t dot = name.rfind('.');
  std::string_view ext_part = dot == std::string_view::npos ? "" : name.substr(dot);
  std::string_view fname_part = dot == std::string_view::npos ? name : name.substr(0, dot);
  Put(drive, drive_part, _MAX_DRIVE);
  Put(dir, dir_part, _MAX_DIR);
  Put(fname, fname_part, _MAX_FNAME);
  Put(ext, ext_part, _MAX_EXT);
}

extern "C" void _makepath(char* path, const char* drive, const char* dir, const char* fname,
                          const char* ext) {
  if (!path) return;
  std::string out;
  if (drive && *drive) {
    out += drive[0];
    out += ':';
  }
  if (dir && *dir) {
    out += dir;
    // Either slash counts as a separator; one is added only when dir ends with neither.
    if (out.back() != '\\' && out.back() != '/') out += '\\';
  }
  if (fname) out += fname;
  if (ext && *ext) {
    if (*ext != '.') out += '.';
    out += ext;
  }
  Put(path, out, _MAX_PATH);
}

extern "C" int _access(const char* path, int mode) {
  platform::paths::Resolved r;
  if (!path || platform::paths::Resolve(path, &r) != 0 || !r.exists) {
    errno = ENOENT;
    return -1;
  }
  // Only the write bit is tested, so modes 2 and 6 can fail here, while 0 and 4 need mere
  // existence.
  if ((mode & 2) && (platform::files::ReadAttributes(r.host) & FILE_ATTRIBUTE_READONLY)) {
    errno = EACCES;
    return -1;
  }
  return 0;
}

extern "C" int _mkdir(const char* dirname) {
  if (!dirname || !*dirname) {
    errno = ENOENT;
    return -1;
  }
  if (CreateDirectoryA(dirname, nullptr)) return 0;
  switch (GetLastError()) {
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
      errno = EEXIST;
      break;
    case ERROR_ACCESS_DENIED:
      errno = EACCES;
      break;
    // Everything else, such as a missing parent folder, reads as ENOENT.
    default:
      errno = ENOENT;
      break;
  }
  return -1;
}
