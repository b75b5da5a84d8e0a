/*
 * Grows a demo machine into one holding an installed package of a chosen size, takes the package
 * off again and checks what is left. GenerateMachine deals the size out over components and, for
 * each, writes files, registry text and uninstall log lines in step, while noting in one of two
 * Holdings what must vanish or what must stay. The removal is done either by the uninstaller or by
 * plain `rm` and `reg delete`, and CheckMachine then holds the disk, the registry and the log
 * against those notes. Most notes are Windows paths or key names, which OnMachine and WINROOT tie
 * to a root, so one GeneratedMachine also describes copies made by CopyMachine. Failed steps end
 * the program through Fail.
 */
#include "package_machine.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <list>
#include <sstream>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench.h"

namespace fs = std::filesystem;

namespace bench {
namespace {

constexpr const char kVersion[] = "1.2.0.31";
constexpr const char kProgramsFolder[] =
    "C:\\Documents and Settings\\All Users\\Start Menu\\Programs\\";
constexpr int kMaxFileSize = 64 * 1024;

// Where one owner's generated items lie: the product's own, or the shared components'.
struct Home {
  std::string folder;    // Windows path of its data folders' parent
  std::string key;       // its registry keys' parent below HKLM
  std::string programs;  // its Programs-menu folder
  std::string suffix;    // the uninstall log's section suffix: ",<product>" or none
};

// Cuts off the first eight characters whatever they are, so the name has to begin with that
// prefix; a shorter name makes substr throw.
Home ProductHome(const std::string& product) {
  const std::string series = product.substr(std::strlen("Quorvex "));
  return {"C:\\Program Files\\Quorvex\\" + series, "SOFTWARE\\Quorvex\\" + series,
          std::string(kProgramsFolder) + product, "," + product};
}

// The empty suffix is more than a missing text: Emit takes it as the sign of a shared component.
Home SharedHome() {
  return {"C:\\Program Files\\Quorvex\\Shared", "SOFTWARE\\Quorvex\\Shared",
          std::string(kProgramsFolder) + "Quorvex Shared", ""};
}

// The format must take exactly one int. Numbered("Part%04d", 7) gives "Part0007"; text beyond 63
// characters is cut.
std::string Numbered(const char* format, int n) {
  char text[64];
  std::snprintf(text, sizeof text, format, n);
  return text;
}

// Used on both sides of comparisons, because Windows paths, registry names and INI names ignore
// case. The cast to unsigned char is needed, as tolower is undefined for negative values.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// An INI text kept in its order, as the uninstall log and the component map are written.
class IniText {
 public:
  // Adds to what is already held, and a section that appears twice is merged into one. Comments,
  // blank lines and anything before the first section are dropped, so Write does not give them
  // back. A file that can't be opened adds nothing and raises no error.
  void Read(const fs::path& path) {
    std::ifstream in(path);
    std::string line;
    std::vector<std::string>* section = nullptr;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.size() > 1 && line.front() == '[' && line.back() == ']') {
        section = &Section(line.substr(1, line.size() - 2));
      } else if (section && !line.empty() && line[0] != ';') {
        section->push_back(line);
      }
    }
  }
  // Finds a section whatever its case and appends an empty one when there is none, so merely
  // asking for a name creates it. The reference may be held while further sections are made.
  std::vector<std::string>& Section(const std::string& name) {
    for (auto& [each, lines] : sections_)
      if (Lower(each) == Lower(name)) return lines;
    sections_.emplace_back(name, std::vector<std::string>{});
    return sections_.back().second;
  }
  void Write(const fs::path& path) const {
    std::ofstream out(path, std::ios::trunc);
    for (const auto& [name, lines] : sections_) {
      out << "[" << name << "]\n";
      for (const std::string& line : lines) out << line << "\n";
      out << "\n";
    }
    if (!out) Fail("writing " + path.string(), errno);
  }
  // The keys of each section, lower case: the text before the line's last '='.
  std::map<std::string, std::set<std::string>> Keys() const {
    std::map<std::string, std::set<std::string>> keys;
    for (const auto& [name, lines] : sections_) {
      auto& set = keys[Lower(name)];
      // The last '=' is the divider, so a path containing one stays whole. "C:\A\File00001.dat=1"
      // becomes "c:\a\file00001.dat"; a line without '=' is taken whole, since rfind then gives
      // npos.
      for (const std::string& line : lines) set.insert(Lower(line.substr(0, line.rfind('='))));
    }
    return keys;
  }
  // The value of a key, empty if none.
  std::string Value(const std::string& section, const std::string& key) const {
    // Unlike Section, this never creates anything, so it works on a const object. The first
    // matching key wins.
    for (const auto& [name, lines] : sections_) {
      if (Lower(name) != Lower(section)) continue;
      for (const std::string& line : lines) {
        const auto equals = line.rfind('=');
        if (equals != std::string::npos && Lower(line.substr(0, equals)) == Lower(key))
          return line.substr(equals + 1);
      }
    }
    return {};
  }
  const std::list<std::pair<std::string, std::vector<std::string>>>& sections() const {
    return sections_;
  }

