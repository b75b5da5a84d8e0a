// The model list built from the package's INF files into the Drivers.ini layout.
#include "engine/drivers/driver_model.h"
#include "engine/drivers/drivers_ini.h"
#include "engine/drivers/inf_file_list.h"

namespace {

// The list that the inventory writes its manufacturers to, in the case the build names it.
constexpr char kManufacturerList[] = "manufacturer";

bool HoldsValue(const IniSection& section, const CStdString& wanted) {
  for (const auto& [key, value] : section.GetValues())
    if (value.EqualsNoCase(wanted.c_str())) return true;
  return false;
}

}  // namespace

void DriversIni::BuildFromInfFiles(const SortedList<PathObject>& folders,
                                   const CStdString& stored_list, IniFile& target) {
  InfFileList infs;
  for (const PathObject& folder : folders) CollectInfFiles(folder, infs);
  infs.BuildModels(stored_list, target);
}

void InfFileList::BuildModels(const CStdString& stored_list, IniFile& target) const {
  DriverModels models;
  for (const PathObject& inf : *this) ReadInfModels(inf, models);
  for (const auto& model : models.GetModels()) model->SetSingleStreamDefault();
  int counter = 1;
  target.Read(stored_list);
  DriversIni::ReconcileStoredModels(target, *this);
  int position = 0;
  for (const auto& model : models.GetModels())
    DriversIni::AddScannedModel(target, *model, position++, counter);
}

void DriversIni::AddScannedModel(IniFile& target, const DriverModel& model, int position,
                                 int& counter) {
  const CStdString manufacturer = model.GetManufacturerName();
  if (!target.GetSection(manufacturer)) {
    target.AddSection(new IniSection(manufacturer));
    CStdString key;
    key.Format("NewM%d", counter++);
    target.CreateSection(kManufacturerList)->AddValue(key, manufacturer);
  }
  IniSection* models = target.GetSection(manufacturer);
  if (!HoldsValue(*models, model.GetModelName())) {
    CStdString key;
    key.Format("%s%d", "NewPrinter", position);
    models->AddValue(key, model.GetModelName());
  }
  target.RemoveSection(model.GetModelName(), false);
  std::unique_ptr<IniSection> section = model.ToSection();
  section->SetName(model.GetModelName());
  target.AddSection(section.release());
}
