/*
 * Serialises 8-bit pictures with a colour table into a byte string held in memory, then writes it
 * out as a BMP or an uncompressed AVI. Both formats share the info header, table and row code.
 * Sizes go into headers ahead of the data, computed from Stride, so Stride and Rows must agree on
 * the padding. The AVI is nested from the inside out, because a chunk's size is known only once
 * its body is complete.
 */
#include "picture_writer.h"

#include <fstream>
#include <string>

namespace pictures {
namespace {

// Low byte first, whatever the host's byte order, as BMP and RIFF require.
void Put16(std::string& out, uint16_t v) {
  out.push_back(char(v & 0xFF));
  out.push_back(char(v >> 8));
}
void Put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}

// The 40-byte info header and the colour table of an 8-bit picture.
std::string InfoAndTable(const Picture& picture, uint32_t image_bytes) {
  std::string out;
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
    // The unused fourth byte keeps entries at four bytes, which WriteBmp counts on for its pixel
    // offset.
    out.push_back(0);
  }
  return out;
}

// Rounds the width up to a multiple of four: 5 gives 8 / 4 * 4 = 8, and 8 stays 8.
uint32_t Stride(const Picture& picture) {
  return (uint32_t(picture.width) + 3) / 4 * 4;
}

// The rows bottom-up, each padded to four bytes.
std::string Rows(const Picture& picture) {
  std::string out;
  const uint32_t stride = Stride(picture);
  // y must be signed, so that the loop can end at -1.
  for (int y = picture.height - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width; ++x)
      out.push_back(char(picture.pixels[size_t(y) * picture.width + x]));
    for (uint32_t pad = uint32_t(picture.width); pad < stride; ++pad) out.push_back(0);
  }
  return out;
}

// The size field leaves out the eight header bytes and the pad byte: a 3-byte body records 3 but
// takes 12 bytes.
std::string Chunk(const char* id, const std::string& body) {
  std::string out(id, 4);
  Put32(out, uint32_t(body.size()));
  out += body;
  if (body.size() & 1) out.push_back(0);
  return out;
}

std::string List(const char* kind, const std::string& body) {
  return Chunk("LIST", std::string(kind, 4) + body);
}

bool WriteFile(const std::string& bytes, const std::filesystem::path& file) {
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(bytes.data(), std::streamsize(bytes.size()));
  return bool(stream);
}

}  // namespace

bool WriteBmp(const Picture& picture, const std::filesystem::path& file) {
  const uint32_t table_bytes = uint32_t(picture.table.size()) * 4;
  // Pixels start after both headers and the table; 256 colours give 14 + 40 + 1024 = 1078.
  const uint32_t bits_at = 14 + 40 + table_bytes;
  const uint32_t image_bytes = Stride(picture) * uint32_t(picture.height);
  std::string out;
  out += "BM";
  Put32(out, bits_at + image_bytes);
  Put32(out, 0);
  Put32(out, bits_at);
  out += InfoAndTable(picture, image_bytes);
  out += Rows(picture);
  return WriteFile(out, file);
}

bool WriteAvi(const std::vector<Picture>& frames, uint32_t frame_us,
              const std::filesystem::path& file) {
  if (frames.empty() || frame_us == 0) return false;
  const Picture& first = frames.front();
  // One stream format, built from the first frame, describes the whole stream.
  for (const Picture& frame : frames)
    if (frame.width != first.width || frame.height != first.height ||
        frame.table.size() != first.table.size())
      return false;
  const uint32_t count = uint32_t(frames.size());
  const uint32_t frame_bytes = Stride(first) * uint32_t(first.height);
  const uint32_t width = uint32_t(first.width), height = uint32_t(first.height);

  std::string avih;
  // The second value is bytes per second. The product needs 64 bits: 76800 bytes every 40000 us
  // gives 1920000, but passes 7 * 10^10 on the way.
  for (uint32_t v :
       {frame_us, uint32_t(uint64_t(frame_bytes) * 1000000 / frame_us), 0u,
        0x10u /* AVIF_HASINDEX */, count, 0u, 1u, frame_bytes, width, height, 0u, 0u, 0u, 0u})
    Put32(avih, v);
  std::string strh = "vidsDIB ";
  // Rate over scale is the frame rate: 1000000 / 40000 is 25 per second.
  for (uint32_t v : {0u /* flags */, 0u /* priority and language */, 0u, frame_us, 1000000u, 0u,
                     count, frame_bytes, 0xFFFFFFFFu, 0u})
    Put32(strh, v);
  for (uint32_t v : {0u, 0u, width, height}) Put16(strh, uint16_t(v));  // the frame's rectangle

  std::string movi, index;
  uint32_t offset = 4;  // from the list's "movi"
  for (const Picture& frame : frames) {
    const std::string chunk = Chunk("00db", Rows(frame));
    index += "00db";
    Put32(index, 0x10);  // AVIIF_KEYFRAME
    Put32(index, offset);
    Put32(index, frame_bytes);
    // Advances by the whole chunk, header included, while the index entry's size covers only the
    // pixels. With 16-byte frames the offsets run 4, 28, 52.
    offset += uint32_t(chunk.size());
    movi += chunk;
  }
  const std::string body =
      List("hdrl", Chunk("avih", avih) +
                       List("strl", Chunk("strh", strh) +
                                        Chunk("strf", InfoAndTable(first, frame_bytes)))) +
      List("movi", movi) + Chunk("idx1", index);
  return WriteFile(Chunk("RIFF", "AVI " + body), file);
}

}  // namespace pictures
