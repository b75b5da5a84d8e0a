// Reading and writing machine.ini, the description of a machine. Keys and sections compare
// without case; what cannot be understood is listed in `problems`, and the default stays.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <sstream>
#include <string_view>
#include <type_traits>

#include "platform/machine.h"
#include "platform/text.h"

namespace platform {
namespace {

// Base 0 lets the prefix choose the notation: "0x10" is 16, "010" is octal 8, "10" is ten. Empty
// text, trailing characters ("12a") and overflow fail, and *value is then left as it was.
bool ParseUnsigned(const std::string& text, unsigned long long* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  // strtoull reports overflow only through errno and does not clear it on success, so a leftover
  // error would make a good number fail.
  errno = 0;
  unsigned long long v = std::strtoull(text.c_str(), &end, 0);
  // strtoull takes a minus sign and wraps, so "-1" would come out as the largest value; the sign
  // is refused by hand. Text without digits leaves end at its first character and fails on *end.
  if (errno || *end || text[0] == '-') return false;
  *value = v;
  return true;
}

// Same notation and failures as ParseUnsigned, but a leading minus is a real sign here.
bool ParseSigned(const std::string& text, long long* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(text.c_str(), &end, 0);
  if (errno || *end) return false;
  *value = v;
  return true;
}

// Takes four spellings of each answer, without case. Other text, the empty string included,
// returns false and leaves *value alone, which is how a field keeps its default.
bool ParseBool(const std::string& text, bool* value) {
  std::string t = LowerAscii(text);
  if (t == "1" || t == "yes" || t == "true" || t == "on") {
    *value = true;
    return true;
  }
  if (t == "0" || t == "no" || t == "false" || t == "off") {
    *value = false;
    return true;
  }
  return false;
}

// The words FormatMachineIni writes under [Drives]. Each of them must be one that ParseDriveType
// takes, or a written machine could not be read back.
const char* DriveTypeName(DriveType type) {
  switch (type) {
    case DriveType::kFixed:
      return "fixed";
    case DriveType::kRemovable:
      return "removable";
    case DriveType::kCdRom:
      return "cdrom";
    case DriveType::kNetwork:
      return "network";
    case DriveType::kRamDisk:
      return "ramdisk";
  }
  return "fixed";
}

// Accepts two synonyms, "cd-rom" and "remote", that DriveTypeName does not write. On an unknown
// word *type stays unset, so the result must be checked before it is used.
bool ParseDriveType(const std::string& text, DriveType* type) {
  std::string t = LowerAscii(text);
  if (t == "fixed")
    *type = DriveType::kFixed;
  else if (t == "removable")
    *type = DriveType::kRemovable;
  else if (t == "cdrom" || t == "cd-rom")
    *type = DriveType::kCdRom;
  else if (t == "network" || t == "remote")
    *type = DriveType::kNetwork;
  else if (t == "ramdisk")
    *type = DriveType::kRamDisk;
  else
    return false;
  return true;
}

// Works from nt, major, minor and product_type, so it may run only once all lines are read. The 9x
// tests go from the highest minor down: 90 stops at the first, 10 at the second, 0 falls through
// to Windows 95. A version without a case of its own, such as 6.1, gets the plain "Microsoft
// Windows".
std::string DefaultProductName(const MachineInfo& m) {
  if (!m.nt) {
    if (m.minor >= 90) return "Microsoft Windows Millennium Edition";
    if (m.minor >= 10) return "Microsoft Windows 98";
    return "Microsoft Windows 95";
  }
  if (m.major == 5 && m.minor == 0) return "Microsoft Windows 2000";
  if (m.major == 5 && m.minor == 1) return "Microsoft Windows XP";
  if (m.major == 5 && m.minor == 2) {
    return m.product_type == 1 ? "Microsoft Windows XP Professional x64 Edition"
                               : "Microsoft Windows Server 2003";
  }
  if (m.major == 6 && m.minor == 0) {
    return m.product_type == 1 ? "Windows Vista (TM) Business" : "Windows Server (R) 2008";
  }
  return "Microsoft Windows";
}

// Blanks around items go and empty items are dropped: "a, ,b," gives "a" and "b", and an empty
// value gives an empty list.
std::vector<std::string> SplitList(const std::string& value) {
  std::vector<std::string> items;
  std::stringstream list(value);
  std::string item;
  while (std::getline(list, item, ',')) {
    item = std::string(TrimBlanks(item));
    if (!item.empty()) items.push_back(item);
  }
  return items;
}

// Dotted IPv4, four numbers of 0..255.
bool IsDottedAddress(const std::string& text) {
  unsigned a = 0, b = 0, c = 0, d = 0;
  int n = 0;
  return std::sscanf(text.c_str(), "%3u.%3u.%3u.%3u%n", &a, &b, &c, &d, &n) == 4 &&
         n == static_cast<int>(text.size()) && a < 256 && b < 256 && c < 256 && d < 256 &&
         std::isdigit(static_cast<unsigned char>(text[0]));
}

// Finds a computer's details without regard to case, or adds an empty entry for it. The pointer
// goes into computer_details and is good only until another entry is added, so it is fetched anew
// for each line.
NetworkComputer* ComputerEntry(MachineInfo& m, const std::string& name) {
  for (NetworkComputer& c : m.computer_details)
    if (EqualNoCaseAnsi(c.name, name)) return &c;
  m.computer_details.push_back(NetworkComputer{name, "", "", {}});
  return &m.computer_details.back();
}

// Compares the letter exactly; callers pass upper case, the form DriveLine stores. The pointer
// goes into m.drives and lasts only until that vector grows.
DriveInfo* FindDrive(MachineInfo& m, char letter) {
  DriveInfo* found = nullptr;
  for (DriveInfo& d : m.drives)
    if (d.letter == letter) found = &d;
  return found;
}

// What the sections' values set, beyond the fields themselves.
struct Given {
  bool product_name = false;  // else the name follows from the version
  bool sp_version = false;    // else the version follows from the service pack's name
};

// One key=value line of machine.ini, and what it describes.
struct Entry {
  // The first six members are filled by position in ParseMachineIni, so their order matters; the
  // others are set there by name once the section's kind is known.
  MachineInfo& m;
  Given& given;
  const std::string& section;  // as written
  const std::string& section_lower;
  std::string key;    // as written
  std::string value;  // without enclosing quotes
  std::string key_lower;
  DriveInfo* drive = nullptr;           // [Drive.X]: the drive [Drives] lists
  NetworkComputer* computer = nullptr;  // [Computer.NAME]
  std::string note;                     // a problem a parser met while taking the rest
};

// Quotes the value back to the user, so a parser for a value that must not be shown has to return
// true, as the one for Password does.
std::string BadValue(const Entry& e) {
  return "bad value '" + e.value + "' for " + e.key + "; the default stands";
}

// Sets what one key names from its value; false for a value it cannot take (the default
// stands).
using KeyParser = bool (*)(Entry&);
// Takes one line of a section whose keys are names of the machine's own choosing; returns the
// problem with it, or "".
using ListParser = std::string (*)(Entry&);

// The usual kinds of value, each for one field of MachineInfo. Number takes Min..Max and stores
// the value shifted left by Shift (megabytes as bytes).
template <auto Field, unsigned long long Min, unsigned long long Max, int Shift = 0>
bool Number(Entry& e) {
  unsigned long long u = 0;
  // Min and Max are in the unit of the file, before the shift. MemoryMB=512 with Shift 20 is
  // tested as 512 and stored as 512 << 20 = 536870912 bytes. Max also has to fit the field, since
  // the cast below does not check.
  if (!ParseUnsigned(e.value, &u) || u < Min || u > Max) return false;
  e.m.*Field = static_cast<std::remove_reference_t<decltype(e.m.*Field)>>(u << Shift);
  return true;
}

template <auto Field>
bool Flag(Entry& e) {
  // On a word ParseBool does not know, the field is not touched and keeps its default.
  return ParseBool(e.value, &(e.m.*Field));
}

template <auto Field>
bool Text(Entry& e) {
  // An empty value is accepted and clears the field; NonEmptyText is for fields where that would
  // not do.
  e.m.*Field = e.value;
  return true;
}

template <auto Field>
bool NonEmptyText(Entry& e) {
  if (e.value.empty()) return false;
  e.m.*Field = e.value;
  return true;
}

// A computer's name becomes a folder of the machine root: only what Windows allows in one
// (no \ / : * ? " < > |, not "." or ".." alone), so that no name reaches outside the root.
bool IsComputerName(std::string_view name) {
  // The name "." or ".." would point at the folder itself or its parent instead of a new one.
  if (name.empty() || name == "." || name == "..") return false;
  // Control characters are tested first, through unsigned char so that bytes from 0x80 up do not
  // count as negative and stay allowed.
  for (char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || std::strchr("\\/:*?\"<>|", c)) return false;
  return true;
}

// Appends, so several Computers lines add up. A bad name does not fail the line: "\\ALPHA, b:c"
// keeps ALPHA and puts a message about b:c in the note, which ParseMachineIni reports beside any
// complaint. Returning false would add a "default stands" message that is not true of the names
// kept.
bool ComputerList(Entry& e) {
  for (const std::string& name : SplitList(e.value)) {
    std::string_view bare = name;
    while (!bare.empty() && bare.front() == '\\') bare.remove_prefix(1);
    // Kept without its backslashes, as its details and its folder are named.
    if (IsComputerName(bare)) {
      e.m.network_computers.emplace_back(bare);
    } else {
      e.note +=
          (e.note.empty() ? "" : "; ") + std::string("bad computer name '") + name + "' ignored";
    }
  }
  return true;
}

template <auto Field>
bool NameList(Entry& e) {
  // Adds to what is there already; a second line with the same key does not replace the first.
  for (const std::string& name : SplitList(e.value)) (e.m.*Field).push_back(name);
  return true;
}

// Chooses among words, compared without case.
template <typename T>
bool OneOf(const std::string& value, std::initializer_list<std::pair<const char*, T>> words,
           T* out) {
  // Only the value is lowered, so the words in a rule must be given in lower case or they can
  // never match.
  const std::string lower = LowerAscii(value);
  for (const auto& [word, meaning] : words)
    if (lower == word) {
      *out = meaning;
      return true;
    }
  return false;
}

bool Version(Entry& e) {
  unsigned a = 0, c = 0, d = 0;
  int n = 0;
  // All three numbers are required and nothing may follow: "5.1.2600" reads 3 numbers and 8 of 8
  // characters, while "5.1" reads only 2 and is refused. No field is set before the whole value is
  // accepted.
  if (std::sscanf(e.value.c_str(), "%u.%u.%u%n", &a, &c, &d, &n) != 3 ||
      n != static_cast<int>(e.value.size()))
    return false;
  e.m.major = a, e.m.minor = c, e.m.build = d;
  return true;
}

bool ServicePackVersion(Entry& e) {
  unsigned a = 0, c = 0;
  int n = 0;
  // Both parts are stored as 16-bit WORDs, so anything from 0x10000 up is refused and not cut
  // short by the casts.
  if (std::sscanf(e.value.c_str(), "%u.%u%n", &a, &c, &n) != 2 ||
      n != static_cast<int>(e.value.size()) || a >= 0x10000 || c >= 0x10000)
    return false;
  e.m.sp_major = static_cast<WORD>(a), e.m.sp_minor = static_cast<WORD>(c);
  // Keeps ParseMachineIni from overwriting these numbers with ones taken from the service pack's
  // name.
  e.given.sp_version = true;
  return true;
}

// [Drive.X] keys.
bool DriveSerial(Entry& e) {
  unsigned long long u = 0;
  // A serial is 32 bits wide; a larger number is refused and not truncated.
  if (!ParseUnsigned(e.value, &u) || u > 0xFFFFFFFFull) return false;
  e.drive->serial = static_cast<DWORD>(u);
  return true;
}

bool DriveMegabytes(Entry& e) {
  unsigned long long u = 0;
  if (!ParseUnsigned(e.value, &u)) return false;
  // One parser serves both TotalMB and FreeMB and tells them apart by the key. TotalMB=4096 is
  // stored as 4096 << 20 = 4294967296 bytes. The has_ flags separate a given 0 from no value, and
  // FormatMachineIni writes a size only when its flag is set.
  if (e.key_lower == "totalmb")
    e.drive->total_bytes = u << 20, e.drive->has_total = true;
  else
    e.drive->free_bytes = u << 20, e.drive->has_free = true;
  return true;
}

// Where a section's keys are looked up: its own name, or the family of [Drive.X] and
// [Computer.NAME] sections.
enum class SectionKind { kNone, kFixed, kDrive, kComputer };

// One row of kKeys. The parser can rely on e.drive for kDrive and on e.computer for kComputer, as
// ParseMachineIni sets these before calling it; in the other kinds they are null.
struct KeyRule {
  SectionKind kind;
  std::string_view section;  // lower case; for kDrive and kComputer, the family's prefix
  std::string_view key;      // lower case
  KeyParser parse;
};

// ParserFor takes the first row that matches. A new key needs its row here and, to survive being
// written out, a line in FormatMachineIni. A kFixed row also makes its section known to KindOf, so
// no separate list of sections has to be kept.
const KeyRule kKeys[] = {
    {SectionKind::kFixed, "windows", "version", Version},
    {SectionKind::kFixed, "windows", "servicepack", Text<&MachineInfo::service_pack>},
    {SectionKind::kFixed, "windows", "servicepackversion", ServicePackVersion},
    {SectionKind::kFixed, "windows", "producttype",
     [](Entry& e) {
       return OneOf<BYTE>(e.value, {{"workstation", 1}, {"domaincontroller", 2}, {"server", 3}},
                          &e.m.product_type);
     }},
    {SectionKind::kFixed, "windows", "family",
     [](Entry& e) {
       return OneOf(e.value, {{"nt", true}, {"9x", false}}, &e.m.nt);
     }},
    {SectionKind::kFixed, "windows", "bits",
     [](Entry& e) {
       return OneOf(e.value, {{"64", true}, {"32", false}}, &e.m.is64);
     }},
    {SectionKind::kFixed, "windows", "productname",
     [](Entry& e) {
       e.m.product_name = e.value;
       // Set for an empty value too: "ProductName=" gives an empty name, not the derived one.
       // FormatMachineIni writes this key every time, so in a file it wrote the name stays when
       // only Version is edited.
       e.given.product_name = true;
       return true;
     }},

    {SectionKind::kFixed, "computer", "name",
     [](Entry& e) {
       // 15 characters is the limit of a NetBIOS computer name on Windows.
       if (e.value.empty() || e.value.size() > 15) return false;
       e.m.computer_name = e.value;
       return true;
     }},
    {SectionKind::kFixed, "computer", "processors", Number<&MachineInfo::processors, 1, 64>},
    {SectionKind::kFixed, "computer", "processormhz",
     Number<&MachineInfo::processor_mhz, 0, 0xFFFFFFFFull>},
    {SectionKind::kFixed, "computer", "memorymb", Number<&MachineInfo::memory_bytes, 1, ~0ull, 20>},
    {SectionKind::kFixed, "computer", "availablememorymb",
     Number<&MachineInfo::available_memory_bytes, 0, ~0ull, 20>},
    {SectionKind::kFixed, "computer", "screenwidth",
     Number<&MachineInfo::screen_width, 320, 16384>},
    {SectionKind::kFixed, "computer", "screenheight",
     Number<&MachineInfo::screen_height, 200, 16384>},
    {SectionKind::kFixed, "computer", "screendpi", Number<&MachineInfo::screen_dpi, 48, 480>},
    {SectionKind::kFixed, "computer", "screenbits",
     [](Entry& e) {
       unsigned long long u = 0;
       // Only these four depths are taken, so a range as in Number would not do: 15 or 12 must
       // fail.
       if (!ParseUnsigned(e.value, &u) || (u != 8 && u != 16 && u != 24 && u != 32)) return false;
       e.m.screen_bits = static_cast<int>(u);
       return true;
     }},

    {SectionKind::kFixed, "user", "name", NonEmptyText<&MachineInfo::user_name>},
    {SectionKind::kFixed, "user", "sid",
     [](Entry& e) {
       // rfind with position 0 is a test for a prefix. It minds case, and the rest of the SID is
       // not examined.
       if (e.value.rfind("S-1-", 0) != 0) return false;
       e.m.user_sid = e.value;
       return true;
     }},
    {SectionKind::kFixed, "user", "administrator", Flag<&MachineInfo::administrator>},
    {SectionKind::kFixed, "user", "elevated", Flag<&MachineInfo::elevated>},

    {SectionKind::kFixed, "session", "consolesession",
     [](Entry& e) {
       // The flag is set only after the number was accepted, so a bad value counts as not given.
       // It also makes session 0 distinct from no ConsoleSession line.
       if (!Number<&MachineInfo::console_session, 0, 0xFFFFFFFFull>(e)) return false;
       e.m.console_session_given = true;
       return true;
     }},
    {SectionKind::kFixed, "session", "consoleuser",
     [](Entry& e) {
       // An empty ConsoleUser is accepted and still counts as given, which differs from leaving
       // the key out.
       e.m.console_user = e.value;
       e.m.console_user_given = true;
       return true;
     }},
    {SectionKind::kFixed, "session", "service", Flag<&MachineInfo::service>},

    {SectionKind::kFixed, "locale", "userlocale", Number<&MachineInfo::user_locale, 0, 0xFFFF>},
    {SectionKind::kFixed, "locale", "systemlocale", Number<&MachineInfo::system_locale, 0, 0xFFFF>},
    {SectionKind::kFixed, "locale", "uilanguage", Number<&MachineInfo::ui_language, 0, 0xFFFF>},
    {SectionKind::kFixed, "locale", "codepage", Number<&MachineInfo::code_page, 1, 65535>},
    {SectionKind::kFixed, "locale", "oemcodepage", Number<&MachineInfo::oem_code_page, 1, 65535>},
    {SectionKind::kFixed, "locale", "timezonebias",
     [](Entry& e) {
       long long s = 0;
       // The bias is in minutes and may be negative, at most a day either way: -60 is taken, 1500
       // is beyond 1440 and refused.
       if (!ParseSigned(e.value, &s) || s < -24 * 60 || s > 24 * 60) return false;
       e.m.time_zone_bias = static_cast<LONG>(s);
       return true;
     }},
    {SectionKind::kFixed, "locale", "timezonename", Text<&MachineInfo::time_zone_name>},

    {SectionKind::kFixed, "network", "computers", ComputerList},
    {SectionKind::kFixed, "processes", "running", NameList<&MachineInfo::running_processes>},

    {SectionKind::kDrive, "drive.", "label",
     [](Entry& e) {
       e.drive->label = e.value;
       return true;
     }},
    {SectionKind::kDrive, "drive.", "serial", DriveSerial},
    {SectionKind::kDrive, "drive.", "filesystem",
     [](Entry& e) {
       e.drive->file_system = e.value;
       return true;
     }},
    {SectionKind::kDrive, "drive.", "totalmb", DriveMegabytes},
    {SectionKind::kDrive, "drive.", "freemb", DriveMegabytes},

    {SectionKind::kComputer, "computer.", "account",
     [](Entry& e) {
       e.computer->account = e.value;
       return true;
     }},
    {SectionKind::kComputer, "computer.", "password",
     [](Entry& e) {
       e.computer->password = e.value;  // never quoted back in a problem line
       return true;
     }},
    {SectionKind::kComputer, "computer.", "shares",
     [](Entry& e) {
       // Replaces the list, so the last Shares line of a computer wins, unlike the lists that
       // append.
       e.computer->shares = SplitList(e.value);
       return true;
     }},
};

// [Drives]: C=fixed, D=cdrom ...
std::string DriveLine(Entry& e) {
  // Set by ParseDriveType alone, and read only after that call has succeeded.
  DriveType type;
  if (e.key.size() != 1 || !std::isalpha(static_cast<unsigned char>(e.key[0])))
    return "drive letter expected, not " + e.key;
  if (!ParseDriveType(e.value, &type)) return BadValue(e);
  // Letters are stored in upper case because both drive lookups compare against that form;
  // "c=fixed" and "C=fixed" name the same drive.
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(e.key[0])));
  // A letter listed twice changes the entry it already has, so each letter stands in m.drives
  // once.
  DriveInfo* drive = FindDrive(e.m, letter);
  if (!drive) {
    e.m.drives.push_back(DriveInfo{});
    drive = &e.m.drives.back();
    drive->letter = letter;
  }
  drive->type = type;
  // Only a first value: a FileSystem line in the drive's own section comes later and replaces it.
  if (type == DriveType::kCdRom) drive->file_system = "CDFS";
  return "";
}

