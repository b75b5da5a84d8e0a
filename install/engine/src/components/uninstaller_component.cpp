#include "engine/components/uninstaller_component.h"

#include <ostream>
#include <vector>

#include "engine/actions/registry_action.h"
#include "engine/actions/scan_action.h"
#include "engine/components/find_exe_operator.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/product_ini.h"
#include "engine/foundation/string_map.h"
#include "engine/logs/uninstall_log.h"

namespace {

constexpr const char kUninstallKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

RegistryAction* MakeArpValue(const CStdString& key, const CStdString& name,
                             const CStdString& data) {
  ActionParams params{"ADD", "HKLM", key, name, "STR", data};
  return new RegistryAction(params);
}

}  // namespace

bool UninstallerComponent::Install() {
  std::vector<CStdString> installed;
  GetUninstallLog().GetSubComponents(kRootComponent, installed, false);
  if (installed.empty()) return true;
  addToRemovePrograms();
  return GenericComponent::Install();
}

bool UninstallerComponent::Uninstall() {
  UninstallLog& log = GetUninstallLog();
  std::vector<CStdString> installed;
  log.GetSubComponents(kRootComponent, installed, false);
  for (const CStdString& name : installed)
    if (!name.EqualsNoCase(mName.c_str())) return true;
  if (ScanAction().IsDevicePresent()) return true;
  GenericComponent::Uninstall();
  if (!log.HasComponents()) log.mRemoveOnSave = true;
  return true;
}

void UninstallerComponent::addToRemovePrograms() {
  StringMap information;
  if (!ProductIni::GetArpInformation(information)) {
    GetDebugLog() << "UninstallerComponent::addToRemovePrograms: Could not get info from "
                     "Product.ini!"
                  << std::endl;
    return;
  }
  CStdString productKey;
  if (!ProductIni::GetProductKey(productKey)) {
    GetDebugLog() << "UninstallerComponent::addToRemovePrograms: Could not get product key from "
                     "Product.ini!"
                  << std::endl;
    return;
  }
  auto displayName = information.find("DisplayName");
  if (displayName == information.end() || displayName->second.empty()) {
    GetDebugLog() << "UninstallerComponent::addToRemovePrograms: no display name found!"
                  << std::endl;
    return;
  }
  FindExeOperator finder;
  mInstallList.ForEach(finder);
  if (finder.mPath.empty()) {
    GetDebugLog() << "UninstallerComponent::addToAddRemovePrograms: no uninstaller EXE found!"
                  << std::endl;
    return;
  }
  const CStdString key = CStdString(kUninstallKey) + "\\" + productKey;
  mInstallList.Add(MakeArpValue(key, "UninstallString", finder.mPath));
  mInstallList.Add(MakeArpValue(key, "DisplayIcon", finder.mPath));
  for (const auto& [name, value] : information)
    if (!value.empty()) mInstallList.Add(MakeArpValue(key, name, value));
}
