// The conditions about the machine: rights, the operating system, languages, the registry, INI
// files, files and folders, mutexes, programs, computers, devices, printer drivers, printers,
// the models of Drivers.ini and the component map.
#include <algorithm>
#include <variant>

#include "engine/drivers/drivers_ini.h"
#include "engine/foundation/built_in_variables.h"
#include "engine/foundation/device.h"
#include "engine/foundation/directory_iterator.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/ini_file.h"
#include "engine/foundation/language_id.h"
#include "engine/foundation/named_mutex.h"
#include "engine/foundation/net_computer.h"
#include "engine/foundation/nls_file.h"
#include "engine/foundation/os_info.h"
#include "engine/foundation/printer_op.h"
#include "engine/foundation/registry.h"
#include "engine/foundation/system_capacity.h"
#include "engine/foundation/system_path.h"
#include "engine/foundation/text_resolver.h"
#include "engine/foundation/uncompress.h"
#include "engine/foundation/window_op.h"
#include "script/script_block.h"
#include "script/script_control.h"
#include "script/script_names.h"
#include "script_text.h"

using script_text::Is;
using script_text::Resolved;
using script_text::Split;
using script_text::ToInt;
namespace names = script_names;

namespace {

constexpr DWORD kMutexWaitMs = 500;

bool ContainsNoCase(const std::vector<CStdString>& list, const CStdString& text) {
  return std::any_of(list.begin(), list.end(),
                     [&](const CStdString& item) { return item.EqualsNoCase(text.c_str()); });
}

CStdString Upper(CStdString text) {
  text.MakeUpper();
  return text;
}

CStdString ControlValue(const CStdString& name) {
  ScriptHost* host = ScriptControl::GetHost();
  return host ? host->GetValue(host->IdFromName(name)) : CStdString();
}

bool CheckOS(const CStdString& tags) {
  std::vector<CStdString> platforms;
  OSInfo().GetPlatformList(platforms);
  for (const CStdString& tag : Split(Upper(tags), '|'))
    if (std::find(platforms.begin(), platforms.end(), tag) != platforms.end()) return true;
  return false;
}

bool DoesFileExist(const CStdString& text) {
  const PathObject path(text);
  if (text.find_first_of("*?") == std::string::npos) return FileOp::Exists(path);
  DirectoryIterator search(path);
  return search.valid;
}

bool CheckMutex(const CStdString& name, const CStdString& mode) {
  const bool locked = Is(mode, "locked");
  const bool unlocked = Is(mode, "unlocked");
  const bool exists = Is(mode, "exists");
  if (!locked && !unlocked && !exists) return false;
  Mutex mutex(name);
  if (exists) return mutex.HasHandle() && mutex.AlreadyExisted();
  const bool acquired = mutex.Wait(kMutexWaitMs);
  if (acquired) mutex.Release();
  return locked ? !acquired : acquired;
}

bool IsProcessActive(const CStdString& programs, const CStdString& title) {
  CStdString text = programs;
  for (const CStdString& visible : WindowOP::GetAllWindowsVisible(text))
    if (visible.EqualsNoCase(title.c_str())) return true;
  return false;
}

bool IsSharedNameValid(const CStdString& name) {
  std::vector<CStdString> printers, shares;
  PrinterOp::GetPrintersAndShares(printers, shares);
  CStdString valid;
  if (!PrinterOp::ValidateShareName(shares, name, valid)) return false;
  return valid.EqualsNoCase(name.c_str());
}

// A language text with the conversions of its values: a text for %s, a number for %d, %u
// and %lu. Each value fills the next conversion of its own kind in order; every other
// conversion, and one of the wrong kind, stays as written, so a translated text can never
// make the formatter read what it was not given.
using FormatValue = std::variant<CStdString, std::uint32_t>;
CStdString FormatMessage(const CStdString& format, const std::vector<FormatValue>& values) {
  CStdString out;
  size_t next = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      out += format[i];
      continue;
    }
    const CStdString rest = format.substr(i);
    const bool want_text = rest.compare(0, 2, "%s") == 0;
    size_t length = 0;
    if (rest.compare(0, 3, "%lu") == 0)
      length = 3;
    else if (rest.compare(0, 2, "%d") == 0 || rest.compare(0, 2, "%u") == 0)
      length = 2;
    if (want_text && next < values.size() && std::holds_alternative<CStdString>(values[next])) {
      out += std::get<CStdString>(values[next++]);
      ++i;
    } else if (length && next < values.size() &&
               std::holds_alternative<std::uint32_t>(values[next])) {
      const std::uint32_t number = std::get<std::uint32_t>(values[next++]);
      // %d shows the number as the signed value it would have been given as.
      out += rest[1] == 'd' ? std::to_string(static_cast<std::int32_t>(number))
                            : std::to_string(number);
      i += length - 1;
    } else {
      out += '%';
    }
  }
  return out;
}

