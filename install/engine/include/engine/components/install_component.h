// The installable parts of the package: the abstract component with its install and uninstall
// lists, and the component the factory makes from a component information file, with five
// lists, a tree of sub-components and the rules of what the uninstall log keeps of it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/components/action_set.h"
#include "engine/foundation/std_string.h"
#include "engine/foundation/string_list.h"

class GuiTransfer;

class InstallComponent {
 public:
  InstallComponent() = default;
  virtual ~InstallComponent() = default;
  InstallComponent(const InstallComponent&) = delete;
  InstallComponent& operator=(const InstallComponent&) = delete;

  virtual void SetGuiTransfer(GuiTransfer* transfer) { mGuiTransfer = transfer; }
  virtual uint32_t GetInstallWeight() = 0;
  virtual uint32_t GetUninstallWeight() = 0;
  virtual bool Install() = 0;
  virtual bool Uninstall() = 0;
  // Answers true in every component; nothing asks it.
  virtual bool IsReady() = 0;
  // The component takes ownership.
  virtual void AddSubComponent(InstallComponent* component) = 0;
  // A sub-component by name, without case; `recursive` searches each child's subtree before
  // the next child.
  virtual InstallComponent* FindComponent(const CStdString& name, bool recursive) = 0;
  virtual CStdString GetName() = 0;
  virtual CStdString GetSourceLocation() { return CStdString(); }
  virtual void Dump() = 0;

  ActionSet mInstallList;
  ActionSet mUninstallList;
  GuiTransfer* mGuiTransfer = nullptr;  // the owner's, not owned
};

class GenericComponent : public InstallComponent {
 public:
  GenericComponent(const CStdString& name, const CStdString& version,
                   const CStdString& sourceLocation, const CStdString& installDir, bool oemCommon,
                   std::vector<CStdString> requirements, std::vector<CStdString> platforms,
                   std::vector<CStdString> subComponentNames,
                   std::vector<CStdString> groupComponents, std::vector<CStdString> templates);
  ~GenericComponent() override;

  void SetGuiTransfer(GuiTransfer* transfer) override;
  // The install, pre-install, post-install and cleanup lists and the sub-components.
  uint32_t GetInstallWeight() override;
  // The uninstall, pre-install and post-install lists, the logged items and the sub-components.
  uint32_t GetUninstallWeight() override;
  // Always true: failures show in the install list's state and the actions' log lines.
  bool Install() override;
  bool Uninstall() override;
  bool IsReady() override { return true; }
  void AddSubComponent(InstallComponent* component) override;
  InstallComponent* FindComponent(const CStdString& name, bool recursive) override;
  CStdString GetName() override { return mName; }
  CStdString GetSourceLocation() override { return mSourceLocation; }
  void Dump() override;
  // Adds this component's templates and those of its sub-components to the list.
  virtual void GetTemplates(CStdStringList& list);

  // Runs or resumes the list; the status key (a language reference) is shown with the display
  // name and sets the gauge total. False only when the list failed.
  bool runActionSet(ActionSet& set, CStdString statusKey, bool banner);
  // An instance keeps its own name; otherwise the language text of "Components.<name>".
  CStdString GetDisplayName();

  ActionSet mCleanupList;
  ActionSet mPreInstallList;
  ActionSet mPostInstallList;
  CStdString mName;
  CStdString mVersion;
  CStdString mSourceLocation;
  CStdString mInstallDir;
  bool mOemCommon = false;
  // The name given to the factory when it differs from the component name.
  CStdString mFullName;
  // False when a newer version of the component is recorded as installed.
  bool mInstallNeeded = true;
  bool mLogged = true;
  bool mPlaceHolder = false;
  std::vector<CStdString> mRequires;
  std::vector<CStdString> mPlatforms;
  std::vector<CStdString> mSubComponentNames;
  std::vector<CStdString> mGroupComponents;
  std::vector<CStdString> mTemplates;
  std::vector<InstallComponent*> mSubComponents;  // owned
};
