// The descriptors of list boxes, combo boxes and drop-down menus: their values, columns and
// row pictures, and a fill that a subclass computes from its source, on a worker thread when
// it is slow (the wait thread, which reports back with the DataFinished event). One lock per
// descriptor keeps script commands from racing a fill: a fill builds its list aside and swaps
// it in.
#pragma once

#include <mutex>
#include <vector>

#include <wx/arrstr.h>
#include <wx/event.h>
#include <wx/thread.h>

#include <windows.h>

#include "describe/control_data.h"
#include "describe/list_dll.h"
#include "engine/foundation/path_object.h"

// The command event a list's wait thread posts to the list when the fill is done, and which a
// list posts to its window in turn.
inline constexpr int kDataFinishedEvent = 7000;
extern const wxEventTypeTag<wxCommandEvent> EVT_DATA_FINISHED;

class BoxData : public ControlData {
 public:
  BoxData() = default;

  virtual wxArrayString GetValues() const;
  virtual void SetValues(const wxArrayString& list);
  virtual void AddValue(const CStdString& value);
  virtual void Clear();
  virtual void AddColumn(const ColumnSpec& column);
  virtual void AddItemImage(const ItemImageInfo& image);
  virtual const std::vector<ColumnSpec>* GetColumns() const { return &columns; }
  virtual const std::vector<ItemImageInfo>* GetItemImages() const { return &itemImages; }
  // Computes the values from the subclass's source; nothing here.
  virtual void Fill() {}
  virtual bool FillsOnThread() const { return fillsOnThread; }
  // The subclass's source parameters; the number it takes.
  virtual int SetParameters(const std::vector<CStdString>& parameters) { return 0; }
  virtual void SetSkipHighlight(bool value) { skipHighlight = value; }
  virtual bool GetSkipHighlight() const { return skipHighlight; }

 protected:
  // A fill's result replaces the values at once (the old list comes back in `list`).
  void SwapValues(wxArrayString& list);

  mutable std::mutex lock;  // the values
  std::vector<ColumnSpec> columns;
  std::vector<ItemImageInfo> itemImages;
  wxArrayString values;
  bool fillsOnThread = false;
  bool skipHighlight = false;
};

// Fills one descriptor off the GUI thread. Only the fill runs here: the wait cursor, its end
// and the DataFinished event go through the window's queue to the GUI thread, which alone may
// touch windows.
class BoxDataWaitThread : public wxThread {
 public:
  // `window` is the list that started the fill (a window, or any handler in a test).
  BoxDataWaitThread(BoxData* data, wxEvtHandler* window);

 protected:
  ExitCode Entry() override;

 private:
  BoxData* data;
  wxEvtHandler* window;
};

// A list that a function of a DLL fills. The DLL stays loaded while the descriptor lives.
class DllBoxData : public BoxData {
 public:
  // The DLL's full path, its list function's name and the "|"-separated arguments.
  DllBoxData(const PathObject& path, const CStdString& functionName, const CStdString& parameters);
  ~DllBoxData() override;

  void Fill() override;
  int SetParameters(const std::vector<CStdString>& parameters) override;

 private:
  HMODULE library = nullptr;
  ListDllFunction function = nullptr;
  std::vector<CStdString> arguments;
};
