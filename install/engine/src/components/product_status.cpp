#include "engine/components/product_status.h"

#include <cstdlib>

#include "engine/foundation/product_ini.h"
#include "engine/foundation/restart_handling.h"
#include "engine/foundation/string_tokenizer.h"
#include "engine/foundation/system_capacity.h"
#include "engine/foundation/system_path.h"

namespace {

CStdString HexAsDecimal(const CStdString& hex) {
  CStdString text;
  text.Format("%d", static_cast<int>(std::strtoul(hex.c_str(), nullptr, 16)));
  return text;
}

uint32_t Decimal(const CStdString& text) {
  return static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 10));
}

// The measured quantity of a requirement; false for a name nothing measures.
bool Measure(const CStdString& name, uint32_t& measured) {
  if (name.EqualsNoCase("Memory")) {
    measured = GetPhysicalMemoryMB();
  } else if (name.EqualsNoCase("ProcessorSpeed")) {
    measured = GetCpuSpeedMHz();
  } else if (name.EqualsNoCase("DiskSpace")) {
    const PathObject drive = GetSystemPath(SystemPath::kWindowsDrive, true);
    measured = static_cast<uint32_t>(GetFreeDiskSpaceMB((drive.GetFullPath() + "\\").c_str()));
  } else {
    return false;
  }
  return true;
}

}  // namespace

ProductStatus::ProductStatus() {
  ProductIni::GetSystemRequirements(mRequirements);
}

CStdString ProductStatus::GetSysReqValue(const CStdString& name) const {
  auto found = mRequirements.find(name);
  if (found == mRequirements.end()) return CStdString();
  const int comma = found->second.ReverseFind(',');
  if (comma < 0) return CStdString();
  return HexAsDecimal(found->second.Mid(comma + 1));
}

CStdString ProductStatus::GetSysReqMin(const CStdString& name) const {
  auto found = mRequirements.find(name);
  if (found == mRequirements.end()) return CStdString();
  const int comma = found->second.Find(',');
  if (comma < 0) return CStdString();
  return HexAsDecimal(found->second.Left(comma));
}

CStdString ProductStatus::GetSysReqAccept(const CStdString& name) const {
  auto found = mRequirements.find(name);
  if (found == mRequirements.end()) return CStdString();
  std::vector<CStdString> parts;
  StringTokenizer(found->second.c_str(), ',').GetAllTokens(parts);
  if (parts.size() != 3) return CStdString();
  return HexAsDecimal(parts[1]);
}

void ProductStatus::SetComponentInfo() {
  mInstallable = true;
  for (const auto& [name, value] : mRequirements) {
    uint32_t measured = 0;
    // No quantity to compare other names with: they are left out.
    if (!Measure(name, measured)) continue;
    const uint32_t minimum = Decimal(GetSysReqMin(name));
    const uint32_t required = Decimal(GetSysReqValue(name));
    const CStdString acceptText = GetSysReqAccept(name);
    if (measured < minimum) {
      mInstallable = false;
      mBelowMinimum.push_back(name);
    } else if (!acceptText.empty() && measured < Decimal(acceptText)) {
      mBelowAcceptable.push_back(name);
    } else if (measured < required) {
      mBelowRequired.push_back(name);
    }
  }
}

void ProductStatus::computeStatus() {
  if (mNeedsAdmin && !IsUserAdmin()) {
    mBelowMinimum.push_back("AdminRights");
    mStatus = kCannotInstall;
  } else if (!mInstallable) {
    mStatus = kCannotInstall;
  } else if (!mBelowAcceptable.empty()) {
    mStatus = kBelowAcceptable;
  } else if (!mBelowRequired.empty()) {
    mStatus = kBelowRequired;
  } else {
    mStatus = kMet;
  }
}

void ComponentInfoMap::AddProductAndDrivers() {
  auto* product = new ProductStatus();
  product->mName = "PRODUCT";
  replace("PRODUCT", product);
  auto* drivers = new ComponentInfo();
  drivers->mName = "DRIVERS";
  replace("DRIVERS", drivers);

  std::vector<CStdString> skipped;
  for (auto& [key, info] : *this) {
    bool skip = false;
    for (auto it = skipped.begin(); it != skipped.end(); ++it)
      if (it->EqualsNoCase(key.c_str())) {
        skipped.erase(it);
        skip = true;
        break;
      }
    if (skip) continue;
    info->SetComponentInfo();
    if (!info->mInstallable) info->GetSubComponents(skipped);
  }
}

ProductStatus* CheckProductStatus(ComponentInfoMap& map, StringMap* variables) {
  map.AddProductAndDrivers();
  auto* product = dynamic_cast<ProductStatus*>(map.Find("PRODUCT"));
  bool everyNeedsAdmin = true;
  for (const auto& [key, info] : map)
    if (!key.EqualsNoCase("PRODUCT") && !info->mNeedsAdmin) everyNeedsAdmin = false;
  product->mNeedsAdmin = everyNeedsAdmin;
  product->computeStatus();
  if (variables) {
    StringMap& v = *variables;
    v["SYSREQ_CPU"] = product->GetSysReqValue("ProcessorSpeed");
    v["SYSREQ_MEMORY"] = product->GetSysReqValue("Memory");
    v["SYSREQ_SPACE"] = product->GetSysReqValue("DiskSpace");
    v["SYSREQ_CPUMIN"] = product->GetSysReqMin("ProcessorSpeed");
    v["SYSREQ_MEMORYMIN"] = product->GetSysReqMin("Memory");
    v["SYSREQ_SPACEMIN"] = product->GetSysReqMin("DiskSpace");
    v["SYSREQ_CPUACCEPT"] = product->GetSysReqAccept("ProcessorSpeed");
    v["SYSREQ_MEMORYACCEPT"] = product->GetSysReqAccept("Memory");
    v["SYSREQ_SPACEACCEPT"] = product->GetSysReqAccept("DiskSpace");
  }
  return product;
}
