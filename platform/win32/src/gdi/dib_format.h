// Reading and writing pixels of device-independent bitmaps in their Windows layouts (1, 4, 8,
// 16, 24 and 32 bits, bottom-up or top-down), shared by DIB sections and GetDIBits/SetDIBits.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "wingdi.h"

namespace platform::gdi {

struct DibLayout {
  int width = 0, height = 0;  // height > 0
  bool top_down = false;
  int bits = 32;
  DWORD compression = BI_RGB;
  DWORD masks[3] = {0, 0, 0};  // BI_BITFIELDS
  int stride = 0;
  const std::vector<RGBQUAD>* colors = nullptr;

  // From a BITMAPINFOHEADER; false for what this platform does not read (RLE, bad sizes).
  [[nodiscard]] bool From(const BITMAPINFO* info);
  std::size_t Bytes() const { return static_cast<std::size_t>(stride) * height; }
  // Row `y` counted from the top of the picture.
  std::size_t RowOffset(int y) const {
    return static_cast<std::size_t>(top_down ? y : height - 1 - y) * stride;
  }
};

int DibStride(int width, int bits);

// Pixel of a row (0x00RRGGBB).
std::uint32_t ReadDibPixel(const DibLayout& layout, const std::uint8_t* row, int x);
// The first `count` pixels of a row, as ReadDibPixel gives them one by one: pictures are read
// whole rows at a time, and the indexed and plain formats then look their colours up once.
void ReadDibRow(const DibLayout& layout, const std::uint8_t* row, int count, std::uint32_t* out);

// Writes pixels, mapping to the colour table for indexed formats (with a cache of lookups).
class DibWriter {
 public:
  explicit DibWriter(const DibLayout& layout) : layout_(layout) {}
  void Write(std::uint8_t* row, int x, std::uint32_t pixel);

 private:
  const DibLayout& layout_;
  std::unordered_map<std::uint32_t, std::uint8_t> cache_;
  bool last_known_ = false;
  std::uint32_t last_pixel_ = 0;
  std::uint8_t last_index_ = 0;
};

// The 20 static colours and the rest of the default system palette.
const std::vector<PALETTEENTRY>& DefaultSystemPalette();
std::vector<RGBQUAD> DefaultColorTable(int bits);

}  // namespace platform::gdi
