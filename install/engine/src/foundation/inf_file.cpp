// A setup information (INF) file.
#include "engine/foundation/inf_file.h"

#include <vector>

#include <windows.h>

#include "engine/foundation/os_info.h"
#include "engine/foundation/string_tokenizer.h"
#include "engine/foundation/system_path.h"
#include "engine/foundation/text_compare.h"

namespace {

CStdString ProcessorWord() {
  SYSTEM_INFO info{};
  GetSystemInfo(&info);
  switch (info.wProcessorArchitecture) {
    case PROCESSOR_ARCHITECTURE_IA64:
      return "IA64";
    case PROCESSOR_ARCHITECTURE_AMD64:
      return "amd64";
    default:
      return "x86";
  }
}

}  // namespace

InfFile::InfFile(const CStdString& path) : IniFile(false), resolved_path_(resolvePath(path)) {
  file_name_ = resolved_path_;
  Read(resolved_path_);
}

CStdString InfFile::resolvePath(const CStdString& path) {
  if (path.Find("..") < 0) return path;
  PathObject folder = GetSystemPath(SystemPath::kProgramDir, true);
  CStdString rest = path;
  while (rest.Left(2) == "..") {
    rest = rest.Mid(3);
    folder = folder.GetParent();
  }
  CStdString full = folder.GetFullPath();
  if (!full.empty() && full.back() == '\\') return full + rest;
  return full + "\\" + rest;
}

std::vector<CStdString> InfFile::SplitFields(const CStdString& value) {
  std::vector<CStdString> fields;
  StringTokenizer(value.c_str(), ',', StringTokenizer::kQuoted | StringTokenizer::kTrimLeading)
      .GetAllTokens(fields);
  return fields;
}

std::vector<CStdString> InfFile::GetModelsDecorations(const OSInfo& os) {
  const CStdString processor = ProcessorWord();
  std::vector<CStdString> decorations;
  CStdString text;
  text.Format("NT%s.%u.%u", processor.c_str(), os.GetMajorVersion(), os.GetMinorVersion());
  decorations.push_back(text);
  text.Format("NT%s.%u", processor.c_str(), os.GetMajorVersion());
  decorations.push_back(text);
  decorations.push_back("NT" + processor);
  text.Format("NT.%u.%u", os.GetMajorVersion(), os.GetMinorVersion());
  decorations.push_back(text);
  text.Format("NT.%u", os.GetMajorVersion());
  decorations.push_back(text);
  decorations.push_back("NT");
  return decorations;
}

CStdString InfFile::ChooseModelsSection(const std::vector<CStdString>& fields,
                                        const std::vector<CStdString>& decorations,
                                        const OSInfo& os) {
  if (fields.empty()) return CStdString();
  if (!os.IsXPOrLater()) return fields[0];
  for (const CStdString& decoration : decorations) {
    for (size_t i = 1; i < fields.size(); ++i) {
      if (CompareTextNoCase(fields[i].c_str(), decoration.c_str()) == 0)
        return fields[0] + "." + decoration;
    }
  }
  return fields[0];
}

CStdString InfFile::GetModelsSection(const CStdString& device_id) {
  const CStdString processor = ProcessorWord();
  OSInfo os;
  const std::vector<CStdString> decorations = GetModelsDecorations(os);

  IniSection* manufacturers = GetSection("Manufacturer");
  if (!manufacturers || !manufacturers->Reset()) return CStdString();
  CStdString name, value;
  for (; manufacturers->GetCurrentValue(name, value); manufacturers->Next()) {
    const std::vector<CStdString> tokens = SplitFields(value);
    if (tokens.empty()) continue;
    CStdString found =
        searchModels(ChooseModelsSection(tokens, decorations, os), device_id, processor);
    if (!found.empty()) return found;
  }
  return CStdString();
}

CStdString InfFile::searchModels(const CStdString& models, const CStdString& device_id,
                                 const CStdString& processor) {
  CStdString device(device_id);
  device.MakeUpper();
  const CStdString candidates[] = {"NT" + processor, "NT"};
  IniSection* section = GetSection(models);
  CStdString answer;
  if (!section || !section->Reset()) return answer;
  CStdString name, value;
  for (; section->GetCurrentValueWithDups(name, value); section->Next()) {
    const std::vector<CStdString> tokens = SplitFields(value);
    bool names_device = false;
    for (size_t i = 1; i < tokens.size() && !names_device; ++i) {
      CStdString id = tokens[i];
      const int slash = id.ReverseFind('\\');
      if (slash >= 0) id = id.Mid(slash + 1);
      id.MakeUpper();
      names_device = !id.empty() && (id == device || device.Find(id.c_str()) >= 0);
    }
    if (!names_device) continue;
    answer = tokens[0];
    for (const CStdString& decoration : candidates) {
      const CStdString decorated = tokens[0] + "." + decoration;
      if (GetSection(decorated)) return decorated;
    }
  }
  return answer;
}
