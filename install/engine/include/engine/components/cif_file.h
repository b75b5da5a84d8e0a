// A component information file: an INI file read with keyless lines whose values have their
// define references replaced, whose keys and action lines may carry a condition prefix
// ("[XP,VISTA]..."), and whose requirement sections are kept as requirement objects.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/components/cif_define.h"
#include "engine/components/cif_ext_req.h"
#include "engine/foundation/ini_file.h"
#include "engine/foundation/ini_section.h"
#include "engine/foundation/std_string.h"
#include "engine/foundation/string_list.h"
#include "engine/foundation/string_map.h"

// True when the conditions hold for the tags: among the OS names given one must be a tag, and
// among the other conditions given one must be a tag (tags compare with case). No conditions
// always hold.
bool OsConditionMatches(std::vector<CStdString> conditions, std::vector<CStdString> tags);

class CifSection : public IniSection {
 public:
  explicit CifSection(const CStdString& name) : IniSection(name) {}
  ~CifSection() override = default;

  // The values with their define references replaced for the section's component.
  bool GetValue(const CStdString& key, CStdString& value) const override;
  bool GetCurrentValue(CStdString& key, CStdString& value) override;
  // The value of the first key of that name (its condition prefix aside), when its conditions
  // hold on this Windows; a later key of the same name is never considered.
  virtual bool GetPlatformValue(const CStdString& name, CStdString& value) const;

  void SetDefines(CifDefine* defines) { mDefines = defines; }
  void SetComponent(const CStdString& component) { mComponent = component; }

 private:
  CStdString resolveDefines(const CStdString& value) const;

  CifDefine* mDefines = nullptr;  // the file's, borrowed
  CStdString mComponent;
};

class CifFile : public IniFile {
 public:
  explicit CifFile(bool keyless);
  ~CifFile() override;

  IniSection* CreateSection(const CStdString& name) override;

  // Builds the define table in the file's language, the install script (or null) serving the
  // defines that read it. True even when a define failed.
  bool InitDefines(IniFile* scriptFile);
  void ResetDefines();
  bool DefinesReady() const { return mDefinesReady; }
  CStdString GetLanguage() const { return mLanguage; }
  // An empty language changes nothing.
  void SetLanguage(const CStdString& language);
  void SetComponent(const CStdString& component);
  CStdString GetInstallDir(const CStdString& component);
  CifSection* GetCifSection(const CStdString& name) const;

  // Appends the action lines of the component's section that apply here: with `isSuffix` the
  // section "<component><section>" (its "_64" form first), otherwise the section named. False,
  // and the list emptied, for a line whose condition prefix is not closed.
  bool GetActions(const CStdString& component, const CStdString& section, CStdStringList& list,
                  bool isSuffix);
  // The requirement object of "<component><suffix>", kept by the file; null without statements.
  CifExtReq* GetExtReq(const CStdString& component, const CStdString& suffix);

 private:
  std::map<CStdString, std::unique_ptr<CifExtReq>, CollateNoCaseLess> mExtReqCache;
  std::unique_ptr<CifDefine> mDefines;
  bool mDefinesReady = false;
  CStdString mLanguage;
};
