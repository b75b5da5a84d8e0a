// Reading and writing machine.ini, the description of a machine. Keys and sections compare
// without case; what cannot be understood is listed in `problems`, and the default stays.
#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/machine.h"
#include "platform/text.h"

namespace platform {
namespace {

bool ParseUnsigned(const std::string& text, unsigned long long* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  unsigned long long v = std::strtoull(text.c_str(), &end, 0);
  if (errno || *end || text[0] == '-') return false;
  *value = v;
  return true;
}

bool ParseSigned(const std::string& text, long long* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(text.c_str(), &end, 0);
  if (errno || *end) return false;
  *value = v;
  return true;
}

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

NetworkComputer* ComputerEntry(MachineInfo& m, const std::string& name) {
  for (NetworkComputer& c : m.computer_details)
    if (EqualNoCaseAnsi(c.name, name)) return &c;
  m.computer_details.push_back(NetworkComputer{name, "", "", {}});
  return &m.computer_details.back();
}

// The sections other layers of the platform read themselves; machine.ini passes them on.
bool IsPassThroughSection(const std::string& lower) {
  return lower == "syscolors" || lower == "systemmetrics" || lower == "taskbar";
}

}  // namespace

const DriveInfo* MachineInfo::FindDrive(char letter) const {
  char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  for (const DriveInfo& d : drives)
    if (d.letter == upper) return &d;
  return nullptr;
}

const NetworkComputer* MachineInfo::FindComputer(std::string_view name) const {
  while (!name.empty() && name.front() == '\\') name.remove_prefix(1);
  for (const NetworkComputer& c : computer_details)
    if (EqualNoCaseAnsi(c.name, name)) return &c;
  return nullptr;
}

std::string MachineInfo::ProfilesDir() const {
  return IsVistaOrLater() ? "C:\\Users" : "C:\\Documents and Settings";
}

std::string MachineInfo::UserProfileDir() const {
  if (!nt) return WindowsDir();
  return ProfilesDir() + "\\" + user_name;
}

std::string MachineInfo::AllUsersDir() const {
  if (!nt) return WindowsDir() + "\\All Users";
  return IsVistaOrLater() ? "C:\\ProgramData" : ProfilesDir() + "\\All Users";
}

std::string MachineInfo::UserTempDir() const {
  if (!nt) return WindowsDir() + "\\TEMP";
  return UserProfileDir() +
         (IsVistaOrLater() ? "\\AppData\\Local\\Temp" : "\\Local Settings\\Temp");
}

MachineInfo ParseMachineIni(const std::string& text) {
  MachineInfo m;
  m.drives.clear();
  bool product_name_given = false, sp_version_given = false, sid_given = false;
  std::string section, section_lower;
  std::istringstream in(text);
  std::string raw;
  int line_number = 0;
  auto problem = [&](const std::string& what) {
    m.problems.push_back("machine.ini line " + std::to_string(line_number) + ": " + what);
  };

  while (std::getline(in, raw)) {
    ++line_number;
    std::string line(TrimBlanks(raw));
    if (line_number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0)
      line = std::string(TrimBlanks(line.substr(3)));
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      size_t close = line.find(']');
      if (close == std::string::npos) {
        problem("section header without ']'");
        section.clear();
        section_lower = "?";
        continue;
      }
      section = std::string(TrimBlanks(line.substr(1, close - 1)));
      section_lower = LowerAscii(section);
      bool known = section_lower == "windows" || section_lower == "computer" ||
                   section_lower == "user" || section_lower == "session" ||
                   section_lower == "locale" || section_lower == "drives" ||
                   section_lower == "shares" || section_lower == "network" ||
                   section_lower == "hosts" || section_lower == "processes" ||
                   (section_lower.rfind("computer.", 0) == 0 && section_lower.size() > 9) ||
                   (section_lower.rfind("drive.", 0) == 0 && section_lower.size() == 7 &&
                    std::isalpha(static_cast<unsigned char>(section_lower[6]))) ||
                   IsPassThroughSection(section_lower);
      if (!known) problem("unknown section [" + section + "]");
      continue;
    }
    size_t eq = line.find('=');
    if (eq == std::string::npos) {
      problem("not a key=value line");
      continue;
    }
    std::string key = std::string(TrimBlanks(line.substr(0, eq)));
    std::string value = std::string(TrimBlanks(line.substr(eq + 1)));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    std::string k = LowerAscii(key);
    unsigned long long u = 0;
    long long s = 0;
    bool b = false;
    auto bad = [&] { problem("bad value '" + value + "' for " + key + "; the default stands"); };
    auto unknown = [&] { problem("unknown key " + key + " in [" + section + "]"); };

    if (IsPassThroughSection(section_lower)) {
      m.extra[section_lower][k] = value;
    } else if (section_lower == "windows") {
      if (k == "version") {
        unsigned a = 0, c = 0, d = 0;
        int n = 0;
        if (std::sscanf(value.c_str(), "%u.%u.%u%n", &a, &c, &d, &n) == 3 &&
            n == static_cast<int>(value.size())) {
          m.major = a, m.minor = c, m.build = d;
        } else {
          bad();
        }
      } else if (k == "servicepack") {
        m.service_pack = value;
      } else if (k == "servicepackversion") {
        unsigned a = 0, c = 0;
        int n = 0;
        if (std::sscanf(value.c_str(), "%u.%u%n", &a, &c, &n) == 2 &&
            n == static_cast<int>(value.size()) && a < 0x10000 && c < 0x10000) {
          m.sp_major = static_cast<WORD>(a), m.sp_minor = static_cast<WORD>(c);
          sp_version_given = true;
        } else {
          bad();
        }
      } else if (k == "producttype") {
        std::string t = LowerAscii(value);
        if (t == "workstation")
          m.product_type = 1;
        else if (t == "domaincontroller")
          m.product_type = 2;
        else if (t == "server")
          m.product_type = 3;
        else
          bad();
      } else if (k == "family") {
        std::string t = LowerAscii(value);
        if (t == "nt")
          m.nt = true;
        else if (t == "9x")
          m.nt = false;
        else
          bad();
      } else if (k == "bits") {
        if (value == "64")
          m.is64 = true;
        else if (value == "32")
          m.is64 = false;
        else
          bad();
      } else if (k == "productname") {
        m.product_name = value;
        product_name_given = true;
      } else {
        unknown();
      }
    } else if (section_lower == "computer") {
      if (k == "name") {
        if (value.empty() || value.size() > 15)
          bad();
        else
          m.computer_name = value;
      } else if (k == "processors") {
        if (ParseUnsigned(value, &u) && u >= 1 && u <= 64)
          m.processors = static_cast<DWORD>(u);
        else
          bad();
      } else if (k == "processormhz") {
        if (ParseUnsigned(value, &u) && u <= 0xFFFFFFFFull)
          m.processor_mhz = static_cast<DWORD>(u);
        else
          bad();
      } else if (k == "memorymb") {
        if (ParseUnsigned(value, &u) && u > 0)
          m.memory_bytes = u << 20;
        else
          bad();
      } else if (k == "availablememorymb") {
        if (ParseUnsigned(value, &u))
          m.available_memory_bytes = u << 20;
        else
          bad();
      } else if (k == "screenwidth") {
        if (ParseUnsigned(value, &u) && u >= 320 && u <= 16384)
          m.screen_width = static_cast<int>(u);
        else
          bad();
      } else if (k == "screenheight") {
        if (ParseUnsigned(value, &u) && u >= 200 && u <= 16384)
          m.screen_height = static_cast<int>(u);
        else
          bad();
      } else if (k == "screenbits") {
        if (ParseUnsigned(value, &u) && (u == 8 || u == 16 || u == 24 || u == 32))
          m.screen_bits = static_cast<int>(u);
        else
          bad();
      } else {
        unknown();
      }
    } else if (section_lower == "user") {
      if (k == "name") {
        if (value.empty())
          bad();
        else
          m.user_name = value;
      } else if (k == "sid") {
        if (value.rfind("S-1-", 0) == 0) {
          m.user_sid = value;
          sid_given = true;
        } else {
          bad();
        }
      } else if (k == "administrator") {
        if (ParseBool(value, &b))
          m.administrator = b;
        else
          bad();
      } else if (k == "elevated") {
        if (ParseBool(value, &b))
          m.elevated = b;
        else
          bad();
      } else {
        unknown();
      }
    } else if (section_lower == "session") {
      if (k == "consolesession") {
        if (ParseUnsigned(value, &u) && u <= 0xFFFFFFFFull) {
          m.console_session = static_cast<DWORD>(u);
          m.console_session_given = true;
        } else {
          bad();
        }
      } else if (k == "consoleuser") {
        m.console_user = value;
        m.console_user_given = true;
      } else if (k == "service") {
        if (ParseBool(value, &b))
          m.service = b;
        else
          bad();
      } else {
        unknown();
      }
    } else if (section_lower == "locale") {
      if (k == "userlocale" || k == "systemlocale" || k == "uilanguage") {
        if (ParseUnsigned(value, &u) && u <= 0xFFFF) {
          if (k == "userlocale")
            m.user_locale = static_cast<LCID>(u);
          else if (k == "systemlocale")
            m.system_locale = static_cast<LCID>(u);
          else
            m.ui_language = static_cast<LANGID>(u);
        } else {
          bad();
        }
      } else if (k == "codepage" || k == "oemcodepage") {
        if (ParseUnsigned(value, &u) && u > 0 && u < 65536) {
          (k == "codepage" ? m.code_page : m.oem_code_page) = static_cast<UINT>(u);
        } else {
          bad();
        }
      } else if (k == "timezonebias") {
        if (ParseSigned(value, &s) && s >= -24 * 60 && s <= 24 * 60)
          m.time_zone_bias = static_cast<LONG>(s);
        else
          bad();
      } else if (k == "timezonename") {
        m.time_zone_name = value;
      } else {
        unknown();
      }
    } else if (section_lower == "drives") {
      DriveType type;
      if (key.size() != 1 || !std::isalpha(static_cast<unsigned char>(key[0]))) {
        problem("drive letter expected, not " + key);
      } else if (!ParseDriveType(value, &type)) {
        bad();
      } else {
        char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
        DriveInfo* existing = nullptr;
        for (DriveInfo& d : m.drives)
          if (d.letter == letter) existing = &d;
        if (!existing) {
          m.drives.push_back(DriveInfo{});
          existing = &m.drives.back();
          existing->letter = letter;
        }
        existing->type = type;
        if (type == DriveType::kCdRom) existing->file_system = "CDFS";
      }
    } else if (section_lower.rfind("drive.", 0) == 0) {
      char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(section_lower[6])));
      DriveInfo* d = nullptr;
      for (DriveInfo& x : m.drives)
        if (x.letter == letter) d = &x;
      if (!d) {
        problem("[" + section + "] describes a drive that [Drives] does not list");
        continue;
      }
      if (k == "label")
        d->label = value;
      else if (k == "serial") {
        if (ParseUnsigned(value, &u) && u <= 0xFFFFFFFFull)
          d->serial = static_cast<DWORD>(u);
        else
          bad();
      } else if (k == "filesystem")
        d->file_system = value;
      else if (k == "totalmb" || k == "freemb") {
        if (ParseUnsigned(value, &u)) {
          if (k == "totalmb")
            d->total_bytes = u << 20, d->has_total = true;
          else
            d->free_bytes = u << 20, d->has_free = true;
        } else {
          bad();
        }
      } else {
        unknown();
      }
    } else if (section_lower == "shares") {
      if (value.rfind("\\\\", 0) == 0 && value.find('\\', 2) != std::string::npos)
        m.shares.push_back(value);
      else
        bad();
    } else if (section_lower == "network") {
      if (k == "computers") {
        for (const std::string& name : SplitList(value)) m.network_computers.push_back(name);
      } else {
        unknown();
      }
    } else if (section_lower.rfind("computer.", 0) == 0) {
      NetworkComputer* c = ComputerEntry(m, std::string(TrimBlanks(section.substr(9))));
      if (k == "account")
        c->account = value;
      else if (k == "password")
        c->password = value;  // never quoted back in a problem line
      else if (k == "shares")
        c->shares = SplitList(value);
      else
        unknown();
    } else if (section_lower == "hosts") {
      if (key.empty() || !IsDottedAddress(value))
        bad();
      else
        m.hosts.emplace_back(key, value);
    } else if (section_lower == "processes") {
      if (k == "running") {
        for (const std::string& name : SplitList(value)) m.running_processes.push_back(name);
      } else {
        unknown();
      }
    }
  }

  // Every listed computer has its details, and every described one is on the network.
  for (const std::string& name : m.network_computers) ComputerEntry(m, name);
  for (const NetworkComputer& c : m.computer_details) {
    bool listed = false;
    for (const std::string& name : m.network_computers)
      listed = listed || EqualNoCaseAnsi(name, c.name);
    if (!listed) m.network_computers.push_back(c.name);
  }

  if (m.drives.empty()) {
    DriveInfo c;
    c.letter = 'C';
    m.drives.push_back(c);
  }
  if (!m.FindDrive('C'))
    m.problems.push_back("machine.ini: there is no drive C:; Windows lives there");
  if (!product_name_given) m.product_name = DefaultProductName(m);
  if (!sp_version_given) {
    unsigned n = 0;
    m.sp_major =
        std::sscanf(m.service_pack.c_str(), "Service Pack %u", &n) == 1 ? static_cast<WORD>(n) : 0;
    m.sp_minor = 0;
  }
  if (!m.nt) m.is64 = false;
  if (!m.administrator) m.elevated = false;
  (void)sid_given;
  return m;
}

