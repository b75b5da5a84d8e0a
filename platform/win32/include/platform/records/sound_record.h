// The sound record: the machine has no loudspeaker, so every sound that PlaySound or
// sndPlaySound starts (or refuses) is one line in "sounds.txt" at the machine root.
//
// A line is tab-separated key=value fields:
//   unix_ms=<ms> tick=<GetTickCount> api=PlaySoundA pid=<pid> sound=<name as given>
//   file=<the Windows path found, empty when none> flags=0x<flags> length_ms=<wave length>
//   result=<0 or 1>
// Values have '%', tab, CR and LF written as %XX. Lines are appended whole under a file lock.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "windef.h"

namespace platform::sound {

struct SoundRecord {
  std::int64_t unix_ms = 0;
  std::uint64_t tick = 0;
  std::string api;  // "PlaySoundA" or "sndPlaySoundA"
  DWORD pid = 0;
  std::string sound;  // the name the caller gave
  std::string file;   // the file it names, found as PlaySound finds it; empty when none
  DWORD flags = 0;
  DWORD length_ms = 0;  // how long the sound plays on the clock
  bool result = false;  // what the call returned
};

std::filesystem::path RecordPath();
bool Append(const SoundRecord& record);
// Every sound recorded on the machine, oldest first; lines that are no record are skipped.
std::vector<SoundRecord> Read();

}  // namespace platform::sound
