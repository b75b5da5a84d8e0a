/*
 * Carries a list control's rows between the script's strings and the toolkit's, through the
 * attached data object; without one, writes do nothing.
 */
#include "windows/box_data_view.h"

#include "engine/toolkit/wx_string.h"

void BoxDataView::GetValue(std::vector<CStdString>& rows) {
  // Cleared before the null test, so no old rows remain.
  rows.clear();
  if (!data) return;
  for (const wxString& value : data->GetValues()) rows.push_back(FromWxString(value));
}

void BoxDataView::SetValue(const std::vector<CStdString>& rows) {
  if (!data) return;
  wxArrayString values;
  for (const CStdString& row : rows) values.Add(ToWxString(row));
  data->SetValues(values);
}

void BoxDataView::SetParameters(const std::vector<CStdString>& parameters) {
  if (data) data->SetParameters(parameters);
}
