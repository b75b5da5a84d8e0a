#include "engine/components/cif_define.h"

#include <ostream>
#include <vector>

#include "engine/foundation/built_in_variables.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/engine_names.h"
#include "engine/foundation/nls_file.h"
#include "engine/foundation/product_ini.h"
#include "engine/foundation/system_path.h"

namespace {

const char kInstallDir[] = "INSTALL_DIR";
const char kCurrentComp[] = "CURRENT_COMP";

// Stored in this order, over what the file defines under the same names.
const char* const kBuiltInDefines[] = {
    kVarWindowsDrive,
    kVarWindowsDir,
    kVarSystemDir,
    kVarProgramFilesDir,
    kVarSystemFontsDir,
    kVarCdRootDir,
    kVarTempDir,
    kVarSendToDir,
    kVarCurrentUserDesktopDir,
    kVarAllUsersDesktopDir,
    kVarLanguage,
    "OEM",
    "PRODUCT_KEY",
    kVarDriverDir,
    kVarDriverMultiOsDir,
    kVarCommonFilesDir,
    kVarOsLang,
    kVarOsArch,
    kVarIsOsNt,
    kVarDriverCab,
};
static_assert(sizeof(kBuiltInDefines) / sizeof(kBuiltInDefines[0]) == 20);

CStdString Reference(const CStdString& name) {
  return "$" + name + "$";
}

void DropTrailingBackslash(CStdString& path) {
  if (!path.empty() && path.back() == '\\') path.pop_back();
}

// A component identifier "Outer.Inner#Instance": the path before the last "#", the leaf
// after it (without an instance, the last name of the path).
void SplitComponent(const CStdString& component, CStdString& path, CStdString& leaf) {
  const int hash = component.ReverseFind('#');
  if (hash >= 1) {
    path = component.Left(hash);
    leaf = component.Mid(hash + 1);
    return;
  }
  path = component;
  const int dot = component.ReverseFind('.');
  leaf = dot >= 1 ? component.Mid(dot + 1) : component;
}

}  // namespace

CifDefine::CifDefine(const StringMap& rawDefines, IniFile* scriptFile)
    : mRawDefines(rawDefines), mScriptFile(scriptFile) {
  evaluateDefines();
}

void CifDefine::evaluateDefines() {
  auto raw = mRawDefines.find(kInstallDir);
  if (raw != mRawDefines.end()) {
    WorkScope work(*this);
    CStdString value = raw->second;
    // Its failure, if any, is met again below.
    if (getDefine(kInstallDir, value, CStdString()) && !value.empty()) mInstallDirOpen = false;
  }
  // The names as the file gives them; evaluating adds empty entries for undefined names.
  std::vector<std::pair<CStdString, CStdString>> defines(mRawDefines.begin(), mRawDefines.end());
  bool failed = false;
  for (const auto& [name, expression] : defines) {
    WorkScope work(*this);
    CStdString value = expression;
    if (!getDefine(name, value, CStdString())) {
      failed = true;
      continue;
    }
    if (failed || value.EqualsNoCase(kMutableDefine)) continue;
    if (name.EqualsNoCase(kInstallDir)) {
      DropTrailingBackslash(value);
      if (!value.empty()) mResolvedDefines[Reference(kInstallDir)] = value;
      continue;
    }
    mResolvedDefines[Reference(name)] = value;
  }
  if (!failed) addBuiltInDefines();
}

void CifDefine::addBuiltInDefines() {
  for (const char* name : kBuiltInDefines) {
    CStdString value;
    getBuiltInDefine(name, value);
    mResolvedDefines[Reference(name)] = value;
  }
}

bool CifDefine::getBuiltInDefine(const CStdString& name, CStdString& value) {
  const CStdString variable = GetBuiltInVariable(name);
  if (!variable.empty()) {
    value = variable;
    return true;
  }
  if (name.EqualsNoCase(kInstallDir)) {
    value = mResolvedDefines[Reference(kInstallDir)];
    if (value.empty()) {
      value = mRawDefines[kInstallDir];
      getDefine(kInstallDir, value, CStdString());
    }
    return true;
  }
  if (name.EqualsNoCase("OEM")) {
    ProductIni::GetOEMDisplay(value);
    return true;
  }
  if (name.EqualsNoCase("PRODUCT_KEY")) {
    ProductIni::GetProductKey(value);
    return true;
  }
  return false;
}

bool CifDefine::isMutableName(const CStdString& name) const {
  return name.EqualsNoCase(kCurrentComp) || (mInstallDirOpen && name.EqualsNoCase(kInstallDir));
}

bool CifDefine::charge(int units) {
  mWork += units;
  mTableWork += units;
  return mWork <= kMaxDefineWork && mTableWork <= kMaxDefineTableWork;
}

