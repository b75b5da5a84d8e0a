// An 8-bit picture with a colour table and its writing as a Windows BMP file (a file header,
// a 40-byte info header, the colour table, the rows bottom-up, each padded to four bytes), and
// pictures of one size as the frames of an uncompressed AVI clip.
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
// An uncompressed AVI clip (one video stream of 8-bit frames with the first frame's colour
// table, an index), each frame shown `frame_us` microseconds. False for no frames, frames of
// different sizes or tables, or a file that cannot be written.
bool WriteAvi(const std::vector<Picture>& frames, uint32_t frame_us,
              const std::filesystem::path& file);

}  // namespace pictures
