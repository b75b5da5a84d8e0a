/*
 * Carries out a planned run step by step: components go through RemoveComponent and
 * RemoveUninstaller, printers and drivers through the spooler directly. Beside that loop stand the
 * lookups that planning uses too: the cached component map behind CifFor, the reading of script
 * sections, and questions put to the uninstall log. The log is the state the steps share: what
 * earlier removals left in it decides whether the uninstaller may go, so the plan's order matters.
 * A failed step turns the result false, but later steps still run.
 */
#include "engine_script.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <windows.h>
#include <winspool.h>

#include "engine/components/cif_file.h"
#include "engine/actions/gui_transfer.h"
#include "engine/drivers/drivers_ini.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/path_object.h"
#include "engine/foundation/printer_op.h"
#include "engine/foundation/system_path.h"
#include "engine/foundation/text_compare.h"
#include "engine/logs/uninstall_log.h"
#include "platform/machine.h"

namespace {

constexpr const char kUninstallerKey[] = "Uninstaller";

void Status(GuiTransfer* transfer, const CStdString& text) {
  if (transfer) transfer->SetStatusText(text, 0);
}

void Step(GuiTransfer* transfer) {
  if (transfer) transfer->Advance(1);
}

bool DriverInUse(const CStdString& driver) {
  DWORD needed = 0, count = 0;
  // Asks only for the buffer size; the call fails by design and leaves the size in needed.
  EnumPrintersA(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &needed, &count);
  if (needed == 0) return false;
  std::vector<BYTE> buffer(needed);
  // Printers may have been added since the size was asked, and then this call fails: the driver
  // counts as used and stays.
  if (!EnumPrintersA(PRINTER_ENUM_LOCAL, nullptr, 2, buffer.data(), needed, &needed, &count))
    return true;
  // The names in these records point into buffer, which must live as long as they are read.
  const auto* info = reinterpret_cast<const PRINTER_INFO_2A*>(buffer.data());
  for (DWORD i = 0; i < count; ++i)
    if (info[i].pDriverName && driver == info[i].pDriverName) return true;
  return false;
}

bool DeletePrinterNamed(const CStdString& name) {
  HANDLE printer = nullptr;
  // The default access allows printing only; deleting needs administrative rights on the handle.
  PRINTER_DEFAULTSA access{nullptr, nullptr, PRINTER_ALL_ACCESS};
  if (!OpenPrinterA(const_cast<char*>(name.c_str()), &printer, &access)) {
    GetDebugLog() << "UninstallEngine: printer " << name << " cannot be opened (" << GetLastError()
                  << ")" << std::endl;
    return false;
  }
  const bool deleted = DeletePrinter(printer) != FALSE;
  // Read before ClosePrinter, which could overwrite it; it means something only when the deletion
  // failed.
  const DWORD error = GetLastError();
  ClosePrinter(printer);
  GetDebugLog() << "UninstallEngine: printer " << name
                << (deleted ? " deleted" : " not deleted (" + std::to_string(error) + ")")
                << std::endl;
  return deleted;
}

bool DeleteDriverNamed(const CStdString& name) {
  // The null server and environment mean this machine and its own platform. The flag removes just
  // those driver files that no other installed driver needs.
  const bool deleted = DeletePrinterDriverExA(nullptr, nullptr, const_cast<char*>(name.c_str()),
                                              DPD_DELETE_UNUSED_FILES, 0) != FALSE;
  const DWORD error = GetLastError();
  GetDebugLog() << "UninstallEngine: driver " << name
                << (deleted ? " deleted" : " not deleted (" + std::to_string(error) + ")")
                << std::endl;
  return deleted;
}

// Drivers.ini must be loaded before IsDriverName can tell the package's drivers from the others. A
// driver that cannot be deleted is logged, but its result is dropped and does not fail the run.
void RemoveUnusedPackageDrivers() {
  DriversIni::Initialize(ConfigFile("Drivers.ini").GetFullPath());
  std::vector<CStdString> drivers;
  PrinterOp::GetInstalledDrivers(drivers);
  for (const CStdString& driver : drivers)
    if (DriversIni::IsDriverName(driver, nullptr, nullptr) && !DriverInUse(driver))
      DeleteDriverNamed(driver);
}

}  // namespace

// With the program in C:\Product\Program, "install.map" gives C:\Product\Config\install.map.
PathObject ConfigFile(const CStdString& name) {
  PathObject path = GetSystemPath(SystemPath::kProgramDir).GetParent();
  path.AppendDirectory("Config");
  path.SetFileName(name.c_str());
  return path;
}

