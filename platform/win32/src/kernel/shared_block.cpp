// Named objects as files under <machine root>/objects, shared by the processes of the machine:
// objects/BaseNamedObjects/<name> for the global namespace (which on XP is also the user's),
// objects/Sessions/1/BaseNamedObjects/<name> for the user's session from Vista on. A file is a
// header page (kind, name, size; then the kind's state) followed by a section's bytes.
//
// Every process that has an object open holds a shared flock on its file; locks die with
// their process, so a name is in use exactly while some live process holds it. Creating,
// opening and the last close in a process run under an exclusive lock on the folder's ".lock"
// file. The last close removes the file when no other process holds it; a file whose holders
// all died (a crash) is taken as free: a create starts it afresh, an open removes it, and each
// process sweeps such files away on its first use of a folder.
#include "shared_block.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>

#include "platform/machine_root.h"
#include "winbase.h"

namespace fs = std::filesystem;

namespace platform::kernel {
namespace {

constexpr std::uint32_t kMagic = 0x4f585651;  // "QVXO"
constexpr std::uint32_t kLayout = 1;

// The start of every object's file.
struct BlockHeader {
  std::uint32_t magic;
  std::uint32_t layout;
  std::uint32_t kind;
  std::uint32_t name_bytes;
  std::uint64_t data_size;
  std::int32_t creator_pid;
  std::uint32_t reserved;
  char name[480];  // the name after its prefix, NUL-ended
};
static_assert(sizeof(BlockHeader) == 512);
static_assert(sizeof(BlockHeader) <= kStateOffset);
static_assert(kStateOffset + kStateBytes <= kHeaderPage);

// The blocks this process has open, by file, so that every handle of one name in this process
// shares one mapping.
struct Registry {
  std::recursive_mutex mutex;
  std::map<std::string, std::weak_ptr<SharedBlock>> open;
  std::set<std::string> swept;
};

Registry& R() {
  static auto* registry = new Registry;  // never destroyed: handles close during exit
  return *registry;
}

DWORD FromErrno(int error) {
  switch (error) {
    case ENOENT:
      return ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
      return ERROR_ACCESS_DENIED;
    case ENOSPC:
    case EFBIG:
      return ERROR_DISK_FULL;
    case ENOMEM:
      return ERROR_NOT_ENOUGH_MEMORY;
    case EMFILE:
    case ENFILE:
      return ERROR_TOO_MANY_OPEN_FILES;
    case ELOOP:
    case ENAMETOOLONG:
      return ERROR_INVALID_NAME;
    default:
      return ERROR_GEN_FAILURE;
  }
}

int Flock(int fd, int operation) {
  int rc;
  do rc = ::flock(fd, operation);
  while (rc != 0 && errno == EINTR);
  return rc;
}

// The exclusive lock on a namespace folder.
class NamespaceLock {
 public:
  explicit NamespaceLock(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ >= 0 && Flock(fd_, LOCK_EX) != 0) {
      ::close(fd_);
      fd_ = -1;
    }
    error_ = fd_ < 0 ? errno : 0;
  }
  ~NamespaceLock() {
    if (fd_ >= 0) ::close(fd_);  // closing drops the lock
  }
  NamespaceLock(const NamespaceLock&) = delete;
  NamespaceLock& operator=(const NamespaceLock&) = delete;
  bool ok() const { return fd_ >= 0; }
  int error() const { return error_; }

 private:
  int fd_ = -1;
  int error_ = 0;
};

// Makes the folder and those between it and the objects folder, readable by the owner only.
DWORD MakeFolder(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return FromErrno(ec.value());
  const fs::path top = MachineRoot() / "objects";
  for (fs::path p = folder;; p = p.parent_path()) {
    fs::permissions(p, fs::perms::owner_all, fs::perm_options::replace, ec);
    if (p == top || p == p.parent_path()) break;
  }
  return 0;
}

// Removes the files in `folder` that no live process holds. Runs under the namespace lock.
void SweepAbandoned(const fs::path& folder) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::directory_entry& entry = *it;
    const std::string name = entry.path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    int fd = ::open(entry.path().c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && Flock(fd, LOCK_EX | LOCK_NB) == 0)
      ::unlink(entry.path().c_str());
    ::close(fd);
  }
}

void* MapPage(int fd) {
  void* page = ::mmap(nullptr, kHeaderPage, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  return page == MAP_FAILED ? nullptr : page;
}

// Sizes a new block's file and writes its header and state.
DWORD Format(int fd, ObjectKind kind, const std::string& name, std::uint64_t data_size,
             const SharedBlock::Init& init, void** page_out) {
  if (::ftruncate(fd, 0) != 0 || ::ftruncate(fd, static_cast<off_t>(kHeaderPage + data_size)) != 0)
    return errno == EINVAL || errno == EFBIG ? ERROR_NOT_ENOUGH_MEMORY : FromErrno(errno);
  // A section's pages are committed now, as Windows commits them, so that a full disk fails
  // here rather than as a fault when a view is written.
  if (data_size > 0 && ::posix_fallocate(fd, kHeaderPage, static_cast<off_t>(data_size)) != 0)
    return ERROR_NOT_ENOUGH_MEMORY;
  void* page = MapPage(fd);
  if (page == nullptr) return ERROR_NOT_ENOUGH_MEMORY;
  auto* header = static_cast<BlockHeader*>(page);
  std::memset(page, 0, kHeaderPage);
  header->magic = kMagic;
  header->layout = kLayout;
  header->kind = static_cast<std::uint32_t>(kind);
  header->data_size = data_size;
  header->creator_pid = static_cast<std::int32_t>(::getpid());
  header->name_bytes = static_cast<std::uint32_t>(std::min(name.size(), sizeof header->name - 1));
  std::memcpy(header->name, name.data(), header->name_bytes);
  if (init) init(static_cast<char*>(page) + kStateOffset);
  *page_out = page;
  return 0;
}

}  // namespace