// A section that other layers of the platform read themselves: machine.ini passes it on.
std::string PassThrough(Entry& e) {
  // Section and key are stored in lower case, so readers must look them up that way. A repeated
  // key keeps its last value.
  e.m.extra[e.section_lower][e.key_lower] = e.value;
  return "";
}

// The sections whose keys are names: a drive letter, a share's or a host's name, or a key of a
// section that other layers read themselves.
struct ListRule {
  std::string_view section;  // lower case
  ListParser parse;
};

// For these sections ListFor takes precedence and the kKeys table is not consulted for their
// lines.
const ListRule kLists[] = {
    {"drives", DriveLine},
    {"shares",
     [](Entry& e) {
       // The value must begin with two backslashes and have another after them: in "\\ALPHA\docs"
       // it is at index 7. EnsureMachine splits the share at that same backslash without testing
       // for it, so this check is what it relies on. The key is not kept.
       if (e.value.rfind("\\\\", 0) != 0 || e.value.find('\\', 2) == std::string::npos)
         return BadValue(e);
       e.m.shares.push_back(e.value);
       return std::string();
     }},
    {"hosts",
     [](Entry& e) {
       // The key is the host's name and the value its address; both are kept as written, in the
       // order of the file.
       if (e.key.empty() || !IsDottedAddress(e.value)) return BadValue(e);
       e.m.hosts.emplace_back(e.key, e.value);
       return std::string();
     }},
    {"syscolors", PassThrough},
    {"systemmetrics", PassThrough},
    {"taskbar", PassThrough},
    {"screen", PassThrough},
};

