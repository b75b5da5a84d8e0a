// The action of the keyword "CopyInf": copies a driver's INF file into the system's INF store
// (optionally only when its catalog is a real one), records the copy and its ".pnf" twin, and
// keeps the name the store gave it.
#pragma once

#include "engine/actions/action.h"
#include "engine/foundation/path_object.h"
#include "engine/foundation/std_string.h"

// The INF header entry that names the driver's catalog.
inline constexpr const char kInfVersionSection[] = "Version";
inline constexpr const char kInfCatalogFileKey[] = "CatalogFile";

class CopyInfAction : public Action {
 public:
  explicit CopyInfAction(ActionParams& params);

  bool Perform() override;
  bool IsEqual(Action& other) override;
  // The full path of the copy in the INF store after a successful Perform; empty before.
  virtual CStdString GetOemInfName();

  bool mCheckCatalog = false;
  PathObject mInfPath;
  CStdString mOemInfName;
  CStdString mSourceMedia;

 private:
  // True when the INF's catalog exists and its first line is not the placeholder text.
  bool checkCatalog();
};
