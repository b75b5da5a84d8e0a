// One printer model as the package's INF files describe it, collected driver by driver into
// the keys of its Drivers.ini section, and the list of models that one inventory build fills.
#pragma once

#include <memory>
#include <vector>

#include "engine/foundation/ini_section.h"
#include "engine/foundation/path_object.h"
#include "engine/foundation/std_string.h"
#include "engine/foundation/string_map.h"

class DriverModel {
 public:
  DriverModel() = default;
  DriverModel(const CStdString& model_name, const CStdString& manufacturer_name)
      : model_name_(model_name), manufacturer_name_(manufacturer_name) {}

  CStdString GetModelName() const { return model_name_; }
  CStdString GetManufacturerName() const { return manufacturer_name_; }
  const StringMap& GetValues() const { return values_; }

  // Empty when the key is absent.
  CStdString Get(const CStdString& key) const;
  void Set(const CStdString& key, const CStdString& value);
  // Sets "key.<first>.<second>", leaving out an empty decoration; the first decoration and the
  // value are taken in capitals.
  void SetDecorated(const CStdString& key, const CStdString& value, const CStdString& first,
                    const CStdString& second);
  // "<S>InfPath.<O>" becomes the INF's full path unless it names a copy of this language.
  void SetInfPath(const PathObject& inf, const CStdString& stream, const CStdString& os);
  // Appends the stream to "Streams" unless that already holds it (as a substring).
  void AddStream(const CStdString& stream);
  // Records one driver of the model from its driver-information section of an INF of the OS.
  void AddDriver(const IniSection& info, const CStdString& driver_name, const PathObject& inf,
                 const CStdString& os);
  // A model with a single driver-name key gets that stream as "DefaultDriver".
  void SetSingleStreamDefault();
  // A new unnamed section with every key, in the map's order; the caller names and owns it.
  std::unique_ptr<IniSection> ToSection() const;

 private:
  StringMap values_;
  CStdString model_name_;
  CStdString manufacturer_name_;
};

// The models in the order they were first met; a model's position numbers its entry.
class DriverModels {
 public:
  // The first model of that name and, unless the manufacturer is empty, that manufacturer.
  DriverModel* Find(const CStdString& model_name, const CStdString& manufacturer_name) const;
  DriverModel& Add(const CStdString& model_name, const CStdString& manufacturer_name);

  const std::vector<std::unique_ptr<DriverModel>>& GetModels() const { return models_; }

 private:
  std::vector<std::unique_ptr<DriverModel>> models_;
};

// The model part of a driver name: the text before " PS", else before " PCL", " XL" or
// " (GDI)", searched with case in that order; the whole name when none stands after its start.
CStdString ModelNameFromDriverName(const CStdString& driver_name);
// Trims white space and then removes one pair of enclosing double quotes.
void TrimAndUnquote(CStdString& text);
// The code of the current language as the language files give it ("%LANG%"), in capitals.
CStdString GetInfLanguageCode();
// Whether an INF path (a stored one, or a candidate) lies in the current language's folder:
// the path in capitals holds the code. An empty code is held by every path.
bool IsInLanguageFolder(const CStdString& path, const CStdString& language_code);
