#include <ostream>

#include "engine/actions/gui_transfer.h"
#include "engine/components/install_component.h"
#include "engine/components/killer.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/nls_file.h"
#include "engine/foundation/text_resolver.h"
#include "engine/logs/uninstall_log.h"

GenericComponent::GenericComponent(const CStdString& name, const CStdString& version,
                                   const CStdString& sourceLocation, const CStdString& installDir,
                                   bool oemCommon, std::vector<CStdString> requirements,
                                   std::vector<CStdString> platforms,
                                   std::vector<CStdString> subComponentNames,
                                   std::vector<CStdString> groupComponents,
                                   std::vector<CStdString> templates)
    : mName(name),
      mVersion(version),
      mSourceLocation(sourceLocation),
      mInstallDir(installDir),
      mOemCommon(oemCommon),
      mRequires(std::move(requirements)),
      mPlatforms(std::move(platforms)),
      mSubComponentNames(std::move(subComponentNames)),
      mGroupComponents(std::move(groupComponents)),
      mTemplates(std::move(templates)) {}

GenericComponent::~GenericComponent() {
  for (InstallComponent* component : mSubComponents) delete component;
}

void GenericComponent::SetGuiTransfer(GuiTransfer* transfer) {
  mGuiTransfer = transfer;
  for (InstallComponent* component : mSubComponents) component->SetGuiTransfer(transfer);
}

uint32_t GenericComponent::GetInstallWeight() {
  uint32_t weight = mInstallList.GetWeight() + mPreInstallList.GetWeight() +
                    mPostInstallList.GetWeight() + mCleanupList.GetWeight();
  for (InstallComponent* component : mSubComponents) weight += component->GetInstallWeight();
  return weight;
}

uint32_t GenericComponent::GetUninstallWeight() {
  uint32_t weight =
      mUninstallList.GetWeight() + mPreInstallList.GetWeight() + mPostInstallList.GetWeight();
  weight += Killer(&GetUninstallLog(), mName, nullptr).GetItemCount();
  for (InstallComponent* component : mSubComponents) weight += component->GetUninstallWeight();
  return weight;
}

void GenericComponent::AddSubComponent(InstallComponent* component) {
  mSubComponents.push_back(component);
}

InstallComponent* GenericComponent::FindComponent(const CStdString& name, bool recursive) {
  for (InstallComponent* component : mSubComponents) {
    if (component->GetName().EqualsNoCase(name.c_str())) return component;
    if (!recursive) continue;
    if (InstallComponent* found = component->FindComponent(name, true)) return found;
  }
  return nullptr;
}

void GenericComponent::Dump() {
  GetDebugLog() << "\n-Component: " << mName << std::endl;
}

void GenericComponent::GetTemplates(CStdStringList& list) {
  for (const CStdString& name : mTemplates) list.Add(name);
  for (InstallComponent* component : mSubComponents)
    if (auto* generic = dynamic_cast<GenericComponent*>(component)) generic->GetTemplates(list);
}

CStdString GenericComponent::GetDisplayName() {
  if (!mFullName.empty()) return mName;
  return ResolveText("%Components." + mName + "%");
}

bool GenericComponent::runActionSet(ActionSet& set, CStdString statusKey, bool banner) {
  if (set.GetState() == ActionSet::kDone) return true;
  if (set.GetState() == ActionSet::kFailed) return false;
  const bool resume = set.GetState() == ActionSet::kFrozen;
  if (banner)
    GetDebugLog() << (resume ? "\n[--Un-freezing " : "\n[--Installing ") << mName << " : "
                  << GetTimeString("%X") << " --]" << std::endl;
  if (!statusKey.empty() && mGuiTransfer) {
    CStdString text = NlsFile::GetString(statusKey);
    text.Replace("%s", GetDisplayName().c_str());
    mGuiTransfer->SetStatusText(text, 0);
    mGuiTransfer->SetTotal(statusKey.EqualsNoCase("UNINSTALLING") ? GetUninstallWeight()
                                                                  : GetInstallWeight());
  }
  return set.Thaw(mName, resume) != ActionSet::kFailed;
}

bool GenericComponent::Install() {
  if (mInstallNeeded)
    runActionSet(mInstallList, "INSTALLING", true);
  else
    GetDebugLog() << mName
                  << "Install: An newer version of the component already exists on the disk."
                  << std::endl;
  for (InstallComponent* component : mSubComponents) component->Install();

  UninstallLog& log = GetUninstallLog();
  if (!mLogged) {
    GetDebugLog() << "GenericComponent::Install: not logging component " << mName << std::endl;
    log.RemoveComponent(mName, false);
  }
  if (mPlaceHolder && mSubComponents.empty()) {
    GetDebugLog() << "GenericComponent::Install: Not logging component " << mName
                  << ". It has no subcomponents." << std::endl;
    std::vector<CStdString> logged;
    log.GetSubComponents(mName, logged, false);
    if (logged.empty()) log.RemoveComponent(mName, false);
  }
  return true;
}

bool GenericComponent::Uninstall() {
  // Every sub-component is tried; one failure keeps this component in place.
  bool subComponentsGone = true;
  for (InstallComponent* component : mSubComponents)
    if (!component->Uninstall()) subComponentsGone = false;
  if (!subComponentsGone) return false;

  GetDebugLog() << "\n[--Uninstalling: " << mName << "--]" << std::endl;
  UninstallLog& log = GetUninstallLog();
  if (log.IsShared(mName)) {
    if (log.IsUsedByOtherProduct(mName)) {
      GetDebugLog() << "GenericComponent::Uninstall: Not removing shared component " << mName
                    << std::endl;
      log.RemoveComponent(mName, true);
      return true;
    }
    GetDebugLog() << "GenericComponent::Uninstall: Removing shared component " << mName
                  << std::endl;
  }
  if (!runActionSet(mUninstallList, "UNINSTALLING", false)) {
    GetDebugLog() << mName << ": Failed to uninstall component!" << std::endl;
    return false;
  }
  Killer killer(&log, mName, mGuiTransfer);
  killer.removeLoggedFiles();
  // What could not be removed keeps the component in the log, for a later run to finish.
  if (const uint32_t kept = killer.GetKeptCount()) {
    GetDebugLog() << mName << ": " << kept
                  << " logged items could not be removed; the component stays." << std::endl;
    return false;
  }
  log.RemoveComponent(mName, false);
  return true;
}
