// The large machine of the uninstall benchmarks: the demo machine with its package grown to a
// given size (components with their component information files, logged files in folders,
// logged registry values under keys, Programs-menu shortcuts), optionally installed by a second
// product that shares half of the components; and the programs run on it.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <sys/types.h>

namespace bench {

// What the package holds beyond the demo's own components.
struct PackageSize {
  int components = 500;
  int files = 20000;
  int folders = 400;
  int values = 5000;
  int keys = 500;
  int shortcuts = 50;
};

// Each count a quarter (at least 1; shortcuts may be none).
PackageSize QuarterOf(const PackageSize& size);
// Empty when the size can be built, else why not.
std::string WhyImpossible(const PackageSize& size);
// "500 components, 20000 files in 400 folders, ..."
std::string Describe(const PackageSize& size);

// Where the built programs and the demo are.
struct BuiltPrograms {
  std::filesystem::path demo;         // the source tree's demo/
  std::filesystem::path uninstaller;  // Uninstall.exe
  std::filesystem::path engine;       // engine.dll, the uninstall engine
  std::filesystem::path reg;          // the platform's reg tool
};

// Empty when every program is there, else which is missing.
std::string WhyNotRunnable(const BuiltPrograms& built);

inline constexpr const char kProduct[] = "Quorvex QX-400 Series";
inline constexpr const char kOtherProduct[] = "Quorvex QX-410 Series";

// What a generated machine holds of one owner (the product removed, or what must stay):
// Windows paths of files and folders, registry keys and "key\value" names, and the uninstall
// log's lines as "section" -> keys.
struct Holdings {
  std::vector<std::string> files;
  std::vector<std::string> folders;
  std::set<std::string> keys;
  std::set<std::string> values;
  std::map<std::string, std::vector<std::string>> log;
};

struct GeneratedMachine {
  std::filesystem::path root;
  // The product removed: its generated items go.
  Holdings removed;
  // With a second product: its own and the shared components' items, which stay.
  Holdings kept;
  // The folders and registry keys the floor removes (rm -rf, reg delete), as Linux paths and
  // registry paths.
  std::vector<std::filesystem::path> floor_folders;
  std::vector<std::string> floor_keys;
};

// Builds the machine in `root` (which must not exist): the demo machine, the uninstaller and its
// engine in the package's folder, and the package grown to `size`. With `shared`, a second
// product installed the same package with half of the components shared. Fails the program
// on an error.
GeneratedMachine GenerateMachine(const BuiltPrograms& built, const PackageSize& size, bool shared,
                                 const std::filesystem::path& root);

// Copies a generated machine to `to` (which must not exist). With `link_data`, the package's
// data files are hard links rather than copies (for work that never opens or removes them).
void CopyMachine(const std::filesystem::path& from, const std::filesystem::path& to,
                 bool link_data);

// The Linux path of a Windows path of drive C on the machine.
std::filesystem::path OnMachine(const std::filesystem::path& root, const std::string& windows);
// The package's folder on the machine (the uninstaller's folder is its "Uninstall").
std::string PackageFolder();

// Starts `argv` with WINROOT set to `root`, in `folder`, output to `output`; its process id.
// The process leads a process group of its own.
pid_t Start(const std::vector<std::string>& argv, const std::filesystem::path& root,
            const std::filesystem::path& folder, const std::filesystem::path& output);
// Waits for the process; its exit code, or 128 + the signal that ended it.
int Wait(pid_t pid);
// Starts and waits: the exit code.
int Run(const std::vector<std::string>& argv, const std::filesystem::path& root,
        const std::filesystem::path& folder, const std::filesystem::path& output);

// Runs `Uninstall.exe /S:` on the machine and fails the program (naming why, with the end of
// its debug log) if it exits with an error or the engine answered a failure.
void UninstallSilently(const std::filesystem::path& root);
// The floor's work on the machine: one rm -rf of its folders, one reg delete per key.
void RemoveByFloor(const BuiltPrograms& built, const GeneratedMachine& machine,
                   const std::filesystem::path& root);
// Fails the program, naming the first few, unless every item of `removed` is gone from the
// machine in `root` and every item of `kept` is there (the uninstall log's too).
void CheckMachine(const BuiltPrograms& built, const GeneratedMachine& machine,
                  const std::filesystem::path& root, bool check_log);

}  // namespace bench