std::string FormatMachineIni(const MachineInfo& m) {
  std::ostringstream out;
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
  out << "MemoryMB=" << (m.memory_bytes >> 20) << "\n";
  out << "AvailableMemoryMB=" << (m.available_memory_bytes >> 20) << "\n";
  out << "ScreenWidth=" << m.screen_width << "\n";
  out << "ScreenHeight=" << m.screen_height << "\n";
  out << "ScreenBits=" << m.screen_bits << "\n\n";
  out << "[User]\n";
  out << "Name=" << m.user_name << "\n";
  out << "SID=" << m.user_sid << "\n";
  out << "Administrator=" << (m.administrator ? "yes" : "no") << "\n";
  out << "Elevated=" << (m.elevated ? "yes" : "no") << "\n\n";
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
  for (const DriveInfo& d : m.drives) out << d.letter << '=' << DriveTypeName(d.type) << "\n";
  for (const DriveInfo& d : m.drives) {
    bool any = !d.label.empty() || d.serial || d.has_total || d.has_free;
    if (!any) continue;
    out << "\n[Drive." << d.letter << "]\n";
    if (!d.label.empty()) out << "Label=" << d.label << "\n";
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
  for (const auto& [section, keys] : m.extra) {
    out << "\n[" << section << "]\n";
    for (const auto& [key, value] : keys) out << key << '=' << value << "\n";
  }
  return out.str();
}

}  // namespace platform
