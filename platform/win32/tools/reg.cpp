// reg: the registry of the machine named by WINROOT from the command line, as Windows' reg.exe
// offers it: query, add, delete, import and export.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/registry.h"
#include "platform/regfile.h"
#include "winreg.h"

namespace {

// Runs one registry command per process and turns its outcome into an exit status of 0 or 1. main
// lower-cases the command word, ParseOptions gathers everything after it into a single Options,
// and one handler per command checks its own count of positional arguments before it touches the
// registry. Query and Delete open their key through OpenKey, while Add creates it and Import and
// Export hand the work to platform::regfile. Value bytes are made from text by ParseData and
// turned back into text by ShowData. Handlers that hold a key close it before they return.
constexpr const char* kUsage =
    "usage: reg query KEY [/v NAME | /ve] [/s]\n"
    "       reg add KEY [/v NAME | /ve] [/t TYPE] [/d DATA] [/f]\n"
    "       reg delete KEY [/v NAME | /ve | /va] [/f]\n"
    "       reg import FILE\n"
    "       reg export KEY FILE [/y] [/reg4]\n"
    "KEY is ROOT\\path, ROOT one of HKLM, HKCU, HKCR, HKU, HKCC (or their long names).\n";

// Returns 1, the failing exit status, so that a handler can report and leave in one statement:
// return Error(...).
int Error(const std::string& message) {
  std::cerr << "ERROR: " << message << "\n";
  return 1;
}

std::string ErrorText(LONG e) {
  switch (e) {
    case ERROR_FILE_NOT_FOUND:
      return "The system was unable to find the specified registry key or value.";
    case ERROR_ACCESS_DENIED:
      return "Access is denied.";
    case ERROR_REGISTRY_CORRUPT:
      return "The registry database is damaged.";
    default:
      return "The operation failed with error " + std::to_string(e) + ".";
  }
}

// One set of options serves all commands, and a handler reads just the fields it needs. The
// optional fields keep "not given" apart from "given but empty", which matters because an empty
// value name means the key's default value.
struct Options {
  std::vector<std::string> positional;
  std::optional<std::string> value;  // /v NAME; "" for /ve
  bool all_values = false;           // /va
  bool recurse = false;              // /s
  bool force = false;                // /f, /y
  bool reg4 = false;
  std::string type = "REG_SZ";
  std::optional<std::string> data;
};

// Starts at index 2, since index 0 is the program and index 1 the command. It fails only when /v,
// /t or /d is the last argument; how many positional arguments are right is left to the handlers.
bool ParseOptions(int argc, char** argv, Options* o) {
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    std::string lower;
    // Only this copy is lower-cased, for matching options. The argument itself keeps its case
    // because it may be a path or a name. The cast to unsigned char is needed since std::tolower
    // is undefined for negative values.
    for (char c : a) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Advances the loop's own index, so the argument it takes is not looked at again as an option.
    // In "/v /s" the value is therefore named "/s" and recursion stays off.
    auto next = [&](std::string* out) {
      if (i + 1 >= argc) return false;
      *out = argv[++i];
      return true;
    };
    std::string arg;
    if (lower == "/v" || lower == "-v") {
      if (!next(&arg)) return false;
      o->value = arg;
    } else if (lower == "/ve" || lower == "-ve") {
      o->value = "";
    } else if (lower == "/va" || lower == "-va") {
      o->all_values = true;
    } else if (lower == "/s" || lower == "-s") {
      o->recurse = true;
    } else if (lower == "/f" || lower == "-f" || lower == "/y" || lower == "-y") {
      o->force = true;
    } else if (lower == "/reg4") {
      o->reg4 = true;
    } else if (lower == "/t" || lower == "-t") {
      if (!next(&o->type)) return false;
    } else if (lower == "/d" || lower == "-d") {
      if (!next(&arg)) return false;
      o->data = arg;
    } else {
      // Whatever matches no option lands here, including a misspelled switch, which then usually
      // trips the handler's count of positional arguments.
      o->positional.push_back(a);
    }
  }
  return true;
}

const char* TypeName(DWORD type) {
  switch (type) {
    case REG_NONE:
      return "REG_NONE";
    case REG_SZ:
      return "REG_SZ";
    case REG_EXPAND_SZ:
      return "REG_EXPAND_SZ";
    case REG_BINARY:
      return "REG_BINARY";
    case REG_DWORD:
      return "REG_DWORD";
    case REG_DWORD_BIG_ENDIAN:
      return "REG_DWORD_BIG_ENDIAN";
    case REG_MULTI_SZ:
      return "REG_MULTI_SZ";
    case REG_QWORD:
      return "REG_QWORD";
    default:
      return "REG_UNKNOWN";
  }
}