// Whole names are tried before the two prefixes. The sections of kLists count as kFixed too, so
// kFixed alone does not say which table holds the keys.
SectionKind KindOf(const std::string& section_lower) {
  for (const ListRule& rule : kLists)
    if (rule.section == section_lower) return SectionKind::kFixed;
  for (const KeyRule& rule : kKeys)
    if (rule.kind == SectionKind::kFixed && rule.section == section_lower)
      return SectionKind::kFixed;
  if (section_lower.rfind("drive.", 0) == 0) return SectionKind::kDrive;
  if (section_lower.rfind("computer.", 0) == 0) return SectionKind::kComputer;
  return SectionKind::kNone;
}

// A section that is not listed is reported once, at its header; [Drive.X] needs a letter and
// [Computer.NAME] a name.
bool IsKnownSection(const std::string& section_lower) {
  switch (KindOf(section_lower)) {
    case SectionKind::kFixed:
      return true;
    case SectionKind::kDrive:
      // "drive." is 6 characters, so a valid name such as "drive.c" has exactly 7, with the letter
      // at index 6.
      return section_lower.size() == 7 &&
             std::isalpha(static_cast<unsigned char>(section_lower[6]));
    case SectionKind::kComputer:
      // "computer." is 9 characters; anything longer has some name after it, which ParseMachineIni
      // then checks with IsComputerName.
      return section_lower.size() > 9;
    case SectionKind::kNone:
      return false;
  }
  return false;
}

