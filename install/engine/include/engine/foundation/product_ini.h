// The package's product settings file "product.ini": read once at start-up into the one
// process-wide holder, then read by key.
#pragma once

#include <vector>

#include "engine/foundation/ini_file.h"
#include "engine/foundation/std_string.h"
#include "engine/foundation/string_map.h"

class OSInfo;

inline constexpr const char kProductIniName[] = "product.ini";
inline constexpr const char kDefaultLogName[] = "install.log";
inline constexpr const char kGeneralSection[] = "GENERAL";
inline constexpr const char kArpInformationSection[] = "ARP_INFORMATION";
inline constexpr const char kSystemRequirementSection[] = "SYSTEM_REQUIREMENT";
inline constexpr const char kVariablesSection[] = "Variables";
inline constexpr const char kDevicesSection[] = "Devices";
inline constexpr const char kProductKeyKey[] = "ProductKey";
inline constexpr const char kOemDisplayKey[] = "OEMDisplay";
inline constexpr const char kLogNameKey[] = "LogName";
inline constexpr const char kPlatformKey[] = "Platform";
inline constexpr const char kUseDriversIniKey[] = "UseDriversIni";
inline constexpr const char kDriverDir9XKey[] = "DriverDir9X";
inline constexpr const char kDriverDirNTKey[] = "DriverDirNT";
inline constexpr const char kDriverDir2KKey[] = "DriverDir2K";
inline constexpr const char kDriverDirXPKey[] = "DriverDirXP";
inline constexpr const char kDriverDirX64Key[] = "DriverDirX64";

class ProductIni {
 public:
  ProductIni() = delete;

  static bool Read(const CStdString& path);
  // Empties the holder again (a new run of the start-up in the same process).
  static void Clear();

  // The string getters set `value` only when they answer true.
  static bool GetProductKey(CStdString& value);
  static bool GetOEMDisplay(CStdString& value);
  static bool GetLogName(CStdString& value);
  static bool GetValue(const CStdString& section, const CStdString& key, CStdString& value);
  static bool GetDriverDir(CStdString& value, const OSInfo& os);
  static bool GetCurrentDriverDir(CStdString& value);
  static bool GetPlatforms(std::vector<CStdString>& platforms);
  static bool IsPlatformSupported();
  static void GetVariables(std::vector<CStdString>& variables);
  static bool GetArpInformation(StringMap& values);
  static bool GetSystemRequirements(StringMap& values);

  static IniFile& File();
};