 private:
  // A list: a reference to a section stays good while others are added.
  std::list<std::pair<std::string, std::vector<std::string>>> sections_;
};

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::trunc | std::ios::binary);
  out << text;
  if (!out) Fail("writing " + path.string(), errno);
}

// The data file `n`: its size spread over 0 to 64 KiB, its bytes a fixed pattern.
void WriteDataFile(const fs::path& path, int n) {
  // Built once, on the first call, and long enough for the largest file, so each file needs a
  // single write.
  static const std::vector<char> pattern = [] {
    std::vector<char> bytes(kMaxFileSize);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('A' + i % 26);
    return bytes;
  }();
  // File 0 is empty, file 1 has 7919 bytes, and file 9 has 71271 - 65537 = 5734. The divisor 65537
  // is prime, so no size repeats within the first 65537 files, and the same number gives the same
  // size on every machine.
  const size_t size = (static_cast<size_t>(n) * 7919u) % (kMaxFileSize + 1);
  const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
  if (fd < 0) Fail("creating " + path.string(), errno);
  // An empty file needs no write. A short write counts as a failure, since the file would not have
  // its intended size.
  if (size && ::write(fd, pattern.data(), size) != static_cast<ssize_t>(size))
    Fail("writing " + path.string(), errno);
  ::close(fd);
}

// Quotes a name or value for a .reg file, where backslash and quote must be escaped: C:\A becomes
// "C:\\A".
std::string RegString(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    if (c == '\\' || c == '"') escaped += '\\';
    escaped += c;
  }
  return "\"" + escaped + "\"";
}

// One generated component of one owner: its items written to the machine, the registry file
// and the uninstall log; what it holds added to `holdings`.
struct ComponentPlan {
  std::string name;
  // Both ranges are half open: they hold the first number and stop before the end.
  int first_file = 0, end_file = 0;
  int first_key = 0, end_key = 0;
  std::vector<int> shortcuts;
};

// Plan only computes a component's share, and Emit writes it, so one plan can be emitted for two
// owners. The log and the registry text are held by reference and must outlive the generator.
class Generator {
 public:
  Generator(const PackageSize& size, const fs::path& root, IniText& log, std::string& reg)
      : size_(size), root_(root), log_(log), reg_(reg) {}

