// The evaluation of one define expression, and the define functions it may call.
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <vector>

#include <windows.h>

#include "engine/components/cif_define.h"
#include "engine/components/cif_ext_req.h"
#include "engine/drivers/drivers_ini.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/directory_iterator.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/language_id.h"
#include "engine/foundation/nls_file.h"
#include "engine/foundation/registry.h"
#include "engine/foundation/string_list.h"
#include "engine/foundation/string_tokenizer.h"
#include "engine/foundation/system_path.h"
#include "engine/foundation/text_resolver.h"

namespace {

using Params = std::vector<CStdString>;  // [0] the function's name, then p1, p2 ...

const char kPrefix[] = "CifDefine::getDefine: ";

std::vector<CStdString> Split(const CStdString& text, char delimiter) {
  std::vector<CStdString> parts;
  StringTokenizer(text.c_str(), delimiter, StringTokenizer::kTrimLeading).GetAllTokens(parts);
  return parts;
}

bool StopOnFail(const CStdString& option) {
  return option.EqualsNoCase("StopOnFail");
}

void LogFailure(const char* function, const char* blank, const std::vector<CStdString>& args) {
  GetDebugLog() << kPrefix << "<" << function << "> define function failed for" << blank << "(";
  for (size_t i = 0; i < args.size(); ++i) GetDebugLog() << (i ? ", " : "") << args[i];
  GetDebugLog() << ")" << std::endl;
}

bool ReadReg(const Params& p, IniFile*, CStdString& result) {
  Registry registry;
  RegistryValue value;
  if (registry.ReadValue(p[1].c_str(), p[2].c_str(), p[3].c_str(), value)) {
    result = registry.ReadString(p[1].c_str(), p[2].c_str(), p[3].c_str());
    return true;
  }
  if (StopOnFail(p[4])) {
    LogFailure("ReadReg", "", {p[1], p[2], p[3]});
    return false;
  }
  result = p[4].EqualsNoCase("SetOnFail") ? p[5] : CStdString();
  return true;
}

bool ReadIni(const Params& p, IniFile*, CStdString& result) {
  IniFile file(p[1], true);
  const IniSection* section = file.GetSection(p[2]);
  CStdString value;
  if (section && section->GetValue(p[3], value)) {
    result = value;
    return true;
  }
  if (StopOnFail(p[4])) {
    LogFailure("ReadIni", " ", {p[1], p[2], p[3]});
    return false;
  }
  result.clear();
  return true;
}

// The keys whose values are set (not empty, not "0"), or every non-empty value, joined by "|".
CStdString JoinSection(const IniSection& section, bool keyNames) {
  CStdString joined;
  for (const CStdString& key : section.GetKeyOrder()) {
    CStdString value;
    section.GetValue(key, value);
    CStdString trimmed = value;
    trimmed.Trim();
    const bool set = keyNames ? !trimmed.empty() && !trimmed.EqualsNoCase("0") : !value.empty();
    if (set) joined += (joined.empty() ? "" : "|") + (keyNames ? key : value);
  }
  return joined;
}

// The value of a key, or with "AllKeyNames" or "AllKeys" the keys or values that are set, over
// several sections of the install script.
bool ReadIsf(const Params& p, IniFile* script, CStdString& result) {
  result.clear();
  const bool stop = StopOnFail(p[3]);
  const bool keyNames = p[2].EqualsNoCase("AllKeyNames");
  const bool whole = keyNames || p[2].EqualsNoCase("AllKeys");
  for (const CStdString& name : Split(p[1], '|')) {
    const IniSection* section = script->GetSection(name);
    CStdString item;
    bool answered = false;
    if (section && whole) {
      item = JoinSection(*section, keyNames);
      answered = !item.empty();
    } else if (section) {
      answered = section->GetValue(p[2], item);
    }
    if (!answered) {
      // A section without the answer takes back what the earlier ones gave.
      result.clear();
      if (stop) {
        LogFailure("ReadIsf", " ", {name, p[2]});
        return false;
      }
      if (!section) continue;
    }
    result = result.empty() ? item : result + "|" + item;
  }
  return true;
}

bool ReadFileVer(const Params& p, IniFile*, CStdString& result) {
  result = FileOp::GetFileVersion(PathObject(p[1]));
  return true;
}

bool ExistFile(const Params& p, IniFile*, CStdString& result) {
  result = FileOp::Exists(PathObject(p[1])) ? "TRUE" : "FALSE";
  return true;
}

bool GetPrinterInfo(const Params& p, IniFile*, CStdString& result) {
  result.clear();
  CStdString file;
  if (p[2].EqualsNoCase("InfFile") && DriversIni::GetInfFile(p[1], p[4], file)) {
    result = file;
    return true;
  }
  if (StopOnFail(p[3])) {
    LogFailure("GetPrinterInfo", "", {p[1], p[2]});
    return false;
  }
  return true;
}

bool ExistReg(const Params& p, IniFile*, CStdString& result) {
  Registry registry;
  bool exists = registry.KeyExists(p[1].c_str(), p[2].c_str());
  if (!p[3].empty()) exists = registry.ValueExists(p[1].c_str(), p[2].c_str(), p[3].c_str());
  result = exists ? "TRUE" : "FALSE";
  return true;
}

bool SetLabel(const Params& p, IniFile*, CStdString& result) {
  result = CifExtReq().compareValues({p[1], p[2], p[3]}) ? "TRUE" : "FALSE";
  return true;
}

bool GetToken(const Params& p, IniFile*, CStdString& result) {
  result.clear();
  if (p[1].empty()) return true;
  const long index = std::strtol(p[2].c_str(), nullptr, 10);
  const std::vector<CStdString> items = Split(p[1], p[3].empty() ? ',' : p[3][0]);
  if (index >= 0 && static_cast<size_t>(index) < items.size()) result = items[index];
  return true;
}

bool ShortName(const Params& p, IniFile*, CStdString& result) {
  char buffer[MAX_PATH] = {};
  const DWORD length = GetShortPathNameA(p[1].c_str(), buffer, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) {
    const DWORD error = GetLastError();
    GetDebugLog() << kPrefix << "GetShortPathName failed with code " << error << std::endl;
    result = p[1];
    return true;
  }
  result = buffer;
  return true;
}

using ResolveHostNameFunction = DWORD (*)(const char*, char*, DWORD, DWORD*);

// A name longer than this is no host name: the resolver is not asked again.
constexpr DWORD kMaxHostName = 4096;

// The host name of the address, as the resolver found in the shared folder answers it.
bool VerifyHostName(const Params& p, IniFile*, CStdString& result) {
  result = p[1];
  if (p[2].empty()) return true;
  PathObject folder = GetSystemPath(SystemPath::kInstallRoot);
  folder.AppendDirectory("Common");
  folder.AppendDirectory("x64");
  PathObject pattern = folder;
  pattern.SetFileName("*hcp.dll");
  PathObject found;
  for (DirectoryIterator it(pattern); it.valid; it.Next()) {
    if (it.IsDots() || it.IsDirectory()) continue;
    found = it.GetPath();
    break;
  }
  if (!found.HasFileName()) {
    GetDebugLog() << "Can't locate *hcp.dll in : " << folder.GetDirectory() << std::endl;
    return true;
  }
  // By its full path: a bare name would be looked for along the search order.
  HMODULE library = LoadLibraryA(found.GetFullPath().c_str());
  if (!library) return true;
  auto resolve =
      reinterpret_cast<ResolveHostNameFunction>(GetProcAddress(library, "ResolveHostName"));
  if (!resolve) {
    FreeLibrary(library);
    return true;
  }
  std::vector<char> buffer(32, '\0');
  DWORD needed = 0;
  DWORD error = resolve(p[2].c_str(), buffer.data(), 32, &needed);
  if (error == ERROR_INSUFFICIENT_BUFFER && needed != 0 && needed <= kMaxHostName) {
    buffer.assign(needed + 1, '\0');
    error = resolve(p[2].c_str(), buffer.data(), needed, &needed);
  }
  if (error != 0) {
    GetDebugLog() << "ResolveHostName failed with error code : " << error << std::endl;
  } else if (needed > 0) {
    // Only what lies within the buffer counts, terminated or not.
    const CStdString name(buffer.data(), strnlen(buffer.data(), buffer.size()));
    if (!name.empty() && name.EqualsNoCase(p[1].c_str())) result = p[2];
  }
  FreeLibrary(library);
  return true;
}

// The language folder below p1 that suits the user best.
bool GetLanguageDir(const Params& p, IniFile*, CStdString& result) {
  CStdStringList folders(CStdStringList::kNoDuplicates);
  PathObject pattern;
  pattern.SetDirectory(p[1].c_str());
  pattern.SetFileName("*");
  for (DirectoryIterator it(pattern); it.valid; it.Next())
    if (it.IsDirectory() && !it.IsDots()) folders.Add(it.GetFileName());
  const CStdString preferred =
      FindSupportedLanguage(NlsFile::GetLanguageList(), CStdString()).empty()
          ? GetUserLocaleName()
          : NlsFile::GetLanguage();
  result = FindSupportedLanguageOrDefault(folders, preferred);
  return true;
}

enum ParamBits : unsigned { P1 = 1 << 1, P2 = 1 << 2, P3 = 1 << 3, P4 = 1 << 4, P5 = 1 << 5 };

struct DefineFunction {
  const char* name;
  int minCount, maxCount;  // tokens with the name; 0, 0: exactly three parameters, unchecked
  unsigned resolved;       // parameters resolved before the call (the others as written)
  unsigned passOn;         // parameters whose MUTABLE_DEF is the function's result
  bool (*call)(const Params&, IniFile*, CStdString&);
};

const DefineFunction kFunctions[] = {
    {"ReadReg", 3, 6, P1 | P2 | P3 | P5, P1 | P2 | P3, ReadReg},
    {"ReadIni", 4, 5, P1 | P2 | P3, P1 | P2 | P3, ReadIni},
    {"ReadIsf", 3, 4, P1 | P2, P1 | P2, ReadIsf},
    {"ReadFileVer", 2, 2, P1, P1, ReadFileVer},
    {"ExistFile", 2, 2, P1, P1, ExistFile},
    {"GetPrinterInfo", 3, 5, P1 | P2 | P4, P1 | P2 | P4, GetPrinterInfo},
    {"ExistReg", 3, 4, P1 | P2 | P3, P1 | P2, ExistReg},
    {"SetLabel", 0, 0, P1 | P3, P1, SetLabel},
    {"GetToken", 0, 0, P1, P1, GetToken},
    {"ShortName", 2, 2, P1, 0, ShortName},
    {"VerifyHostName", 3, 3, P1 | P2, 0, VerifyHostName},
    {"GetLanguageDir", 2, 2, P1, 0, GetLanguageDir},
};

// Keeps the count of evaluations in progress.
class DepthScope {
 public:
  explicit DepthScope(int& depth) : depth_(depth) { ++depth_; }
  ~DepthScope() { --depth_; }
  DepthScope(const DepthScope&) = delete;
  DepthScope& operator=(const DepthScope&) = delete;

