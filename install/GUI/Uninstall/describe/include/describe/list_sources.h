// The lists that the uninstaller computes itself: the network computers the user adds, the
// manufacturers and printer models of Drivers.ini, and the grid of the package's components
// that the current language lacks (from the component language map install.clm).
#pragma once

#include <vector>

#include "describe/box_data.h"
#include "describe/control_data.h"

// Values are "<computer>|<text>"; a computer already listed under another name or address,
// and the local computer, are not added.
class ComputerBoxData : public BoxData {
 public:
  void AddValue(const CStdString& value) override;
};

// The manufacturers of Drivers.ini, loaded when built and again at every SetValues.
class ManufacturerBoxData : public BoxData {
 public:
  ManufacturerBoxData();
  void SetValues(const wxArrayString& ignored) override;

 private:
  void load();
};

// Printer models of Drivers.ini as "model|display|stream|driver|Printer<n>": the default
// stream only (TYPE PRINTER) or every supported stream, the default first (PRINTEREX).
class PrinterBoxData : public BoxData {
 public:
  explicit PrinterBoxData(int defaultStreamOnly);

  // The one manufacturer whose models are listed.
  void AddValue(const CStdString& value) override;
  void Fill() override;
  // Models to list by name, and "~<text>" for patterns that leave a model out.
  int SetParameters(const std::vector<CStdString>& parameters) override;
  virtual void FillFor(const wxArrayString& names);

 private:
  void listModels(const CStdString& manufacturer, wxArrayString& out) const;

  int defaultStreamOnly;
  wxArrayString keys;
  std::vector<CStdString> includeModels;
  std::vector<CStdString> excludePatterns;
};

namespace LanguageBoxData {
// Appends "<component>=<languages>" for each component of install.clm that its SkipFlag
// registry value does not leave out.
void GetLanguageSupported(std::vector<CStdString>& out);
}  // namespace LanguageBoxData

// Rows "<component text>;<language names>;<component>" of the components that are not
// available in the current language.
class LanguageGridData : public GridData {
 public:
  void Fill() override;
};