  ComponentPlan Plan(int c) const {
    ComponentPlan plan;
    plan.name = Numbered("Part%04d", c + 1);
    // One component ends where the next begins, so nothing is lost or dealt twice. With 10 files
    // and 3 components the bounds are 0, 3, 6 and 10, giving 3, 3 and 4 files.
    plan.first_file = Split(c, size_.files);
    plan.end_file = Split(c + 1, size_.files);
    plan.first_key = Split(c, size_.keys);
    plan.end_key = Split(c + 1, size_.keys);
    // Spreads the shortcuts evenly: with 2 shortcuts and 5 components they go to components 0 and
    // 2. With no shortcuts the loop body never runs, so nothing is divided by zero.
    for (int s = 0; s < size_.shortcuts; ++s)
      if (static_cast<long>(s) * size_.components / size_.shortcuts == c)
        plan.shortcuts.push_back(s);
    return plan;
  }

  // `owners` are the products that installed it: one for a product's own component, both
  // for a shared one.
  void Emit(const ComponentPlan& plan, const Home& home, const std::vector<std::string>& owners,
            Holdings& holdings) {
    const std::string& s = home.suffix;
    log_.Section("Install").push_back(plan.name + s + "=1");
    // This reference is used while other sections are added below, which the list behind IniText
    // allows.
    auto& files = log_.Section(plan.name + "_Files" + s);
    std::vector<std::string> folders;
    for (int f = plan.first_file; f < plan.end_file; ++f) {
      // The folder number never falls as `f` grows, so comparing with the last folder is enough to
      // spot a new one. With 10 files in 4 folders, files 0 to 2 go to D000, and 3 and 4 to D001.
      const std::string folder =
          home.folder + "\\Parts" +
          Numbered("\\D%03d", static_cast<int>(static_cast<long>(f) * size_.folders / size_.files));
      if (folders.empty() || folders.back() != folder) {
        folders.push_back(folder);
        // A folder can straddle two components. It is created once, but both components list it in
        // the log and in the holdings.
        if (made_.insert(folder).second) fs::create_directories(OnMachine(root_, folder));
      }
      const std::string file = folder + Numbered("\\File%05d.dat", f);
      WriteDataFile(OnMachine(root_, file), f);
      files.push_back(file + "=1");
      holdings.files.push_back(file);
    }
    // Folders are listed after the files in them, and end in "=2" where files end in "=1"; values
    // and keys below follow the same pattern.
    for (const std::string& folder : folders) {
      files.push_back(folder + "=2");
      holdings.folders.push_back(folder);
    }
    auto& regs = log_.Section(plan.name + "_Reg" + s);
    const int per_key = size_.values / size_.keys;
    for (int k = plan.first_key; k < plan.end_key; ++k) {
      const std::string key = home.key + "\\Parts" + Numbered("\\Key%04d", k + 1);
      reg_ += "\n[HKEY_LOCAL_MACHINE\\" + key + "]\n";
      // The first keys take the remainder: 10 values under 4 keys make 3, 3, 2 and 2.
      const int values = per_key + (k < size_.values % size_.keys ? 1 : 0);
      for (int v = 0; v < values; ++v) {
        const std::string value = Numbered("Value%03d", v);
        reg_ += RegString(value) + "=" + RegString(home.folder + "\\" + plan.name) + "\n";
        regs.push_back("HKLM," + key + "," + value + "=1");
        // Lower case and without the hive, the form in which QueryRegistry reports what it finds;
        // CheckMachine compares the two as plain strings.
        holdings.values.insert(Lower(key + "\\" + value));
      }
      regs.push_back("HKLM," + key + "=2");
      holdings.keys.insert(Lower(key));
    }
    if (!plan.shortcuts.empty()) {
      auto& start = log_.Section(plan.name + "_Start" + s);
      fs::create_directories(OnMachine(root_, home.programs));
      for (int shortcut : plan.shortcuts) {
        const std::string link = home.programs + Numbered("\\Part %04d.lnk", shortcut + 1);
        WriteText(OnMachine(root_, link), "shortcut\n");
        start.push_back(link + "=1");
        // Shortcuts count as files in the holdings, so they are checked like the data files.
        holdings.files.push_back(link);
      }
      start.push_back(home.programs + "=2");
    }
    auto& special = log_.Section(plan.name + "_Special" + s);
    if (s.empty()) {
      std::string by;
      // Joins the owners with commas. CheckMachine later looks in this line for the product kept
      // and the product removed.
      for (const std::string& owner : owners) by += (by.empty() ? "" : ",") + owner;
      special.push_back("Shared=1");
      special.push_back("InstalledBy=" + by);
    }
    special.push_back(std::string("Version=") + kVersion);
    if (!folders.empty()) special.push_back("BaseDir=" + folders.front());
    // The log's lines of this component, as they must stay when it is kept.
    for (const std::string& name : {plan.name + "_Files" + s, plan.name + "_Reg" + s,
                                    plan.name + "_Start" + s, plan.name + "_Special" + s}) {
      // Only the keys are noted, not the numbers after '='. InstalledBy is left out because
      // CheckMachine judges it by its value. For a component without shortcuts, the call of
      // Section leaves an empty _Start section in the log and an empty list here.
      auto& lines = holdings.log[Lower(name)];
      for (const std::string& line : log_.Section(name))
        if (line.rfind("InstalledBy=", 0) != 0)
          lines.push_back(Lower(line.substr(0, line.rfind('='))));
    }
    holdings.log["install"].push_back(Lower(plan.name + s));
  }

