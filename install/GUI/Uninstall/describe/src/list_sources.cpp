#include "describe/list_sources.h"

#include <wx/defs.h>

#include "describe/config_folders.h"
#include "engine/drivers/drivers_ini.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/ini_file.h"
#include "engine/foundation/language_id.h"
#include "engine/foundation/net_computer.h"
#include "engine/foundation/nls_file.h"
#include "engine/foundation/registry.h"
#include "engine/foundation/string_tokenizer.h"
#include "engine/foundation/text_resolver.h"
#include "engine/toolkit/wx_string.h"
#include "script/script_control.h"

namespace {

bool HasLetter(const CStdString& text) {
  for (char c : text)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  return false;
}

CStdString Before(const CStdString& text, char c) {
  const int at = text.Find(c);
  return at < 0 ? CStdString() : text.Left(at);
}

// A value's address: a host name (its head before the first "." is empty or has a letter) is
// looked up; an address is taken as written.
CStdString AddressOf(const CStdString& value) {
  const int point = value.Find('.');
  const CStdString head = point <= 0 ? CStdString() : value.Left(point);
  if (head.empty() || HasLetter(head)) {
    CStdString address;
    NetComputer::RomoteHost(Before(value, '|'), address);
    return address;
  }
  return Before(value, '|');
}

}  // namespace

void ComputerBoxData::AddValue(const CStdString& value) {
  const CStdString local = NetComputer::GetLocalMachineIP();
  const CStdString address = AddressOf(value);
  if (address.EqualsNoCase(local.c_str())) {
    ScriptControl::ShowMessageBox(nullptr, ResolveText("%AddRemoteError%"),
                                  ResolveText("%AddRemoteErrorTitle%"), wxOK | wxICON_HAND);
    return;
  }
  for (const wxString& listed : GetValues())
    if (AddressOf(FromWxString(listed)).EqualsNoCase(address.c_str())) return;
  BoxData::AddValue(value);
}

ManufacturerBoxData::ManufacturerBoxData() {
  load();
}

void ManufacturerBoxData::SetValues(const wxArrayString&) {
  load();
}

void ManufacturerBoxData::load() {
  std::vector<CStdString> names;
  DriversIni::GetManufacturers(names);
  wxArrayString list;
  for (const CStdString& name : names) list.Add(ToWxString(name));
  SwapValues(list);
}

PrinterBoxData::PrinterBoxData(int defaultStreamOnly) : defaultStreamOnly(defaultStreamOnly) {}

void PrinterBoxData::AddValue(const CStdString& value) {
  std::lock_guard<std::mutex> guard(lock);
  keys.Clear();
  keys.Add(ToWxString(value));
}

void PrinterBoxData::Fill() {
  wxArrayString names;
  {
    std::lock_guard<std::mutex> guard(lock);
    names = keys;
  }
  FillFor(names);
}

int PrinterBoxData::SetParameters(const std::vector<CStdString>& parameters) {
  std::lock_guard<std::mutex> guard(lock);
  includeModels.clear();
  excludePatterns.clear();
  for (const CStdString& parameter : parameters) {
    if (parameter.empty()) continue;
    if (parameter[0] == '~') {
      if (parameter.size() > 1) excludePatterns.push_back(parameter.Mid(1));
    } else {
      includeModels.push_back(parameter);
    }
  }
  return static_cast<int>(parameters.size());
}

void PrinterBoxData::FillFor(const wxArrayString& names) {
  wxArrayString filled;
  {
    std::lock_guard<std::mutex> guard(lock);
    keys.Clear();
    for (const wxString& name : names) keys.Add(name);
  }
  if (names.empty())
    listModels(CStdString(), filled);
  else
    for (const wxString& name : names) listModels(FromWxString(name), filled);
  SwapValues(filled);
}

