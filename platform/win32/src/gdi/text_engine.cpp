// The GDI's side of text: realised fonts by LOGFONT, their metrics and widths, and text drawn
// into surfaces, over the text renderer, which is loaded on the first use.
#include "text_engine.h"

#include <dlfcn.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "platform/internal/text_renderer.h"
#include "platform/text.h"

#ifndef QVX_TEXT_MODULE
#define QVX_TEXT_MODULE ""
#endif

namespace platform::gdi {

struct Face {
  void* handle = nullptr;  // the renderer's font; null without a renderer
  bool underline = false, strike_out = false;
  FaceMetrics metrics;
};

namespace {

std::string ModulePath() {
  if (const char* env = std::getenv("QVX_TEXT_MODULE"); env && *env) return env;
  return QVX_TEXT_MODULE;
}

// The process's renderer, loaded once; null (said once) when the module cannot be loaded, and
// text is then neither measured nor drawn.
text::Renderer* R() {
  static text::Renderer* renderer = []() -> text::Renderer* {
    void* module = dlopen(ModulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
    auto start =
        module ? reinterpret_cast<text::StartFunction>(dlsym(module, text::kStartSymbol)) : nullptr;
    if (!start) {
      std::fprintf(stderr, "The text renderer could not be loaded (%s): no text is drawn.\n",
                   dlerror());
      return nullptr;
    }
    return start();
  }();
  return renderer;
}

std::map<std::string, std::unique_ptr<Face>>& Faces() {
  static auto* faces = new std::map<std::string, std::unique_ptr<Face>>();  // lives for the process
  return *faces;
}

const char* FamilyFor(const LOGFONTA& lf) {
  std::string face =
      LowerAscii(std::string_view(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE)));
  auto has = [&](const char* part) { return face.find(part) != std::string::npos; };
  if (has("courier") || has("mono") || has("console") || has("fixedsys") || has("terminal") ||
      has("lucida console") || (face.empty() && (lf.lfPitchAndFamily & 3) == FIXED_PITCH) ||
      (face.empty() && (lf.lfPitchAndFamily & 0xf0) == FF_MODERN))
    return "DejaVu Sans Mono";
  if (has("sans")) return "DejaVu Sans";
  if (has("times") || has("serif") || has("roman") || has("georgia") || has("garamond") ||
      has("book antiqua") || (face.empty() && (lf.lfPitchAndFamily & 0xf0) == FF_ROMAN))
    return "DejaVu Serif";
  return "DejaVu Sans";
}

}  // namespace

const Face& FaceOf(const LOGFONTA& lf) {
  auto& faces = Faces();
  std::string key(reinterpret_cast<const char*>(&lf), offsetof(LOGFONTA, lfFaceName));
  key += LowerAscii(std::string_view(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE)));
  auto it = faces.find(key);
  if (it != faces.end()) return *it->second;

  auto face = std::make_unique<Face>();
  const char* family = FamilyFor(lf);
  int weight = lf.lfWeight == FW_DONTCARE ? FW_NORMAL : std::clamp<int>(lf.lfWeight, 100, 1000);
  const bool bold = weight >= 600, italic = lf.lfItalic != 0;
  text::Metrics metrics;
  double em = 11.0;
  if (text::Renderer* renderer = R()) {
    // Negative heights are the character (em) height, positive ones the cell height.
    void* probe = renderer->NewFace(family, bold, italic, 1000.0);
    renderer->Measure(probe, &metrics);
    renderer->FreeFace(probe);
    double cell_per_em =
        metrics.ascent + metrics.descent > 0 ? (metrics.ascent + metrics.descent) / 1000.0 : 1.164;
    em = lf.lfHeight < 0   ? -lf.lfHeight
         : lf.lfHeight > 0 ? std::round(lf.lfHeight / cell_per_em)
                           : 11.0;
    em = std::max(em, 1.0);
    face->handle = renderer->NewFace(family, bold, italic, em);
    renderer->Measure(face->handle, &metrics);
  }
  face->underline = lf.lfUnderline != 0;
  face->strike_out = lf.lfStrikeOut != 0;
  FaceMetrics& m = face->metrics;
  m.ascent = static_cast<int>(std::lround(metrics.ascent));
  m.descent = static_cast<int>(std::lround(metrics.descent));
  if (lf.lfHeight > 0 && m.ascent + m.descent != lf.lfHeight)
    m.descent = std::max(0, lf.lfHeight - m.ascent);
  m.height = m.ascent + m.descent;
  m.internal_leading = std::max(0, m.height - static_cast<int>(em));
  m.ave_char_width = std::max(1, static_cast<int>(std::lround(metrics.ave_char_width)));
  m.max_char_width = std::max(m.ave_char_width, static_cast<int>(std::lround(em)));
  const Face& result = *face;
  faces.emplace(key, std::move(face));
  return result;
}

const FaceMetrics& MetricsOf(const Face& face) {
  return face.metrics;
}

int TextWidth(const Face& face, std::string_view ansi) {
  if (ansi.empty() || !face.handle) return 0;
  // DrawText measures the same words again and again while it breaks lines.
  static std::map<std::pair<const Face*, std::string>, int> widths;
  auto key = std::make_pair(&face, std::string(ansi));
  auto it = widths.find(key);
  if (it != widths.end()) return it->second;
  const int width = R()->Width(face.handle, AnsiToUtf8(ansi));
  if (widths.size() > 20000) widths.clear();
  widths.emplace(std::move(key), width);
  return width;
}

void DrawText(Surface& surface, const Rects& clip, const Face& face, int x, int top,
              std::string_view ansi, std::uint32_t color) {
  if (ansi.empty() || clip.empty() || !face.handle) return;
  text::Ink ink;
  R()->Draw(face.handle, AnsiToUtf8(ansi), face.underline, face.strike_out, &ink);
  if (ink.width <= 0 || ink.height <= 0) return;
  // The layout's origin, so that its baseline falls at top + ascent.
  const int ox = x, oy = top + face.metrics.ascent - ink.baseline;
  RECT area{ox + ink.x, oy + ink.y, ox + ink.x + ink.width, oy + ink.y + ink.height};
  PaintClipped(surface, clip, area, [&](int x, int y, std::uint32_t& pixel) {
    if (ink.mask[static_cast<size_t>(y - area.top) * ink.stride + (x - area.left)] >= 128)
      pixel = color;
  });
}

// The PNG side of pictures, for pictures.cpp.
bool WritePngPixels(const std::uint32_t* pixels, int width, int height,
                    const std::filesystem::path& file) {
  text::Renderer* renderer = R();
  return renderer && renderer->WritePng(pixels, width, height, file.string());
}

bool ReadPngPixels(const std::filesystem::path& file, std::vector<std::uint32_t>* pixels,
                   int* width, int* height) {
  text::Renderer* renderer = R();
  return renderer && renderer->ReadPng(file.string(), pixels, width, height);
}

}  // namespace platform::gdi

// pango and fontconfig keep patterns and caches that they never free; the sanitizer build's
// leak checker is told so, so that it reports only the leaks of this system.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libpangoft2-1.0.so\nleak:libpango-1.0.so\n"
         "leak:libpangocairo-1.0.so\nleak:libharfbuzz.so\nleak:libglib-2.0.so\n";
}
