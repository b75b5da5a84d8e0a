// The queries on a list in the Drivers.ini layout.
#include "engine/drivers/drivers_ini.h"

#include <cstdlib>
#include <initializer_list>
#include <ostream>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/nls_file.h"
#include "engine/foundation/os_info.h"
#include "engine/foundation/string_tokenizer.h"
#include "platform/machine.h"

namespace {

// One per process: filled at start-up, read by the conditions and actions afterwards.
struct ProcessList {
  IniFile file{false};
  CStdStringList cache{CStdStringList::kNoDuplicates};
};

ProcessList& TheList() {
  static ProcessList list;
  // A process moved to a fresh machine (a test's) has read no Drivers.ini of it.
  static const platform::MachineResetHook reset(DriversIni::Reset);
  return list;
}

const IniFile& FileOrProcess(const IniFile* file) {
  return file ? *file : TheList().file;
}

CStdString CurrentOsCode() {
  return DriversIni::GetOsCode(OSInfo());
}

// The streams of a model section's "Streams", blanks before each name dropped; false when
// the section has no such key.
bool ReadStreams(const IniSection& model, std::vector<CStdString>& streams) {
  streams.clear();
  CStdString value;
  if (!model.GetValue(kDriversStreamsKey, value)) return false;
  StringTokenizer(value.c_str(), ',', StringTokenizer::kTrimLeading).GetAllTokens(streams);
  return true;
}

// The first stream of the model whose current or earlier driver name is `name`. A stream
// without an earlier name has none, so an empty name is nobody's.
bool FindStreamOfDriver(const IniSection& model, const CStdString& name, const CStdString& os,
                        CStdString& stream) {
  std::vector<CStdString> streams;
  if (name.empty() || !ReadStreams(model, streams)) return false;
  for (const CStdString& candidate : streams) {
    if (DriversIni::ReadStreamName(model, candidate, os).EqualsNoCase(name.c_str()) ||
        DriversIni::ReadStreamOldName(model, candidate, os).EqualsNoCase(name.c_str())) {
      stream = candidate;
      return true;
    }
  }
  return false;
}

CStdString ValueOfFirstKey(const IniSection& model, std::initializer_list<CStdString> keys) {
  CStdString value;
  for (const CStdString& key : keys)
    if (model.GetValue(key, value)) return value;
  return CStdString();
}

// "a.b": a key and its decoration.
CStdString Dotted(const CStdString& a, const CStdString& b) {
  return a + "." + b;
}

}  // namespace

DriversIni::DriversIni(const CStdString& path) {
  Initialize(path, &file_);
}

bool DriversIni::IsDriverName(const CStdString& name) {
  return IsDriverName(name, &file_, &cache_);
}

std::int32_t DriversIni::GetNWLevel(const CStdString& name) const {
  return GetNWLevel(name, &file_);
}

IniFile& DriversIni::GetIniFile() {
  return TheList().file;
}

void DriversIni::Reset() {
  TheList().file.DeleteAllSections();
  TheList().file.SetFileName(CStdString());
  TheList().cache.clear();
}

bool DriversIni::Initialize(const CStdString& path, IniFile* file) {
  IniFile& target = file ? *file : TheList().file;
  if (!target.Read(path)) {
    GetDebugLog() << "DriversIni::Initialize: could not read file " << path << std::endl;
    return false;
  }
  target.SetFileName(path);
  return true;
}

void DriversIni::GetManufacturers(std::vector<CStdString>& manufacturers, const IniFile* file) {
  manufacturers.clear();
  const IniSection* section = FileOrProcess(file).GetSection(kDriversManufacturerSection);
  if (!section) {
    manufacturers.emplace_back(kDriversDefaultManufacturer);
    return;
  }
  for (const CStdString& key : section->GetKeyOrder()) {
    CStdString value;
    if (section->GetValue(key, value)) manufacturers.push_back(value);
  }
}

void DriversIni::GetModels(const CStdString& manufacturer, std::vector<CStdString>& models,
                           const IniFile* file) {
  models.clear();
  std::vector<CStdString> manufacturers;
  GetManufacturers(manufacturers, file);
  for (const CStdString& name : manufacturers) {
    if (!manufacturer.empty() && !name.EqualsNoCase(manufacturer.c_str())) continue;
    const IniSection* section = FileOrProcess(file).GetSection(name);
    if (!section) continue;
    for (const CStdString& key : section->GetKeyOrder()) {
      CStdString value;
      if (section->GetValue(key, value)) models.push_back(value);
    }
  }
}

CStdString DriversIni::GetModelValue(const CStdString& model, const CStdString& key,
                                     const IniFile* file) {
  const CStdString language = GetHexLangCode();
  const CStdString os = CurrentOsCode();
  const IniSection* section = FileOrProcess(file).GetSection(model);
  if (!section) return CStdString();
  return ReadModelValue(*section, key, language, os);
}

CStdString DriversIni::GetDefaultDriver(const CStdString& model) {
  return GetModelValue(model, kDriversDefaultDriverKey);
}

bool DriversIni::IsStreamSupported(const CStdString& model, const CStdString& stream) {
  const CStdString key = Dotted(stream, kDriversNotSupportedWord);
  return std::atoi(GetModelValue(model, key).c_str()) != 1;
}