CStdString LanguageFormat(const char* key) {
  CStdString text = NlsFile::GetString(key);
  text.Replace("#", "%");
  return text;
}

CStdString RootOf(const PathObject& path) {
  CStdString root, rest;
  SplitPathRoot(path, root, rest);
  return root;
}

std::uint32_t FreeMB(const CStdString& root) {
  return static_cast<std::uint32_t>(GetFreeDiskSpaceMB((root + "\\").c_str()));
}

}  // namespace

bool ScriptBlock::expandCompressedFile(PathObject& path, const CStdString& folder) {
  PathObject target = GetSystemPath(SystemPath::kTempDir);
  target.AppendDirectory(folder.c_str());
  if (!FileOp::IsDirectory(target, true)) return false;
  CStdString output;
  if (!Uncompress::UncompressFile(path, target, output, false) || output.empty()) return false;
  path = PathObject(output);
  return true;
}

bool ScriptBlock::findInstalledModel(CStdString& model) {
  std::vector<CStdString> installed, models, found;
  PrinterOp::GetInstalledDrivers(installed);
  DriversIni::GetModels("", models);
  for (const CStdString& candidate : models) {
    CStdString driver;
    if (DriversIni::GetDriverName(candidate, "PCL", driver) && !driver.empty() &&
        ContainsNoCase(installed, driver)) {
      found.push_back(candidate);
      continue;
    }
    driver.clear();
    if (found.empty() && DriversIni::GetDriverName(candidate, "PS", driver) && !driver.empty() &&
        ContainsNoCase(installed, driver))
      found.push_back(candidate);
  }
  model.clear();
  if (found.size() == 1) {
    model = found[0];
  } else {
    for (const CStdString& candidate : found) {
      std::vector<CStdString> streams;
      if (DriversIni::GetSupportedStreams(candidate, streams) && streams.size() > 1) {
        model = candidate;
        break;
      }
    }
  }
  return !found.empty();
}

bool ScriptBlock::findDefaultPrinter(const CStdString& model, CStdString& printer) {
  std::vector<CStdString> installed, streams, drivers;
  PrinterOp::GetInstalledDrivers(installed);
  DriversIni::GetSupportedStreams(model, streams);
  const CStdString default_stream = DriversIni::GetDefaultDriver(model);
  for (const CStdString& stream : streams) {
    CStdString driver;
    DriversIni::GetDriverName(model, stream, driver);
    if (driver.empty() || !ContainsNoCase(installed, driver)) continue;
    if (stream.EqualsNoCase(default_stream.c_str())) {
      drivers.assign(1, driver);
      break;
    }
    drivers.push_back(driver);
  }
  if (drivers.size() != 1) return false;
  StringMap printers;
  PrinterOp::FindPrintersByDriver(printers, drivers);
  if (printers.size() != 1) return false;
  printer = printers.begin()->first;
  return true;
}