// Searches by way of TypeName, so the two directions cannot drift apart in spelling. A type
// missing from the list gives nullopt even if TypeName can print it, as with REG_DWORD_BIG_ENDIAN.
std::optional<DWORD> TypeFromName(std::string name) {
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (DWORD t :
       {REG_NONE, REG_SZ, REG_EXPAND_SZ, REG_BINARY, REG_DWORD, REG_MULTI_SZ, REG_QWORD}) {
    if (name == TypeName(t)) return t;
  }
  return std::nullopt;
}

std::string ShowData(DWORD type, const std::string& data) {
  char text[32];
  switch (type) {
    case REG_SZ:
    case REG_EXPAND_SZ:
      // Going through c_str() cuts the text at its first NUL, which drops the stored terminator.
      return std::string(data.c_str());
    case REG_MULTI_SZ: {
      std::string out;
      size_t pos = 0;
      // An empty item marks the end of the list. The bytes "a", NUL, "b", NUL, NUL print as a\0b,
      // the same form ParseData reads.
      while (pos < data.size() && data[pos] != '\0') {
        const std::string item(data.c_str() + pos);
        if (!out.empty()) out += "\\0";
        out += item;
        pos += item.size() + 1;
      }
      return out;
    }
    case REG_DWORD:
      // A REG_DWORD of any other size can't be shown as a number, so it falls through to the hex
      // dump of its raw bytes.
      if (data.size() == 4) {
        DWORD v = 0;
        std::memcpy(&v, data.data(), 4);
        std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(v));
        return text;
      }
      [[fallthrough]];
    // Bytes print in stored order, two digits each, so a REG_QWORD of 1 shows as 0100000000000000.
    default: {
      std::string out;
      for (unsigned char c : data) {
        std::snprintf(text, sizeof text, "%02X", c);
        out += text;
      }
      return out;
    }
  }
}

// Builds the exact bytes to be stored, terminators included. On false, data may hold a partial
// result and must not be used.
bool ParseData(DWORD type, const std::string& text, std::string* data) {
  data->clear();
  switch (type) {
    case REG_SZ:
    case REG_EXPAND_SZ:
      *data = text + std::string(1, '\0');
      return true;
    case REG_MULTI_SZ: {
      // Items are separated by the two characters \0.
      size_t pos = 0;
      // The bound includes text.size() so that empty text or a trailing separator still makes a
      // pass with an empty item. After the last item end is text.size(), so pos moves past it and
      // the loop stops.
      while (pos <= text.size()) {
        size_t end = text.find("\\0", pos);
        if (end == std::string::npos) end = text.size();
        const std::string item = text.substr(pos, end - pos);
        // Empty items are skipped because an empty string would end the list early for a reader.
        // "a\0\0b" is stored like "a\0b", and empty text leaves just the final NUL.
        if (!item.empty()) *data += item + std::string(1, '\0');
        pos = end + 2;
      }
      *data += std::string(1, '\0');
      return true;
    }
    case REG_DWORD:
    case REG_QWORD: {
      char* end = nullptr;
      // Base 0 takes the base from the prefix: "16" and "0x10" both give 16, and "010" gives 8.
      const unsigned long long v = std::strtoull(text.c_str(), &end, 0);
      if (text.empty() || *end) return false;
      const size_t size = type == REG_DWORD ? 4 : 8;
      if (type == REG_DWORD && v > 0xFFFFFFFFull) return false;
      // Writes the lowest byte first whatever the host's byte order: 0x1234 as a REG_DWORD becomes
      // 34 12 00 00.
      for (size_t i = 0; i < size; ++i) *data += static_cast<char>((v >> (8 * i)) & 0xFF);
      return true;
    }
    default: {
      // The remaining types take plain hex digits, two to a byte, so "0AFF" gives 0A FF. Empty
      // text is valid and gives no bytes.
      if (text.size() % 2) return false;
      for (size_t i = 0; i < text.size(); i += 2) {
        char* end = nullptr;
        const std::string pair = text.substr(i, 2);
        const long b = std::strtol(pair.c_str(), &end, 16);
        if (*end) return false;
        *data += static_cast<char>(b);
      }
      return true;
    }
  }
}

// Only an answer starting with y or Y agrees. End of input counts as no, so a script without /f
// and without input changes nothing.
bool Confirm(const std::string& question) {
  std::cout << question << " (Yes/No)? " << std::flush;
  std::string answer;
  if (!std::getline(std::cin, answer)) return false;
  return !answer.empty() && (answer[0] == 'y' || answer[0] == 'Y');
}

