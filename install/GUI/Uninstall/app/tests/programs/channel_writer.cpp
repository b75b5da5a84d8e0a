// The engine's side of the channel in a process of its own: it sends the requests its
// arguments name, each as "type:value:text" ("\n" in the text is a line feed), one at a time,
// and says in the file given first which of them were answered.
#include <cstdlib>
#include <fstream>
#include <string>

#include <windows.h>

#include "engine_channel/engine_channel_client.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::ofstream out(argv[1]);
  engine_channel::ChannelClient channel;
  if (!channel.Open()) {
    out << "no channel\n";
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    std::string request = argv[i];
    const size_t first = request.find(':');
    const size_t second = request.find(':', first + 1);
    const int type = std::atoi(request.substr(0, first).c_str());
    const int value = std::atoi(request.substr(first + 1, second - first - 1).c_str());
    const std::string written = second == std::string::npos ? "" : request.substr(second + 1);
    std::string text;
    for (size_t at = 0; at < written.size(); ++at) {
      const bool line_feed = written.compare(at, 2, "\\n") == 0;
      text += line_feed ? '\n' : written[at];
      if (line_feed) ++at;
    }
    const bool answered = channel.Send(type, text.c_str(), value, 20000);
    out << "sent " << type << (answered ? " answered" : " unanswered") << "\n" << std::flush;
  }
  out << "done\n";
  return 0;
}
