#include "removal_benchmark.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench.h"
#include "package_machine.h"

namespace fs = std::filesystem;

namespace bench {
namespace {

// The package's size from the command line: the full size, each count replaceable
// ("--components N", "--files N", "--folders N", "--values N", "--keys N", "--shortcuts N").
PackageSize ParseSize(int argc, char** argv, bool small) {
  PackageSize size;
  if (small) size = {8, 80, 4, 40, 8, 4};
  const std::pair<const char*, int*> counts[] = {{"--components", &size.components},
                                                 {"--files", &size.files},
                                                 {"--folders", &size.folders},
                                                 {"--values", &size.values},
                                                 {"--keys", &size.keys},
                                                 {"--shortcuts", &size.shortcuts}};
  for (int i = 1; i + 1 < argc; ++i)
    for (const auto& [name, count] : counts)
      if (std::strcmp(argv[i], name) == 0) *count = std::atoi(argv[i + 1]);
  return size;
}

const char* Argument(int argc, char** argv, const char* name) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
  return nullptr;
}

double Seconds(std::chrono::steady_clock::duration spent) {
  return std::chrono::duration<double>(spent).count();
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

struct Medians {
  double uninstaller = 0;
  double floor = 0;
};

// The runs of one size, the uninstaller's and the floor's interleaved, each on a fresh copy of
// the generated machine and checked after it.
Medians TimeSize(const BuiltPrograms& built, const PackageSize& size, bool shared, int runs,
                 const fs::path& work) {
  const fs::path template_root = work / "template";
  fs::remove_all(template_root);
  const GeneratedMachine machine = GenerateMachine(built, size, shared, template_root);
  const fs::path run_root = work / "run";
  std::vector<double> uninstaller, floor;
  for (int run = 0; run < runs; ++run) {
    for (const bool by_floor : {false, true}) {
      fs::remove_all(run_root);
      CopyMachine(template_root, run_root, false);
      ::sync();
      const auto start = std::chrono::steady_clock::now();
      if (by_floor)
        RemoveByFloor(built, machine, run_root);
      else
        UninstallSilently(run_root);
      const double spent = Seconds(std::chrono::steady_clock::now() - start);
      CheckMachine(built, machine, run_root, !by_floor);
      (by_floor ? floor : uninstaller).push_back(spent);
    }
  }
  fs::remove_all(run_root);
  fs::remove_all(template_root);
  return {Median(uninstaller), Median(floor)};
}

// The folder the machines are made in, removed at the end: "--dir DIR", else memory
// (/dev/shm) where there is one, so that the disks of a shared computer do not time the
// software, else the temporary folder.
class WorkFolder {
 public:
  explicit WorkFolder(const char* dir) {
    fs::path base = dir ? fs::path(dir) : fs::path("/dev/shm");
    if (!dir && !fs::is_directory(base)) base = fs::temp_directory_path();
    std::string templ = (base / "qvx-bench-XXXXXX").string();
    if (!::mkdtemp(templ.data())) Fail("making a folder in " + base.string(), errno);
    root_ = templ;
  }
  ~WorkFolder() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  WorkFolder(const WorkFolder&) = delete;
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
};

}  // namespace

int RemovalBenchmark(int argc, char** argv, bool shared) {
  const Options options = ParseOptions(argc, argv);
  const BuiltPrograms built{
      QVX_DEMO_DIR,
      Argument(argc, argv, "--uninstaller") ? Argument(argc, argv, "--uninstaller")
                                            : QVX_UNINSTALLER,
      Argument(argc, argv, "--engine") ? Argument(argc, argv, "--engine") : QVX_UNINSTALL_ENGINE,
      QVX_REG_TOOL};
  const PackageSize full = ParseSize(argc, argv, options.small);
  const PackageSize quarter = QuarterOf(full);
  for (const PackageSize& size : {full, quarter})
    if (const std::string why = WhyImpossible(size); !why.empty())
      Fail("no machine of " + Describe(size) + ": " + why, 0);
  if (const std::string why = WhyNotRunnable(built); !why.empty()) Fail(why, 0);

  // "--keep DIR": the machine at the full size written to DIR to look at, and nothing timed.
  if (const char* keep = Argument(argc, argv, "--keep")) {
    if (fs::exists(keep)) Fail(std::string(keep) + " exists already", 0);
    GenerateMachine(built, full, shared, keep);
    std::printf("the machine of %s is in %s\n", Describe(full).c_str(), keep);
    return 0;
  }
  // The toolkit needs a display even when the uninstaller opens no window.
  if (!std::getenv("DISPLAY") || !*std::getenv("DISPLAY"))
    Fail("Uninstall.exe needs a display: DISPLAY is not set (run under xvfb-run -a)", 0);

  const WorkFolder work(Argument(argc, argv, "--dir"));
  const char* what = shared ? "Uninstall.exe /S: of one of two sharing products, "
                            : "Uninstall.exe /S: of a package of ";
  std::vector<Medians> medians;
  for (const PackageSize& size : {quarter, full}) {
    medians.push_back(TimeSize(built, size, shared, options.runs, work.root()));
    Report(what + std::to_string(size.components) + " components, " + std::to_string(size.files) +
               " files",
           medians.back().uninstaller, "floor", medians.back().floor);
  }
  std::printf("%-58s %10.2f x   floor %10.2f x\n", "growth, full size over quarter size",
              medians[1].uninstaller / medians[0].uninstaller, medians[1].floor / medians[0].floor);
  return 0;
}

}  // namespace bench