// On success the caller owns the key and must close it. On failure *e holds the reason; *shown is
// set once the path has been split, with the root's name as RootName gives it rather than as
// typed.
bool OpenKey(const std::string& path, REGSAM access, HKEY* key, std::string* shown, LONG* e) {
  HKEY root = nullptr;
  std::string subkey;
  if (!platform::registry::SplitKeyPath(path, &root, &subkey)) {
    *e = ERROR_INVALID_PARAMETER;
    return false;
  }
  *shown = std::string(platform::registry::RootName(root)) + (subkey.empty() ? "" : "\\" + subkey);
  *e = RegOpenKeyExA(root, subkey.c_str(), 0, access, key);
  return *e == ERROR_SUCCESS;
}

void PrintValue(const std::string& name, DWORD type, const std::string& data) {
  std::cout << "    " << (name.empty() ? "(Default)" : name) << "    " << TypeName(type) << "    "
            << ShowData(type, data) << "\n";
}

// Calls itself for subkeys under /s. The caller keeps ownership of the key, and the first error
// ends the whole walk, with what was printed so far left on screen.
LONG QueryKey(HKEY key, const std::string& shown, const Options& o) {
  std::cout << "\n" << shown << "\n";
  if (o.value) {
    DWORD type = 0;
    std::string data;
    if (LONG e = platform::registry::GetValueBytes(key, o.value->c_str(), &type, &data)) return e;
    PrintValue(*o.value, type, data);
    return ERROR_SUCCESS;
  }
  std::vector<char> name(16385);
  for (DWORD i = 0;; ++i) {
    // Must be reset on every pass: RegEnumValueA takes the buffer's capacity here and replaces it
    // with the length of the name, without its NUL.
    DWORD size = static_cast<DWORD>(name.size());
    LONG e = RegEnumValueA(key, i, name.data(), &size, nullptr, nullptr, nullptr, nullptr);
    if (e == ERROR_NO_MORE_ITEMS) break;
    if (e) return e;
    DWORD type = 0;
    std::string data;
    if (LONG r = platform::registry::GetValueBytes(key, name.data(), &type, &data)) return r;
    PrintValue(std::string(name.data(), size), type, data);
  }
  std::vector<std::string> subkeys;
  if (LONG e = platform::registry::SubkeyNames(key, &subkeys)) return e;
  for (const std::string& sub : subkeys) {
    if (!o.recurse) {
      // Comparing addresses finds the first element, so one blank line separates the values from
      // the list of subkeys.
      if (&sub == &subkeys.front()) std::cout << "\n";
      std::cout << shown << "\\" << sub << "\n";
      continue;
    }
    HKEY child = nullptr;
    if (LONG e = RegOpenKeyExA(key, sub.c_str(), 0, KEY_READ, &child)) return e;
    // The result is held until the child is closed, so an error deeper down doesn't leak the
    // handle.
    const LONG e = QueryKey(child, shown + "\\" + sub, o);
    RegCloseKey(child);
    if (e) return e;
  }
  return ERROR_SUCCESS;
}

int Query(const Options& o) {
  if (o.positional.size() != 1) return Error("reg query needs one key.\n" + std::string(kUsage));
  HKEY key = nullptr;
  std::string shown;
  LONG e = 0;
  if (!OpenKey(o.positional[0], KEY_READ, &key, &shown, &e)) return Error(ErrorText(e));
  e = QueryKey(key, shown, o);
  RegCloseKey(key);
  if (e) return Error(ErrorText(e));
  std::cout << "\n";
  return 0;
}

// Creating a key that exists just opens it, so "reg add KEY" works either way. With neither /v,
// /ve nor /d no value is written, and /t alone doesn't change that.
int Add(const Options& o) {
  if (o.positional.size() != 1) return Error("reg add needs one key.\n" + std::string(kUsage));
  HKEY root = nullptr;
  std::string subkey;
  if (!platform::registry::SplitKeyPath(o.positional[0], &root, &subkey))
    return Error("Invalid key name.");
  HKEY key = nullptr;
  if (LONG e = RegCreateKeyExA(root, subkey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                               KEY_ALL_ACCESS, nullptr, &key, nullptr))
    return Error(ErrorText(e));
  int result = 0;
  if (o.value || o.data) {
    // /d without a name writes the default value.
    const std::string name = o.value.value_or("");
    const auto type = TypeFromName(o.type);
    std::string data;
    if (!type) {
      result = Error("Invalid type " + o.type + ".");
    } else if (!ParseData(*type, o.data.value_or(""), &data)) {
      result = Error("Invalid data for " + o.type + ".");
    } else {
      DWORD old_type = 0;
      std::string old;
      const bool exists =
          platform::registry::GetValueBytes(key, name.c_str(), &old_type, &old) == ERROR_SUCCESS;
      // The prompt appears only when a value would be replaced and /f is absent; the short-circuit
      // keeps Confirm from reading input otherwise.
      if (exists && !o.force &&
          !Confirm("Value " + (name.empty() ? std::string("(Default)") : name) +
                   " exists, overwrite")) {
        std::cout << "The operation was cancelled.\n";
        result = 1;
      } else if (LONG e = platform::registry::SetValueBytes(key, name.c_str(), *type, data)) {
        result = Error(ErrorText(e));
      }
    }
  }
  RegCloseKey(key);
  if (result == 0) std::cout << "The operation completed successfully.\n";
  return result;
}

