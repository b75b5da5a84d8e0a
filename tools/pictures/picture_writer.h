// An 8-bit picture with a colour table and its writing as a Windows BMP file (a file header,
// a 40-byte info header, the colour table, the rows bottom-up, each padded to four bytes).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pictures {

struct Colour {
  uint8_t red, green, blue;
};

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Colour> table;    // the colour table, at most 256 entries
  std::vector<uint8_t> pixels;  // one table index per pixel, top row first

  Picture(int w, int h, std::vector<Colour> colours, uint8_t fill = 0)
      : width(w), height(h), table(std::move(colours)), pixels(size_t(w) * h, fill) {}
  void Set(int x, int y, uint8_t index) {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[size_t(y) * width + x] = index;
  }
};

// False when the file cannot be written.
bool WriteBmp(const Picture& picture, const std::filesystem::path& file);

}  // namespace pictures