namespace {

// The component map's answers by lower-cased name, read once for each form of the file: a run
// asks it for every component, and the map is the same file all along.
struct CifIndex {
  // Path, write time and size together identify the form of the file the answers came from.
  CStdString path;
  FILETIME written{};
  DWORD size = 0;
  // Stays false while no map is found, so the next question looks for the file again.
  bool valid = false;
  std::unordered_map<std::string, CStdString> files;
};

CifIndex& Index() {
  static CifIndex index;
  // Registered once, with the first use; its callback empties the index, and the next LoadIndex
  // reads the map anew.
  static const platform::MachineResetHook reset([] { Index() = CifIndex(); });
  return index;
}

// Stored keys and looked-up names both pass through here, which is what makes the lookup ignore
// case.
std::string Lowered(const CStdString& text) {
  std::string lowered(text.c_str(), text.size());
  LowerText(lowered.data(), static_cast<int>(lowered.size()));
  return lowered;
}

// The reference is to the one shared index, which a later call may refill: copy what is needed out
// of it.
const CifIndex& LoadIndex() {
  CifIndex& index = Index();
  const CStdString path = ConfigFile("install.map").GetFullPath();
  WIN32_FILE_ATTRIBUTE_DATA data{};
  const bool found = GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) != FALSE;
  if (found && index.valid && index.path.EqualsNoCase(path.c_str()) &&
      CompareFileTime(&index.written, &data.ftLastWriteTime) == 0 &&
      index.size == data.nFileSizeLow)
    return index;
  // Emptied before the file is known to exist, so that a map since deleted leaves no old answers.
  index = CifIndex();
  if (!found) return index;
  index.path = path;
  index.written = data.ftLastWriteTime;
  index.size = data.nFileSizeLow;
  // Set before the section is looked for: a map without [Components] is remembered as empty, not
  // parsed each time.
  index.valid = true;
  IniFile map(path);
  const IniSection* components = map.GetSection("Components");
  if (!components) return index;
  // The first key in the map's order that names the component whole, or by its last part,
  // with a value: later keys of the same name do not replace it.
  for (const CStdString& key : components->GetKeyOrder()) {
    CStdString value;
    if (!components->GetValue(key, value) || value.empty()) continue;
    // emplace keeps an existing entry. "Group.Scan" followed by "Scan" leaves "scan" with the
    // first key's value. A key "A.B.C" answers to "a.b.c" and "c", not to "b.c".
    index.files.emplace(Lowered(key), value);
    const auto point = key.rfind('.');
    if (point != CStdString::npos) index.files.emplace(Lowered(key.substr(point + 1)), value);
  }
  return index;
}

}  // namespace

CStdString CifFor(const CStdString& component) {
  const CifIndex& index = LoadIndex();
  const auto it = index.files.find(Lowered(component));
  return it == index.files.end() ? CStdString() : it->second;
}

namespace {

// The lines the log holds: what a save of it writes.
size_t KeyCount(const UninstallLog& log) {
  size_t count = 0;
  // The one added stands for the section's header line: a section of three keys counts as four.
  for (const IniSection* section : log.GetSections()) count += section->GetKeyOrder().size() + 1;
  return count;
}

}  // namespace

// One other entry is enough for false, and so is a log with no entries at all.
bool OnlyUninstallerLeft(UninstallLog& log) {
  std::vector<CStdString> entries;
  log.GetSubComponents(kRootComponent, entries, false);
  bool uninstaller = false;
  for (const CStdString& entry : entries) {
    CStdString name, owner;
    UninstallLog::splitPair(entry, name, owner);
    if (!name.EqualsNoCase(kUninstallerKey)) return false;
    uninstaller = true;
  }
  return uninstaller;
}

void RemoveProductSections(UninstallLog& log) {
  const CStdString suffix = "," + log.mProductId;
  // Names are gathered first, because removing a section changes the list being walked.
  std::vector<CStdString> names;
  for (const IniSection* section : log.GetSections()) {
    const CStdString name = section->GetName();
    // With the product id P1 the suffix is ",P1": "Files,P1" matches, "Files,P12" does not, nor
    // does a name that is the suffix alone.
    if (name.size() > suffix.size() &&
        CStdString(name.substr(name.size() - suffix.size())).EqualsNoCase(suffix.c_str()))
      names.push_back(name);
  }
  for (const CStdString& name : names) {
    GetDebugLog() << "UninstallEngine: removing " << name << " from the uninstall log" << std::endl;
    log.RemoveSection(name, false);
  }
}

CStdString ComponentName(const CStdString& key) {
  const auto point = key.rfind('.');
  return point == CStdString::npos ? key : CStdString(key.substr(point + 1));
}

bool IsKnownComponent(const CStdString& key, UninstallLog& log) {
  const CStdString name = ComponentName(key);
  return log.IsInstalled(name, false) || !CifFor(name).empty();
}

