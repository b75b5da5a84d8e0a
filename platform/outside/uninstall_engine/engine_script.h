// What the engine does with an uninstall script: for each [Uninstall] key, the component
// whole ("2") or its chosen members ("1"), the package's printers and drivers through the
// spooler, the uninstaller itself last, then the uninstall log saved. The script is first
// read into the run's removals, so that the run's weight is known before it starts.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/components/cif_file.h"
#include "engine/components/install_component.h"
#include "engine/foundation/ini_file.h"
#include "engine/foundation/path_object.h"
#include "engine/foundation/std_string.h"

class GuiTransfer;
class UninstallLog;

// One thing the run does, in the run's order.
struct Removal {
  enum class Kind {
    kComponent,  // its uninstall actions and its logged items
    kPrinter,    // through the spooler
    kDriver,     // through the spooler
    // Last, and only when it is all that is left of the product.
    kUninstaller,
    kProblem,  // an entry of the script the run cannot act on: logged, and the run fails
  };
  Kind kind = Kind::kComponent;
  // The component, printer or driver; for a problem, the script's entry.
  CStdString name;
  // A problem's log line.
  CStdString problem;
  // A component made from its information file. Without one, only its logged items go.
  std::unique_ptr<CifFile> file;
  std::unique_ptr<InstallComponent> component;
  // The component has an information file that could not be read or made no component.
  bool unusable = false;
  // With the driver component go the package's drivers that no printer uses any more.
  bool unusedDrivers = false;
  // The uninstaller was chosen by the script, rather than going with the last component.
  bool named = false;
};

// The members of [section] with their values: "<section>.<member>" wins over "<member>".
std::vector<std::pair<CStdString, CStdString>> SectionMembers(const IniFile& script,
                                                              const CStdString& section);

// A file of the configuration folder, "Config" beside the program's folder.
PathObject ConfigFile(const CStdString& name);
// The component information file that "install.map" names for the component; empty if none.
CStdString CifFor(const CStdString& component);
// The last dotted part of a script key: the component's name in the uninstall log.
CStdString ComponentName(const CStdString& key);
// A component of the uninstall log, or one that "install.map" names.
bool IsKnownComponent(const CStdString& key, UninstallLog& log);
// Whether the product's only component left in the log is the uninstaller.
bool OnlyUninstallerLeft(UninstallLog& log);
// Once the product is gone: the sections of the log that are still the product's own.
void RemoveProductSections(UninstallLog& log);

// The component's removal, made from its information file when it has one.
Removal PlanComponent(const CStdString& key);
// Whether the uninstaller will be all that is left once the plan's components went.
bool UninstallerGoesLast(const std::vector<Removal>& plan, UninstallLog& log);
// The progress steps the component's removal reports: its uninstall actions' weights and its
// logged items, with those of its sub-components.
uint32_t ComponentWeight(const Removal& removal, UninstallLog& log);
// Uninstalls the component: its uninstall actions, else only its logged items; its entry
// leaves the uninstall log. True when it went and every action of it succeeded.
bool RemoveComponent(Removal& removal, UninstallLog& log, GuiTransfer* transfer);
// How many uninstall actions the component and its sub-components carry.
uint32_t UninstallActionCount(const Removal& removal);

// Those of the component's files that should be gone and are neither gone nor deleted at the
// next restart, each tried once more and named with its error: true when there are none.
bool NoFileRemains(const CStdString& name, const std::vector<CStdString>& files, UninstallLog& log);
// Uninstalls the uninstaller's own component, its Add/Remove Programs entry and log before
// the program and the files it starts from, so that a run cut short can be run again.
bool RemoveUninstaller(Removal& removal, UninstallLog& log, GuiTransfer* transfer);
// The run's removals; false (logged) for a script without [Uninstall].
bool PlanScript(const IniFile& script, UninstallLog& log, std::vector<Removal>& plan);
// The steps the whole run reports.
uint32_t RunWeight(const std::vector<Removal>& plan, UninstallLog& log);
// True when every item named for removal went.
bool PerformPlan(std::vector<Removal>& plan, UninstallLog& log, GuiTransfer* transfer);