 private:
  // Rounds down, and gives exactly `total` for c equal to the number of components, so the last
  // component takes everything left.
  int Split(int c, int total) const {
    return static_cast<int>(static_cast<long>(c) * total / size_.components);
  }

  PackageSize size_;
  fs::path root_;
  IniText& log_;
  std::string& reg_;
  // Windows paths of the data folders already created, across all components and owners.
  std::set<std::string> made_;
};

// The target must not hold these files yet: copying or linking onto an existing name throws.
void CopyTree(const fs::path& from, const fs::path& to, bool link_data) {
  fs::create_directories(to);
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    const fs::path target = to / entry.path().filename();
    // is_directory follows links, so without the second test a link to a folder would be walked
    // and copied as a real folder.
    if (entry.is_directory() && !entry.is_symlink()) {
      CopyTree(entry.path(), target, link_data);
    } else if (entry.is_symlink()) {
      fs::copy_symlink(entry.path(), target);
    } else if (link_data && entry.path().extension() == ".dat") {
      // A hard link shares its bytes with the original. Deleting it leaves the original alone, but
      // writing through it would change both, and it works only within one file system.
      fs::create_hard_link(entry.path(), target);
    } else {
      fs::copy_file(entry.path(), target);
    }
  }
}

std::string Tail(const fs::path& path, size_t lines) {
  std::ifstream in(path);
  std::vector<std::string> all;
  std::string line;
  while (std::getline(in, line)) all.push_back(line);
  std::string text;
  // The test guards an unsigned subtraction, which would wrap around for a file shorter than
  // `lines`.
  for (size_t i = all.size() > lines ? all.size() - lines : 0; i < all.size(); ++i)
    text += "  " + all[i] + "\n";
  return text;
}

// Registry keys and "key\value" names (lower case, below HKLM) as `reg query /s` prints them.
void QueryRegistry(const BuiltPrograms& built, const fs::path& root, const std::string& top,
                   std::set<std::string>& keys, std::set<std::string>& values) {
  const fs::path output = root / "bench-reg-query.txt";
  // The exit code is not looked at, so a query that fails is no error here. Both sets are added
  // to, which lets a caller gather several trees.
  Run({built.reg.string(), "query", "HKLM\\" + top, "/s"}, root, root, output);
  std::ifstream in(output);
  std::string line, key;
  const std::string prefix = "HKEY_LOCAL_MACHINE\\";
  while (std::getline(in, line)) {
    if (line.rfind(prefix, 0) == 0) {
      key = Lower(line.substr(prefix.size()));
      keys.insert(key);
    } else if (line.rfind("    ", 0) == 0 && !key.empty()) {
      // Value lines are indented by four spaces, and four more end the name. In "    Value000
      // REG_SZ" the search finds position 12, so 8 characters are taken from position 4. If no gap
      // follows, the rest of the line is the name.
      const auto end = line.find("    ", 4);
      values.insert(key + "\\" + Lower(line.substr(4, end - 4)));
    }
  }
  fs::remove(output);
}

}  // namespace

