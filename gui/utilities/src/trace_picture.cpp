// The trace writer's picture entries: a bitmap, or a rectangle of a device context, sent as one
// block in WM_COPYDATA to the outside trace receiver window, numbered by a counter of the module.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "utilities/spy.h"

namespace {

// Numbers the pictures of this module, whether the receiver was there to take them or not.
int g_nTracePictureCount = 0;

const char kReceiverClass[] = "#32770";
const char kReceiverTitle[] = "Skein Receiver";

// What follows the BITMAP description in the block (little-endian, as the receiver reads it).
struct TracePictureHeader {
  std::int32_t picture_number;
  std::int32_t caller_number;
  std::int32_t text_offset;
  std::int32_t name_offset;
  std::int32_t pixels_offset;
  std::int32_t pixel_size;
};
static_assert(sizeof(BITMAP) == 32);
static_assert(sizeof(TracePictureHeader) == 24);
constexpr std::size_t kTextOffset = sizeof(BITMAP) + sizeof(TracePictureHeader);
static_assert(kTextOffset == 56);
// A block that would not fit the 32-bit offsets of its header is not sent.
constexpr std::int64_t kLargestBlock = 0x7FFFFFFF;

}  // namespace

void CSpy::SendTracePicture(const char* name, int number, CBitmap* picture, CString text,
                            bool numbered) {
  if (!picture) return;
  const int picture_number = ++g_nTracePictureCount;
  if (numbered) {
    CString prefix;
    prefix.Format("SK #%d: ", picture_number);
    text = prefix + text;
  }
  HWND receiver = ::FindWindowA(kReceiverClass, kReceiverTitle);
  if (!receiver) return;

  BITMAP description;
  std::memset(&description, 0, sizeof description);
  if (::GetObjectA(picture->GetSafeHandle(), sizeof description, &description) !=
      static_cast<int>(sizeof description))
    return;
  const std::int64_t pixel_size = static_cast<std::int64_t>(description.bmPlanes) *
                                  description.bmHeight * description.bmWidthBytes;
  const std::int64_t text_length = text.GetLength();
  const std::int64_t name_length = name ? static_cast<std::int64_t>(std::strlen(name)) : 0;
  const std::int64_t block_size = 58 + text_length + name_length + pixel_size;
  if (pixel_size < 0 || block_size > kLargestBlock) return;

  BYTE* block = static_cast<BYTE*>(std::calloc(static_cast<std::size_t>(block_size), 1));
  if (!block) return;
  const std::int64_t name_offset = static_cast<std::int64_t>(kTextOffset) + text_length + 1;
  const std::int64_t pixels_offset = name_offset + name_length + 1;
  std::memcpy(block, &description, sizeof description);
  TracePictureHeader header{picture_number,
                            number,
                            static_cast<std::int32_t>(kTextOffset),
                            static_cast<std::int32_t>(name_offset),
                            static_cast<std::int32_t>(pixels_offset),
                            static_cast<std::int32_t>(pixel_size)};
  std::memcpy(block + sizeof description, &header, sizeof header);
  std::memcpy(block + kTextOffset, text.GetString(), static_cast<std::size_t>(text_length));
  if (name_length) std::memcpy(block + name_offset, name, static_cast<std::size_t>(name_length));
  // The NULs after the text and the name are the block's zeroed bytes.
  const bool copied =
      pixel_size == 0 || ::GetBitmapBits(static_cast<HBITMAP>(picture->GetSafeHandle()),
                                         static_cast<LONG>(pixel_size), block + pixels_offset) != 0;
  if (copied) {
    COPYDATASTRUCT data;
    data.dwData = 0;
    data.cbData = static_cast<DWORD>(block_size);
    data.lpData = block;
    ::SendMessageA(receiver, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
  }
  std::free(block);
}

void CSpy::OutputData(const char* name, int number, CBitmap* picture, CString text, bool numbered) {
  if (!m_bAnyOutput) return;
  SendTracePicture(name, number, picture, text, numbered);
}

void CSpy::OutputData(const char* name, int number, CDC* dc, int x, int y, int width, int height,
                      CString text, bool numbered) {
  if (!m_bAnyOutput || !dc) return;
  CBitmap bitmap;
  if (!bitmap.CreateCompatibleBitmap(dc, width, height)) return;
  CDC memory;
  if (!memory.CreateCompatibleDC(dc)) {
    bitmap.DeleteObject();
    return;
  }
  CBitmap* previous = memory.SelectObject(&bitmap);
  if (previous) {
    if (memory.BitBlt(0, 0, width, height, dc, x, y, SRCCOPY))
      SendTracePicture(name, number, &bitmap, text, numbered);
    memory.SelectObject(previous);
  }
  memory.DeleteDC();
  bitmap.DeleteObject();
}
