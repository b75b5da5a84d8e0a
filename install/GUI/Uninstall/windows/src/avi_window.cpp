/*
 * Shows a looping clip in a window, through a player that can be replaced by a factory. The
 * constructor takes file name and colours from the descriptor and starts the clip at once. The
 * first play makes the player and opens the file; later ones rewind it. Hiding the window stops
 * the clip, and showing it starts it from the beginning.
 */
#include "windows/avi_window.h"

#include <wx/mediactrl.h>

#include "describe/control_data.h"
#include "platform/paths.h"

namespace {

// The toolkit's media control without controls, playing again from the start at the end.
class MediaControlPlayer : public AviPlayer {
 public:
  explicit MediaControlPlayer(wxWindow* parent) {
    control = new wxMediaCtrl(parent, wxID_ANY);
    control->ShowPlayerControls(wxMEDIACTRLPLAYERCONTROLS_NONE);
    // Loading may finish after Play was called, so the flag, not that call, makes the clip start
    // here.
    control->Bind(wxEVT_MEDIA_LOADED, [this](wxMediaEvent&) {
      if (playing) control->Play();
    });
    control->Bind(wxEVT_MEDIA_FINISHED, [this](wxMediaEvent&) {
      if (playing) control->Play();
    });
  }

  bool Load(const wxString& hostPath) override { return control->Load(hostPath); }
  void Play() override {
    playing = true;
    control->Play();
  }
  // The flag drops first, so that a finished or loaded event still to come does not start the clip
  // again.
  void Stop() override {
    playing = false;
    control->Stop();
  }
  void SeekToStart() override { control->Seek(0); }

 private:
  wxMediaCtrl* control = nullptr;  // a child of the window, destroyed with it
  bool playing = false;
};

AviPlayerFactory& Factory() {
  static AviPlayerFactory factory;
  return factory;
}

std::unique_ptr<AviPlayer> MakePlayer(wxWindow* parent) {
  if (Factory()) return Factory()(parent);
  return std::make_unique<MediaControlPlayer>(parent);
}

}  // namespace

// Hands back the factory in force before, so that a caller can restore it; an empty one brings
// back the media control.
AviPlayerFactory SetAviPlayerFactory(AviPlayerFactory factory) {
  AviPlayerFactory previous = std::move(Factory());
  Factory() = std::move(factory);
  return previous;
}

AviWindow::AviWindow(wxWindow* parent, ControlData* descriptor, const wxPoint& position,
                     const wxSize& size, long style)
    : wxWindow(parent, wxID_ANY, position, size, style, "panel") {
  if (auto* data = dynamic_cast<AviData*>(descriptor)) {
    fileName = data->fileName;
    if (data->textColour.IsOk()) SetForegroundColour(data->textColour);
    if (data->backgroundColour.IsOk()) SetBackgroundColour(data->backgroundColour);
  }
  Play();
}

AviWindow::~AviWindow() {
  // The media control is a child of this window and still exists here; the base destructor
  // destroys it later.
  if (player) player->Stop();
  player.reset();
}

// The file is tried once per player: after a failed opening, `opened` stays false and later calls
// do nothing.
void AviWindow::Play() {
  if (player) {
    if (opened) player->SeekToStart();
  } else {
    player = MakePlayer(this);
    platform::paths::Resolved clip;
    // A clip that cannot be opened leaves the window empty.
    opened = player && !fileName.empty() && platform::paths::Resolve(fileName, &clip) == 0 &&
             clip.exists && player->Load(wxString(clip.host.string()));
  }
  if (player && opened) player->Play();
}

bool AviWindow::Show(bool show) {
  const bool result = wxWindow::Show(show);
  if (show)
    Play();
  else if (player && opened)
    player->Stop();
  return result;
}
