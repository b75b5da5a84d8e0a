// Printer drivers per environment and version: listing them, adding one (its files copied
// into the version folder), deleting one that no printer uses.
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/testing/faults.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "spooler_internal.h"

namespace platform::spooler {
namespace {

// One driver for one environment and version, used in both directions. Read from the registry, the
// file fields are normally bare names; filled by AddDriver, they are the caller's paths until the
// files have been copied. An empty string means the value is absent.
struct DriverRecord {
  std::string name, environment;
  DWORD version = 3;
  std::string driver, data, config, help;
  std::vector<std::string> dependents, previous;
  std::string monitor, datatype, manufacturer, url, hardware_id, provider;
  FILETIME date{};
  ULONGLONG driver_version = 0;
};

std::string FileName(const std::string& path) {
  const auto slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A file name that stays inside the version folder.
bool PlainFileName(const std::string& path) {
  const std::string name = FileName(path);
  return !name.empty() && name != "." && name != "..";
}

// Supplies the version for a driver key that has no Version value of its own. The 8 is the length
// of "Version-", so Version-3 gives 3; a key with another prefix gives 0.
DWORD VersionOfKey(const std::string& key) {
  if (key.rfind("Version-", 0) != 0) return 0;
  return static_cast<DWORD>(std::strtoul(key.c_str() + 8, nullptr, 10));
}

// Walks two levels, the version keys under Drivers and the driver names under each. An environment
// with no Drivers key gives an empty list rather than an error, and a driver installed in two
// versions appears as two records.
std::vector<DriverRecord> ReadDrivers(Reg& reg, const std::string& environment) {
  std::vector<DriverRecord> drivers;
  auto root = reg.Find(reg.Lm(), EnvironmentKey(environment) + "\\Drivers");
  if (!root) return drivers;
  for (const std::string& version_key : reg.Subkeys(*root)) {
    auto version = reg.Find(*root, version_key);
    if (!version) continue;
    for (const std::string& name : reg.Subkeys(*version)) {
      auto key = reg.Find(*version, name);
      if (!key) continue;
      DriverRecord d;
      d.name = name;
      d.environment = environment;
      d.version = reg.DwordOr(*key, "Version", VersionOfKey(version_key));
      d.driver = reg.SzOr(*key, "Driver");
      d.data = reg.SzOr(*key, "Data File");
      d.config = reg.SzOr(*key, "Configuration File");
      d.help = reg.SzOr(*key, "Help File");
      d.dependents = reg.MultiSz(*key, "Dependent Files");
      d.previous = reg.MultiSz(*key, "Previous Names");
      d.monitor = reg.SzOr(*key, "Monitor");
      d.datatype = reg.SzOr(*key, "Datatype");
      d.manufacturer = reg.SzOr(*key, "Manufacturer");
      d.url = reg.SzOr(*key, "OEM URL");
      d.hardware_id = reg.SzOr(*key, "HardwareID");
      d.provider = reg.SzOr(*key, "Provider");
      // The date and driver version are raw 8-byte values. One of another length is ignored and
      // the field keeps its zero, so memcpy never reads past the stored data.
      if (auto v = reg.Get(*key, "DriverDate"); v && v->data.size() == 8)
        std::memcpy(&d.date, v->data.data(), 8);
      if (auto v = reg.Get(*key, "DriverVersion"); v && v->data.size() == 8)
        std::memcpy(&d.driver_version, v->data.data(), 8);
      drivers.push_back(std::move(d));
    }
  }
  return drivers;
}

// Also serves as the check of the level: 0 means a level that is not supported, and the entry
// points turn it into ERROR_INVALID_LEVEL.
std::size_t DriverInfoSize(DWORD level) {
  switch (level) {
    case 1:
      return sizeof(DRIVER_INFO_1A);
    case 2:
      return sizeof(DRIVER_INFO_2A);
    case 3:
      return sizeof(DRIVER_INFO_3A);
    case 4:
      return sizeof(DRIVER_INFO_4A);
    case 5:
      return sizeof(DRIVER_INFO_5A);
    case 6:
      return sizeof(DRIVER_INFO_6A);
  }
  return 0;
}

// Turns an empty stored value into "no text", so that optional members are told apart from present
// ones when the record is filled.
std::optional<std::string> OrNull(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return text;
}

// Builds the double-NUL form of a string list: a.dll and b.dll in folder F become F\a.dll, NUL,
// F\b.dll, NUL, NUL. An item that already has a backslash keeps its path. An empty folder adds no
// prefix, which is how the previous names, which are not files, pass through.
std::optional<std::string> List(const std::vector<std::string>& items, const std::string& folder) {
  if (items.empty()) return std::nullopt;
  std::string list;
  for (const std::string& item : items)
    list += (folder.empty() || item.find('\\') != std::string::npos ? item : folder + "\\" + item) +
            '\0';
  return list + '\0';
}

// One driver as a record of `level`. The level-3, -4 and -6 records begin as the level-2
// record does, so one set of fields fills them all.
void AddDriverInfo(Answer& answer, DWORD level, const DriverRecord& d) {
  const std::string folder = DriverVersionDirectory(d.environment, d.version);
  auto path = [&](const std::string& file) -> std::optional<std::string> {
    if (file.empty()) return std::nullopt;
    return file.find('\\') != std::string::npos ? file : folder + "\\" + file;
  };
  // Level 1 holds the name alone, at a different offset, so it cannot share the filling below.
  if (level == 1) {
    answer.Add(DRIVER_INFO_1A{});
    answer.Text(offsetof(DRIVER_INFO_1A, pName), d.name);
    return;
  }
  // The fixed part must be added before any text, because the offsets used below refer to a place
  // inside it. Level 5 begins with the same members as level 2, so it shares the level-2 offsets
  // too.
  if (level == 5) {
    DRIVER_INFO_5A info{};
    info.cVersion = d.version;
    answer.Add(info);
  } else if (level == 6) {
    DRIVER_INFO_6A info{};
    info.cVersion = d.version;
    info.ftDriverDate = d.date;
    info.dwlDriverVersion = d.driver_version;
    answer.Add(info);
  } else if (level == 4) {
    DRIVER_INFO_4A info{};
    info.cVersion = d.version;
    answer.Add(info);
  } else if (level == 3) {
    DRIVER_INFO_3A info{};
    info.cVersion = d.version;
    answer.Add(info);
  } else {
    DRIVER_INFO_2A info{};
    info.cVersion = d.version;
    answer.Add(info);
  }
  answer.Text(offsetof(DRIVER_INFO_2A, pName), d.name);
  answer.Text(offsetof(DRIVER_INFO_2A, pEnvironment), d.environment);
  answer.Text(offsetof(DRIVER_INFO_2A, pDriverPath), path(d.driver));
  answer.Text(offsetof(DRIVER_INFO_2A, pDataFile), path(d.data));
  answer.Text(offsetof(DRIVER_INFO_2A, pConfigFile), path(d.config));
  // Each return stops before the first member that the level's structure lacks. Moving one down
  // would write at an offset beyond the end of a smaller record.
  if (level == 2 || level == 5) return;
  answer.Text(offsetof(DRIVER_INFO_3A, pHelpFile), path(d.help));
  // The list has NULs inside it, so it goes in through Bytes, not Text.
  answer.Bytes(offsetof(DRIVER_INFO_3A, pDependentFiles), List(d.dependents, folder));
  answer.Text(offsetof(DRIVER_INFO_3A, pMonitorName), OrNull(d.monitor));
  answer.Text(offsetof(DRIVER_INFO_3A, pDefaultDataType), OrNull(d.datatype));
  if (level == 3) return;
  answer.Bytes(offsetof(DRIVER_INFO_4A, pszzPreviousNames), List(d.previous, ""));
  if (level == 4) return;
  answer.Text(offsetof(DRIVER_INFO_6A, pszMfgName), OrNull(d.manufacturer));
  answer.Text(offsetof(DRIVER_INFO_6A, pszOEMUrl), OrNull(d.url));
  answer.Text(offsetof(DRIVER_INFO_6A, pszHardwareID), OrNull(d.hardware_id));
  answer.Text(offsetof(DRIVER_INFO_6A, pszProvider), OrNull(d.provider));
}

std::string Text(const char* text) {
  return text ? text : "";
}

// Reads the double-NUL form that List writes. Each step passes the item and its NUL, so "ab"
// advances 3 bytes, and an empty item ends the list. A null pointer gives no items; a list without
// the second NUL would be read past its end.
std::vector<std::string> ReadList(const char* list) {
  std::vector<std::string> items;
  if (!list) return items;
  while (*list) {
    items.emplace_back(list);
    list += items.back().size() + 1;
  }
  return items;
}

// Where a driver file named in a record is: a path as given, a bare name in the driver
// folder or in its version folder.
std::optional<std::filesystem::path> SourceFile(const std::string& file,
                                                const std::string& environment, DWORD version) {
  std::vector<std::string> candidates;
  // A backslash or a colon marks a path, so C:a.dll is also taken as given. For a bare name the
  // driver folder comes first, so a newly placed file wins over the copy already in the version
  // folder.
  if (file.find('\\') != std::string::npos || file.find(':') != std::string::npos) {
    candidates.push_back(file);
  } else {
    candidates.push_back(DriverDirectory(environment) + "\\" + file);
    candidates.push_back(DriverVersionDirectory(environment, version) + "\\" + file);
  }
  for (const std::string& c : candidates) {
    paths::Resolved r;
    // A directory of that name does not count, and the search goes on to the next candidate.
    if (paths::Resolve(c, &r) == 0 && r.exists && !r.is_directory) return r.host;
  }
  return std::nullopt;
}

// Copies the driver's files into its version folder: every file when `all`, else the ones
// missing there or older than the source.
DWORD CopyDriverFiles(const std::vector<std::string>& files, const std::string& environment,
                      DWORD version, bool all) {
  paths::Resolved folder;
  if (DWORD error = paths::Resolve(DriverVersionDirectory(environment, version), &folder))
    return error;
  std::error_code ec;
  // The version folder may not exist before its first driver; a folder that is already there is no
  // error.
  std::filesystem::create_directories(folder.host, ec);
  if (ec) return ERROR_ACCESS_DENIED;
  for (const std::string& file : files) {
    auto source = SourceFile(file, environment, version);
    // The first failure ends the copying, and files copied before it stay in place. AddDriver then
    // returns without touching the registry.
    if (!source) return ERROR_FILE_NOT_FOUND;
    paths::Resolved target;
    if (DWORD error = paths::Resolve(
            DriverVersionDirectory(environment, version) + "\\" + FileName(file), &target))
      return error;
    // A bare name may have been found in the version folder itself. Source and target are then one
    // file, which copy_file would refuse to copy onto itself.
    if (target.exists && std::filesystem::equivalent(*source, target.host, ec)) continue;
    // Equal times count as up to date, so adding the same driver again copies nothing unless `all`
    // is set.
    if (target.exists && !all &&
        std::filesystem::last_write_time(target.host, ec) >=
            std::filesystem::last_write_time(*source, ec))
      continue;
    std::filesystem::copy_file(*source, target.host,
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) return ERROR_ACCESS_DENIED;
  }
  return 0;
}

// Shared by both AddPrinterDriver entry points; `function` is the name handed to Refused. The
// order is what counts: all arguments are checked first, then the files are copied, and the
// registry is written last, so a failed copy leaves no new driver record and an existing one stays
// as it was.
BOOL AddDriver(const char* function, LPSTR pName, DWORD Level, LPBYTE pDriverInfo, DWORD flags) {
  if (Refused(function)) return FALSE;
  if (!IsLocalServer(pName)) return Fail(RPC_S_SERVER_UNAVAILABLE);
  if (Level != 2 && Level != 3 && Level != 4 && Level != 6) return Fail(ERROR_INVALID_LEVEL);
  if (!pDriverInfo) return Fail(ERROR_INVALID_PARAMETER);
  if (!IsAdministrator()) return Fail(ERROR_ACCESS_DENIED);
  // The structures of levels 2, 3 and 4 are the leading part of level 6, so one pointer type
  // serves all four. Members beyond the given level lie outside the caller's buffer, so they may
  // be read only under the Level tests below.
  const auto* info = reinterpret_cast<const DRIVER_INFO_6A*>(pDriverInfo);
  auto environment = Environment(info->pEnvironment);
  if (!environment) return Fail(ERROR_INVALID_ENVIRONMENT);
  DriverRecord d;
  d.name = Text(info->pName);
  d.environment = *environment;
  d.version = info->cVersion;
  d.driver = Text(info->pDriverPath);
  d.data = Text(info->pDataFile);
  d.config = Text(info->pConfigFile);
  // The name becomes a single registry key, and a backslash in it would make nested keys that
  // ReadDrivers would not list as this driver. The driver, data and configuration files are
  // required; the help file is not.
  if (d.name.empty() || d.name.find('\\') != std::string::npos || d.driver.empty() ||
      d.data.empty() || d.config.empty() || d.version > 3)
    return Fail(ERROR_INVALID_PARAMETER);
  // The 64-bit environments have user-mode (version 3) drivers only.
  if ((d.environment == "Windows x64" || d.environment == "Windows IA64") && d.version != 3)
    return Fail(ERROR_INVALID_PARAMETER);
  if (Level >= 3) {
    d.help = Text(info->pHelpFile);
    d.dependents = ReadList(info->pDependentFiles);
    d.monitor = Text(info->pMonitorName);
    d.datatype = Text(info->pDefaultDataType);
  }
  if (Level >= 4) d.previous = ReadList(info->pszzPreviousNames);
  if (Level == 6) {
    d.date = info->ftDriverDate;
    d.driver_version = info->dwlDriverVersion;
    d.manufacturer = Text(info->pszMfgName);
    d.url = Text(info->pszOEMUrl);
    d.hardware_id = Text(info->pszHardwareID);
    d.provider = Text(info->pszProvider);
  }
  // A driver without a monitor skips this check. The error from Read is kept apart from `known`,
  // so a registry that cannot be read is not reported as an unknown monitor.
  if (!d.monitor.empty()) {
    bool known = false;
    if (DWORD e = Read([&](Reg& reg) -> DWORD {
          known = MonitorExists(reg, d.monitor);
          return 0;
        }))
      return Fail(e);
    if (!known) return Fail(ERROR_UNKNOWN_PRINT_MONITOR);
  }
  std::vector<std::string> files = {d.driver, d.data, d.config};
  if (!d.help.empty()) files.push_back(d.help);
  files.insert(files.end(), d.dependents.begin(), d.dependents.end());
  // All names are checked before the first copy, so one bad dependent file does not leave half a
  // driver behind.
  for (const std::string& file : files)
    if (!PlainFileName(file)) return Fail(ERROR_INVALID_PARAMETER);
  if (DWORD error = CopyDriverFiles(files, d.environment, d.version, flags & APD_COPY_ALL_FILES))
    return Fail(error);

  DWORD error = Write([&](Reg& reg) -> DWORD {
    const std::string path = EnvironmentKey(d.environment) + "\\Drivers\\Version-" +
                             std::to_string(d.version) + "\\" + d.name;
    // Adding a driver that exists replaces it. The old key goes first because values are written
    // selectively: after a level-6 add, a level-2 add would otherwise leave the old Manufacturer
    // and DriverDate in place.
    if (auto old = reg.Find(reg.Lm(), path)) reg.DeleteTree(*old);
    const std::int64_t key = reg.Ensure(reg.Lm(), path);
    // Only file names are stored, since the files now lie in the version folder: D:\setup\drv.dll
    // is kept as drv.dll, and AddDriverInfo puts the folder back in front when it answers.
    reg.SetSz(key, "Driver", FileName(d.driver));
    reg.SetSz(key, "Data File", FileName(d.data));
    reg.SetSz(key, "Configuration File", FileName(d.config));
    reg.SetSz(key, "Help File", FileName(d.help));
    std::vector<std::string> names;
    for (const std::string& file : d.dependents) names.push_back(FileName(file));
    reg.SetMultiSz(key, "Dependent Files", names);
    reg.SetSz(key, "Monitor", d.monitor);
    reg.SetSz(key, "Datatype", d.datatype);
    reg.SetDword(key, "Version", d.version);
    if (!d.previous.empty()) reg.SetMultiSz(key, "Previous Names", d.previous);
    if (Level == 6) {
      reg.SetSz(key, "Manufacturer", d.manufacturer);
      reg.SetSz(key, "OEM URL", d.url);
      reg.SetSz(key, "HardwareID", d.hardware_id);
      reg.SetSz(key, "Provider", d.provider);
      // Stored as 8 raw bytes, the length that ReadDrivers insists on when it reads the value
      // back.
      reg.Set(key, "DriverDate", REG_BINARY,
              std::string_view(reinterpret_cast<const char*>(&d.date), 8));
      reg.Set(key, "DriverVersion", REG_BINARY,
              std::string_view(reinterpret_cast<const char*>(&d.driver_version), 8));
    }
    return 0;
  });
  return error ? Fail(error) : TRUE;
}

}  // namespace
}  // namespace platform::spooler

using namespace platform::spooler;
using platform::EqualNoCaseAnsi;

extern "C" {

BOOL WINAPI EnumPrinterDriversA(LPSTR pName, LPSTR pEnvironment, DWORD Level, LPBYTE pDriverInfo,
                                DWORD cbBuf, LPDWORD pcbNeeded, LPDWORD pcReturned) {
  if (Refused("EnumPrinterDriversA")) return FALSE;
  if (!IsLocalServer(pName)) return Fail(RPC_S_SERVER_UNAVAILABLE);
  // The level is checked before the registry is read, so a wrong level is reported even when no
  // drivers are installed.
  if (!DriverInfoSize(Level)) return Fail(ERROR_INVALID_LEVEL);
  auto environment = Environment(pEnvironment);
  if (!environment) return Fail(ERROR_INVALID_ENVIRONMENT);
  std::vector<DriverRecord> drivers;
  DWORD error = Read([&](Reg& reg) -> DWORD {
    drivers = ReadDrivers(reg, *environment);
    return 0;
  });
  if (error) return Fail(error);
  Answer answer(DriverInfoSize(Level));
  for (const DriverRecord& d : drivers) AddDriverInfo(answer, Level, d);
  return answer.Deliver(pDriverInfo, cbBuf, pcbNeeded, pcReturned);
}

BOOL WINAPI GetPrinterDriverA(HANDLE hPrinter, LPSTR pEnvironment, DWORD Level, LPBYTE pDriverInfo,
                              DWORD cbBuf, LPDWORD pcbNeeded) {
  if (Refused("GetPrinterDriverA")) return FALSE;
  auto handle = PrinterFromHandle(hPrinter);
  if (!handle) return FALSE;
  if (!DriverInfoSize(Level)) return Fail(ERROR_INVALID_LEVEL);
  auto environment = Environment(pEnvironment);
  if (!environment) return Fail(ERROR_INVALID_ENVIRONMENT);
  std::optional<DriverRecord> driver;
  DWORD error = Read([&](Reg& reg) -> DWORD {
    // The lambda starts from an empty result, so nothing from an earlier run of it could remain.
    driver.reset();
    auto key = PrinterKey(reg, handle->name);
    if (!key) return ERROR_INVALID_PRINTER_NAME;
    const std::string name = reg.SzOr(*key, "Printer Driver");
    // A printer names its driver without a version, so the highest one installed for the
    // environment is chosen: with versions 2 and 3 present, 3 is returned. Names are compared
    // without regard to case.
    for (DriverRecord& d : ReadDrivers(reg, *environment))
      if (EqualNoCaseAnsi(d.name, name) && (!driver || d.version > driver->version)) driver = d;
    // Reached only if the printer exists; the driver may still be missing for the environment
    // asked about, which gets an error of its own.
    return driver ? 0 : ERROR_UNKNOWN_PRINTER_DRIVER;
  });
  if (error) return Fail(error);
  Answer answer(DriverInfoSize(Level));
  AddDriverInfo(answer, Level, *driver);
  // This function has no count to give back, but Deliver takes a place for one.
  DWORD returned = 0;
  return answer.Deliver(pDriverInfo, cbBuf, pcbNeeded, &returned);
}

BOOL WINAPI AddPrinterDriverA(LPSTR pName, DWORD Level, LPBYTE pDriverInfo) {
  // The older call has no flags argument, so it works as the Ex form does with APD_COPY_NEW_FILES:
  // files already up to date are left alone.
  return AddDriver("AddPrinterDriverA", pName, Level, pDriverInfo, APD_COPY_NEW_FILES);
}

BOOL WINAPI AddPrinterDriverExA(LPSTR pName, DWORD Level, LPBYTE pDriverInfo,
                                DWORD dwFileCopyFlags) {
  return AddDriver("AddPrinterDriverExA", pName, Level, pDriverInfo, dwFileCopyFlags);
}

BOOL WINAPI DeletePrinterDriverExA(LPSTR pName, LPSTR pEnvironment, LPSTR pDriverName,
                                   DWORD dwDeleteFlag, DWORD dwVersionFlag) {
  if (Refused("DeletePrinterDriverExA")) return FALSE;
  if (!IsLocalServer(pName)) return Fail(RPC_S_SERVER_UNAVAILABLE);
  auto environment = Environment(pEnvironment);
  if (!environment) return Fail(ERROR_INVALID_ENVIRONMENT);
  if (!pDriverName || !*pDriverName) return Fail(ERROR_INVALID_PARAMETER);
  if (!IsAdministrator()) return Fail(ERROR_ACCESS_DENIED);
  // Without this flag dwVersionFlag is ignored and all installed versions of the driver are
  // deleted.
  const bool one_version = dwDeleteFlag & DPD_DELETE_SPECIFIC_VERSION;
  std::vector<std::string> unused_files;
  DWORD error = Write([&](Reg& reg) -> DWORD {
    unused_files.clear();
    std::vector<DriverRecord> drivers = ReadDrivers(reg, *environment);
    std::vector<DriverRecord> gone;
    for (const DriverRecord& d : drivers)
      if (EqualNoCaseAnsi(d.name, pDriverName) && (!one_version || d.version == dwVersionFlag))
        gone.push_back(d);
    if (gone.empty()) return ERROR_UNKNOWN_PRINTER_DRIVER;
    // Printers are compared only for the machine's own environment, so a driver for another one
    // can go even if a printer names a driver of the same name. The match is by name alone: a
    // single version is refused too while a printer uses that name. The check precedes the first
    // DeleteTree, so a refusal changes nothing.
    if (*environment == OwnEnvironment())
      for (const PrinterRecord& p : ReadLocalPrinters(reg))
        if (EqualNoCaseAnsi(p.driver, pDriverName)) return ERROR_PRINTER_DRIVER_IN_USE;
    for (const DriverRecord& d : gone) {
      const std::string path = EnvironmentKey(d.environment) + "\\Drivers\\Version-" +
                               std::to_string(d.version) + "\\" + d.name;
      if (auto key = reg.Find(reg.Lm(), path)) reg.DeleteTree(*key);
      // Without either flag only the registry key goes and the files stay on disk.
      if (!(dwDeleteFlag & (DPD_DELETE_UNUSED_FILES | DPD_DELETE_ALL_FILES))) continue;
      // The driver's files that no other driver of that version uses.
      std::vector<std::string> files = {d.driver, d.data, d.config, d.help};
      files.insert(files.end(), d.dependents.begin(), d.dependents.end());
      for (const std::string& file : files) {
        // An absent help file is an empty name, which would otherwise make a path to the version
        // folder itself.
        if (!PlainFileName(file)) continue;
        bool shared = false;
        for (const DriverRecord& other : drivers) {
          // Each version has its own folder, so only drivers of the same version can share a file.
          // `drivers` was read before the deletion and still holds the driver itself, which the
          // name test leaves out.
          if (other.version != d.version || EqualNoCaseAnsi(other.name, d.name)) continue;
          std::vector<std::string> theirs = {other.driver, other.data, other.config, other.help};
          theirs.insert(theirs.end(), other.dependents.begin(), other.dependents.end());
          // The comparison uses bare names without regard to case, as these name the same file in
          // the version folder.
          for (const std::string& t : theirs)
            shared |= EqualNoCaseAnsi(FileName(t), FileName(file));
        }
        if (!shared)
          unused_files.push_back(DriverVersionDirectory(d.environment, d.version) + "\\" +
                                 FileName(file));
      }
    }
    return 0;
  });
  if (error) return Fail(error);
  // Files are removed only after the registry change has succeeded, so an error above leaves both
  // the record and its files. A file that cannot be removed is passed over, and the call still
  // succeeds because the driver is no longer registered.
  for (const std::string& file : unused_files) {
    platform::paths::Resolved r;
    std::error_code ec;
    if (platform::paths::Resolve(file, &r) == 0 && r.exists) std::filesystem::remove(r.host, ec);
  }
  return TRUE;
}

BOOL WINAPI DeletePrinterDriverA(LPSTR pName, LPSTR pEnvironment, LPSTR pDriverName) {
  if (platform::TakeFault("DeletePrinterDriverA")) return FALSE;
  // Zero flags mean all versions of the driver, with its files left on disk. Refused still runs
  // inside the Ex form under that function's own name.
  return DeletePrinterDriverExA(pName, pEnvironment, pDriverName, 0, 0);
}

}  // extern "C"
