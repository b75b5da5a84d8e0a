// The stand-in for the outside trace viewer: a top-level window of the dialog class "#32770"
// titled "Skein Receiver" that keeps every WM_COPYDATA block it is sent, and the reader of the
// picture block that the trace writer sends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "windows.h"

namespace trace_receiver {

// One WM_COPYDATA as it arrived.
struct ReceivedBlock {
  HWND sender = nullptr;    // wParam
  ULONG_PTR data_kind = 0;  // dwData
  std::vector<BYTE> bytes;  // cbData bytes at lpData
};

// A picture block read as the viewer reads it (little-endian).
struct PictureBlock {
  BITMAP bitmap{};                 // the first 32 bytes, alignment bytes included
  BYTE bitmap_alignment[4] = {};   // bytes 20 to 23
  std::uint64_t bits_pointer = 0;  // bytes 24 to 31
  std::int32_t picture_number = 0;
  std::int32_t caller_number = 0;
  std::int32_t text_offset = 0;
  std::int32_t name_offset = 0;
  std::int32_t pixels_offset = 0;
  std::int32_t pixel_size = 0;
  std::string text;  // up to its NUL
  std::string name;
  std::vector<BYTE> pixels;
};

// Reads a picture block; false (with `problem` saying why) when it is shorter than its header,
// an offset points outside it, or a text lacks its NUL.
bool ParsePictureBlock(const std::vector<BYTE>& bytes, PictureBlock* out,
                       std::string* problem = nullptr);

class TraceReceiver {
 public:
  static constexpr const char* kClass = "#32770";
  static constexpr const char* kTitle = "Skein Receiver";

  // Opens the window on the calling thread (hidden, as the viewer's is when minimised); it
  // answers WM_COPYDATA with TRUE.
  TraceReceiver();
  ~TraceReceiver();
  TraceReceiver(const TraceReceiver&) = delete;
  TraceReceiver& operator=(const TraceReceiver&) = delete;

  HWND hwnd() const { return hwnd_; }
  const std::vector<ReceivedBlock>& blocks() const { return blocks_; }
  void Clear() { blocks_.clear(); }

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);

  HWND hwnd_ = nullptr;
  WNDPROC previous_ = nullptr;  // the dialog class's procedure
  std::vector<ReceivedBlock> blocks_;
};

}  // namespace trace_receiver