DWORD SharedBlock::Open(const ObjectName& name, ObjectKind kind, bool create,
                        std::uint64_t data_size, const Init& init,
                        std::shared_ptr<SharedBlock>* out, bool* existed) {
  out->reset();
  *existed = false;
  if (data_size > (std::uint64_t{1} << 40)) return ERROR_NOT_ENOUGH_MEMORY;

  if (!name.named) {
    int fd = ::memfd_create("qvx-kernel-object", MFD_CLOEXEC);
    if (fd < 0) return FromErrno(errno);
    void* page = nullptr;
    if (DWORD error = Format(fd, kind, "", data_size, init, &page)) {
      ::close(fd);
      return error;
    }
    std::shared_ptr<SharedBlock> block(new SharedBlock);
    block->kind_ = kind;
    block->fd_ = fd;
    block->page_ = page;
    block->data_size_ = data_size;
    *out = std::move(block);
    return 0;
  }

  Registry& r = R();
  std::lock_guard process_lock(r.mutex);
  const fs::path folder = MachineRoot() / "objects" / name.folder;
  const fs::path path = folder / HostFileName(name.text);
  const std::string key = path.string();

  if (auto it = r.open.find(key); it != r.open.end()) {
    if (std::shared_ptr<SharedBlock> live = it->second.lock()) {
      if (live->kind_ != kind) return ERROR_INVALID_HANDLE;
      *existed = true;
      *out = std::move(live);
      return 0;
    }
  }

  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    if (!create) return ERROR_FILE_NOT_FOUND;
    if (DWORD error = MakeFolder(folder)) return error;
  }
  const std::string lock_path = (folder / ".lock").string();
  NamespaceLock lock(lock_path);
  if (!lock.ok()) return FromErrno(lock.error());
  if (r.swept.insert(folder.string()).second) SweepAbandoned(folder);

  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT : 0), 0600);
  if (fd < 0) return FromErrno(errno);
  auto fail = [&](DWORD error) {
    ::close(fd);
    return error;
  };
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return fail(ERROR_INVALID_HANDLE);
  if (st.st_uid != ::geteuid()) return fail(ERROR_ACCESS_DENIED);

  void* page = nullptr;
  std::uint64_t size = data_size;
  if (Flock(fd, LOCK_EX | LOCK_NB) == 0) {
    // Nobody holds the name: it is new, or its holders died without closing it.
    if (!create) {
      ::unlink(path.c_str());
      return fail(ERROR_FILE_NOT_FOUND);
    }
    ::fchmod(fd, 0600);
    if (DWORD error = Format(fd, kind, name.text, data_size, init, &page)) {
      ::unlink(path.c_str());
      return fail(error);
    }
    Flock(fd, LOCK_SH);  // safe to convert: every opener waits for the namespace lock
  } else {
    if (errno != EWOULDBLOCK || Flock(fd, LOCK_SH | LOCK_NB) != 0) return fail(ERROR_ACCESS_DENIED);
    if (static_cast<std::uint64_t>(st.st_size) < kHeaderPage) return fail(ERROR_INVALID_HANDLE);
    page = MapPage(fd);
    if (page == nullptr) return fail(ERROR_NOT_ENOUGH_MEMORY);
    const auto* header = static_cast<const BlockHeader*>(page);
    const bool same_name =
        header->name_bytes == std::min(name.text.size(), sizeof header->name - 1) &&
        std::memcmp(header->name, name.text.data(), header->name_bytes) == 0;
    if (header->magic != kMagic || header->layout != kLayout ||
        header->kind != static_cast<std::uint32_t>(kind) || !same_name ||
        static_cast<std::uint64_t>(st.st_size) < kHeaderPage + header->data_size) {
      ::munmap(page, kHeaderPage);
      return fail(ERROR_INVALID_HANDLE);
    }
    size = header->data_size;
    *existed = true;
  }

  std::shared_ptr<SharedBlock> block(new SharedBlock);
  block->kind_ = kind;
  block->named_ = true;
  block->fd_ = fd;
  block->page_ = page;
  block->data_size_ = size;
  block->path_ = key;
  block->lock_path_ = lock_path;
  r.open[key] = block;
  *out = std::move(block);
  return 0;
}

SharedBlock::~SharedBlock() {
  if (local_holds.load() > 0) return;  // kept to the end of the process, see local_holds
  if (page_ != nullptr) ::munmap(page_, kHeaderPage);
  if (!named_) {
    ::close(fd_);
    return;
  }
  Registry& r = R();
  std::lock_guard process_lock(r.mutex);
  if (auto it = r.open.find(path_); it != r.open.end() && it->second.expired()) r.open.erase(it);
  NamespaceLock lock(lock_path_);
  // Exclusive only when no other process holds the object: then the name goes.
  if (lock.ok() && Flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    struct stat mine, named;
    if (::fstat(fd_, &mine) == 0 && ::stat(path_.c_str(), &named) == 0 &&
        mine.st_ino == named.st_ino && mine.st_dev == named.st_dev)
      ::unlink(path_.c_str());
  }
  ::close(fd_);
}

}  // namespace platform::kernel
