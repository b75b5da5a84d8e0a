// expand.exe: "expand <cabinet> -F:<files> <folder>" extracts the cabinet's files whose names
// match <files> (wildcards allowed) into the folder; "expand <source> <target>" expands a
// cabinet's first file (or an SZDD file) to the target. Exit code 0, or 1 when the source, a
// matching file or the destination is missing or the data are damaged.
#include <mspack.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/paths.h"
#include "windows.h"

namespace {

// The command line's arguments after the program's name: blanks separate, double quotes group.
std::vector<std::string> Arguments(const std::string& line) {
  std::vector<std::string> args;
  std::string current;
  bool quoted = false, any = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (any) args.push_back(current);
      current.clear();
      any = false;
    } else {
      current += c;
      any = true;
    }
  }
  if (any) args.push_back(current);
  if (!args.empty()) args.erase(args.begin());
  return args;
}

// Windows' file-name match without case: * any run, ? one character.
bool Matches(const char* pattern, const char* name) {
  if (*pattern == '\0') return *name == '\0';
  if (*pattern == '*') return Matches(pattern + 1, name) || (*name && Matches(pattern, name + 1));
  if (*name == '\0') return false;
  if (*pattern != '?' && std::tolower(static_cast<unsigned char>(*pattern)) !=
                             std::tolower(static_cast<unsigned char>(*name)))
    return false;
  return Matches(pattern + 1, name + 1);
}

// The name inside the cabinet without its folders.
std::string LeafName(const char* name) {
  std::string text = name ? name : "";
  size_t cut = text.find_last_of("\\/");
  return cut == std::string::npos ? text : text.substr(cut + 1);
}

struct Cabinet {
  mscab_decompressor* d = mspack_create_cab_decompressor(nullptr);
  mscabd_cabinet* cabinet = nullptr;
  ~Cabinet() {
    if (d && cabinet) d->close(d, cabinet);
    if (d) mspack_destroy_cab_decompressor(d);
  }
};

int Fail(const std::string& message) {
  std::printf("%s\n", message.c_str());
  return 1;
}

bool Extract(Cabinet& cab, mscabd_file* file, const std::filesystem::path& target) {
  if (cab.d->extract(cab.d, file, target.c_str()) == MSPACK_ERR_OK) return true;
  std::error_code ec;
  std::filesystem::remove(target, ec);  // no half-written file stays
  return false;
}

int ExpandFromCabinet(const std::string& source, const std::string& pattern,
                      const std::string& folder) {
  platform::paths::Resolved cab_path, destination;
  if (platform::paths::Resolve(source, &cab_path) != 0 || !cab_path.exists || cab_path.is_directory)
    return Fail("Can't open input file: " + source + ".");
  if (platform::paths::Resolve(folder, &destination) != 0 || !destination.exists ||
      !destination.is_directory)
    return Fail("Can't open output file: " + folder + ".");
  Cabinet cab;
  if (!cab.d) return Fail("Not enough memory.");
  cab.cabinet = cab.d->open(cab.d, cab_path.host.c_str());
  if (!cab.cabinet) return Fail("Can't read cabinet file: " + source + ".");
  int extracted = 0;
  for (mscabd_file* file = cab.cabinet->files; file; file = file->next) {
    const std::string name = LeafName(file->filename);
    if (!Matches(pattern.c_str(), name.c_str())) continue;
    platform::paths::Resolved target;
    if (platform::paths::Resolve(destination.full + "\\" + name, &target) != 0 ||
        !Extract(cab, file, target.host))
      return Fail("Can't write output file: " + destination.full + "\\" + name + ".");
    std::printf("%s: %s extracted to %s.\n", source.c_str(), name.c_str(),
                (destination.full + "\\" + name).c_str());
    ++extracted;
  }
  if (extracted == 0) return Fail("No file of " + source + " matches " + pattern + ".");
  return 0;
}

int ExpandSingle(const std::string& source, const std::string& target_name) {
  platform::paths::Resolved from, to;
  if (platform::paths::Resolve(source, &from) != 0 || !from.exists || from.is_directory)
    return Fail("Can't open input file: " + source + ".");
  if (platform::paths::Resolve(target_name, &to) != 0)
    return Fail("Can't open output file: " + target_name + ".");
  if (to.is_directory) {
    if (platform::paths::Resolve(to.full + "\\" + LeafName(from.full.c_str()), &to) != 0)
      return Fail("Can't open output file: " + target_name + ".");
  }
  char head[4] = {};
  if (FILE* in = std::fopen(from.host.c_str(), "rb")) {
    if (std::fread(head, 1, sizeof head, in) != sizeof head) head[0] = 0;
    std::fclose(in);
  }
  if (std::string(head, 4) == "MSCF") {
    Cabinet cab;
    if (!cab.d) return Fail("Not enough memory.");
    cab.cabinet = cab.d->open(cab.d, from.host.c_str());
    if (!cab.cabinet || !cab.cabinet->files || !Extract(cab, cab.cabinet->files, to.host))
      return Fail("Can't expand " + source + ".");
    return 0;
  }
  msszdd_decompressor* szdd = mspack_create_szdd_decompressor(nullptr);
  if (!szdd) return Fail("Not enough memory.");
  const int rc = szdd->decompress(szdd, from.host.c_str(), to.host.c_str());
  mspack_destroy_szdd_decompressor(szdd);
  if (rc != MSPACK_ERR_OK) {
    std::error_code ec;
    std::filesystem::remove(to.host, ec);
    return Fail("Can't expand " + source + ".");
  }
  return 0;
}

}  // namespace

int main() {
  std::vector<std::string> args = Arguments(GetCommandLineA());
  std::string pattern;
  std::vector<std::string> paths;
  bool has_pattern = false;
  for (const std::string& arg : args) {
    if (arg.size() >= 3 && (arg[0] == '-' || arg[0] == '/') &&
        std::toupper(static_cast<unsigned char>(arg[1])) == 'F' && arg[2] == ':') {
      pattern = arg.substr(3);
      has_pattern = true;
    } else if (arg.size() == 2 && (arg[0] == '-' || arg[0] == '/')) {
      continue;  // -R, -D, -I: renaming, listing and the like change nothing here
    } else {
      paths.push_back(arg);
    }
  }
  if (paths.size() != 2 || (has_pattern && pattern.empty()))
    return Fail("Usage: expand <source> [-F:<files>] <destination>");
  if (has_pattern) return ExpandFromCabinet(paths[0], pattern, paths[1]);
  return ExpandSingle(paths[0], paths[1]);
}
