// The trace receiver window and the reader of the picture blocks it receives.
#include "trace_receiver/trace_receiver.h"

#include <cstring>

namespace trace_receiver {
namespace {

// Copies the bytes because the position in the block need not be aligned for an int. The caller
// must have checked that four bytes are there.
std::int32_t Int32At(const std::vector<BYTE>& bytes, std::size_t at) {
  std::int32_t value;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

// Returns false in every case, so a reader can give its reason and leave in one statement; problem
// may be null.
bool Fail(std::string* problem, const std::string& why) {
  if (problem) *problem = why;
  return false;
}

// The NUL-terminated text at `offset`; false when it runs off the end.
bool TextAt(const std::vector<BYTE>& bytes, std::int32_t offset, std::string* text) {
  // The sign is tested before the cast, which would turn a negative offset into a huge one. An
  // offset equal to the size is refused too, so memchr has at least one byte to search.
  if (offset < 0 || static_cast<std::size_t>(offset) >= bytes.size()) return false;
  const BYTE* start = bytes.data() + offset;
  const void* nul = std::memchr(start, 0, bytes.size() - static_cast<std::size_t>(offset));
  if (!nul) return false;
  text->assign(reinterpret_cast<const char*>(start), static_cast<const BYTE*>(nul) - start);
  return true;
}

}  // namespace

bool ParsePictureBlock(const std::vector<BYTE>& bytes, PictureBlock* out, std::string* problem) {
  // 32 bytes of bitmap and six 32-bit numbers: 32 + 6 * 4 = 56. The fixed positions read below all
  // lie within it, so this one check covers them.
  constexpr std::size_t kHeader = 56;
  if (bytes.size() < kHeader)
    return Fail(problem, "block of " + std::to_string(bytes.size()) + " bytes, header is 56");
  // Filled here and moved to out only at the end, so a block that fails leaves the caller's
  // picture as it was.
  PictureBlock b;
  std::memcpy(&b.bitmap, bytes.data(), sizeof b.bitmap);
  std::memcpy(b.bitmap_alignment, bytes.data() + 20, sizeof b.bitmap_alignment);
  std::memcpy(&b.bits_pointer, bytes.data() + 24, sizeof b.bits_pointer);
  b.picture_number = Int32At(bytes, 32);
  b.caller_number = Int32At(bytes, 36);
  b.text_offset = Int32At(bytes, 40);
  b.name_offset = Int32At(bytes, 44);
  b.pixels_offset = Int32At(bytes, 48);
  b.pixel_size = Int32At(bytes, 52);
  if (!TextAt(bytes, b.text_offset, &b.text)) return Fail(problem, "text outside the block");
  if (!TextAt(bytes, b.name_offset, &b.name)) return Fail(problem, "name outside the block");
  // Both numbers are known not to be negative before they are added as size_t, since their sum
  // could overflow a 32-bit int. No pixels at all is allowed, even with the offset at the very end
  // of the block.
  if (b.pixels_offset < 0 || b.pixel_size < 0 ||
      static_cast<std::size_t>(b.pixels_offset) + static_cast<std::size_t>(b.pixel_size) >
          bytes.size())
    return Fail(problem, "pixels outside the block");
  b.pixels.assign(bytes.begin() + b.pixels_offset, bytes.begin() + b.pixels_offset + b.pixel_size);
  *out = std::move(b);
  return true;
}

TraceReceiver::TraceReceiver() {
  // "#32770" is the system's own dialog class, so nothing is registered; the window gets its own
  // procedure after it is created.
  hwnd_ = ::CreateWindowExA(0, kClass, kTitle, WS_POPUP | WS_CAPTION, 0, 0, 200, 100, nullptr,
                            nullptr, nullptr, nullptr);
  if (!hwnd_) return;
  ::SetWindowLongPtrA(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // The object's pointer is stored before the procedure is replaced, so Procedure finds it from
  // its first message on. The call returns the procedure it replaces, which handles everything but
  // WM_COPYDATA.
  previous_ = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
}

TraceReceiver::~TraceReceiver() {
  // The window may already have been destroyed elsewhere. The pointer is cleared first because
  // DestroyWindow sends messages to Procedure, which then no longer touches this object.
  if (hwnd_ && ::IsWindow(hwnd_)) {
    ::SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
    ::DestroyWindow(hwnd_);
  }
}

LRESULT CALLBACK TraceReceiver::Procedure(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  auto* self = reinterpret_cast<TraceReceiver*>(::GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (msg == WM_COPYDATA && self) {
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lparam);
    ReceivedBlock block;
    block.sender = reinterpret_cast<HWND>(wparam);
    if (data) {
      block.data_kind = data->dwData;
      const BYTE* bytes = static_cast<const BYTE*>(data->lpData);
      // The sender's memory is valid only while the message is handled, so the bytes are copied. A
      // message without data is still kept, as a block with no bytes.
      if (bytes) block.bytes.assign(bytes, bytes + data->cbData);
    }
    self->blocks_.push_back(std::move(block));
    return TRUE;
  }
  // Without an object or a saved procedure, the system's dialog procedure takes the message.
  WNDPROC previous = self ? self->previous_ : ::DefDlgProcA;
  return ::CallWindowProcA(previous ? previous : ::DefDlgProcA, hwnd, msg, wparam, lparam);
}

}  // namespace trace_receiver
