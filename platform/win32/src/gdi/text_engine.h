// Fonts and text through the text renderer (DejaVu faces standing in for the Windows ones, the
// same pixels on every machine), and the PNG files of pictures, which it reads and writes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "gdi_objects.h"

namespace platform::gdi {

struct FaceMetrics {
  int ascent = 0, descent = 0, height = 0, internal_leading = 0;
  int ave_char_width = 0, max_char_width = 0;
};

// A realised font: one per LOGFONT, cached.
struct Face;
const Face& FaceOf(const LOGFONTA& logfont);
const FaceMetrics& MetricsOf(const Face& face);
// Width in pixels of ANSI text.
int TextWidth(const Face& face, std::string_view ansi);
// Draws ANSI text with its cell's top-left at (x, top) in surface coordinates, in `color`,
// inside `clip` (surface coordinates).
void DrawText(Surface& surface, const Rects& clip, const Face& face, int x, int top,
              std::string_view ansi, std::uint32_t color);

// PNG files of 0x00RRGGBB pixels, `width` words a row.
bool WritePngPixels(const std::uint32_t* pixels, int width, int height,
                    const std::filesystem::path& file);
bool ReadPngPixels(const std::filesystem::path& file, std::vector<std::uint32_t>* pixels,
                   int* width, int* height);

}  // namespace platform::gdi
