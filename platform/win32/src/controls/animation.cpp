// "SysAnimate32": opens an AVI clip (a resource of type "AVI" or a file), reads its frame count
// and frame time, and plays frames on the clock (ACM_PLAY with a repeat count and a frame range),
// telling its parent ACN_START and ACN_STOP. It draws the current frame of an uncompressed clip
// (a video stream of BI_RGB frames, 8 bits with their colour table or 24 bits), centred with
// ACS_CENTER, else at the top left; a compressed clip plays undrawn, and ACS_TRANSPARENT is
// not modelled.
#include <algorithm>
#include <cstring>
#include <vector>

#include "control_support.h"
#include "controls_internal.h"
#include "winresource.h"

namespace platform::controls {
namespace {

constexpr UINT_PTR kFrameTimer = 1;
constexpr DWORD kLargestClipFile = 64u << 20;

struct AnimateState {
  bool open = false;
  DWORD frames = 0;
  DWORD frame_ms = 100;
  DWORD width = 0, height = 0;
  bool playing = false;
  int repeats = 0;  // -1: for ever
  int from = 0, to = 0, frame = 0;
  DWORD started = 0;  // GetTickCount at ACM_PLAY: frames follow the clock, not the timer's count
  // An uncompressed clip's frames: its bytes, the stream's BITMAPINFO and each frame's bits.
  std::vector<BYTE> clip;
  size_t format_at = 0, format_size = 0;
  std::vector<std::pair<size_t, size_t>> frame_bits;  // offset and size in `clip`
};

DWORD Read32(const BYTE* p) {
  return static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) |
         (static_cast<DWORD>(p[2]) << 16) | (static_cast<DWORD>(p[3]) << 24);
}

// The chunks of a list between `at` and `end`: the video stream's format and the frames of its
// stream 0 ("00db", or "00dc" that holds uncompressed bits too), lists ("hdrl", "strl",
// "movi", "rec ") walked into. A chunk that runs past its list ends the walk.
void WalkChunks(const std::vector<BYTE>& data, size_t at, size_t end, AnimateState* s) {
  while (at + 8 <= end) {
    const BYTE* chunk = data.data() + at;
    const size_t size = Read32(chunk + 4);
    if (size > end - at - 8) return;
    if (std::memcmp(chunk, "LIST", 4) == 0 && size >= 4) {
      WalkChunks(data, at + 12, at + 8 + size, s);
    } else if (std::memcmp(chunk, "strf", 4) == 0 && !s->format_size && size >= 40) {
      s->format_at = at + 8;
      s->format_size = size;
    } else if (std::memcmp(chunk, "00db", 4) == 0 || std::memcmp(chunk, "00dc", 4) == 0) {
      s->frame_bits.emplace_back(at + 8, size);
    }
    at += 8 + size + (size & 1);
  }
}

// Whether the clip's frames can be drawn: an uncompressed format of a bit count the frames'
// sizes match.
bool Drawable(const AnimateState& s) {
  if (!s.format_size || s.frame_bits.empty()) return false;
  const BYTE* info = s.clip.data() + s.format_at;
  const LONG width = static_cast<LONG>(Read32(info + 4));
  const LONG height = static_cast<LONG>(Read32(info + 8));
  const WORD bits = static_cast<WORD>(info[14] | (info[15] << 8));
  const DWORD compression = Read32(info + 16);
  if (compression != BI_RGB || (bits != 8 && bits != 24) || width <= 0 || height == 0 ||
      width > 4096 || height > 4096 || height < -4096)
    return false;
  const DWORD colours = Read32(info + 32);
  if (bits == 8 && s.format_size < 40 + 4 * (colours ? std::min<DWORD>(colours, 256) : 256))
    return false;
  const size_t stride = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
  const size_t needed = stride * static_cast<size_t>(height < 0 ? -height : height);
  return std::all_of(s.frame_bits.begin(), s.frame_bits.end(),
                     [&](const auto& frame) { return frame.second >= needed; });
}

// The clip's main header (frame time, frame count, size) and, where it has them, its frames.
bool ReadClip(std::vector<BYTE> data, AnimateState* s) {
  const size_t size = data.size();
  if (size < 12 || std::memcmp(data.data(), "RIFF", 4) != 0 ||
      std::memcmp(data.data() + 8, "AVI ", 4) != 0)
    return false;
  bool found = false;
  for (size_t at = 12; at + 8 + 40 <= size; ++at) {
    if (std::memcmp(data.data() + at, "avih", 4) != 0) continue;
    const BYTE* h = data.data() + at + 8;
    DWORD us = Read32(h);
    s->frame_ms = std::max<DWORD>(1, (us + 500) / 1000);
    s->frames = Read32(h + 16);
    s->width = Read32(h + 32);
    s->height = Read32(h + 36);
    found = s->frames > 0;
    break;
  }
  if (!found) return false;
  s->clip = std::move(data);
  WalkChunks(s->clip, 12, std::min<size_t>(s->clip.size(), 8 + size_t{Read32(s->clip.data() + 4)}),
             s);
  if (!Drawable(*s)) {
    s->frame_bits.clear();
    s->format_size = 0;
  }
  return true;
}

bool OpenClip(HINSTANCE instance, LPCSTR name, AnimateState* s) {
  if (HRSRC res = FindResourceA(instance, name, "AVI")) {
    HGLOBAL loaded = LoadResource(instance, res);
    auto* data = static_cast<const BYTE*>(LockResource(loaded));
    if (!data) return false;
    return ReadClip(std::vector<BYTE>(data, data + SizeofResource(instance, res)), s);
  }
  if (IS_INTRESOURCE(name)) return false;
  HANDLE file =
      CreateFileA(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const DWORD length = GetFileSize(file, nullptr);
  std::vector<BYTE> data(std::min(length == INVALID_FILE_SIZE ? 0 : length, kLargestClipFile));
  DWORD got = 0;
  BOOL ok = ReadFile(file, data.data(), static_cast<DWORD>(data.size()), &got, nullptr);
  CloseHandle(file);
  data.resize(got);
  return ok && ReadClip(std::move(data), s);
}

// Draws the current frame: the frame range played stops on its last frame.
void DrawFrame(HWND hwnd, const AnimateState& s, HDC dc) {
  if (!s.open || s.frame_bits.empty()) return;
  const size_t index =
      std::min<size_t>(static_cast<size_t>(std::max(s.frame, 0)), s.frame_bits.size() - 1);
  const auto* info = reinterpret_cast<const BITMAPINFO*>(s.clip.data() + s.format_at);
  const int width = static_cast<int>(info->bmiHeader.biWidth);
  const int height = std::abs(static_cast<int>(info->bmiHeader.biHeight));
  RECT r = ClientRect(hwnd);
  int x = 0, y = 0;
  if (StyleOf(hwnd) & ACS_CENTER) {
    x = (r.right - r.left - width) / 2;
    y = (r.bottom - r.top - height) / 2;
  }
  StretchDIBits(dc, x, y, width, height, 0, 0, width, height,
                s.clip.data() + s.frame_bits[index].first, info, DIB_RGB_COLORS, SRCCOPY);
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
  InvalidateRect(hwnd, nullptr, TRUE);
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
      s.frame_bits.clear();
      s.clip.clear();
      InvalidateRect(hwnd, nullptr, TRUE);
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
      s.clip = std::move(next.clip);
      s.format_at = next.format_at;
      s.format_size = next.format_size;
      s.frame_bits = std::move(next.frame_bits);
      s.frame = 0;
      s.open = true;
      InvalidateRect(hwnd, nullptr, TRUE);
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
        const int before = s.frame;
        DWORD shown = (GetTickCount() - s.started) / s.frame_ms;  // frames shown since the start
        DWORD length = static_cast<DWORD>(s.to - s.from + 1);
        if (s.repeats != -1 && shown >= length * static_cast<DWORD>(s.repeats)) {
          s.frame = s.to;
          Stop(hwnd, s);
        } else {
          s.frame = s.from + static_cast<int>(shown % length);
        }
        if (s.frame != before) InvalidateRect(hwnd, nullptr, TRUE);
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
        DrawFrame(hwnd, s, dc);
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