// Null means the section's keys are fixed ones, to be looked up with ParserFor.
const ListParser* ListFor(const std::string& section_lower) {
  for (const ListRule& rule : kLists)
    if (rule.section == section_lower) return &rule.parse;
  return nullptr;
}

const KeyParser* ParserFor(SectionKind kind, const std::string& section_lower,
                           const std::string& key_lower) {
  // The section is compared for kFixed alone. "drive.c" would not equal the prefix "drive." in the
  // table, so for the two families the kind and the key decide.
  for (const KeyRule& rule : kKeys)
    if (rule.kind == kind && rule.key == key_lower &&
        (kind != SectionKind::kFixed || rule.section == section_lower))
      return &rule.parse;
  return nullptr;
}

}  // namespace

// Takes the letter in either case, since the stored ones are upper case. Null if the machine has
// no such drive; the pointer goes into this object's list and must not outlive it.
const DriveInfo* MachineInfo::FindDrive(char letter) const {
  char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  for (const DriveInfo& d : drives)
    if (d.letter == upper) return &d;
  return nullptr;
}

// Takes "ALPHA" as well as "\\ALPHA", without case, because names are stored without their
// backslashes. Null if the computer is not known.
const NetworkComputer* MachineInfo::FindComputer(std::string_view name) const {
  while (!name.empty() && name.front() == '\\') name.remove_prefix(1);
  for (const NetworkComputer& c : computer_details)
    if (EqualNoCaseAnsi(c.name, name)) return &c;
  return nullptr;
}

