// Kernel object names: the "Global\" and "Local\" prefixes, the session of the user, and the
// host file names the objects are kept under.
#include <cstdio>
#include <cstring>

#include "platform/machine.h"
#include "platform/text.h"
#include "shared_block.h"
#include "winbase.h"

namespace platform::kernel {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char a = text[i], b = prefix[i];
    if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
    if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 'a' + 'A');
    if (a != b) return false;
  }
  return true;
}

bool KeptAsIs(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return std::strchr("{}-_.()[]@#$+=,~!", c) != nullptr && c != 0;
}

}  // namespace

DWORD ParseObjectName(LPCSTR name, ObjectName* out) {
  *out = ObjectName{};
  if (name == nullptr || *name == '\0') return 0;
  std::string full(name);
  // Windows measures the name in UTF-16 units against its MAX_PATH buffer.
  if (Utf8ToUtf16(AnsiToUtf8(full)).size() > MAX_PATH) return ERROR_FILENAME_EXCED_RANGE;
  std::string_view rest = full;
  // The user runs in session 0 on XP, where the session's namespace is the global one; from
  // Vista on the user's session is 1 and "Global\" reaches past it.
  bool global = !Machine().IsVistaOrLater();
  if (StartsWithNoCase(rest, "Global\\")) {
    global = true;
    rest.remove_prefix(7);
  } else if (StartsWithNoCase(rest, "Local\\")) {
    rest.remove_prefix(6);
  }
  if (rest.empty()) return ERROR_INVALID_NAME;
  // Below the namespace there are no folders.
  if (rest.find('\\') != std::string_view::npos) return ERROR_PATH_NOT_FOUND;
  out->named = true;
  out->folder = global ? "BaseNamedObjects" : "Sessions/1/BaseNamedObjects";
  out->text = std::string(rest);
  out->full = std::move(full);
  return 0;
}

std::string HostFileName(const std::string& text) {
  std::string file;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // A leading dot would hide the file and could meet the folder's own lock file.
    if (KeptAsIs(c) && !(i == 0 && c == '.')) {
      file += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      file += escaped;
    }
  }
  constexpr std::size_t kMaxFileName = 200;
  if (file.size() <= kMaxFileName) return file;
  // Too long for a host file name: a prefix and a hash of the whole name. The header keeps the
  // full name, so that two names with one file name are told apart.
  std::uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  char tail[24];
  std::snprintf(tail, sizeof tail, "~%016llx", static_cast<unsigned long long>(hash));
  return file.substr(0, 150) + tail;
}

}  // namespace platform::kernel
