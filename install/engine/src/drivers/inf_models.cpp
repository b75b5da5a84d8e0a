// Reading the models of the package's printer INF files: the OS an INF serves, its models
// sections for this system and the driver-information keys of each driver.
#include <cstdlib>
#include <vector>

#include "engine/drivers/driver_model.h"
#include "engine/drivers/drivers_ini.h"
#include "engine/drivers/inf_file_list.h"
#include "engine/foundation/directory_iterator.h"
#include "engine/foundation/inf_file.h"
#include "engine/foundation/os_info.h"

namespace {

constexpr char kVersionSection[] = "VERSION";
constexpr char kManufacturerSection[] = "MANUFACTURER";
constexpr char kOsKey[] = "VQ_DRV_OS";
constexpr char kMergedOsKey[] = "VQ_DRV_MERGED_OS";
constexpr char kInfoKey[] = "VQ_DRV_INFO";
constexpr char kNetSupportKey[] = "VQ_DRV_NETSUPPORT";
constexpr char kMergedOs[] = "MERGED";
constexpr char kOs2000[] = "2000";
constexpr char kOs9X[] = "9X";

// The OS code of the INF for this system; empty or unknown when it does not serve it.
CStdString InfOsCode(const IniFile& inf, const OSInfo& os) {
  CStdString code = inf.GetValue(kVersionSection, kOsKey);
  if (code.EqualsNoCase(kMergedOs)) {
    const CStdString served = inf.GetValue(kVersionSection, kMergedOsKey);
    if (served.empty()) {
      code = kOsCodeX64;
    } else {
      const char* wanted = os.IsX64() ? (os.IsVista() ? kOsCodeV64 : kOsCodeX64)
                                      : (os.IsVista() ? kOsCodeV32 : kOs2000);
      for (const CStdString& field : InfFile::SplitFields(served)) {
        if (field.EqualsNoCase(wanted)) {
          code = field;
          break;
        }
      }
    }
  }
  code.MakeUpper();
  if (code == kOs2000) code = kOsCode2K;
  if (code == kOs9X) code = kOsCode95;
  return code;
}

bool IsKnownOsCode(const CStdString& code) {
  for (const char* known : {kOsCode2K, kOsCodeNT, kOsCode95, kOsCodeX64, kOsCodeV64, kOsCodeV32})
    if (code == known) return true;
  return false;
}

// One [MANUFACTURER] line: the models section it names on this system and its manufacturer.
struct ManufacturerLine {
  CStdString models;
  CStdString manufacturer;
};

ManufacturerLine ResolveLine(const CStdString& key, const CStdString& value,
                             const std::vector<CStdString>& decorations, const OSInfo& os) {
  ManufacturerLine line;
  if (value.empty()) {
    line.models = line.manufacturer = key;
  } else {
    const std::vector<CStdString> fields = InfFile::SplitFields(value);
    line.models = InfFile::ChooseModelsSection(fields, decorations, os);
    line.manufacturer = fields.empty() ? CStdString() : fields[0];
  }
  TrimAndUnquote(line.models);
  TrimAndUnquote(line.manufacturer);
  return line;
}

std::vector<ManufacturerLine> ResolveManufacturers(const IniSection& manufacturers,
                                                   const OSInfo& os) {
  const std::vector<CStdString> decorations = InfFile::GetModelsDecorations(os);
  std::vector<ManufacturerLine> lines;
  for (const CStdString& key : manufacturers.GetKeyOrder()) {
    CStdString value;
    if (manufacturers.GetValue(key, value))
      lines.push_back(ResolveLine(key, value, decorations, os));
  }
  return lines;
}

// Every driver of one models section, recorded under the manufacturer's model records.
void ReadModelsSection(const IniFile& inf, const IniSection& section,
                       const CStdString& manufacturer, const PathObject& path,
                       const CStdString& os_code, DriverModels& models) {
  for (const CStdString& key : section.GetKeyOrder()) {
    CStdString value;
    if (!section.GetValue(key, value)) continue;
    CStdString driver_name = key;
    TrimAndUnquote(driver_name);
    const std::vector<CStdString> fields = InfFile::SplitFields(value);
    const CStdString install = fields.empty() ? CStdString() : fields[0];
    const CStdString info_name = inf.GetValue(install, kInfoKey);
    const IniSection* info = info_name.empty() ? nullptr : inf.GetSection(info_name);
    if (!info) continue;

    const CStdString model_name = ModelNameFromDriverName(driver_name);
    DriverModel* model = models.Find(model_name, manufacturer);
    if (!model) model = &models.Add(model_name, manufacturer);
    const CStdString level = inf.GetValue(install, kNetSupportKey);
    if (std::atoi(level.c_str()) >= 1) model->Set(kDriversNWLevelKey, level);
    model->AddDriver(*info, driver_name, path, os_code);
  }
}

}  // namespace

void CollectInfFiles(const PathObject& folder, InfFileList& infs) {
  PathObject pattern;
  pattern.SetDirectory(folder.GetDirectory().c_str());
  pattern.SetFileName("*.inf");
  for (DirectoryIterator entry(pattern); entry.valid; entry.Next()) {
    if (entry.IsDots() || entry.IsDirectory()) continue;
    infs.push_back(entry.GetPath());
  }
}

void ReadInfModels(const PathObject& path, DriverModels& models) {
  IniFile inf(false);
  if (!inf.Read(path.GetFullPath())) return;
  const OSInfo os;
  const CStdString os_code = InfOsCode(inf, os);
  if (!IsKnownOsCode(os_code)) return;
  const IniSection* manufacturers = inf.GetSection(kManufacturerSection);
  if (!manufacturers) return;

  const std::vector<ManufacturerLine> lines = ResolveManufacturers(*manufacturers, os);
  int existing = 0;
  for (const ManufacturerLine& line : lines)
    if (inf.GetSection(line.models)) ++existing;

  for (const ManufacturerLine& line : lines) {
    const IniSection* section = inf.GetSection(line.models);
    if (!section) continue;
    CStdString manufacturer = line.manufacturer;
    manufacturer.Replace(" (PS)", "");
    manufacturer.Replace(" (PCL)", "");
    if (existing == 1) manufacturer = "PRINTER";
    manufacturer.Trim();
    ReadModelsSection(inf, *section, manufacturer, path, os_code, models);
  }
}
