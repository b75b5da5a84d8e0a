// The built-in variables and their expansion in texts.
#include "engine/foundation/built_in_variables.h"

#include <ostream>

#include <windows.h>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/engine_names.h"
#include "engine/foundation/language_id.h"
#include "engine/foundation/machine_facts_scope.h"
#include "engine/foundation/nls_file.h"
#include "engine/foundation/os_info.h"
#include "engine/foundation/source_search.h"
#include "engine/foundation/system_capacity.h"
#include "engine/foundation/system_path.h"
#include "engine/foundation/text_compare.h"

namespace {

CStdString Folder(int code, bool all_users = true) {
  return SystemPath(code, all_users).GetDirectory();
}

CStdString Unsigned(unsigned long long value) {
  CStdString text;
  text.Format("%llu", value);
  return text;
}

CStdString ComputerName() {
  char buffer[16] = {};
  DWORD size = sizeof(buffer);
  if (!GetComputerNameA(buffer, &size) || buffer[0] == '\0') return CStdString();
  CStdString name(buffer);
  name.MakeLower();
  return name;
}

CStdString UserName() {
  char buffer[514] = {};
  DWORD size = sizeof(buffer);
  return GetUserNameA(buffer, &size) ? CStdString(buffer) : CStdString();
}

struct Variable {
  const char* name;
  CStdString (*value)();
};

const Variable kVariables[] = {
    {kVarWindowsDrive, [] { return Folder(SystemPath::kWindowsDrive); }},
    {kVarWindowsDir, [] { return Folder(SystemPath::kWindowsDir); }},
    {kVarSystemDir, [] { return Folder(SystemPath::kSystemDir); }},
    {kVarProgramFilesDir, [] { return Folder(SystemPath::kProgramFiles); }},
    {kVarCurrentUserDocumentsDir, [] { return Folder(SystemPath::kMyDocuments); }},
    {kVarSystemFontsDir, [] { return Folder(SystemPath::kFonts); }},
    {kVarTempDir, [] { return Folder(SystemPath::kTempDir); }},
    {kVarCdRootDir, [] { return Folder(SystemPath::kInstallRoot); }},
    {kVarSendToDir, [] { return Folder(SystemPath::kSendTo); }},
    {kVarCurrentUserDesktopDir, [] { return Folder(SystemPath::kDesktop, false); }},
    {kVarAllUsersDesktopDir, [] { return Folder(SystemPath::kDesktop); }},
    {kVarDriverDir, [] { return Folder(SystemPath::kPrinterDriverDir); }},
    {kVarDriverMultiOsDir, [] { return Folder(SystemPath::kPrinterDriverVersionDir); }},
    {kVarCommonFilesDir, [] { return Folder(SystemPath::kCommonFiles); }},
    {kVarLanguage, [] { return NlsFile::GetLanguage(); }},
    {kVarCodePage, [] { return GetLanguageInfo(NlsFile::GetLanguage(), kLanguageCodePage); }},
    {kVarOsLang, [] { return GetUserLocaleName(); }},
    {kVarIsOsNt,
     [] { return CStdString(OSInfo().GetType() == OSInfo::kWinNT4 ? "TRUE" : "FALSE"); }},
    {kVarOsCodePage, [] { return GetLanguageInfo(GetUserLocaleName(), kLanguageCodePage); }},
    {kVarOsIsoLang, [] { return GetUserLocaleName(); }},
    {kVarOsArch, [] { return CStdString(sizeof(void*) == 8 ? "x64" : "x86"); }},
    {kVarComputerName, ComputerName},
    {kVarHexLang,
     [] {
       CStdString text;
       text.Format("0x%x", static_cast<unsigned>(GetUserLangID()));
       return text;
     }},
    {kVarQorLangCode,
     [] {
       CStdString text;
       text.Format("%d", static_cast<int>(GetUserLanguageIndex()));
       return text;
     }},
    {kVarCommonAppDataDir, [] { return Folder(SystemPath::kCommonAppData); }},
    {kVarUserName, UserName},
    {kVarSystemCpu, [] { return Unsigned(GetCpuSpeedMHz()); }},
    {kVarSystemMemory, [] { return Unsigned(GetPhysicalMemoryMB()); }},
    {kVarSystemSpace,
     [] { return Unsigned(GetFreeDiskSpaceMB(Folder(SystemPath::kWindowsDrive).c_str())); }},
    {kVarDriverCab, [] { return SystemPath(SystemPath::kDriverCab, true).GetFullPath(); }},
    {kVarCurrentDate, [] { return GetTimeString("%m%d%Y"); }},
    {kVarGuessedRootDir, [] { return GuessRootDir(CStdString(), CStdString()); }},
};
static_assert(sizeof(kVariables) / sizeof(kVariables[0]) == 32);

}  // namespace

CStdString GetBuiltInVariable(const CStdString& name) {
  for (const Variable& variable : kVariables) {
    if (!name.EqualsNoCase(variable.name)) continue;
    MachineFactsScope* scope = MachineFactsScope::Current();
    if (!scope) return variable.value();
    std::string key(variable.name);
    LowerText(key.data(), static_cast<int>(key.size()));
    auto [known, added] = scope->variables.try_emplace(key);
    if (added) known->second = variable.value();
    return known->second;
  }
  return CStdString();
}

CStdString ExpandBuiltInVariables(const CStdString& text) {
  CStdString result = text;
  int open = result.Find('$');
  for (int pass = 0; open >= 0; ++pass) {
    const int close = result.Find('$', open + 1);
    if (close < 0) break;
    if (pass == kMaxVariablePasses) {
      GetDebugLog() << "ExpandBuiltInVariables: stopped after " << pass
                    << " replacements; the values keep bringing new references: " << result
                    << std::endl;
      break;
    }
    const CStdString value = GetBuiltInVariable(result.Mid(open + 1, close - open - 1));
    CStdString rebuilt;
    rebuilt.Format("%s%s%s", result.Left(open).c_str(), value.c_str(),
                   result.Mid(close + 1).c_str());
    result = rebuilt;
    open = result.Find('$');
  }
  return result;
}
