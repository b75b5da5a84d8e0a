// DeleteFileA of every file of a tree of folders, beside `rm -rf` of the same tree.
#include <windows.h>

#include <fcntl.h>

#include "bench.h"

namespace {

// Makes empty files and can run over a tree that is partly there: folders that exist are accepted,
// and O_TRUNC opens a file left behind instead of failing. Each timed pass uses up the files, so
// this runs untimed before every one.
void MakeTree(const std::filesystem::path& top, int folders, int files) {
  for (int d = 0; d < folders; ++d) {
    const auto folder = top / ("Folder" + std::to_string(d));
    std::filesystem::create_directories(folder);
    for (int f = 0; f < files; ++f) {
      const int fd = ::open((folder / ("File" + std::to_string(f) + ".dat")).c_str(),
                            O_CREAT | O_WRONLY | O_TRUNC, 0644);
      if (fd < 0) bench::Fail("open", errno);
      ::close(fd);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bench::Options options = bench::ParseOptions(argc, argv);
  bench::Machine machine;
  const int folders = options.small ? 4 : 200;
  const int files = options.small ? 10 : 100;  // in each folder
  const auto top = machine.drive_c() / "Tree";
  const double platform = bench::Median(
      options.runs, [&] { MakeTree(top, folders, files); },
      [&] {
        for (int d = 0; d < folders; ++d) {
          const std::string folder = "C:\\Tree\\Folder" + std::to_string(d) + "\\";
          for (int f = 0; f < files; ++f) {
            const std::string path = folder + "File" + std::to_string(f) + ".dat";
            if (!DeleteFileA(path.c_str())) bench::Fail("DeleteFileA " + path, GetLastError());
          }
        }
      });
  // DeleteFileA leaves the 200 folders (4 with --small) standing. They go here, so that the first
  // `rm -rf` pass, like the later ones, gets a tree built from nothing.
  std::filesystem::remove_all(top);
  // The quotes keep a temporary path with spaces in one piece for the shell. Starting that shell
  // and rm is part of the time measured.
  const std::string command = "rm -rf '" + top.string() + "'";
  const double rm = bench::Median(
      options.runs, [&] { MakeTree(top, folders, files); },
      [&] {
        if (std::system(command.c_str()) != 0) bench::Fail("rm -rf", 0);
      });
  bench::Report("DeleteFileA of " + std::to_string(folders * files) + " files in " +
                    std::to_string(folders) + " folders",
                platform, "rm -rf", rm);
}