bool ScriptBlock::evalSystemCondition(const CStdString& name, const std::vector<CStdString>& args,
                                      bool& result) {
  const size_t n = args.size();
  result = false;
  if (Is(name, names::kIsAdmin)) {
    result = IsUserAdmin();
  } else if (Is(name, names::kCheckOS)) {
    if (n == 1) result = CheckOS(args[0]);
  } else if (Is(name, names::kIsLangSupported)) {
    if (n == 1)
      result = !FindSupportedLanguage(NlsFile::GetLanguageList(), Resolved(args[0])).empty();
  } else if (Is(name, names::kRegExists)) {
    if (n >= 2 && n <= 4) {
      Registry registry;
      const CStdString key = Resolved(args[1]);
      result = registry.KeyExists(args[0].c_str(), key.c_str());
      if (result && n >= 3) {
        const CStdString value = Resolved(args[2]);
        result = registry.ValueExists(args[0].c_str(), key.c_str(), value.c_str());
        if (result && n == 4)
          store(args[3], registry.ReadString(args[0].c_str(), key.c_str(), value.c_str()));
      }
    }
  } else if (Is(name, names::kIniSectionKeyExists)) {
    if (n >= 2 && n <= 4) {
      IniFile file(Resolved(args[0]));
      result = file.GetSection(args[1]) != nullptr;
      if (result && n >= 3) {
        const CStdString key = Resolved(args[2]);
        const CStdString value = key.empty() ? CStdString() : file.GetValue(Resolved(args[1]), key);
        result = !value.empty();
        if (result && n == 4) store(args[3], value);
      }
    }
  } else if (Is(name, names::kDoesFileExists)) {
    if (n == 1) result = DoesFileExist(Resolved(args[0]));
  } else if (Is(name, names::kCopyFile)) {
    if (n == 2)
      result = FileOp::Copy(PathObject(Resolved(args[0])), PathObject(Resolved(args[1])),
                            FileOp::kCopyIfVersionDiffers);
  } else if (Is(name, names::kCompareFileVer)) {
    if (n == 4) {
      PathObject first(Resolved(args[0]));
      PathObject second(Resolved(args[1]));
      if (FileOp::Exists(first) && FileOp::Exists(second)) {
        const bool expanded_first =
            FileOp::IsCompressedName(first) && expandCompressedFile(first, "LZ1");
        const bool expanded_second =
            FileOp::IsCompressedName(second) && expandCompressedFile(second, "LZ2");
        const int order = FileOp::CompareVersion(first, second);
        result = compareText(CStdString(std::to_string(order)), args[3], args[2]);
        if (expanded_first) FileOp::Remove(first, 0);
        if (expanded_second) FileOp::Remove(second, 0);
      }
    }
  } else if (Is(name, names::kIsDirectoryValid)) {
    if (n == 1 || n == 3) result = isDirectoryValid(args);
  } else if (Is(name, names::kCheckMutex)) {
    if (n == 2) result = CheckMutex(args[0], args[1]);
  } else if (Is(name, names::kIsProcessActive)) {
    if (n == 2) result = IsProcessActive(Resolved(args[0]), Resolved(args[1]));
  } else if (Is(name, names::kValidateComputer)) {
    if (n == 3) {
      NetComputer computer(ControlValue(args[0]), ControlValue(args[1]), ControlValue(args[2]));
      result = computer.Validate();
    }
  } else if (Is(name, names::kIsDeviceConnected)) {
    if (n == 1) result = Device().isConnected(static_cast<unsigned>(ToInt(args[0])));
  } else if (Is(name, names::kDoesDriverExists)) {
    if (n == 2) {
      const CStdString driver = Resolved(args[0]);
      std::vector<CStdString> installed;
      PrinterOp::GetInstalledDrivers(installed);
      result = ContainsNoCase(installed, driver);
      StringMap printers;
      if (result && PrinterOp::FindPrintersByDriver(printers, {driver}) && !printers.empty())
        store(args[1], printers.begin()->second);
    }
  } else if (Is(name, names::kIsSharedNameValid)) {
    if (n == 1) result = IsSharedNameValid(Resolved(args[0]));
  } else if (Is(name, names::kIsModelInstalled)) {
    if (n == 1) {
      CStdString model;
      result = findInstalledModel(model);
      store(args[0], model);
    }
  } else if (Is(name, names::kIsAbleToSetADefault)) {
    if (n == 2) {
      CStdString printer;
      result = findDefaultPrinter(Resolved(args[0]), printer);
      if (result) store(args[1], printer);
    }
  } else if (Is(name, names::kLookupDir)) {
    if (n == 3 && components_) {
      const auto entry = components_->find(Upper(Resolved(args[0])));
      if (entry != components_->end()) {
        result = !entry->second.directory.empty();
        store(args[2],
              result ? entry->second.directory : ResolveText(ExpandBuiltInVariables(args[1])));
      }
    }
  } else if (Is(name, names::kIsCompInstallable)) {
    if ((n == 1 || n == 2) && components_) {
      const auto entry = components_->find(Upper(Resolved(args[0])));
      if (entry != components_->end()) {
        result = entry->second.installable;
        if (!result && n == 2) store(args[1], entry->second.GetStatusMessage());
      }
    }
  } else if (Is(name, names::kIsReqSatisfied)) {
    if ((n == 0 || n == 2) && components_) {
      const auto product = components_->find("PRODUCT");
      if (product != components_->end()) {
        const ComponentState& state = product->second;
        if (n == 0) {
          result = state.requirementStatus == 0;
        } else {
          store(args[1], "success");
          result = true;
          const std::pair<const std::vector<CStdString>*, const char*> lists[] = {
              {&state.failedRequirements, "failed"},
              {&state.warningRequirements, "warning"},
              {&state.warning2Requirements, "warning2"}};
          for (const auto& [list, word] : lists) {
            if (ContainsNoCase(*list, args[0])) {
              store(args[1], word);
              result = false;
              break;
            }
          }
        }
      }
    }
  } else {
    return false;
  }
  return true;
}

