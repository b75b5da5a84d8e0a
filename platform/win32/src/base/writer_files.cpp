#include "platform/internal/writer_files.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace platform {
namespace {

std::string Prefix(const std::filesystem::path& target, std::string_view kind) {
  return "." + target.filename().string() + "." + std::string(kind) + "-";
}

}  // namespace

std::filesystem::path WriterFile(const std::filesystem::path& target, std::string_view kind) {
  static std::atomic<unsigned> counter{0};
  return target.parent_path() /
         (Prefix(target, kind) + std::to_string(::getpid()) + "-" + std::to_string(++counter));
}

void RemoveAbandonedWriterFiles(const std::filesystem::path& target, std::string_view kind) {
  const std::string prefix = Prefix(target, kind);
  std::error_code ec;
  for (std::filesystem::directory_iterator it(target.parent_path(), ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
    if (pid <= 0 || pid == ::getpid()) continue;
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;  // still at work
    std::error_code removed;
    std::filesystem::remove(it->path(), removed);
  }
}

}  // namespace platform
