// PlaySoundA and sndPlaySoundA of "winmm.dll". A sound is recorded on the machine and lasts its
// wave file's length on the clock: SND_NOSTOP fails while this process's earlier sound still
// plays, a synchronous sound waits its length, and a NULL sound (or SND_PURGE) stops it.
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "mmsystem.h"
#include "platform/testing/clock.h"
#include "platform/records/sound_record.h"
#include "winresource.h"

namespace {

struct Playing {
  std::mutex lock;
  std::uint64_t until = 0;  // the clock tick when the current sound ends
  bool looping = false;
};
Playing& Current() {
  static auto* playing = new Playing;
  return *playing;
}

DWORD Read32(const BYTE* p) {
  return static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) |
         (static_cast<DWORD>(p[2]) << 16) | (static_cast<DWORD>(p[3]) << 24);
}

// A wave's length from its "fmt " byte rate and its "data" size; 0 for what is no wave.
DWORD WaveLength(const BYTE* data, size_t size) {
  if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
    return 0;
  DWORD byte_rate = 0, data_size = 0;
  for (size_t at = 12; at + 8 <= size;) {
    DWORD chunk = Read32(data + at + 4);
    if (std::memcmp(data + at, "fmt ", 4) == 0 && at + 8 + 12 <= size)
      byte_rate = Read32(data + at + 8 + 8);
    if (std::memcmp(data + at, "data", 4) == 0) {
      data_size = chunk;
      break;
    }
    if (chunk > size) break;
    at += 8 + chunk + (chunk & 1);
  }
  if (!byte_rate) return 0;
  return static_cast<DWORD>(static_cast<std::uint64_t>(data_size) * 1000 / byte_rate);
}

bool Exists(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Finds a file as PlaySound does: as given when it has a folder; a bare name in the current
// folder, then the Windows folder, the system folder and the folders of PATH.
std::string FindSound(const std::string& name) {
  if (name.find_first_of("\\/:") != std::string::npos) return Exists(name) ? name : "";
  std::vector<std::string> folders;
  char buffer[MAX_PATH];
  if (GetCurrentDirectoryA(MAX_PATH, buffer)) folders.push_back(buffer);
  if (GetWindowsDirectoryA(buffer, MAX_PATH)) folders.push_back(buffer);
  if (GetSystemDirectoryA(buffer, MAX_PATH)) folders.push_back(buffer);
  char path[4096];
  DWORD got = GetEnvironmentVariableA("PATH", path, sizeof(path));
  if (got && got < sizeof(path)) {
    std::string all = path;
    size_t start = 0;
    while (start <= all.size()) {
      size_t end = all.find(';', start);
      if (end == std::string::npos) end = all.size();
      if (end > start) folders.push_back(all.substr(start, end - start));
      start = end + 1;
    }
  }
  for (std::string folder : folders) {
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    if (Exists(folder + name)) return folder + name;
  }
  return "";
}

DWORD FileLength(const std::string& path) {
  HANDLE file =
      CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  std::vector<BYTE> head(64 * 1024);
  DWORD got = 0;
  BOOL ok = ReadFile(file, head.data(), static_cast<DWORD>(head.size()), &got, nullptr);
  CloseHandle(file);
  return ok ? WaveLength(head.data(), got) : 0;
}

BOOL Play(const char* api, LPCSTR sound, HMODULE module, DWORD flags) {
  platform::sound::SoundRecord record;
  record.api = api;
  record.pid = static_cast<DWORD>(getpid());
  record.flags = flags;
  record.unix_ms = platform::clock::UnixTimeMs();
  record.tick = platform::clock::TickMs();
  Playing& playing = Current();
  std::unique_lock<std::mutex> lock(playing.lock);
  bool busy = playing.looping || record.tick < playing.until;
  if (!sound || (flags & SND_PURGE)) {
    // Stops what this process plays.
    playing.until = 0;
    playing.looping = false;
    return TRUE;
  }
  record.sound = (flags & SND_ALIAS_ID) == SND_ALIAS_ID || IS_INTRESOURCE(sound)
                     ? "#" + std::to_string(reinterpret_cast<ULONG_PTR>(sound))
                     : std::string(sound);
  if ((flags & SND_NOSTOP) && busy) {
    record.result = false;
    platform::sound::Append(record);
    return FALSE;
  }
  DWORD length = 0;
  bool found = false;
  if ((flags & SND_RESOURCE) == SND_RESOURCE) {
    HRSRC res = FindResourceA(module, sound, "WAVE");
    if (res) {
      auto* data = static_cast<const BYTE*>(LockResource(LoadResource(module, res)));
      length = data ? WaveLength(data, SizeofResource(module, res)) : 0;
      found = data != nullptr;
    }
  } else if ((flags & SND_MEMORY) && !IS_INTRESOURCE(sound)) {
    // The caller's own wave in memory: its RIFF header says how long it is.
    const auto* data = reinterpret_cast<const BYTE*>(sound);
    DWORD riff = Read32(data + 4);
    length = WaveLength(data, std::min<DWORD>(riff + 8, 64 * 1024));
    record.sound = "<memory>";
    found = length > 0;
  } else if (!(flags & SND_ALIAS) || (flags & SND_FILENAME)) {
    record.file = FindSound(record.sound);
    found = !record.file.empty();
    if (found) length = FileLength(record.file);
  }
  if (!found && (flags & SND_NODEFAULT)) {
    record.result = false;
    platform::sound::Append(record);
    return FALSE;
  }
  record.length_ms = length;
  record.result = true;
  playing.until = record.tick + length;
  playing.looping = (flags & SND_LOOP) && (flags & SND_ASYNC);
  platform::sound::Append(record);
  lock.unlock();
  if (!(flags & SND_ASYNC) && length) platform::clock::SleepMs(length);
  return TRUE;
}

}  // namespace

extern "C" {

BOOL WINAPI PlaySoundA(LPCSTR sound, HMODULE module, DWORD flags) {
  return Play("PlaySoundA", sound, module, flags);
}

BOOL WINAPI sndPlaySoundA(LPCSTR sound, UINT flags) {
  // sndPlaySound's flags are PlaySound's low ones; the name is a file name.
  return Play("sndPlaySoundA", sound, nullptr,
              (flags & (SND_ASYNC | SND_NODEFAULT | SND_MEMORY | SND_LOOP | SND_NOSTOP)) |
                  ((flags & SND_MEMORY) ? 0 : SND_FILENAME));
}

}  // extern "C"
