// What a host that installs tells the conditions about each component: its folder, whether it
// can be installed and why not, the space it needs and, for the entry "PRODUCT", the state of
// the product's requirements. The uninstaller gives its blocks no component map.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/foundation/std_string.h"

struct ComponentState {
  CStdString directory;
  bool installable = false;
  CStdString statusMessage;
  std::uint32_t diskSpaceMB = 0;
  std::uint32_t tempSpaceMB = 0;
  std::int32_t requirementStatus = 0;
  std::vector<CStdString> failedRequirements;
  std::vector<CStdString> warning2Requirements;
  std::vector<CStdString> warningRequirements;

  CStdString GetStatusMessage() const { return statusMessage; }
  void GetFailedRequirements(std::vector<CStdString>& out) const {
    out.insert(out.end(), failedRequirements.begin(), failedRequirements.end());
  }
  void GetWarningRequirements(std::vector<CStdString>& out) const {
    out.insert(out.end(), warningRequirements.begin(), warningRequirements.end());
  }
  void GetWarning2Requirements(std::vector<CStdString>& out) const {
    out.insert(out.end(), warning2Requirements.begin(), warning2Requirements.end());
  }
};

// Keys are upper-case component names, compared exactly.
using ComponentMap = std::map<CStdString, ComponentState>;
