// A private X screen for a test (Xvfb on a free display number), the tools a person's hands
// stand in for (xdotool), pictures of the screen (ImageMagick's import) and the count of
// connections the server has, so that a test can tell whether its process opened one.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "windef.h"

namespace platform::display::testing {

class XvfbScreen {
 public:
  // Starts the server and points this process's DISPLAY at it.
  explicit XvfbScreen(int width = 1024, int height = 768);
  ~XvfbScreen();
  XvfbScreen(const XvfbScreen&) = delete;
  XvfbScreen& operator=(const XvfbScreen&) = delete;

  bool started() const { return display_ >= 0; }
  // Ends the server, as a desktop that goes away.
  void Stop();
  // Runs a program on this screen and waits for it; true when it exits with 0.
  bool Run(const std::vector<std::string>& args, std::string* output = nullptr) const;
  // xdotool with these arguments.
  bool Tool(const std::vector<std::string>& args, std::string* output = nullptr) const;
  // Saves the rectangle of the screen as a PNG.
  bool Picture(const RECT& screen, const std::filesystem::path& file) const;
  // The clients connected to the server now.
  int Connections() const;

 private:
  pid_t server_ = -1;
  int display_ = -1;
};

}  // namespace platform::display::testing
