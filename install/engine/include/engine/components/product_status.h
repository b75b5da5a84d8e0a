// The product's entry of the component map: the machine measured against the package's system
// requirements (memory, processor clock, free space on the Windows drive), the administrator
// test, and the status code a GUI shows; and the start-up check that computes it.
#pragma once

#include <vector>

#include "engine/components/component_info.h"
#include "engine/foundation/std_string.h"
#include "engine/foundation/string_map.h"

class ProductStatus : public ComponentInfo {
 public:
  enum Status : int { kCannotInstall = -1, kMet = 0, kBelowRequired = 1, kBelowAcceptable = 2 };

  // The requirements of the product settings file.
  ProductStatus();

  // Measures every requirement and sorts it into the lists.
  void SetComponentInfo() override;
  void computeStatus();

  // Each as decimal text; empty when the requirement or its part is absent. Values are
  // "minimum,[acceptable,]required" in hexadecimal.
  CStdString GetSysReqValue(const CStdString& name) const;
  CStdString GetSysReqAccept(const CStdString& name) const;
  CStdString GetSysReqMin(const CStdString& name) const;

  StringMap mRequirements;
  std::vector<CStdString> mBelowMinimum;
  std::vector<CStdString> mBelowRequired;
  std::vector<CStdString> mBelowAcceptable;
  int mStatus = kMet;
};

// The start-up's component check over a read map: adds and reads the built-in entries, applies
// the administrator test only when every entry needs administrator rights, computes the status
// and, with a variable map, publishes the nine "SYSREQ_" values. Answers the product entry.
ProductStatus* CheckProductStatus(ComponentInfoMap& map, StringMap* variables);
