#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>

#include "engine/actions/service_action.h"
#include "engine/components/cif_file.h"
#include "engine/components/install_component.h"
#include "engine/factory/install_factory.h"
#include "engine/components/uninstaller_component.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/os_info.h"
#include "engine/foundation/product_ini.h"
#include "engine/foundation/string_tokenizer.h"
#include "engine/logs/uninstall_log.h"

namespace {

std::vector<CStdString> SplitList(const CStdString& text) {
  std::vector<CStdString> list;
  StringTokenizer(text.c_str(), ',', StringTokenizer::kTrimLeading).GetAllTokens(list);
  return list;
}

CStdString ValueOf(const CifSection& section, const char* key) {
  CStdString value;
  section.GetValue(key, value);
  return value;
}

CStdString InstalledVersion(const CStdString& component) {
  // The log as it is on disk, read once for all the components a run makes.
  CStdString productKey;
  if (!ProductIni::GetProductKey(productKey)) productKey.clear();
  return UninstallLog::SavedSetting(productKey, component, "Version");
}

}  // namespace

bool CustomFactory::IsInstallNeeded(const CStdString& fileVersion,
                                    const CStdString& installedVersion) {
  if (fileVersion.empty() || installedVersion.empty()) return true;
  std::vector<CStdString> file, installed;
  StringTokenizer(fileVersion.c_str(), '.').GetAllTokens(file);
  StringTokenizer(installedVersion.c_str(), '.').GetAllTokens(installed);
  for (size_t n = 0; n < file.size(); ++n) {
    if (n >= installed.size()) return true;
    const int mine = std::atoi(file[n].c_str());
    const int theirs = std::atoi(installed[n].c_str());
    if (mine != theirs) return mine > theirs;
  }
  return file.size() >= installed.size();
}

InstallComponent* CustomFactory::doMake(const CStdString& name, CifFile* file) {
  const CStdString& fullName = name;
  const int hash = name.ReverseFind('#');
  CStdString component = hash >= 0 ? name.Left(hash) : name;
  component = component.Mid(component.ReverseFind('.') + 1);
  CStdString instance = hash >= 0 ? name.Mid(hash + 1) : CStdString();
  if (instance.empty()) instance = component;

  CStdString language;
  if (IniFile* script = GetInstallScriptFile())
    if (IniSection* section = script->GetSection(component))
      section->GetValue("Language", language);
  if (!language.EqualsNoCase(file->GetLanguage().c_str())) file->ResetDefines();
  file->SetLanguage(language);

  if (!file->DefinesReady()) {
    file->Read(file->GetFileName());
    if (!file->InitDefines(GetInstallScriptFile())) {
      GetDebugLog() << "CustomFactory.Make: could not initialize cif: " << file->GetFileName()
                    << std::endl;
      return nullptr;
    }
  }
  file->SetComponent(fullName);

  std::unique_ptr<GenericComponent> made(createObject(fullName, component, file, instance));
  if (!made) {
    GetDebugLog() << "CustomFactory::doMake: Could not create object for component " << fullName
                  << std::endl;
    return nullptr;
  }
  // All five are read even after a failure, so that every bad line is logged.
  bool read = getActionList(made->mInstallList, component, "_Actions", file, true);
  read = getActionList(made->mCleanupList, component, "_Cleanup", file, true) && read;
  read = getActionList(made->mPreInstallList, component, "_PreInstall", file, true) && read;
  read = getActionList(made->mPostInstallList, component, "_PostInstall", file, true) && read;
  read = getActionList(made->mUninstallList, component, "_Uninstall", file, true) && read;
  if (!read) {
    GetDebugLog() << "CustomFactory::doMake: Fatal error making action lists for component "
                  << fullName << std::endl;
    return nullptr;
  }
  return made.release();
}