 private:
  int& depth_;
};

}  // namespace

bool CifDefine::getDefine(const CStdString&, CStdString& expression, const CStdString& component) {
  // A define that refers to itself would be evaluated without end; the failure is reported
  // by the reference that asked for it.
  if (mDepth >= kMaxDefineDepth) return false;
  WorkScope work(*this);
  if (!charge(1)) return false;
  DepthScope depth(mDepth);
  expression.TrimLeft();
  if (!expression.empty() && expression.front() == '%' && expression.back() == '%') {
    expression = ResolveText(expression);
    expression.Replace(",", "\\,");
    return true;
  }
  if (!expression.empty() && expression.front() == '<')
    return callDefineFunction(expression, component);
  return resolveStrDefine(expression, component);
}

bool CifDefine::callDefineFunction(CStdString& expression, const CStdString& component) {
  const size_t first = expression.find_first_not_of("< ");
  CStdString call = first == CStdString::npos ? CStdString() : CStdString(expression.substr(first));
  call.erase(call.find_last_not_of(" >") + 1);
  Params params = Split(call, ',');
  const DefineFunction* function = nullptr;
  for (const DefineFunction& candidate : kFunctions)
    if (!params.empty() && params[0].EqualsNoCase(candidate.name)) function = &candidate;
  if (!function) {
    expression = call;
    return true;
  }
  if (function->call == ReadIsf && !mScriptFile) {
    expression.clear();
    return true;
  }
  const int count = static_cast<int>(params.size());
  if (function->maxCount != 0 && (count < function->minCount || count > function->maxCount)) {
    GetDebugLog() << kPrefix << "Wrong number of parms for <" << function->name
                  << "> define function." << std::endl;
    return false;
  }
  params.resize(function->maxCount != 0 ? function->maxCount : 4);
  for (size_t i = 1; i < params.size(); ++i) {
    if (!(function->resolved & (1u << i))) continue;
    if (!resolveStrDefine(params[i], component)) return false;
    if ((function->passOn & (1u << i)) && params[i].EqualsNoCase(kMutableDefine)) {
      expression = kMutableDefine;
      return true;
    }
  }
  CStdString result;
  if (!charge(10) || !function->call(params, mScriptFile, result)) return false;
  expression = result;
  return true;
}