std::string MachineInfo::ProfilesDir() const {
  return IsVistaOrLater() ? "C:\\Users" : "C:\\Documents and Settings";
}

// On NT the profile is a folder under ProfilesDir, such as C:\Users\NAME from Vista on; 9x has no
// folder per user here and uses the Windows folder itself.
std::string MachineInfo::UserProfileDir() const {
  if (!nt) return WindowsDir();
  return ProfilesDir() + "\\" + user_name;
}

std::string MachineInfo::AllUsersDir() const {
  if (!nt) return WindowsDir() + "\\All Users";
  return IsVistaOrLater() ? "C:\\ProgramData" : ProfilesDir() + "\\All Users";
}

// Gives C:\Users\NAME\AppData\Local\Temp from Vista on and C:\Documents and Settings\NAME\Local
// Settings\Temp on earlier NT. EnsureMachine creates the folder through UsualFolders, so the two
// must agree.
std::string MachineInfo::UserTempDir() const {
  if (!nt) return WindowsDir() + "\\TEMP";
  return UserProfileDir() +
         (IsVistaOrLater() ? "\\AppData\\Local\\Temp" : "\\Local Settings\\Temp");
}

// Reads line by line, then derives what depends on several lines at once. Bad input does not stop
// it: the result is a full description with the complaints in problems, and empty text gives the
// default machine, which EnsureMachine uses for a new machine.ini.
MachineInfo ParseMachineIni(const std::string& text) {
  MachineInfo m;
  // The default drives go first, so that [Drives] replaces them and does not add to them. If no
  // drive gets listed, C: is put back after the loop.
  m.drives.clear();
  Given given;
  std::string section, section_lower;
  std::istringstream in(text);
  std::string raw;
  int line_number = 0;
  auto problem = [&](const std::string& what) {
    m.problems.push_back("machine.ini line " + std::to_string(line_number) + ": " + what);
  };

  while (std::getline(in, raw)) {
    ++line_number;
    // A UTF-8 byte order mark may stand before the first line. It is cut after this trim and the
    // rest trimmed again, or a "[Windows]" behind it would not be seen as a header.
    std::string line(TrimBlanks(raw));
    if (line_number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0)
      line = std::string(TrimBlanks(std::string_view(line).substr(3)));
    // Comments take a whole line; a ';' or '#' further along belongs to the value.
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      size_t close = line.find(']');
      if (close == std::string::npos) {
        problem("section header without ']'");
        section.clear();
        // "?" matches no section, so the lines up to the next header are skipped without a
        // complaint each. Keeping the old name would credit them to the section before.
        section_lower = "?";
        continue;
      }
      // For "[Drive.C]" the bracket is at index 8, which leaves the 7 characters between. Text
      // after the bracket is ignored.
      section = std::string(TrimBlanks(std::string_view(line).substr(1, close - 1)));
      section_lower = LowerAscii(section);
      if (!IsKnownSection(section_lower)) problem("unknown section [" + section + "]");
      if (KindOf(section_lower) == SectionKind::kComputer &&
          !IsComputerName(TrimBlanks(std::string_view(section).substr(9)))) {
        // Its lines are passed over with it.
        problem("bad computer name in [" + section + "]; the section is ignored");
        section_lower = "?";
      }
      continue;
    }
    // The first '=' divides the line, so a value may contain more of them.
    size_t eq = line.find('=');
    if (eq == std::string::npos) {
      problem("not a key=value line");
      continue;
    }
    Entry e{m,
            given,
            section,
            section_lower,
            std::string(TrimBlanks(line.substr(0, eq))),
            std::string(TrimBlanks(line.substr(eq + 1)))};
    // One enclosing pair of quotes is removed, after trimming, so quotes can protect blanks at the
    // ends of a value. The length test keeps a lone quote from counting as both.
    if (e.value.size() >= 2 && e.value.front() == '"' && e.value.back() == '"')
      e.value = e.value.substr(1, e.value.size() - 2);
    e.key_lower = LowerAscii(e.key);

    const SectionKind kind = KindOf(section_lower);
    // The header has been reported already. Lines ahead of the first header end here too, as the
    // empty section name matches nothing.
    if (kind == SectionKind::kNone) continue;
    if (kind == SectionKind::kDrive) {
      // Needs the drive to be known by now, so [Drives] must stand before any [Drive.X] in the
      // file.
      e.drive = FindDrive(
          m, static_cast<char>(std::toupper(static_cast<unsigned char>(section_lower[6]))));
      if (!e.drive) {
        problem("[" + section + "] describes a drive that [Drives] does not list");
        continue;
      }
    } else if (kind == SectionKind::kComputer) {
      // The entry is made at the section's first key=value line; a header with no such lines adds
      // no computer.
      e.computer = ComputerEntry(m, std::string(TrimBlanks(std::string_view(section).substr(9))));
    }
    std::string complaint;
    if (const ListParser* list = ListFor(section_lower)) {
      complaint = (*list)(e);
    } else if (const KeyParser* parse = ParserFor(kind, section_lower, e.key_lower)) {
      if (!(*parse)(e)) complaint = BadValue(e);
    } else {
      complaint = "unknown key " + e.key + " in [" + section + "]";
    }
    if (!complaint.empty()) problem(complaint);
    if (!e.note.empty()) problem(e.note);
  }

  // Every listed computer has its details, and every described one is on the network.
  for (const std::string& name : m.network_computers) ComputerEntry(m, name);
  for (const NetworkComputer& c : m.computer_details) {
    // This loop adds to network_computers while walking computer_details, two separate vectors, so
    // the entry being walked does not move.
    bool listed = false;
    for (const std::string& name : m.network_computers)
      listed = listed || EqualNoCaseAnsi(name, c.name);
    if (!listed) m.network_computers.push_back(c.name);
  }

  // C: is supplied only when no drive was listed. A list with D: alone is left as it is and gets
  // the problem below.
  if (m.drives.empty()) {
    DriveInfo c;
    c.letter = 'C';
    m.drives.push_back(c);
  }
  if (!m.FindDrive('C'))
    m.problems.push_back("machine.ini: there is no drive C:; Windows lives there");
  // Done after the loop because Version, Family and ProductType may stand in any order, also after
  // ServicePack.
  if (!given.product_name) m.product_name = DefaultProductName(m);
  if (!given.sp_version) {
    // "Service Pack 3" gives 3.0; an empty or different name gives 0.0.
    unsigned n = 0;
    m.sp_major =
        std::sscanf(m.service_pack.c_str(), "Service Pack %u", &n) == 1 ? static_cast<WORD>(n) : 0;
    m.sp_minor = 0;
  }
  // 9x has no 64-bit form. Settled here so that the order of Family and Bits does not matter, just
  // as the next line allows no elevation without an administrator.
  if (!m.nt) m.is64 = false;
  if (!m.administrator) m.elevated = false;
  return m;
}

