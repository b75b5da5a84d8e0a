#include "picture_writer.h"

#include <fstream>

namespace pictures {
namespace {

void Put16(std::string& out, uint16_t v) {
  out.push_back(char(v & 0xFF));
  out.push_back(char(v >> 8));
}
void Put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteBmp(const Picture& picture, const std::filesystem::path& file) {
  const uint32_t stride = (uint32_t(picture.width) + 3) / 4 * 4;
  const uint32_t table_bytes = uint32_t(picture.table.size()) * 4;
  const uint32_t bits_at = 14 + 40 + table_bytes;
  const uint32_t image_bytes = stride * uint32_t(picture.height);
  std::string out;
  out += "BM";
  Put32(out, bits_at + image_bytes);
  Put32(out, 0);
  Put32(out, bits_at);
  Put32(out, 40);
  Put32(out, uint32_t(picture.width));
  Put32(out, uint32_t(picture.height));  // positive: rows stored bottom-up
  Put16(out, 1);
  Put16(out, 8);
  Put32(out, 0);  // BI_RGB
  Put32(out, image_bytes);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, uint32_t(picture.table.size()));
  Put32(out, 0);
  for (const Colour& c : picture.table) {
    out.push_back(char(c.blue));
    out.push_back(char(c.green));
    out.push_back(char(c.red));
    out.push_back(0);
  }
  for (int y = picture.height - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width; ++x)
      out.push_back(char(picture.pixels[size_t(y) * picture.width + x]));
    for (uint32_t pad = uint32_t(picture.width); pad < stride; ++pad) out.push_back(0);
  }
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(out.data(), std::streamsize(out.size()));
  return bool(stream);
}

}  // namespace pictures
