// GetPrivateProfileStringA of keys spread over a large INI file.
#include <windows.h>

#include <fstream>

#include "bench.h"

// Writes numbered sections and keys to an INI on the machine's drive C, then takes the median time
// of a batch of lookups, each checked as it returns.
int main(int argc, char** argv) {
  const bench::Options options = bench::ParseOptions(argc, argv);
  bench::Machine machine;
  const int sections = options.small ? 2 : 20;
  const int keys = options.small ? 10 : 100;  // in each section
  const int reads = options.small ? 100 : 10000;
  std::filesystem::create_directories(machine.drive_c());
  {
    // The enclosing block destroys the stream, which flushes and closes the file before the first
    // read.
    std::ofstream ini(machine.drive_c() / "bench.ini");
    for (int s = 0; s < sections; ++s) {
      ini << "[Section" << s << "]\r\n";
      for (int k = 0; k < keys; ++k) ini << "Key" << k << "=Value of key " << k << "\r\n";
    }
  }
  const double seconds = bench::Median(options.runs, nullptr, [&] {
    for (int i = 0; i < reads; ++i) {
      const std::string section = "Section" + std::to_string(i % sections);
      // 7 shares no factor with 10 or 100, so consecutive reads jump about and still reach every
      // key number: read 23 of the full size asks for Section3 and Key61 (161 % 100).
      const std::string key = "Key" + std::to_string((i * 7) % keys);
      char value[64];
      GetPrivateProfileStringA(section.c_str(), key.c_str(), "", value, sizeof value,
                               "C:\\bench.ini");
      if (std::strncmp(value, "Value of key", 12) != 0) bench::Fail("GetPrivateProfileStringA", i);
    }
  });
  bench::Report("GetPrivateProfileStringA, " + std::to_string(reads) + " reads of an INI of " +
                    std::to_string(sections * keys) + " keys",
                seconds);
}
