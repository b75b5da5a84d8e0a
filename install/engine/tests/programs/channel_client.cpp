// The uninstall engine's side of the channel, as a process of its own: sends the requests
// given as arguments, each "type|text|value", and exits 0 when every one was acknowledged,
// 1 when the channel could not be opened, 2 when a request was not acknowledged in time.
#include <cstdlib>
#include <string>

#include "engine_channel/engine_channel_client.h"

int main(int argc, char** argv) {
  engine_channel::ChannelClient client;
  if (!client.Open()) return 1;
  for (int i = 1; i < argc; ++i) {
    const std::string request = argv[i];
    const size_t first = request.find('|');
    const size_t last = request.rfind('|');
    if (first == std::string::npos || first == last) return 3;
    const int type = std::atoi(request.substr(0, first).c_str());
    const std::string text = request.substr(first + 1, last - first - 1);
    const int value = std::atoi(request.substr(last + 1).c_str());
    if (!client.Send(type, text.c_str(), value, 5000)) return 2;
  }
  return 0;
}
