// The desktop presenter: GTK 3 on a thread of its own, one undecorated desktop window for each
// visible top-level window of the process, at the window's place and showing its pixels.
// Platform threads hand over what changed (Present); the GTK thread copies it out under the
// lock and turns the desktop's input into the platform's input queue.
#pragma once

#include <gtk/gtk.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/internal/desktop_presenter.h"

namespace platform::display {

class GtkPresenter final : public desktop::Presenter {
 public:
  // Opens the desktop on a new thread; false when it cannot be opened.
  bool Open();
  void Present(DWORD thread_id, const std::vector<desktop::WindowFrame>& windows) override;
  bool Alive() const override { return alive_.load(); }
  // The display broke: one line on stderr, and the process goes on headless.
  void Lost();

 private:
  // What a platform thread handed over, under lock_.
  struct Published {
    DWORD thread = 0;
    HWND owner = nullptr;
    RECT rect{};
    std::string title;
    DWORD style = 0, ex_style = 0;
    bool visible = false;
    int z = 0;
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    RECT dirty{};          // pixels changed since the GTK thread took them; empty when none
    bool changed = false;  // anything to apply on the desktop
  };
  // A desktop window, on the GTK thread only.
  struct Shown {
    HWND hwnd = nullptr;
    GtkWidget* window = nullptr;
    GtkWidget* area = nullptr;
    cairo_surface_t* image = nullptr;
    RECT rect{};
    std::string title;
    bool mapped = false;
    int z = 0;
  };
  struct Change {
    HWND hwnd = nullptr;
    Published meta;  // without pixels
    RECT dirty{};
    bool gone = false;
  };

  void Run();
  static gboolean SyncThunk(gpointer self);
  void Sync();
  void Apply(const Change& change);
  void Restack();
  Shown* ShownAt(GtkWidget* widget);
  void Connect(Shown& shown);

  std::mutex lock_;
  std::map<HWND, Published> published_;
  std::vector<HWND> removed_;
  bool sync_queued_ = false;
  std::atomic<bool> alive_{true};
  std::atomic<bool> lost_reported_{false};

  std::map<HWND, Shown> shown_;  // GTK thread
  std::vector<HWND> stacking_;   // the order last applied, bottom first
};

}  // namespace platform::display
