// The script engine's view of a list's box data: its entries as strings, replaced whole, and
// the source parameters of a list that a library function fills.
#pragma once

#include "describe/box_data.h"
#include "script/script_host.h"

class BoxDataView : public ScriptBoxData {
 public:
  explicit BoxDataView(BoxData* data) : data(data) {}

  void GetValue(std::vector<CStdString>& rows) override;
  void SetValue(const std::vector<CStdString>& rows) override;
  void SetParameters(const std::vector<CStdString>& parameters) override;

 private:
  BoxData* data;  // not owned
};
