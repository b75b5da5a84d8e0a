// "SysAnimate32": opens an AVI clip (a resource of type "AVI" or a file), reads its frame count
// and frame time, and plays frames on the clock (ACM_PLAY with a repeat count and a frame range),
// telling its parent ACN_START and ACN_STOP. The frames themselves are not drawn.
#include <algorithm>

#include "control_support.h"
#include "controls_internal.h"
#include "winresource.h"

namespace platform::controls {
namespace {

constexpr UINT_PTR kFrameTimer = 1;

struct AnimateState {
  bool open = false;
  DWORD frames = 0;
  DWORD frame_ms = 100;
  DWORD width = 0, height = 0;
  bool playing = false;
  int repeats = 0;  // -1: for ever
  int from = 0, to = 0, frame = 0;
  DWORD started = 0;  // GetTickCount at ACM_PLAY: frames follow the clock, not the timer's count
};

DWORD Read32(const BYTE* p) {
  return static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) |
         (static_cast<DWORD>(p[2]) << 16) | (static_cast<DWORD>(p[3]) << 24);
}

// The main header of a RIFF AVI clip: frame time, frame count, size.
bool ReadClip(const BYTE* data, size_t size, AnimateState* s) {
  if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "AVI ", 4) != 0)
    return false;
  for (size_t at = 12; at + 8 + 40 <= size; ++at) {
    if (std::memcmp(data + at, "avih", 4) != 0) continue;
    const BYTE* h = data + at + 8;
    DWORD us = Read32(h);
    s->frame_ms = std::max<DWORD>(1, (us + 500) / 1000);
    s->frames = Read32(h + 16);
    s->width = Read32(h + 32);
    s->height = Read32(h + 36);
    return s->frames > 0;
  }
  return false;
}

bool OpenClip(HINSTANCE instance, LPCSTR name, AnimateState* s) {
  if (HRSRC res = FindResourceA(instance, name, "AVI")) {
    HGLOBAL loaded = LoadResource(instance, res);
    auto* data = static_cast<const BYTE*>(LockResource(loaded));
    return data && ReadClip(data, SizeofResource(instance, res), s);
  }
  if (IS_INTRESOURCE(name)) return false;
  HANDLE file =
      CreateFileA(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  std::vector<BYTE> head(4096);
  DWORD got = 0;
  BOOL ok = ReadFile(file, head.data(), static_cast<DWORD>(head.size()), &got, nullptr);
  CloseHandle(file);
  return ok && ReadClip(head.data(), got, s);
}

void Stop(HWND hwnd, AnimateState& s) {
  KillTimer(hwnd, kFrameTimer);
  if (!s.playing) return;
  s.playing = false;
  NotifyCommand(hwnd, ACN_STOP);
}

bool Play(HWND hwnd, AnimateState& s, int repeats, int from, int to) {
  if (!s.open) return false;
  int last = static_cast<int>(s.frames) - 1;
  if (to == 0xFFFF || to < 0) to = last;
  if (from < 0 || from > last || to > last || from > to) return false;
  if (repeats == 0) return true;
  s.from = from;
  s.to = to;
  s.frame = from;
  s.repeats = repeats;
  s.started = GetTickCount();
  bool was_playing = s.playing;
  s.playing = true;
  SetTimer(hwnd, kFrameTimer, s.frame_ms, nullptr);
  if (!was_playing) NotifyCommand(hwnd, ACN_START);
  return true;
}

LRESULT Handle(HWND hwnd, AnimateState& s, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case ACM_OPENA: {
      Stop(hwnd, s);
      s.open = false;
      if (!lparam) return TRUE;  // closes the clip
      AnimateState next;
      auto instance = reinterpret_cast<HINSTANCE>(wparam);
      if (!instance)
        instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(hwnd, GWLP_HINSTANCE));
      if (!OpenClip(instance, reinterpret_cast<LPCSTR>(lparam), &next)) return FALSE;
      s.frames = next.frames;
      s.frame_ms = next.frame_ms;
      s.width = next.width;
      s.height = next.height;
      s.open = true;
      if (StyleOf(hwnd) & ACS_AUTOPLAY) Play(hwnd, s, -1, 0, -1);
      return TRUE;
    }
    case ACM_PLAY:
      return Play(hwnd, s, static_cast<short>(LOWORD(wparam)) == -1 ? -1 : static_cast<int>(wparam),
                  LOWORD(lparam), static_cast<short>(HIWORD(lparam)) == -1 ? -1 : HIWORD(lparam))
                 ? TRUE
                 : FALSE;
    case ACM_STOP:
      Stop(hwnd, s);
      return TRUE;
    case ACM_ISPLAYING:
      return s.playing ? TRUE : FALSE;
    case WM_TIMER:
      if (wparam != kFrameTimer || !s.playing) return 0;
      {
        DWORD shown = (GetTickCount() - s.started) / s.frame_ms;  // frames shown since the start
        DWORD length = static_cast<DWORD>(s.to - s.from + 1);
        if (s.repeats != -1 && shown >= length * static_cast<DWORD>(s.repeats)) {
          s.frame = s.to;
          Stop(hwnd, s);
        } else {
          s.frame = s.from + static_cast<int>(shown % length);
        }
        return 0;
      }
    case WM_DESTROY:
      KillTimer(hwnd, kFrameTimer);
      return 0;
    case WM_ERASEBKGND:
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      if (dc) {
        RECT r = ClientRect(hwnd);
        HBRUSH brush = platform::dialogs::ControlColor(hwnd, dc, WM_CTLCOLORSTATIC);
        FillRect(dc, &r, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
      }
      EndPaint(hwnd, &ps);
      return 0;
    }
    default:
      return DefWindowProcA(hwnd, msg, wparam, lparam);
  }
}

}  // namespace

void RegisterAnimation() {
  platform::dialogs::RegisterSystemClass(ANIMATE_CLASSA, StatefulProc<AnimateState, Handle>,
                                         CS_DBLCLKS, kStateExtra, nullptr, nullptr);
}

}  // namespace platform::controls
