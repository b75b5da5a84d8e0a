// What every benchmark program shares: the size it runs at, a fresh machine to run on, the
// median of several timed runs, and the one line each prints. The registry, profile and file
// programs also build as plain Win32 programs, to be run beside the platform on another
// implementation of Windows (`_WIN32`, or Wine's winelib, `__WINE__`): there the machine is
// that system's own.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif
#if defined(_WIN32) || defined(__WINE__)
#include <windows.h>
// Windows' RPC headers define `small` as a type name.
#undef small
#endif

namespace bench {

// `--small` runs the work at a size that only shows the program still works (CI runs it so);
// `--runs N` sets how many timed runs the median is taken of; `--tabs` prints each line as
// tab-separated fields, for a script that sets two builds side by side.
struct Options {
  bool small = false;
  int runs = 3;
};

inline bool& TabbedLines() {
  static bool tabs = false;
  return tabs;
}

inline Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--small") == 0) {
      options.small = true;
      options.runs = 1;
    } else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
      options.runs = std::max(1, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--tabs") == 0) {
      TabbedLines() = true;
    }
  }
  return options;
}

#if !defined(_WIN32) && !defined(__WINE__)
// A machine folder of its own, named by WINROOT before the platform first looks, and removed
// at exit.
class Machine {
 public:
  Machine() {
    std::string templ = (std::filesystem::temp_directory_path() / "qvx-bench-XXXXXX").string();
    root_ = ::mkdtemp(templ.data()) ? templ : std::string();
    ::setenv("WINROOT", root_.c_str(), 1);
  }
  ~Machine() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  Machine(const Machine&) = delete;
  const std::filesystem::path& root() const { return root_; }
  // The Linux folder of drive C.
  std::filesystem::path drive_c() const { return root_ / "drives" / "c"; }

 private:
  std::filesystem::path root_;
};
#else
// The other system's own machine (under Wine, the prefix WINEPREFIX names): what a program adds
// to drive C and the key "HKLM\SOFTWARE\Bench" are removed at exit, so that each program
// starts on the machine as it was.
class Machine {
 public:
  Machine() {
#ifdef __WINE__
    const char* prefix = std::getenv("WINEPREFIX");
    drive_c_ = std::filesystem::path(prefix && *prefix ? prefix : "") / "drive_c";
#else
    drive_c_ = "C:\\";
#endif
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(drive_c_, ec))
      before_.push_back(entry.path());
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Bench");
  }
  ~Machine() {
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Bench");
    std::error_code ec;
    std::vector<std::filesystem::path> added;
    for (const auto& entry : std::filesystem::directory_iterator(drive_c_, ec))
      if (std::find(before_.begin(), before_.end(), entry.path()) == before_.end())
        added.push_back(entry.path());
    for (const auto& path : added) std::filesystem::remove_all(path, ec);
  }
  Machine(const Machine&) = delete;
  std::filesystem::path drive_c() const {
    return drive_c_;
  }

 private:
  std::filesystem::path drive_c_;
  std::vector<std::filesystem::path> before_;
};
#endif

// Runs `prepare` (untimed) and then `work` (timed) `runs` times; the median in seconds.
inline double Median(int runs, const std::function<void()>& prepare,
                     const std::function<void()>& work) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    if (prepare) prepare();
    const auto start = std::chrono::steady_clock::now();
    work();
    times.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// The benchmark's line: its work, the platform's median and, where it has one, the median of
// the same work by plain Linux calls (or a Linux command) and the ratio of the two.
inline void Report(const std::string& work, double platform, const char* twin_name = nullptr,
                   double twin = 0) {
  if (TabbedLines())
    std::printf("%s\t%.6f\t%s\t%.6f\n", work.c_str(), platform, twin_name ? twin_name : "",
                twin_name ? twin : 0.0);
  else if (twin_name && twin > 0)
    std::printf("%-58s %10.4f s   %s %10.4f s   ratio %6.2f\n", work.c_str(), platform, twin_name,
                twin, platform / twin);
  else
    std::printf("%-58s %10.4f s\n", work.c_str(), platform);
  std::fflush(stdout);
}

// Stops the program with a message when a call of the work fails, so that a broken benchmark
// never reports a time.
[[noreturn]] inline void Fail(const std::string& what, long code) {
  std::fprintf(stderr, "benchmark failed: %s (%ld)\n", what.c_str(), code);
  std::exit(1);
}

}  // namespace bench