// Writes the sections and keys ParseMachineIni knows, in an order it can read back. Keys that are
// left out there fall to its defaults.
std::string FormatMachineIni(const MachineInfo& m) {
  std::ostringstream out;
  // Shared by hex4 and the drive serials; the longest text, "0x" with 8 digits and the ending
  // zero, takes 11 bytes. hex4 returns a copy, so the buffer can be used again.
  char hex[16];
  auto hex4 = [&](unsigned v) {
    std::snprintf(hex, sizeof hex, "0x%04X", v);
    return std::string(hex);
  };
  out << "; The Windows machine this folder holds. Edit and restart the programs to change it.\n";
  out << "[Windows]\n";
  out << "Version=" << m.major << '.' << m.minor << '.' << m.build << "\n";
  out << "ServicePack=" << m.service_pack << "\n";
  out << "ServicePackVersion=" << m.sp_major << '.' << m.sp_minor << "\n";
  // Any type other than 1 and 2 is written as Server.
  out << "ProductType="
      << (m.product_type == 1   ? "Workstation"
          : m.product_type == 2 ? "DomainController"
                                : "Server")
      << "\n";
  out << "Family=" << (m.nt ? "NT" : "9x") << "\n";
  out << "Bits=" << (m.is64 ? 64 : 32) << "\n";
  out << "ProductName=" << m.product_name << "\n\n";
  out << "[Computer]\n";
  out << "Name=" << m.computer_name << "\n";
  out << "Processors=" << m.processors << "\n";
  out << "ProcessorMHz=" << m.processor_mhz << "\n";
  // Undoes the shift made on reading, 536870912 >> 20 = 512; a part below a whole megabyte is
  // dropped.
  out << "MemoryMB=" << (m.memory_bytes >> 20) << "\n";
  out << "AvailableMemoryMB=" << (m.available_memory_bytes >> 20) << "\n";
  out << "ScreenWidth=" << m.screen_width << "\n";
  out << "ScreenHeight=" << m.screen_height << "\n";
  out << "ScreenBits=" << m.screen_bits << "\n";
  out << "ScreenDpi=" << m.screen_dpi << "\n\n";
  out << "[User]\n";
  out << "Name=" << m.user_name << "\n";
  out << "SID=" << m.user_sid << "\n";
  out << "Administrator=" << (m.administrator ? "yes" : "no") << "\n";
  out << "Elevated=" << (m.elevated ? "yes" : "no") << "\n\n";
  // Written only when something was given, since reading ConsoleSession or ConsoleUser back sets
  // its flag and would turn a default into a stated value.
  if (m.console_session_given || m.console_user_given || m.service) {
    out << "[Session]\n";
    if (m.console_session_given) out << "ConsoleSession=" << m.console_session << "\n";
    if (m.console_user_given) out << "ConsoleUser=" << m.console_user << "\n";
    if (m.service) out << "Service=yes\n";
    out << "\n";
  }
  out << "[Locale]\n";
  out << "UserLocale=" << hex4(m.user_locale) << "\n";
  out << "SystemLocale=" << hex4(m.system_locale) << "\n";
  out << "UILanguage=" << hex4(m.ui_language) << "\n";
  out << "CodePage=" << m.code_page << "\n";
  out << "OEMCodePage=" << m.oem_code_page << "\n";
  out << "TimeZoneBias=" << m.time_zone_bias << "\n";
  out << "TimeZoneName=" << m.time_zone_name << "\n\n";
  out << "[Drives]\n";
  // The whole list comes before the first [Drive.X] section, as the parser refuses details of a
  // drive it has not yet seen.
  for (const DriveInfo& d : m.drives) out << d.letter << '=' << DriveTypeName(d.type) << "\n";
  for (const DriveInfo& d : m.drives) {
    bool any = !d.label.empty() || d.serial || d.has_total || d.has_free;
    if (!any) continue;
    out << "\n[Drive." << d.letter << "]\n";
    if (!d.label.empty()) out << "Label=" << d.label << "\n";
    // A serial of 0 counts as none and is not written.
    if (d.serial) {
      std::snprintf(hex, sizeof hex, "0x%08X", d.serial);
      out << "Serial=" << hex << "\n";
    }
    out << "FileSystem=" << d.file_system << "\n";
    if (d.has_total) out << "TotalMB=" << (d.total_bytes >> 20) << "\n";
    if (d.has_free) out << "FreeMB=" << (d.free_bytes >> 20) << "\n";
  }
  if (!m.shares.empty()) {
    out << "\n[Shares]\n";
    // The names Share1, Share2 and so on are made up here; the parser keeps only the values.
    int n = 1;
    for (const std::string& s : m.shares) out << "Share" << n++ << '=' << s << "\n";
  }
  if (!m.network_computers.empty()) {
    out << "\n[Network]\nComputers=";
    for (size_t i = 0; i < m.network_computers.size(); ++i)
      out << (i ? "," : "") << m.network_computers[i];
    out << "\n";
  }
  for (const NetworkComputer& c : m.computer_details) {
    // A computer with nothing to tell needs no section: its name is under [Network], and
    // ParseMachineIni makes its empty entry from that.
    if (c.account.empty() && c.password.empty() && c.shares.empty()) continue;
    out << "\n[Computer." << c.name << "]\n";
    if (!c.account.empty()) out << "Account=" << c.account << "\n";
    if (!c.password.empty()) out << "Password=" << c.password << "\n";
    if (!c.shares.empty()) {
      out << "Shares=";
      for (size_t i = 0; i < c.shares.size(); ++i) out << (i ? "," : "") << c.shares[i];
      out << "\n";
    }
  }
  if (!m.hosts.empty()) {
    out << "\n[Hosts]\n";
    for (const auto& [name, address] : m.hosts) out << name << '=' << address << "\n";
  }
  if (!m.running_processes.empty()) {
    out << "\n[Processes]\nRunning=";
    for (size_t i = 0; i < m.running_processes.size(); ++i)
      out << (i ? "," : "") << m.running_processes[i];
    out << "\n";
  }
  // The sections kept by PassThrough go out with their lower-case names, which read back the same.
  for (const auto& [section, keys] : m.extra) {
    out << "\n[" << section << "]\n";
    for (const auto& [key, value] : keys) out << key << '=' << value << "\n";
  }
  return out.str();
}

}  // namespace platform
