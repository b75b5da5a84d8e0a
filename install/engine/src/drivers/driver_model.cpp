// One printer model found in the INF files, and the models of one build.
#include "engine/drivers/driver_model.h"

#include <cstdlib>

#include "engine/drivers/drivers_ini.h"
#include "engine/foundation/text_resolver.h"

namespace {

constexpr char kDefaultKeyPrefix[] = "VQ_DRV_DEFAULT";
constexpr char kInstallKeyPrefix[] = "VQ_DRV_INSTALL";
constexpr char kTypeKey[] = "VQ_DRV_TYPE";
constexpr char kTypeDisplayKey[] = "VQ_DRV_TYPE_DISPLAYSTR";
// A language decoration is one separator and four hexadecimal digits after the bare key.
constexpr int kDecoratedKeyLength = sizeof(kDefaultKeyPrefix) - 1 + 5;

CStdString Upper(CStdString text) {
  return text.MakeUpper();
}

// The language decoration of a VQ_DRV_DEFAULT or VQ_DRV_INSTALL key, empty when it has none.
CStdString LanguageDecoration(const CStdString& key) {
  return key.GetLength() == kDecoratedKeyLength ? key.Right(4) : CStdString();
}

CStdString StreamKey(const CStdString& stream, const char* word, const CStdString& os) {
  return stream + word + "." + os;
}

}  // namespace

CStdString DriverModel::Get(const CStdString& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? CStdString() : it->second;
}

void DriverModel::Set(const CStdString& key, const CStdString& value) {
  values_[key] = value;
}

void DriverModel::SetDecorated(const CStdString& key, const CStdString& value,
                               const CStdString& first, const CStdString& second) {
  CStdString decorated = key;
  if (!first.empty()) decorated += "." + Upper(first);
  if (!second.empty()) decorated += "." + second;
  Set(decorated, Upper(value));
}

void DriverModel::SetInfPath(const PathObject& inf, const CStdString& stream,
                             const CStdString& os) {
  const CStdString key = StreamKey(stream, "InfPath", os);
  if (IsInLanguageFolder(Get(key), GetInfLanguageCode())) return;
  Set(key, inf.GetFullPath());
}

void DriverModel::AddStream(const CStdString& stream) {
  const CStdString streams = Get(kDriversStreamsKey);
  if (streams.empty())
    Set(kDriversStreamsKey, stream);
  else if (streams.Find(stream.c_str()) < 0)
    Set(kDriversStreamsKey, streams + "," + stream);
}

void DriverModel::AddDriver(const IniSection& info, const CStdString& driver_name,
                            const PathObject& inf, const CStdString& os) {
  CStdString stream, display;
  if (!info.GetValue(kTypeKey, stream) || stream.empty()) return;
  if (!info.GetValue(kTypeDisplayKey, display)) display = stream;
  stream.MakeUpper();
  display.MakeUpper();

  for (const CStdString& original : info.GetKeyOrder()) {
    CStdString value;
    if (!info.GetValue(original, value)) continue;
    const CStdString key = Upper(original);
    if (key.Find(kDefaultKeyPrefix) == 0) {
      if (std::atoi(value.c_str()) >= 1)
        SetDecorated(kDriversDefaultDriverKey, stream, LanguageDecoration(key), os);
    } else if (key.Find(kInstallKeyPrefix) == 0) {
      if (std::atoi(value.c_str()) == 0)
        SetDecorated(stream + "." + kDriversNotSupportedWord, "1", LanguageDecoration(key), os);
    }
  }

  Set(StreamKey(stream, "Inf", os), inf.GetFileName());
  SetInfPath(inf, stream, os);
  const CStdString name_key = stream + kDriversNameWord;
  const CStdString current = Get(name_key);
  if (current.empty() || current.EqualsNoCase(driver_name.c_str()))
    Set(name_key, driver_name);
  else
    Set(name_key + "." + os, driver_name);
  const CStdString display_key = StreamKey(stream, "Display", os);
  if (Get(display_key).empty()) Set(display_key, display);
  AddStream(stream);
}

void DriverModel::SetSingleStreamDefault() {
  int count = 0;
  CStdString stream;
  for (const auto& [key, value] : values_) {
    const int at = key.Find(kDriversNameWord);
    if (at <= 0) continue;
    ++count;
    stream = Upper(key.Left(at));
  }
  if (count != 1) return;
  Set(kDriversDefaultDriverKey, stream.Find("PCL") == 0 ? CStdString("PCL") : stream);
}

std::unique_ptr<IniSection> DriverModel::ToSection() const {
  auto section = std::make_unique<IniSection>();
  for (const auto& [key, value] : values_) section->AddValue(key, value);
  return section;
}

DriverModel* DriverModels::Find(const CStdString& model_name,
                                const CStdString& manufacturer_name) const {
  for (const auto& model : models_) {
    if (!model->GetModelName().EqualsNoCase(model_name.c_str())) continue;
    if (manufacturer_name.empty() ||
        model->GetManufacturerName().EqualsNoCase(manufacturer_name.c_str()))
      return model.get();
  }
  return nullptr;
}

DriverModel& DriverModels::Add(const CStdString& model_name, const CStdString& manufacturer_name) {
  models_.push_back(std::make_unique<DriverModel>(model_name, manufacturer_name));
  return *models_.back();
}

CStdString ModelNameFromDriverName(const CStdString& driver_name) {
  for (const char* marker : {" PS", " PCL", " XL", " (GDI)"}) {
    const int at = driver_name.Find(marker);
    if (at < 0) continue;
    return at == 0 ? driver_name : driver_name.Left(at);
  }
  return driver_name;
}

void TrimAndUnquote(CStdString& text) {
  text.Trim();
  if (text.GetLength() >= 2 && text.front() == '"' && text.back() == '"')
    text = text.Mid(1, text.GetLength() - 2);
}

CStdString GetInfLanguageCode() {
  return Upper(ResolveText("%LANG%"));
}

bool IsInLanguageFolder(const CStdString& path, const CStdString& language_code) {
  return Upper(path).Find(language_code.c_str()) >= 0;
}
