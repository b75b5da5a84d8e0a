// A window that plays its animation clip in a loop, without controls, while it is shown:
// every show rewinds and plays, every hide stops. The clip plays through a media player that
// a test can replace.
#pragma once

#include <functional>
#include <memory>

#include <wx/window.h>

#include "engine/foundation/std_string.h"

class ControlData;

// What the window needs of a media player.
class AviPlayer {
 public:
  virtual ~AviPlayer() = default;
  // Opens a clip by its host path; false when it cannot be opened.
  virtual bool Load(const wxString& hostPath) = 0;
  virtual void Play() = 0;  // from the present position, repeating
  virtual void Stop() = 0;
  virtual void SeekToStart() = 0;
};

// Makes the player of a window, a child of `parent`; the toolkit's media control by default.
using AviPlayerFactory = std::function<std::unique_ptr<AviPlayer>(wxWindow* parent)>;
// Replaces the factory (an empty one restores the default); gives back the one it replaced.
AviPlayerFactory SetAviPlayerFactory(AviPlayerFactory factory);

class AviWindow : public wxWindow {
 public:
  AviWindow(wxWindow* parent, ControlData* descriptor, const wxPoint& position = wxDefaultPosition,
            const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
  ~AviWindow() override;

  // Rewinds and plays; the player is made and the clip opened at the first play.
  void Play();
  bool Show(bool show = true) override;
  bool AcceptsFocus() const override { return false; }

  const CStdString& GetFileName() const { return fileName; }
  AviPlayer* GetPlayer() const { return player.get(); }

 private:
  std::unique_ptr<AviPlayer> player;
  bool opened = false;
  CStdString fileName;
};
