// Makes components and their action lists from the sections of a component information file,
// and single actions from an action keyword with its parameters.
#pragma once

#include <vector>

#include "engine/actions/action.h"
#include "engine/foundation/std_string.h"

class ActionSet;
class CifFile;
class GenericComponent;
class IniFile;
class InstallComponent;
class ServiceAction;

class InstallFactory {
 public:
  virtual ~InstallFactory() = default;
  // A new component the caller owns, or null.
  virtual InstallComponent* doMake(const CStdString& name, CifFile* file) = 0;
  // A new action the caller owns, or null for an unknown keyword.
  virtual Action* makeAction(CStdString keyword, std::vector<CStdString> params) = 0;
};

class CustomFactory : public InstallFactory {
 public:
  CustomFactory() = default;

  // `name` is [prefix "."] component ["#" instance]: the component's sections give the lists,
  // the instance names the object. The file's language, defines and component context change.
  InstallComponent* doMake(const CStdString& name, CifFile* file) override;
  Action* makeAction(CStdString keyword, std::vector<CStdString> params) override;

  GenericComponent* createObject(const CStdString& fullName, CStdString component, CifFile* file,
                                 const CStdString& instance);
  // Appends the actions of "<component><name>" (suffix mode) or of the section `name`; false at
  // an action line that makes no action, the actions before it staying in the set.
  bool getActionList(ActionSet& set, const CStdString& component, const CStdString& name,
                     CifFile* file, bool isSuffix);
  ServiceAction* makeServiceAction(const CStdString& component, const CStdString& section,
                                   CifFile* file);

  // Whether the file's version must be installed over the installed one: always when either
  // is empty, else when it is not older part by part (so equal versions install again).
  static bool IsInstallNeeded(const CStdString& fileVersion, const CStdString& installedVersion);

 private:
  // The sections the GoToSection lines being followed lead through, so that a section that
  // leads back to one of them is not followed again.
  std::vector<CStdString> mFollowing;
};

// The process-wide install-script file of the components' owner; null (the uninstaller never
// sets it) or not owned.
void SetInstallScriptFile(IniFile* file);
IniFile* GetInstallScriptFile();
