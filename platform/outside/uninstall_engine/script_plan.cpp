// Reading the uninstall script into the run's removals, and the weight of the run.
#include <ostream>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/machine_facts_scope.h"
#include "engine/logs/uninstall_log.h"
#include "engine_script.h"

namespace {

constexpr const char kUninstallSection[] = "Uninstall";
constexpr const char kPrintersKey[] = "Printers";
constexpr const char kDriversKey[] = "Drivers";
constexpr const char kUninstallerKey[] = "Uninstaller";
constexpr const char kNotChosen[] = "0";
constexpr const char kChosenMembers[] = "1";
constexpr const char kRemove[] = "2";
constexpr const char kBusy[] = "3";
// Groups within groups: deeper than this, a script leads back into itself.
constexpr int kMaxGroupDepth = 16;

Removal Problem(const CStdString& entry, const CStdString& line) {
  Removal problem;
  problem.kind = Removal::Kind::kProblem;
  problem.name = entry;
  problem.problem = line;
  return problem;
}

Removal BadValue(const CStdString& section, const CStdString& member, const CStdString& value) {
  return Problem(
      member, section + " " + member + " has the value \"" + value + "\", which chooses nothing");
}

bool Stays(const CStdString& section, const CStdString& member, const CStdString& value) {
  if (value != kNotChosen && value != kBusy) return false;
  GetDebugLog() << "UninstallEngine: " << section << " " << member << " stays (" << value << ")"
                << std::endl;
  return true;
}

// Printers or drivers: members "2" go, "3" (busy) and "0" (not chosen) stay.
void PlanSpoolerItems(const IniFile& script, const CStdString& section,
                      std::vector<Removal>& plan) {
  const Removal::Kind kind =
      section.EqualsNoCase(kPrintersKey) ? Removal::Kind::kPrinter : Removal::Kind::kDriver;
  for (const auto& [name, value] : SectionMembers(script, section)) {
    if (Stays(section, name, value)) continue;
    if (value != kRemove) {
      plan.push_back(BadValue(section, name, value));
      continue;
    }
    Removal item;
    item.kind = kind;
    item.name = name;
    plan.push_back(std::move(item));
  }
}

void PlanEntry(const IniFile& script, const CStdString& section, const CStdString& key,
               const CStdString& value, UninstallLog& log, std::vector<Removal>& plan, int depth);

// The members of a partly chosen group that are chosen ("2"), and those of its own partly
// chosen groups.
void PlanMembers(const IniFile& script, const CStdString& group, UninstallLog& log,
                 std::vector<Removal>& plan, int depth) {
  // The tree writer names a group's section after the group's key as it wrote it.
  CStdString section = group;
  if (!script.GetSection(section) && script.GetSection(ComponentName(group)))
    section = ComponentName(group);
  if (!script.GetSection(section)) {
    plan.push_back(
        Problem(group, group + " is partly chosen, but the script has no section of it"));
    return;
  }
  if (depth > kMaxGroupDepth) {
    plan.push_back(Problem(group, group + " is a group within itself"));
    return;
  }
  for (const auto& [member, value] : SectionMembers(script, section))
    PlanEntry(script, section, member, value, log, plan, depth + 1);
}

void PlanEntry(const IniFile& script, const CStdString& section, const CStdString& key,
               const CStdString& value, UninstallLog& log, std::vector<Removal>& plan, int depth) {
  if (Stays(section, key, value)) return;
  if (value == kChosenMembers) {
    PlanMembers(script, key, log, plan, depth);
    return;
  }
  if (value != kRemove) {
    plan.push_back(BadValue(section, key, value));
    return;
  }
  if (!IsKnownComponent(key, log)) {
    plan.push_back(Problem(key, "unknown entry " + key));
    return;
  }
  plan.push_back(PlanComponent(key));
}

}  // namespace

bool PlanScript(const IniFile& script, UninstallLog& log, std::vector<Removal>& plan) {
  // Planning reads what each component is and changes nothing of the machine.
  const MachineFactsScope facts;
  if (!script.GetSection(kUninstallSection)) {
    GetDebugLog() << "UninstallEngine: the script has no [Uninstall] section." << std::endl;
    return false;
  }
  bool uninstallerNamed = false;
  for (const auto& [key, value] : SectionMembers(script, kUninstallSection)) {
    if (key.EqualsNoCase(kUninstallerKey)) {
      uninstallerNamed = value == kRemove;
      continue;
    }
    if (key.EqualsNoCase(kPrintersKey) || key.EqualsNoCase(kDriversKey)) {
      if (Stays(kUninstallSection, key, value)) continue;
      if (value != kRemove && value != kChosenMembers) {
        plan.push_back(BadValue(kUninstallSection, key, value));
        continue;
      }
      PlanSpoolerItems(script, key, plan);
      // The package's component of that name goes as well when the whole group goes; with
      // the driver component go the package's drivers that no printer uses any more.
      if (value == kRemove && log.IsInstalled(key, true)) {
        Removal component = PlanComponent(key);
        component.unusedDrivers = key.EqualsNoCase(kDriversKey);
        plan.push_back(std::move(component));
      }
      continue;
    }
    PlanEntry(script, kUninstallSection, key, value, log, plan, 0);
  }
  Removal uninstaller = PlanComponent(kUninstallerKey);
  uninstaller.kind = Removal::Kind::kUninstaller;
  uninstaller.named = uninstallerNamed;
  plan.push_back(std::move(uninstaller));
  return true;
}

uint32_t RunWeight(const std::vector<Removal>& plan, UninstallLog& log) {
  uint32_t weight = 0;
  for (const Removal& removal : plan) {
    switch (removal.kind) {
      case Removal::Kind::kComponent:
        weight += ComponentWeight(removal, log);
        break;
      case Removal::Kind::kUninstaller:
        if (UninstallerGoesLast(plan, log)) weight += ComponentWeight(removal, log);
        break;
      default:
        weight += 1;
        break;
    }
  }
  return weight;
}
