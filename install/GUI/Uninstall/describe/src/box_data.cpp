#include "describe/box_data.h"

#include <wx/cursor.h>
#include <wx/window.h>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/nls_file.h"
#include "engine/foundation/string_tokenizer.h"
#include "engine/foundation/text_resolver.h"
#include "engine/toolkit/wx_string.h"
#include "describe/script_strings.h"

const wxEventTypeTag<wxCommandEvent> EVT_DATA_FINISHED(kDataFinishedEvent);

wxArrayString BoxData::GetValues() const {
  std::lock_guard<std::mutex> guard(lock);
  return values;
}

void BoxData::SetValues(const wxArrayString& list) {
  std::lock_guard<std::mutex> guard(lock);
  values = list;
}

void BoxData::AddValue(const CStdString& value) {
  std::lock_guard<std::mutex> guard(lock);
  values.Add(ToWxString(value));
}

void BoxData::Clear() {
  std::lock_guard<std::mutex> guard(lock);
  values.Clear();
}

void BoxData::AddColumn(const ColumnSpec& column) {
  columns.push_back(column);
}

void BoxData::AddItemImage(const ItemImageInfo& image) {
  itemImages.push_back(image);
}

void BoxData::SwapValues(wxArrayString& list) {
  std::lock_guard<std::mutex> guard(lock);
  values.swap(list);
}

BoxDataWaitThread::BoxDataWaitThread(BoxData* data, wxEvtHandler* window)
    : wxThread(wxTHREAD_JOINABLE), data(data), window(window) {}

namespace {

// Runs on the GUI thread, from the window's queue.
void SetCursorOf(wxEvtHandler* handler, bool waiting) {
  if (auto* window = dynamic_cast<wxWindow*>(handler))
    window->SetCursor(waiting ? wxCursor(wxCURSOR_WAIT) : wxNullCursor);
}

}  // namespace

wxThread::ExitCode BoxDataWaitThread::Entry() {
  wxEvtHandler* target = window;
  if (target) target->CallAfter([target] { SetCursorOf(target, true); });
  if (data) data->Fill();
  if (target) {
    wxCommandEvent finished(EVT_DATA_FINISHED, 0);
    target->AddPendingEvent(finished);
    target->CallAfter([target] { SetCursorOf(target, false); });
  }
  return 0;
}

DllBoxData::DllBoxData(const PathObject& path, const CStdString& functionName,
                       const CStdString& parameters) {
  fillsOnThread = true;
  waitText = NlsFile::GetString("ListBoxSearching");
  const CStdString full = path.GetFullPath();
  library = LoadLibraryA(full.c_str());
  if (!library) {
    GetDebugLog() << "DllBoxData::ctor: DLL not loaded: " << full
                  << " (Error code: " << GetLastError() << ")" << std::endl;
    return;
  }
  if (auto setup =
          reinterpret_cast<ListDllSetupDebugLog>(GetProcAddress(library, "SetupDebugLog"))) {
    const CStdString log = GetDebugLog().GetFileName();
    setup(log.c_str());
  }
  function = reinterpret_cast<ListDllFunction>(GetProcAddress(library, functionName.c_str()));
  if (!function) {
    GetDebugLog() << "DllBoxData::ctor: GetProcAddress failed.  Function: " << functionName
                  << " (Error code: " << GetLastError() << ")" << std::endl;
    FreeLibrary(library);
    library = nullptr;
  }
  if (!parameters.empty()) {
    std::vector<CStdString> pieces;
    StringTokenizer(parameters.c_str(), '|').GetAllTokens(pieces);
    for (CStdString& piece : pieces) piece = ResolveAsScript(piece);
    SetParameters(pieces);
  }
}

DllBoxData::~DllBoxData() {
  if (library) FreeLibrary(library);
}

int DllBoxData::SetParameters(const std::vector<CStdString>& parameters) {
  std::lock_guard<std::mutex> guard(lock);
  arguments = parameters;
  return static_cast<int>(arguments.size());
}

void DllBoxData::Fill() {
  if (!library || !function) return;
  std::vector<CStdString> copied;
  {
    std::lock_guard<std::mutex> guard(lock);
    copied = arguments;
  }
  std::vector<const char*> pointers;
  for (const CStdString& argument : copied) pointers.push_back(argument.c_str());
  const ListDllStrings in{static_cast<std::int32_t>(pointers.size()), 0, pointers.data()};
  const ListDllStrings* out = function(&in);
  wxArrayString filled;
  if (out && out->strings)
    for (std::int32_t i = 0; i < out->count; ++i)
      if (out->strings[i]) filled.Add(ToWxString(ResolveText(out->strings[i])));
  SwapValues(filled);
}
