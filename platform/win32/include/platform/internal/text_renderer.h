// The way between the GDI and the text renderer (platform/win32/text), a module that the GDI loads
// on the first font, text or PNG picture: pango, cairo and fontconfig (and through them X)
// come into a process only when it draws text or reads or writes a picture, so that a
// console program starts with the base system alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::text {

// A font's metrics in pixels, unrounded.
struct Metrics {
  double ascent = 0, descent = 0, ave_char_width = 0, digit_width = 0;
};

// Text drawn as a mask: `mask` holds `height` rows of `stride` bytes (0 to 255 coverage) for
// the ink rectangle (x, y, width, height), relative to the layout's top-left corner, whose
// baseline is `baseline` pixels below it.
struct Ink {
  int x = 0, y = 0, width = 0, height = 0, baseline = 0, stride = 0;
  std::vector<unsigned char> mask;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  // A font of the family, bold or not, upright or oblique, `em` pixels high; lives until
  // FreeFace.
  virtual void* NewFace(const char* family, bool bold, bool italic, double em) = 0;
  virtual void FreeFace(void* face) = 0;
  // False (and zeros) when no font answers the description.
  virtual bool Measure(void* face, Metrics* metrics) = 0;
  // The logical width in pixels of UTF-8 text.
  virtual int Width(void* face, const std::string& utf8) = 0;
  virtual void Draw(void* face, const std::string& utf8, bool underline, bool strike_out,
                    Ink* ink) = 0;
  // Pictures: pixels as 0x00RRGGBB words, `width` words a row.
  virtual bool WritePng(const std::uint32_t* pixels, int width, int height,
                        const std::string& file) = 0;
  virtual bool ReadPng(const std::string& file, std::vector<std::uint32_t>* pixels, int* width,
                       int* height) = 0;
};

// The module's entry point: the process's one renderer.
using StartFunction = Renderer* (*)();
inline constexpr char kStartSymbol[] = "qvx_text_renderer";

}  // namespace platform::text