// Opening the key first reports a bad path or missing key before any question is asked, and
// supplies the name shown in the prompt. /va wins over /v when both are given.
int Delete(const Options& o) {
  if (o.positional.size() != 1) return Error("reg delete needs one key.\n" + std::string(kUsage));
  HKEY key = nullptr;
  std::string shown;
  LONG e = 0;
  if (!OpenKey(o.positional[0], KEY_ALL_ACCESS, &key, &shown, &e)) return Error(ErrorText(e));
  if (o.value || o.all_values) {
    const std::string what =
        o.all_values ? "all values under " + shown : "the registry value " + *o.value;
    if (!o.force && !Confirm("Delete " + what)) {
      RegCloseKey(key);
      std::cout << "The operation was cancelled.\n";
      return 1;
    }
    if (o.all_values) {
      // Names are gathered before anything is deleted, because deleting during the enumeration
      // would shift the indexes and skip values.
      std::vector<std::string> names;
      std::vector<char> name(16385);
      for (DWORD i = 0;; ++i) {
        DWORD size = static_cast<DWORD>(name.size());
        if (RegEnumValueA(key, i, name.data(), &size, nullptr, nullptr, nullptr, nullptr)) break;
        names.emplace_back(name.data(), size);
      }
      // e is still ERROR_SUCCESS from OpenKey here. The first failed deletion sets it, and the
      // remaining names are then left alone.
      for (const std::string& n : names)
        if (!e) e = RegDeleteValueA(key, n.c_str());
    } else {
      e = RegDeleteValueA(key, o.value->c_str());
    }
    RegCloseKey(key);
  } else {
    // This handle served only to check the key and name it; the tree is deleted by its path from
    // the root.
    RegCloseKey(key);
    if (!o.force && !Confirm("Permanently delete the registry key " + shown)) {
      std::cout << "The operation was cancelled.\n";
      return 1;
    }
    HKEY root = nullptr;
    std::string subkey;
    platform::registry::SplitKeyPath(o.positional[0], &root, &subkey);
    // An empty subkey means a bare root such as HKLM, which is refused here without calling
    // RegDeleteTreeA.
    e = subkey.empty() ? ERROR_ACCESS_DENIED : RegDeleteTreeA(root, subkey.c_str());
  }
  if (e) return Error(ErrorText(e));
  std::cout << "The operation completed successfully.\n";
  return 0;
}

int Import(const Options& o) {
  if (o.positional.size() != 1) return Error("reg import needs one file.\n" + std::string(kUsage));
  platform::regfile::Problem problem;
  const DWORD e = platform::regfile::ImportFile(o.positional[0], &problem);
  if (e) {
    std::string where = o.positional[0];
    if (problem.line) where += ":" + std::to_string(problem.line);
    return Error(where + ": " + (problem.message.empty() ? ErrorText(e) : problem.message));
  }
  std::cout << "The operation completed successfully.\n";
  return 0;
}

int Export(const Options& o) {
  if (o.positional.size() != 2)
    return Error("reg export needs a key and a file.\n" + std::string(kUsage));
  const auto format =
      o.reg4 ? platform::regfile::Format::kRegedit4 : platform::regfile::Format::kVersion5;
  if (DWORD e = platform::regfile::ExportFile(o.positional[0], o.positional[1], format))
    return Error(ErrorText(e));
  std::cout << "The operation completed successfully.\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << kUsage;
    return 1;
  }
  std::string command = argv[1];
  for (char& c : command) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  Options o;
  // Options are parsed before the command is looked up, so a missing argument is reported even for
  // an unknown command.
  if (!ParseOptions(argc, argv, &o)) return Error("An option is missing its argument.");
  if (command == "query") return Query(o);
  if (command == "add") return Add(o);
  if (command == "delete") return Delete(o);
  if (command == "import") return Import(o);
  if (command == "export") return Export(o);
  std::cerr << kUsage;
  return 1;
}