// Rounds down but keeps at least one of everything except shortcuts, which may drop to none: 3
// shortcuts become 0, while 3 files become 1.
PackageSize QuarterOf(const PackageSize& size) {
  auto quarter = [](int n) { return std::max(1, n / 4); };
  return {quarter(size.components), quarter(size.files), quarter(size.folders),
          quarter(size.values),     quarter(size.keys),  size.shortcuts / 4};
}

// An empty answer means the size can be generated. The upper limits fit the digits in the
// generated names, such as Part%04d and D%03d, and the lower ones keep Generator from dividing by
// zero.
std::string WhyImpossible(const PackageSize& size) {
  if (size.components < 1 || size.components > 9999)
    return "the package needs 1 to 9999 components";
  if (size.folders < 1 || size.folders > 999) return "the package needs 1 to 999 folders";
  if (size.files < size.folders || size.files > 99999)
    return "the package needs a file in every folder and at most 99999 files";
  if (size.files < size.components) return "the package needs a file for every component";
  if (size.keys < 1 || size.keys > 9999) return "the package needs 1 to 9999 registry keys";
  // The quotient rounds down, so a key may get one value more, 1000 in all; numbered from 000 to
  // 999, they still fit three digits.
  if (size.values < size.keys || size.values / size.keys > 999)
    return "the package needs 1 to 999 registry values under every key";
  if (size.shortcuts < 0 || size.shortcuts > size.components)
    return "the package has at most a shortcut for every component";
  return {};
}

std::string Describe(const PackageSize& size) {
  return std::to_string(size.components) + " components, " + std::to_string(size.files) +
         " files in " + std::to_string(size.folders) + " folders, " + std::to_string(size.values) +
         " values under " + std::to_string(size.keys) + " keys, " + std::to_string(size.shortcuts) +
         " shortcuts";
}

// Names the first thing that is missing, or answers with an empty text. With the error code
// passed, a path that can't be examined counts as missing instead of throwing.
std::string WhyNotRunnable(const BuiltPrograms& built) {
  const std::pair<const char*, const fs::path*> needed[] = {
      {"the demo machine", &built.demo},
      {"the uninstaller Uninstall.exe", &built.uninstaller},
      {"the uninstall engine engine.dll", &built.engine},
      {"the platform's reg tool", &built.reg}};
  for (const auto& [what, path] : needed) {
    std::error_code ec;
    if (!fs::exists(*path, ec)) return what + std::string(" is missing (") + path->string() + ")";
  }
  return {};
}

// Takes a full path on drive C and drops its first three characters unchecked.
// "C:\WINDOWS\system32" becomes drives/c/WINDOWS/system32 below the root, with its case kept.
fs::path OnMachine(const fs::path& root, const std::string& windows) {
  std::string path = windows.substr(3);  // after "C:\"
  std::replace(path.begin(), path.end(), '\\', '/');
  return root / "drives" / "c" / path;
}

std::string PackageFolder() {
  return ProductHome(kProduct).folder;
}

