// The uninstall records of earlier releases: the file "QorFiles.usr", or the registry key
// "Software\Quorvex\UnstLog" with the file "Qorfiles.log". Read, regrouped into the current
// component layout and copied into the current uninstall log.
#pragma once

#include <vector>

#include <windows.h>

#include "engine/foundation/ini_file.h"
#include "engine/foundation/path_object.h"
#include "engine/foundation/std_string.h"

inline constexpr const char kOldUninstallLogName[] = "QorFiles.usr";
inline constexpr const char kOldRegistryLogFileName[] = "Qorfiles.log";
inline constexpr const char kOldRegistryLogKey[] = "Software\\Quorvex\\UnstLog";

class OldUnstLog : public IniFile {
 public:
  // The log in a file; nothing is read yet.
  explicit OldUnstLog(const PathObject& path);
  // The registry log with "Qorfiles.log" in the system folder.
  OldUnstLog();
  ~OldUnstLog() override = default;

  // Each read regroups what it read.
  void ReadFromFile();
  void ReadFromRegistryAndFile();
  // The sub-keys of the registry log as sections; true also when there is no log key.
  bool ReadFromRegistry();
  // Copies every section into the target; what the target holds already wins.
  void ConvertInto(IniFile& target);
  // Deletes the registry key and the file; what they give is not reported.
  void Remove();

  // The owner given to converted components and items.
  CStdString mOemId = "No_OEM";
  PathObject mPath;

 private:
  bool readRegistryValues(IniSection* section, HKEY key);
  void renameSection(CStdString& name) const;
  void appendOemId(CStdString& name) const;
  void regroup();
  void regroupStartMenu();
  void regroupScheduler();
  void markShared(const CStdString& sectionName, std::vector<CStdString>& path);
  void convert(const IniSection& section, IniFile& target) const;
};
