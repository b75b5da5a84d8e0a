// What the tests of the list, check, grid and menu controls share: a machine with a debug log,
// a shown frame whose panel records the program's own events that reach it, the toolkit's
// pending work run to its end, picture files, and a box data whose fill a test holds.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>

#include "describe_test_util.h"
#include "windows_test_util.h"
#include "app/base_app.h"
#include "app/control_directory.h"
#include "describe/box_data.h"
#include "engine/toolkit/wx_string.h"
#include "platform/testing/eventually.h"

namespace controls_test {

using describe_test::DescribeMachine;

// One event as the parent saw it.
struct SeenEvent {
  int type;
  int id;
  int value;
};

// A panel that keeps every event of the program's own types (7000 to 7778) that reaches it.
class EventPanel : public wxPanel {
 public:
  explicit EventPanel(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
    for (int type : {7000, 7010, 7020, 7030, 7040, 7777, 7778})
      Bind(wxEventTypeTag<wxCommandEvent>(type), [this](wxCommandEvent& event) {
        seen.push_back({static_cast<int>(event.GetEventType()), event.GetId(), event.GetInt()});
      });
  }
  std::vector<SeenEvent> Of(int type) const {
    std::vector<SeenEvent> found;
    for (const SeenEvent& event : seen)
      if (event.type == type) found.push_back(event);
    return found;
  }
  std::vector<SeenEvent> seen;
};

// A shown frame for the controls of one test, destroyed with the test.
class TestFrame {
 public:
  TestFrame() {
    ControlDirectory::Get().ResetForTest();
    frame = new wxFrame(nullptr, wxID_ANY, "controls", wxPoint(0, 0), wxSize(640, 480));
    panel = new EventPanel(frame);
    frame->Show();
  }
  ~TestFrame() {
    Pump();
    windows_test::FreeFocusHandlers(frame);
    delete frame;
    ControlDirectory::Get().ResetForTest();
  }
  TestFrame(const TestFrame&) = delete;
  TestFrame& operator=(const TestFrame&) = delete;

  // Registers a control made by `make` with the id the directory gives it.
  template <typename Make>
  auto Add(const CStdString& name, Make make) {
    const int id = ControlDirectory::Get().Register(name);
    auto* control = make(panel, id);
    ControlDirectory::Get().SetWindow(id, control);
    return control;
  }

  // The toolkit's queued events; not its idle work, which would also end the windows that
  // other tests left for it to destroy.
  static void Pump() {
    for (int round = 0; round < 5; ++round) wxTheApp->ProcessPendingEvents();
  }

  wxFrame* frame;
  EventPanel* panel;
};

// A 24-bit bitmap file whose pixel (x, y) is pixel(x, y) as 0xRRGGBB.
template <typename Pixel>
std::string BitmapFile(int width, int height, Pixel pixel) {
  std::string bytes = describe_test::Bitmap(width, height);
  const int row = (width * 3 + 3) & ~3;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const unsigned colour = pixel(x, y);
      // Rows go bottom up, each pixel blue, green, red.
      const size_t at = 54 + static_cast<size_t>((height - 1 - y) * row + x * 3);
      for (int channel = 0; channel < 3; ++channel)
        bytes[at + static_cast<size_t>(channel)] = static_cast<char>(colour >> (8 * channel));
    }
  return bytes;
}

// Box data with fixed entries, filled on the wait thread when asked; a held fill waits for
// Release before it puts its entries in.
class HeldBoxData : public BoxData {
 public:
  explicit HeldBoxData(std::vector<CStdString> filled, bool onThread = true, bool held = true)
      : filled(std::move(filled)), held(held) {
    fillsOnThread = onThread;
    waitText = "Searching";
  }
  void Fill() override {
    std::unique_lock<std::mutex> guard(mutex);
    started = true;
    changed.notify_all();
    changed.wait(guard, [this] { return !held; });
    ++fills;
    wxArrayString values;
    for (const CStdString& value : filled) values.Add(ToWxString(value));
    SwapValues(values);
  }
  void Release() {
    std::lock_guard<std::mutex> guard(mutex);
    held = false;
    changed.notify_all();
  }
  void WaitStarted() {
    std::unique_lock<std::mutex> guard(mutex);
    changed.wait(guard, [this] { return started; });
  }
  int Fills() {
    std::lock_guard<std::mutex> guard(mutex);
    return fills;
  }

 private:
  std::vector<CStdString> filled;
  std::mutex mutex;
  std::condition_variable changed;
  bool held;
  bool started = false;
  int fills = 0;
};

// Box data holding the given entries (and columns), filled synchronously.
inline void SetEntries(BoxData& data, const std::vector<CStdString>& entries) {
  wxArrayString values;
  for (const CStdString& entry : entries) values.Add(ToWxString(entry));
  data.SetValues(values);
}

}  // namespace controls_test
