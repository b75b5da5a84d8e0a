// What the engine does with an uninstall script: for each [Uninstall] key, the component
// whole ("2") or its chosen members ("1"), the package's printers and drivers through the
// spooler, the uninstaller itself last, then the uninstall log saved.
#pragma once

#include <vector>

#include "engine/foundation/ini_file.h"
#include "engine/foundation/path_object.h"
#include "engine/foundation/std_string.h"

class GuiTransfer;
class UninstallLog;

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
// Uninstalls the component: made from its component information file when it has one, else
// its logged items removed; its entry leaves the uninstall log. True when it went.
bool RemoveComponent(const CStdString& key, UninstallLog& log, GuiTransfer* transfer);

// True when every item named for removal went.
bool PerformScript(const IniFile& script, UninstallLog& log, GuiTransfer* transfer);
