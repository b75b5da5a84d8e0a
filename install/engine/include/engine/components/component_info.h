// What a GUI must know of each component of the package before offering it: whether it can be
// installed here and why not, its languages, its declared disk space and the folder of an
// earlier installation. The map reads "install.map" of the configuration folder; each entry
// reads its component information file, "install.clm" and the uninstall log.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/foundation/path_object.h"
#include "engine/foundation/std_string.h"

inline constexpr const char kInstallMapName[] = "install.map";
inline constexpr const char kLanguageMapName[] = "install.clm";

// The folder "Config" beside the program's folder: the map, the language file and every CIF.
PathObject GetConfigFolder();

class ComponentInfo {
 public:
  ComponentInfo() = default;
  virtual ~ComponentInfo() = default;
  ComponentInfo(const ComponentInfo&) = delete;
  ComponentInfo& operator=(const ComponentInfo&) = delete;

  // Reads everything known of the entry; the driver entry looks for its folder instead.
  virtual void SetComponentInfo();
  // Reads the CIF file: installable, message, needs administrator and the disk space.
  void readCompStatus(const CStdString& cifPath);
  void readLangSupported();
  void readBaseDir();
  // Unless one equal without case is there.
  void AddSubComponent(const CStdString& key);
  bool GetSubComponents(std::vector<CStdString>& list) const;

  // The full dotted name in capitals.
  CStdString mName;
  CStdString mBaseDir;
  bool mInstallable = false;
  CStdString mMessage;
  bool mNeedsAdmin = true;
  std::vector<CStdString> mLanguages;
  uint32_t mDiskSpace = 0;
  uint32_t mSecondDiskSpace = 0;
  std::vector<CStdString> mSubComponents;
  CStdString mCifFile;
};

class ComponentInfoMap : public std::map<CStdString, ComponentInfo*> {
 public:
  // Reads the map file at once.
  ComponentInfoMap();
  ~ComponentInfoMap();
  ComponentInfoMap(const ComponentInfoMap&) = delete;
  ComponentInfoMap& operator=(const ComponentInfoMap&) = delete;

  // True when the map file and its section "Components" were read.
  bool CreatingMap();
  // The entries of the dotted name and of each of its prefixes, under their last parts.
  void addComponent(const CStdString& name);
  // Adds the built-in "PRODUCT" and "DRIVERS" entries and reads every entry, leaving out the
  // sub-components of an entry found not installable that sort after it.
  void AddProductAndDrivers();
  // The entry of a key (capitals), or null.
  ComponentInfo* Find(const CStdString& key) const;

 private:
  void replace(const CStdString& key, ComponentInfo* info);
};