bool DriversIni::GetSupportedStreams(const CStdString& model, std::vector<CStdString>& streams) {
  streams.clear();
  const IniSection* section = TheList().file.GetSection(model);
  std::vector<CStdString> all;
  if (!section || !ReadStreams(*section, all)) return false;
  for (const CStdString& stream : all)
    if (IsStreamSupported(model, stream)) streams.push_back(stream);
  return true;
}

bool DriversIni::GetDriverName(const CStdString& model, const CStdString& stream,
                               CStdString& name) {
  const CStdString chosen = stream.empty() ? GetDefaultDriver(model) : stream;
  const IniSection* section = TheList().file.GetSection(model);
  if (!section) return false;
  name = ReadStreamName(*section, chosen, CurrentOsCode());
  return !name.empty();
}

bool DriversIni::GetInfFile(const CStdString& model, const CStdString& stream,
                            CStdString& file_name) {
  const CStdString chosen = stream.empty() ? GetDefaultDriver(model) : stream;
  if (!IsStreamSupported(model, chosen)) return false;
  const IniSection* section = TheList().file.GetSection(model);
  if (!section) return false;
  file_name = ReadStreamValue(*section, chosen, CurrentOsCode(), kDriversInfWord);
  return !file_name.empty();
}

bool DriversIni::IsDriverName(const CStdString& name, const IniFile* file, CStdStringList* cache) {
  CStdStringList& names = cache ? *cache : TheList().cache;
  if (names.empty()) {
    const CStdString os = CurrentOsCode();
    std::vector<CStdString> models, streams;
    GetModels(CStdString(), models, file);
    for (const CStdString& model : models) {
      const IniSection* section = FileOrProcess(file).GetSection(model);
      if (!section || !ReadStreams(*section, streams)) continue;
      for (const CStdString& stream : streams) {
        for (const CStdString& known :
             {ReadStreamName(*section, stream, os), ReadStreamOldName(*section, stream, os)}) {
          if (!known.empty()) names.Add(known);
        }
      }
    }
  }
  return names.Contains(name);
}

bool DriversIni::HasInfForDriver(const CStdString& name, const IniFile* file) {
  const CStdString os = CurrentOsCode();
  std::vector<CStdString> models;
  GetModels(CStdString(), models, file);
  for (const CStdString& model : models) {
    const IniSection* section = FileOrProcess(file).GetSection(model);
    CStdString stream, inf;
    if (section && FindStreamOfDriver(*section, name, os, stream) && GetInfFile(model, stream, inf))
      return true;
  }
  return false;
}

std::int32_t DriversIni::GetNWLevel(const CStdString& name, const IniFile* file) {
  const CStdString os = CurrentOsCode();
  std::vector<CStdString> models;
  GetModels(CStdString(), models, file);
  for (const CStdString& model : models) {
    const IniSection* section = FileOrProcess(file).GetSection(model);
    CStdString stream;
    const bool matches = model.EqualsNoCase(name.c_str()) ||
                         (section && FindStreamOfDriver(*section, name, os, stream));
    if (!matches) continue;
    const CStdString level = GetModelValue(model, kDriversNWLevelKey, file);
    return level.empty() ? -1 : std::atoi(level.c_str());
  }
  return -1;
}

bool DriversIni::IsScanner(const CStdString& hardware_id) {
  const IniSection* section = TheList().file.GetSection(kDriversScannersSection);
  if (!section) return false;
  for (const CStdString& key : section->GetKeyOrder()) {
    CStdString value;
    if (section->GetValue(key, value) && value.Trim().EqualsNoCase(hardware_id.c_str()))
      return true;
  }
  return false;
}

CStdString DriversIni::GetOsCode(const OSInfo& os) {
  if (os.Is9X()) return kOsCode95;
  if (os.GetType() == OSInfo::kWinNT4) return kOsCodeNT;
  if (os.IsX64()) return os.IsVista() ? kOsCodeV64 : kOsCodeX64;
  if (os.IsVista()) return kOsCodeV32;
  return kOsCode2K;
}

CStdString DriversIni::ReadModelValue(const IniSection& model, const CStdString& key,
                                      const CStdString& language, const CStdString& os) {
  return ValueOfFirstKey(
      model, {Dotted(Dotted(key, language), os), Dotted(key, os), Dotted(key, language), key});
}

CStdString DriversIni::ReadStreamName(const IniSection& model, const CStdString& stream,
                                      const CStdString& os) {
  const CStdString key = stream + kDriversNameWord;
  return ValueOfFirstKey(model, {Dotted(key, os), key});
}

CStdString DriversIni::ReadStreamOldName(const IniSection& model, const CStdString& stream,
                                         const CStdString& os) {
  return ValueOfFirstKey(model,
                         {Dotted(Dotted(kDriversOldNameWord, stream + kDriversNameWord), os)});
}

CStdString DriversIni::ReadStreamValue(const IniSection& model, const CStdString& stream,
                                       const CStdString& os, const CStdString& word) {
  return ValueOfFirstKey(model, {Dotted(stream + word, os), Dotted(stream, word)});
}
