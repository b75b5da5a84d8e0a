// CreateFileA of many new files in one folder, then FindFirstFileA/FindNextFileA over them;
// each beside the same work by plain Linux calls.
#include <windows.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include "bench.h"

// The CreateFileA and open passes run first, since the listing passes below read the last folder
// they filled. Any call that fails ends the program through Fail, so no partial time is printed.
int main(int argc, char** argv) {
  const bench::Options options = bench::ParseOptions(argc, argv);
  bench::Machine machine;
  const int count = options.small ? 100 : 20000;
  const auto c = machine.drive_c();
  // Machine makes only its root folder, so the path down to drive C has to be made before folders
  // can go under it.
  std::filesystem::create_directories(c);
  // The number runs on through both measurements, so each pass fills a folder of its own: with 3
  // runs, CreateFileA gets Create0 to Create2 and open gets Create3 to Create5. CREATE_NEW and
  // O_EXCL would fail on names left by an earlier pass.
  int run = 0;
  std::string folder;
  const double create = bench::Median(
      options.runs,
      [&] {
        folder = "Create" + std::to_string(run++);
        std::filesystem::create_directories(c / folder);
      },
      [&] {
        for (int i = 0; i < count; ++i) {
          const std::string path = "C:\\" + folder + "\\File" + std::to_string(i) + ".dat";
          HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
          if (h == INVALID_HANDLE_VALUE) bench::Fail("CreateFileA " + path, GetLastError());
          CloseHandle(h);
        }
      });
  const double create_posix = bench::Median(
      options.runs,
      [&] {
        folder = "Create" + std::to_string(run++);
        std::filesystem::create_directories(c / folder);
      },
      [&] {
        const std::string base = (c / folder).string() + "/File";
        for (int i = 0; i < count; ++i) {
          const std::string path = base + std::to_string(i) + ".dat";
          const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0644);
          if (fd < 0) bench::Fail("open " + path, errno);
          ::close(fd);
        }
      });
  bench::Report("CreateFileA of " + std::to_string(count) + " new files", create, "POSIX",
                create_posix);

  // `folder` still names the last one filled by open, so both listings walk the same files.
  const std::string pattern = "C:\\" + folder + "\\*";
  const double find = bench::Median(options.runs, nullptr, [&] {
    WIN32_FIND_DATAA data;
    HANDLE h = FindFirstFileA(pattern.c_str(), &data);
    if (h == INVALID_HANDLE_VALUE) bench::Fail("FindFirstFileA", GetLastError());
    // FindFirstFileA has already delivered one entry, so the count starts at 1.
    int seen = 1;
    while (FindNextFileA(h, &data)) ++seen;
    FindClose(h);
    // The pattern also matches "." and "..", so more than `count` entries is fine and only fewer
    // is an error.
    if (seen < count) bench::Fail("FindNextFileA count", seen);
  });
  const std::string linux_folder = (c / folder).string();
  const double find_posix = bench::Median(options.runs, nullptr, [&] {
    DIR* dir = ::opendir(linux_folder.c_str());
    if (!dir) bench::Fail("opendir", errno);
    int seen = 0;
    struct stat st;
    while (dirent* entry = ::readdir(dir)) {
      // A stat per name matches what WIN32_FIND_DATAA brings along with it: size, times and
      // attributes.
      if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) ++seen;
    }
    ::closedir(dir);
    if (seen < count) bench::Fail("readdir count", seen);
  });
  bench::Report("FindFirstFile/FindNextFile over " + std::to_string(count) + " files", find,
                "POSIX", find_posix);
}