bool ScriptBlock::isDirectoryValid(const std::vector<CStdString>& args) {
  CStdString folder = Resolved(args[0]);
  if (folder.empty() || folder.back() != '\\') folder += '\\';
  const PathObject path(folder);
  const CStdString root = RootOf(path);
  if (root.empty() || !FileOp::IsDirectory(path, true)) {
    if (args.size() == 3) store(args[2], NlsFile::GetString("INVALID_DIR"));
    return false;
  }
  if (args.size() == 1) return true;

  std::uint32_t free = FreeMB(root);
  std::uint32_t reserve = 0;
  if (variables_) {
    const auto entry = variables_->find("SYSREQ_SPACE");
    if (entry != variables_->end()) reserve = static_cast<std::uint32_t>(ToInt(entry->second));
  }
  const CStdString windows_drive = reserve ? GetBuiltInVariable("WINDOWS_DRIVE") : CStdString();
  std::uint32_t required = (reserve && root.EqualsNoCase(windows_drive.c_str())) ? reserve : 0;
  std::uint32_t temp_required = 0;
  if (components_) {
    for (const CStdString& piece : Split(Resolved(args[1]), '|')) {
      const auto entry = components_->find(Upper(Resolved(piece)));
      if (entry == components_->end()) continue;
      required += entry->second.diskSpaceMB;
      temp_required += entry->second.tempSpaceMB;
    }
  }
  if (free < required) {
    store(args[2],
          FormatMessage(LanguageFormat("Failed_PerComp_DiskSpace"), {root, free, required}));
    return false;
  }
  if (temp_required == 0) return true;
  const CStdString temp_root = RootOf(GetSystemPath(SystemPath::kTempDir));
  CStdString message;
  if (temp_root.EqualsNoCase(root.c_str())) {
    temp_required += required;
    message =
        FormatMessage(LanguageFormat("Failed_PerComp_DiskSpace"), {temp_root, free, temp_required});
  } else {
    if (reserve && temp_root.EqualsNoCase(windows_drive.c_str())) temp_required += reserve;
    free = FreeMB(temp_root);
    message = FormatMessage(LanguageFormat("Failed_PerComp_TempSpace"), {free, temp_required});
  }
  if (free < temp_required) {
    store(args[2], message);
    return false;
  }
  return true;
}