GenericComponent* CustomFactory::createObject(const CStdString& fullName, CStdString component,
                                              CifFile* file, const CStdString& instance) {
  const CifSection* main = file->GetCifSection(component);
  if (!main) {
    GetDebugLog() << "CustomFactory::createObject: Could not find main section for component "
                  << component << ", CIF=" << file->GetFileName() << std::endl;
    return nullptr;
  }
  if (CifExtReq* requirement = file->GetExtReq(component, "_ExtReq")) {
    if (!requirement->isValid()) {
      GetDebugLog() << "CustomFactory::createObject: External requirements are invalid for "
                       "component "
                    << component << std::endl;
      return nullptr;
    }
    if (requirement->IsExtReqSatisfied() != 0) {
      GetDebugLog() << "CustomFactory::createObject: External requirements not satisfied for "
                       "component "
                    << component << std::endl;
      return nullptr;
    }
  }
  const CStdString source = ValueOf(*main, "SourceLocation");
  PathObject sourceFolder;
  sourceFolder.SetDirectory(source.c_str());
  if (!source.empty() && !FileOp::IsDirectory(sourceFolder, false)) {
    GetDebugLog() << "CustomFactory::createObject: Component " << component
                  << " source location does not exist: " << source << std::endl;
    return nullptr;
  }
  const CStdString version = ValueOf(*main, "Version");
  const CStdString oemCommon = ValueOf(*main, "OEMCommon");
  CStdString log;
  const bool hasLog = main->GetValue("Log", log);
  const bool placeHolder = ValueOf(*main, "PlaceHolder").EqualsNoCase("TRUE");
  CStdString requiresText;
  main->GetPlatformValue("Requires", requiresText);
  std::vector<CStdString> platforms = SplitList(ValueOf(*main, "Platform"));

  if (!platforms.empty()) {
    std::vector<CStdString> tags;
    OSInfo().GetPlatformList(tags);
    bool runs = false;
    for (const CStdString& platform : platforms)
      for (const CStdString& tag : tags)
        if (platform == tag) runs = true;
    if (!runs) {
      GetDebugLog() << "CustomFactory::createObject: Component " << component
                    << " cannot run on this platform." << std::endl;
      return nullptr;
    }
  }

  const CStdString installDir = file->GetInstallDir(fullName);
  const bool oem = oemCommon.EqualsNoCase("TRUE") || oemCommon == "1";
  std::vector<CStdString> requirements = SplitList(requiresText);
  std::vector<CStdString> subComponents = SplitList(ValueOf(*main, "SubComponents"));
  std::vector<CStdString> groups = SplitList(ValueOf(*main, "GroupComponents"));
  std::vector<CStdString> templates = SplitList(ValueOf(*main, "Templates"));
  GenericComponent* made;
  if (component.EqualsNoCase("Uninstaller"))
    made = new UninstallerComponent(instance, version, source, installDir, oem, requirements,
                                    platforms, subComponents, groups, templates);
  else
    made = new GenericComponent(instance, version, source, installDir, oem, requirements, platforms,
                                subComponents, groups, templates);
  if (!instance.EqualsNoCase(component.c_str())) made->mFullName = fullName;
  made->mLogged = !(hasLog && log.EqualsNoCase("FALSE"));
  made->mPlaceHolder = placeHolder;
  made->mInstallNeeded = IsInstallNeeded(version, InstalledVersion(component));
  return made;
}

bool CustomFactory::getActionList(ActionSet& set, const CStdString& component,
                                  const CStdString& name, CifFile* file, bool isSuffix) {
  CStdStringList lines;
  if (!file->GetActions(component, name, lines, isSuffix)) return false;
  for (const CStdString& line : lines) {
    std::vector<CStdString> tokens;
    StringTokenizer(line.c_str(), ',', StringTokenizer::kQuoted | StringTokenizer::kTrimLeading)
        .GetAllTokens(tokens);
    const CStdString keyword = tokens.empty() ? CStdString() : tokens.front();
    std::vector<CStdString> params;
    if (!tokens.empty()) params.assign(tokens.begin() + 1, tokens.end());
    const CStdString first = params.size() > 0 ? params[0] : CStdString();
    const CStdString second = params.size() > 1 ? params[1] : CStdString();

    Action* action = nullptr;
    if (keyword.EqualsNoCase("GoToSection")) {
      const bool again =
          std::any_of(mFollowing.begin(), mFollowing.end(),
                      [&](const CStdString& s) { return s.EqualsNoCase(first.c_str()); });
      if (again) {
        // A section that leads back to itself would be followed without end.
        GetDebugLog() << "CustomFactory::getActionList: GoToSection " << first
                      << " leads back to itself, Component=" << component << ", Section=" << name
                      << ", CIF=" << file->GetFileName() << std::endl;
        continue;
      }
      mFollowing.push_back(first);
      getActionList(set, component, first, file, false);
      mFollowing.pop_back();
      continue;
    }
    if (keyword.EqualsNoCase("Service") && first.EqualsNoCase("Create")) {
      action = makeServiceAction(component, second, file);
      if (!action)
        GetDebugLog() << "CustomFactory::getActionList: Create service failed for " << second
                      << ", Component=" << component << ", Section=" << name
                      << ", CIF=" << file->GetFileName() << std::endl;
    } else {
      action = makeAction(keyword, params);
    }
    if (!action) {
      GetDebugLog() << "CustomFactory::getActionList: Invalid action name " << keyword
                    << ", Component=" << component << ", Section=" << name
                    << ", CIF=" << file->GetFileName() << std::endl;
      return false;
    }
    set.Add(action);
  }
  return true;
}

ServiceAction* CustomFactory::makeServiceAction(const CStdString& component,
                                                const CStdString& section, CifFile* file) {
  (void)component;
  if (section.empty()) return nullptr;
  const CifSection* found = file->GetCifSection(section);
  if (!found) {
    GetDebugLog() << "CustomFactory::makeServiceAction: Service section does not exist, Section="
                  << section << std::endl;
    return nullptr;
  }
  // The action takes the first eight: the display name serves as the service's name and the
  // arguments are not passed on.
  ActionParams params{"Create"};
  for (const char* key : {"DisplayName", "DesiredAccess", "ServiceType", "StartType", "BinaryPath",
                          "Description", "Dependencies", "ServiceArgs"})
    params.push_back(ValueOf(*found, key));
  return new ServiceAction(params);
}
