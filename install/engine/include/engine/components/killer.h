// Removes what the uninstall log recorded for one component (files, folders, its base folder,
// registry values and keys, shortcut entries), keeping every item another component still
// holds; and counts those items for the progress gauge.
#pragma once

#include <cstdint>

#include "engine/foundation/std_string.h"

class GuiTransfer;
class UninstallLog;

class Killer {
 public:
  // `transfer` (or null) gets one progress step per item handled.
  Killer(UninstallLog* log, const CStdString& component, GuiTransfer* transfer);

  // Files, folders and the base folder, then the registry, then the shortcut entries.
  void removeLoggedFiles();
  void removeFiles();
  void removeRegistry();
  void removeShortcuts();
  // The number of distinct item texts of types 1 to 6 logged for the component.
  uint32_t GetItemCount();
  // The files, registry values and keys this removal could not remove: they stay logged.
  uint32_t GetKeptCount() const { return mKept; }

  // A registry item "root,key path[,value name]"; missing fields are empty.
  static void splitItem(const CStdString& item, CStdString& root, CStdString& key,
                        CStdString& value);

 private:
  void step();
  void keep(int type, const CStdString& item, uint32_t error);

  CStdString mComponent;
  UninstallLog* mLog;
  GuiTransfer* mTransfer;
  uint32_t mKept = 0;
};