std::vector<std::pair<CStdString, CStdString>> SectionMembers(const IniFile& script,
                                                              const CStdString& section) {
  std::vector<std::pair<CStdString, CStdString>> members;
  const IniSection* found = script.GetSection(section);
  if (!found) return members;
  const CStdString prefix = section + ".";
  for (const CStdString& key : found->GetKeyOrder()) {
    // In [Printers], "Printers.Laser" and "Laser" are the same member, "Laser", listed where it
    // first appears.
    CStdString member = key;
    if (key.size() > prefix.size() &&
        CStdString(key.substr(0, prefix.size())).EqualsNoCase(prefix.c_str()))
      member = key.substr(prefix.size());
    bool seen = false;
    for (const auto& entry : members) seen = seen || entry.first.EqualsNoCase(member.c_str());
    if (seen) continue;
    CStdString value;
    // Looked up afresh rather than taken from the current key: "Laser=0" followed by
    // "Printers.Laser=2" yields one member with "2".
    if (!found->GetValue(prefix + member, value)) found->GetValue(member, value);
    members.emplace_back(member, value);
  }
  return members;
}

// A forecast for the run's weight: being planned counts as going, whether or not the removal later
// succeeds. OnlyUninstallerLeft makes the real decision during the run.
bool UninstallerGoesLast(const std::vector<Removal>& plan, UninstallLog& log) {
  std::vector<CStdString> entries;
  log.GetSubComponents(kRootComponent, entries, false);
  for (const CStdString& entry : entries) {
    CStdString name, owner;
    UninstallLog::splitPair(entry, name, owner);
    if (name.EqualsNoCase(kUninstallerKey)) continue;
    bool planned = false;
    for (const Removal& removal : plan)
      planned = planned || (removal.kind == Removal::Kind::kComponent &&
                            removal.name.EqualsNoCase(name.c_str()));
    if (!planned) return false;
  }
  return true;
}

bool PerformPlan(std::vector<Removal>& plan, UninstallLog& log, GuiTransfer* transfer) {
  bool all = true;
  // The size of the log as last saved, against which later shrinking is measured.
  size_t savedKeys = KeyCount(log);
  for (Removal& removal : plan) {
    switch (removal.kind) {
      case Removal::Kind::kProblem:
        GetDebugLog() << "UninstallEngine: " << removal.problem << std::endl;
        Status(transfer, removal.name);
        Step(transfer);
        all = false;
        break;
      case Removal::Kind::kPrinter:
      case Removal::Kind::kDriver: {
        Status(transfer, removal.name);
        const bool printer = removal.kind == Removal::Kind::kPrinter;
        if (!(printer ? DeletePrinterNamed(removal.name) : DeleteDriverNamed(removal.name)))
          all = false;
        // Advances after a failure too, since RunWeight counted one step for the item either way.
        Step(transfer);
        break;
      }
      case Removal::Kind::kComponent: {
        if (!RemoveComponent(removal, log, transfer)) all = false;
        // Only after the component's own removal, and even if that failed; drivers still used by a
        // printer stay.
        if (removal.unusedDrivers) RemoveUnusedPackageDrivers();
        // A component whose uninstall actions ran leaves the log on disk at once: a run cut
        // short and run again does not repeat them on what is already gone. Logged items
        // alone a second run finds gone and counts as done, so the log of those goes to disk
        // once an eighth of what it held went: saving stays a fixed share of the removal's
        // work however large the package, where a save after each would grow with its square.
        const size_t keys = KeyCount(log);
        // With 900 lines at the last save, 800 left gives 901 and waits, while 799 gives 899 and
        // saves. The added 1 keeps a log of under eight lines from being saved when nothing went.
        if (UninstallActionCount(removal) != 0 || keys + keys / 8 + 1 <= savedKeys) {
          if (!log.Save())
            GetDebugLog() << "UninstallEngine: the uninstall log cannot be saved." << std::endl;
          savedKeys = keys;
        }
        break;
      }
      case Removal::Kind::kUninstaller:
        // Its files serve every component still installed: it goes only after them.
        if (!OnlyUninstallerLeft(log)) {
          // An uninstaller the script did not name is in the plan anyway; its staying is then
          // normal and fails nothing.
          if (removal.named) {
            GetDebugLog() << "UninstallEngine: the uninstaller stays while other components remain."
                          << std::endl;
            all = false;
          }
          break;
        }
        if (!RemoveUninstaller(removal, log, transfer)) all = false;
        // Tests the whole run, not just this step: one printer that failed earlier keeps the
        // product's sections in the log.
        if (all) RemoveProductSections(log);
        break;
    }
  }
  return all;
}