GeneratedMachine GenerateMachine(const BuiltPrograms& built, const PackageSize& size, bool shared,
                                 const fs::path& root) {
  // The size should have passed WhyImpossible first. The root must not hold a machine.ini yet,
  // since copy_file throws on an existing target.
  GeneratedMachine machine;
  machine.root = root;
  fs::create_directories(root);
  fs::copy_file(built.demo / "machine.ini", root / "machine.ini");
  fs::copy(built.demo / "drives", root / "drives", fs::copy_options::recursive);

  const Home product = ProductHome(kProduct);
  const Home other = ProductHome(kOtherProduct);
  const Home common = SharedHome();
  const fs::path config = OnMachine(root, product.folder + "\\config");
  const fs::path log_path = OnMachine(root, "C:\\WINDOWS\\system32\\QorFiles.ulf");
  IniText log, map;
  // The demo's own log and component map are read first, so the generated entries join them
  // instead of replacing them.
  log.Read(log_path);
  map.Read(config / "install.map");
  std::string reg = "REGEDIT4\n";
  Generator generator(size, root, log, reg);
  auto& uninstaller_files = log.Section("Uninstaller_Files," + std::string(kProduct));
  for (int c = 0; c < size.components; ++c) {
    const ComponentPlan plan = generator.Plan(c);
    const std::string cif = Lower(plan.name) + ".cif";
    WriteText(config / cif, "; A component of the grown package.\n[" + plan.name +
                                "]\nVersion=" + kVersion + "\n");
    map.Section("Components").push_back(plan.name + "=" + cif);
    // Put at the front, ahead of the lines the section already had, so the last component's file
    // ends up first. The Parts folder is appended after the loop and so follows them all.
    uninstaller_files.insert(uninstaller_files.begin(), product.folder + "\\config\\" + cif + "=1");
    // With `shared`, 4 components give 0 and 2 once as shared ones, which must stay, and 1 and 3
    // twice: the product's copy must go and the other product's must stay. Without it, every
    // component belongs to the product and must go.
    if (shared && c % 2 == 0) {
      generator.Emit(plan, common, {kProduct, kOtherProduct}, machine.kept);
    } else {
      generator.Emit(plan, product, {kProduct}, machine.removed);
      if (shared) generator.Emit(plan, other, {kOtherProduct}, machine.kept);
    }
  }
  uninstaller_files.push_back(product.folder + "\\Parts=2");
  log.Write(log_path);
  map.Write(config / "install.map");

  WriteText(root / "package.reg", reg);
  std::vector<fs::path> reg_files;
  for (const fs::directory_entry& entry : fs::directory_iterator(built.demo / "registry"))
    if (entry.path().extension() == ".reg") reg_files.push_back(entry.path());
  // Directory order is unspecified, so sorting fixes the order of import. The generated file comes
  // last, after the demo's keys.
  std::sort(reg_files.begin(), reg_files.end());
  reg_files.push_back(root / "package.reg");
  for (const fs::path& file : reg_files) {
    const fs::path output = root / "bench-reg-import.txt";
    if (const int code = Run({built.reg.string(), "import", file.string()}, root, root, output))
      Fail("importing " + file.filename().string() + " with the reg tool:\n" + Tail(output, 5),
           code);
    fs::remove(output);
  }
  fs::remove(root / "package.reg");

  const fs::path program = OnMachine(root, product.folder + "\\Uninstall");
  fs::create_directories(program);
  fs::copy_file(built.uninstaller, program / "Uninstall.exe");
  fs::copy_file(built.engine, program / "engine.dll");
  // The program is started directly by execvp, which needs the execute bit.
  fs::permissions(program / "Uninstall.exe", fs::perms::owner_exec, fs::perm_options::add);

  // These are full paths below this root, unlike the Windows paths in the holdings, so whoever
  // uses them on a copy must first move them to its root.
  machine.floor_folders = {OnMachine(root, product.folder), OnMachine(root, product.programs)};
  // These names carry their hive, as `reg delete` expects, while the keys in the holdings leave it
  // out.
  machine.floor_keys = {
      "HKLM\\" + product.key,
      "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + std::string(kProduct),
      "HKLM\\SOFTWARE\\QuorvexInkjet",
      "HKCU\\Software\\Quorvex",
      "HKLM\\SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\" + std::string(kProduct),
      "HKLM\\SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows x64\\Drivers\\"
      "Version-3\\" +
          std::string(kProduct)};
  return machine;
}

