// Start to exit of a console program that only calls GetVersionExA, beside /bin/true.
#include <spawn.h>
#include <sys/wait.h>

#include "bench.h"

// Starts a program again and again, one child at a time and each required to exit with 0, and
// times the version program and /bin/true through the same loop so that the two medians compare.
extern char** environ;

namespace {

void RunMany(const char* program, int count) {
  for (int i = 0; i < count; ++i) {
    char* args[] = {const_cast<char*>(program), nullptr};
    pid_t pid;
    if (posix_spawn(&pid, program, nullptr, nullptr, args, environ) != 0)
      bench::Fail(std::string("posix_spawn ") + program, errno);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal fails here too. The raw wait status is passed on, so on Linux an
    // exit code of 1 arrives as 256.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) bench::Fail(program, status);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bench::Options options = bench::ParseOptions(argc, argv);
  bench::Machine machine;
  const int count = options.small ? 5 : 200;
  // posix_spawn does not search PATH, so the program's path is built from the folder in argv[0].
  const std::string program =
      (std::filesystem::path(argv[0]).parent_path() / "bench_version_program").string();
  RunMany(program.c_str(), 1);  // sets the machine up, outside the time
  const double platform =
      bench::Median(options.runs, nullptr, [&] { RunMany(program.c_str(), count); });
  const double truth = bench::Median(options.runs, nullptr, [&] { RunMany("/bin/true", count); });
  bench::Report("a console program calling GetVersionExA, " + std::to_string(count) + " starts",
                platform, "/bin/true", truth);
}
