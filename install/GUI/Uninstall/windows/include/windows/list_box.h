// The list box of the uninstaller's windows: a report list showing the rows of its box data,
// with optional columns and a state picture per row (ticked, disabled). A box data that fills
// slowly fills on a wait thread while the list shows a waiting heading.
#pragma once

#include <memory>

#include <wx/imaglist.h>
#include <wx/listctrl.h>

#include "describe/box_data.h"
#include "windows/box_data_view.h"

class ListBox : public wxListCtrl {
 public:
  ListBox(wxWindow* parent, wxWindowID id, ControlData* descriptor,
          const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
          long style = wxLC_REPORT | wxLC_SINGLE_SEL,
          const wxValidator& validator = wxDefaultValidator);
  // Waits for a running fill: nothing of it reaches the list afterwards.
  ~ListBox() override;

  void SetData(ControlData* descriptor);
  // `soft` rebuilds at once (filling first on this thread when `fill` is set); otherwise a
  // box data that fills on a thread starts its wait thread and the rebuild follows its end.
  void RefreshFromData(bool soft, bool fill);
  void Rebuild();
  // 0 until the first rebuild has ended.
  int GetItemCount() const override;
  int GetDataCount() const;
  bool IsRowTicked(long row) const;
  bool IsRowEnabled(long row) const;
  void SetRowState(long row, bool ticked, bool enabled);
  void SetRowTicked(long row, bool ticked);

  BoxData* GetBoxData() const { return boxData; }
  bool IsFilling() const;
  ScriptListBox* GetScriptView() { return view.get(); }

 private:
  void OnMouse(wxMouseEvent& event);
  void OnChar(wxKeyEvent& event);
  void OnDataFinished(wxCommandEvent& event);
  void StopWaitThread();
  bool HasStateImages() const;
  int RowState(long row) const;

  BoxData* boxData = nullptr;  // not owned
  std::unique_ptr<BoxDataWaitThread> waitThread;
  bool isSetUp = false;
  wxImageList stateImages;
  std::unique_ptr<BoxDataView> dataView;
  std::unique_ptr<ScriptListBox> view;
};