void CopyMachine(const fs::path& from, const fs::path& to, bool link_data) {
  CopyTree(from, to, link_data);
}

// Returns at once with the child's id, which the caller must pass to Wait. `argv` must not be
// empty, since its first entry is the program.
pid_t Start(const std::vector<std::string>& argv, const fs::path& root, const fs::path& folder,
            const fs::path& output) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) Fail("fork", errno);
  // The child leads a process group of its own, so a signal to the group reaches it and its
  // children but not this program.
  if (pid == 0) {
    ::setpgid(0, 0);
    ::setenv("WINROOT", root.c_str(), 1);
    // Opened before chdir, so a relative output path is taken from the caller's folder, while a
    // relative program name is looked up in `folder`.
    const int fd = ::open(output.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    if (fd >= 0) {
      ::dup2(fd, 1);
      ::dup2(fd, 2);
      ::close(fd);
    }
    // A program that asks for input gets end of file instead of waiting at the terminal.
    const int null = ::open("/dev/null", O_RDONLY);
    if (null >= 0) ::dup2(null, 0);
    // _exit leaves out the exit handlers and buffered output inherited from the parent. Codes 126
    // and 127 reach the caller through Wait like any other exit code.
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  return pid;
}

int Wait(pid_t pid) {
  int status = 0;
  // A signal handled by this program can interrupt the wait without the child having ended, so
  // EINTR means wait again.
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) Fail("waitpid", errno);
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // Death by a signal becomes a non-zero code, as shells report it: 137 for signal 9.
  return 128 + WTERMSIG(status);
}

int Run(const std::vector<std::string>& argv, const fs::path& root, const fs::path& folder,
        const fs::path& output) {
  return Wait(Start(argv, root, folder, output));
}

void UninstallSilently(const fs::path& root) {
  const fs::path folder = OnMachine(root, PackageFolder() + "\\Uninstall");
  const fs::path output = root / "bench-uninstall-output.txt";
  // The program runs from its own folder, which "./" relies on. Exit code 0 alone is not accepted:
  // the log it writes must also contain the engine's line of success.
  const int code = Run({"./Uninstall.exe", "/S:", "/O:C:\\uninstall.log"}, root, folder, output);
  const fs::path debug_log = OnMachine(root, "C:\\uninstall.log");
  if (code != 0)
    Fail("Uninstall.exe /S: exited with an error; its output:\n" + Tail(output, 10), code);
  std::ifstream in(debug_log);
  std::stringstream text;
  text << in.rdbuf();
  if (text.str().find("UninstallEngine: DoUninstall succeeded") == std::string::npos)
    Fail("the uninstall engine answered a failure; the end of its log:\n" + Tail(debug_log, 15), 0);
}

void RemoveByFloor(const BuiltPrograms& built, const GeneratedMachine& machine,
                   const fs::path& root) {
  std::vector<std::string> rm = {"rm", "-rf"};
  // Moves each folder to the machine at hand: drives/c/X below the generated root becomes
  // drives/c/X below `root`.
  for (const fs::path& folder : machine.floor_folders)
    rm.push_back((root / fs::relative(folder, machine.root)).string());
  const fs::path output = root / "bench-floor-output.txt";
  if (const int code = Run(rm, root, root, output)) Fail("rm -rf", code);
  // Each key takes a process of its own, and one that answers non-zero ends the program.
  for (const std::string& key : machine.floor_keys)
    if (const int code = Run({built.reg.string(), "delete", key, "/f"}, root, root, output))
      Fail("reg delete " + key + ":\n" + Tail(output, 3), code);
}