void PrinterBoxData::listModels(const CStdString& manufacturer, wxArrayString& out) const {
  std::vector<CStdString> include, exclude;
  {
    std::lock_guard<std::mutex> guard(lock);
    include = includeModels;
    exclude = excludePatterns;
  }
  std::vector<CStdString> models;
  DriversIni::GetModels(manufacturer, models);
  for (const CStdString& model : models) {
    if (!include.empty()) {
      bool named = false;
      for (const CStdString& name : include) named = named || model.EqualsNoCase(name.c_str());
      if (!named) continue;
    }
    bool excluded = false;
    for (const CStdString& pattern : exclude)
      excluded = excluded || model.find(pattern) != CStdString::npos;
    if (excluded) continue;
    auto entry = [&](const CStdString& stream, int number) {
      CStdString inf, driver;
      if (!DriversIni::GetInfFile(model, stream, inf)) return false;
      DriversIni::GetDriverName(model, stream, driver);
      CStdString display = DriversIni::GetModelValue(model, stream + "Display");
      CStdString text;
      text.Format("%s|%s|%s|%s|Printer%d", model.c_str(), display.c_str(), stream.c_str(),
                  driver.c_str(), number);
      out.Add(ToWxString(text));
      return true;
    };
    const CStdString defaultStream = DriversIni::GetDefaultDriver(model);
    if (defaultStreamOnly == 1) {
      entry(defaultStream, 0);
      continue;
    }
    std::vector<CStdString> streams;
    DriversIni::GetSupportedStreams(model, streams);
    for (size_t i = 0; i < streams.size(); ++i)
      if (streams[i] == defaultStream) {
        streams.erase(streams.begin() + static_cast<std::ptrdiff_t>(i));
        streams.insert(streams.begin(), defaultStream);
        break;
      }
    int counter = 0;
    for (const CStdString& stream : streams)
      if (entry(stream, counter)) ++counter;
  }
}

void LanguageBoxData::GetLanguageSupported(std::vector<CStdString>& out) {
  PathObject path = GetConfigFolder();
  path.SetFileName("install.clm");
  if (!FileOp::Exists(path)) {
    GetDebugLog() << "LanguageBoxData::GetLanguageSupported: CLM file does not exist: File = "
                  << path.GetFullPath() << std::endl;
    return;
  }
  IniFile map(path.GetFullPath());
  IniSection* components = map.GetSection("Components");
  if (!components || components->GetKeyOrder().empty()) return;
  for (const CStdString& key : components->GetKeyOrder()) {
    GetDebugLog() << "LanguageBoxData::GetLanguageSupported: Component name " << key << std::endl;
    IniSection* section = map.GetSection(key);
    if (!section || section->GetKeyOrder().empty()) continue;
    CStdString skip;
    section->GetValue("SkipFlag", skip);
    if (!skip.empty()) {
      std::vector<CStdString> fields;
      StringTokenizer(skip.c_str(), ',', StringTokenizer::kTrimLeading).GetAllTokens(fields);
      if (fields.size() == 3 &&
          Registry().ValueExists(fields[0].c_str(), fields[1].c_str(), fields[2].c_str())) {
        GetDebugLog() << "LanguageBoxData::GetLanguageSupported: Component will be skipped " << key
                      << std::endl;
        continue;
      }
    }
    CStdString languages;
    section->GetValue("Languages", languages);
    out.push_back(key + "=" + languages);
  }
}

void LanguageGridData::Fill() {
  values.Clear();
  std::vector<CStdString> components;
  LanguageBoxData::GetLanguageSupported(components);
  const CStdString current = NlsFile::GetLanguage();
  for (const CStdString& component : components) {
    const int equals = component.Find('=');
    if (equals < 0) continue;
    const CStdString key = component.Left(equals);
    std::vector<CStdString> codes;
    StringTokenizer(component.Mid(equals + 1).c_str(), ',', StringTokenizer::kTrimLeading)
        .GetAllTokens(codes);
    bool available = false;
    for (const CStdString& code : codes)
      available = available || code.EqualsNoCase(current.c_str());
    if (available) continue;
    CStdString names;
    for (size_t i = 0; i < codes.size(); ++i)
      names += (i ? "|" : "") + GetLanguageInfo(codes[i], 0);
    values.Add(ToWxString(NlsFile::GetString("Components." + key) + ";" + names + ";" + key));
  }
}