bool CifDefine::GetDefine(const CStdString& component, const CStdString& reference,
                          CStdString& value) {
  WorkScope work(*this);
  auto found = mResolvedDefines.find(reference);
  if (found != mResolvedDefines.end()) {
    value = found->second;
    return true;
  }
  return GetMutableDefine(component, reference, value);
}

bool CifDefine::GetMutableDefine(const CStdString& component, const CStdString& name,
                                 CStdString& value) {
  WorkScope work(*this);
  CStdString bare = name;
  const size_t first = bare.find_first_not_of("$ ");
  bare = first == CStdString::npos ? CStdString() : CStdString(bare.substr(first));
  bare.erase(bare.find_last_not_of("$ ") + 1);
  CStdString path, leaf;
  SplitComponent(component, path, leaf);

  auto raw = mRawDefines.find(bare);
  if (raw != mRawDefines.end() && !bare.EqualsNoCase(kInstallDir)) {
    value = raw->second;
    return getDefine(bare, value, leaf);
  }
  if (bare.EqualsNoCase(kInstallDir)) {
    value.clear();
    if (mScriptFile) {
      // The innermost component with a folder of its own decides, then the whole install.
      std::vector<CStdString> names;
      for (int start = 0;;) {
        const int dot = path.Find('.', start);
        names.push_back(dot < 0 ? path.Mid(start) : path.Mid(start, dot - start));
        if (dot < 0) break;
        start = dot + 1;
      }
      for (auto it = names.rbegin(); it != names.rend() && value.empty(); ++it)
        value = mScriptFile->GetValue(*it, "InstallDir");
      if (value.empty()) value = mScriptFile->GetValue("Install", "InstallDir");
    }
    if (value.empty()) {
      PathObject folder = GetSystemPath(SystemPath::kProgramFiles);
      CStdString product;
      if (ProductIni::GetProductKey(product)) folder.AppendDirectory(product.c_str());
      value = folder.GetDirectory();
    }
    DropTrailingBackslash(value);
    return true;
  }
  if (bare.EqualsNoCase(kCurrentComp)) {
    value = leaf;
    return true;
  }
  if (mScriptFile) {
    if (const IniSection* section = mScriptFile->GetSection(leaf))
      return section->GetValue(bare, value);
  }
  return true;
}

bool CifDefine::fits(const CStdString& text, const CStdString& value) {
  const size_t length = text.size() + value.size();
  return length <= kMaxDefineText && charge(1 + static_cast<int>(length / 256));
}

bool CifDefine::resolveStrDefine(CStdString& text, const CStdString& component) {
  WorkScope work(*this);
  const CStdString original = text;
  int replacements = 0;
  for (int open = text.Find('$'); open >= 0; open = text.Find('$')) {
    const int close = text.Find('$', open + 1);
    if (close < 0) break;
    const CStdString name = text.Mid(open + 1, close - open - 1);
    CStdString value;
    if (isMutableName(name)) {
      if (component.empty()) {
        text = kMutableDefine;
        return true;
      }
      if (!GetMutableDefine(component, name, value)) {
        GetDebugLog() << "CifDefine::resolveStrDefine: String define -- " << text
                      << " -- contains a define $" << name << "$ not resolved" << std::endl;
        return false;
      }
    } else if (!getBuiltInDefine(name, value)) {
      value = mRawDefines[name];
      if (!getDefine(name, value, component)) {
        GetDebugLog() << "CifDefine::resolveStrDefine: String define -- " << text
                      << " -- could not be resolved for $" << name << "$" << std::endl;
        return false;
      }
    }
    if (++replacements > kMaxDefineReplacements || !fits(text, value)) {
      GetDebugLog() << "CifDefine::resolveStrDefine: String define -- " << original
                    << " -- could not be resolved for $" << name << "$" << std::endl;
      return false;
    }
    CStdString joined;
    joined.Format("%s%s%s", text.Left(open).c_str(), value.c_str(), text.Mid(close + 1).c_str());
    text = joined;
  }
  for (int open = text.Find('%'); open >= 0; open = text.Find('%')) {
    const int close = text.Find('%', open + 1);
    if (close < 0) break;
    const CStdString reference = text.Mid(open + 1, close - open - 1);
    CStdString value = NlsFile::GetString(reference);
    value.Replace(",", "\\,");
    if (++replacements > kMaxDefineReplacements || !fits(text, value)) {
      GetDebugLog() << "CifDefine::resolveStrDefine: String define -- " << original
                    << " -- could not be resolved for %" << reference << "%" << std::endl;
      return false;
    }
    CStdString joined;
    joined.Format("%s%s%s", text.Left(open).c_str(), value.c_str(), text.Mid(close + 1).c_str());
    text = joined;
  }
  return true;
}