void CheckMachine(const BuiltPrograms& built, const GeneratedMachine& machine, const fs::path& root,
                  bool check_log) {
  std::vector<std::string> wrong;
  // Keeps the first five findings and marks the rest with a single "...". At six entries neither
  // branch applies, so a badly broken machine still gives a short message.
  auto note = [&](const std::string& what) {
    if (wrong.size() < 5)
      wrong.push_back(what);
    else if (wrong.size() == 5)
      wrong.push_back("...");
  };
  std::error_code ec;
  for (const std::string& file : machine.removed.files)
    if (fs::exists(OnMachine(root, file), ec)) note("still there: " + file);
  for (const std::string& folder : machine.removed.folders)
    if (fs::exists(OnMachine(root, folder), ec)) note("still there: " + folder);
  for (const fs::path& folder : machine.floor_folders)
    if (fs::exists(root / fs::relative(folder, machine.root), ec))
      note("still there: " + fs::relative(folder, machine.root).string());
  // Kept folders are not tested by themselves; the files in them show that they are there.
  for (const std::string& file : machine.kept.files)
    if (!fs::is_regular_file(OnMachine(root, file), ec)) note("gone: " + file);

  // Both queries fill the same two sets, so the checks below need not know which tree a name came
  // from.
  std::set<std::string> keys, values;
  QueryRegistry(built, root, "SOFTWARE\\Quorvex", keys, values);
  QueryRegistry(built, root, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall", keys,
                values);
  for (const std::string& key : machine.removed.keys)
    if (keys.count(key)) note("still there: HKLM\\" + key);
  for (const std::string& value : machine.removed.values)
    if (values.count(value)) note("still there: HKLM\\" + value);
  if (keys.count(Lower("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\") +
                 Lower(kProduct)))
    note("still there: the product's add/remove-programs entry");
  for (const std::string& key : machine.kept.keys)
    if (!keys.count(key)) note("gone: HKLM\\" + key);
  for (const std::string& value : machine.kept.values)
    if (!values.count(value)) note("gone: HKLM\\" + value);

  if (check_log) {
    IniText log;
    log.Read(OnMachine(root, "C:\\WINDOWS\\system32\\QorFiles.ulf"));
    const std::string suffix = Lower("," + std::string(kProduct));
    // Tells whether a section or Install key ends in the removed product's suffix. It must be
    // longer than the suffix, so a bare suffix does not count.
    auto owned = [&](const std::string& name) {
      return name.size() > suffix.size() &&
             Lower(name).compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    const auto log_keys = log.Keys();
    // Checked by name alone, so even an empty section left behind is reported.
    for (const auto& [name, lines] : log.sections())
      if (owned(name)) note("still in the uninstall log: [" + name + "]");
    if (auto install = log_keys.find("install"); install != log_keys.end())
      for (const std::string& key : install->second)
        if (owned(key)) note("still in the uninstall log: [Install] " + key);
    for (const auto& [section, lines] : machine.kept.log) {
      auto found = log_keys.find(section);
      // Only noted lines are looked for, so a section with none, such as _Start without shortcuts,
      // may be absent.
      for (const std::string& line : lines)
        if (found == log_keys.end() || !found->second.count(line))
          note("gone from the uninstall log: [" + section + "] " + line);
      // A shared component stays claimed by the product kept, no longer by the one removed.
      if (section.size() > 8 && section.compare(section.size() - 8, 8, "_special") == 0) {
        // Only shared sections end in "_special"; those of the other product carry its name after
        // it. The section name is lower case here, which Value accepts.
        const std::string by = Lower(log.Value(section, "InstalledBy"));
        if (by.find(Lower(kOtherProduct)) == std::string::npos)
          note("[" + section + "] no longer names the product kept");
        if (by.find(Lower(kProduct)) != std::string::npos)
          note("[" + section + "] still names the product removed");
      }
    }
  }
  if (wrong.empty()) return;
  std::string text = "the machine after the removal is wrong:";
  for (const std::string& line : wrong) text += "\n  " + line;
  // The 0 is just the number printed with the message; Fail still exits with 1.
  Fail(text, 0);
}

}  // namespace bench
