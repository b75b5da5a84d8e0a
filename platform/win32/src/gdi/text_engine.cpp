// The pango side of text.
#include "text_engine.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/text.h"

namespace platform::gdi {

struct Face {
  PangoFontDescription* description = nullptr;
  bool underline = false, strike_out = false;
  FaceMetrics metrics;
};

namespace {

struct Engine {
  PangoFontMap* map = nullptr;
  PangoContext* context = nullptr;
  std::map<std::string, std::unique_ptr<Face>> faces;

  Engine() {
    // Only the DejaVu fonts, and none of the host's font rules.
    FcConfig* config = FcConfigCreate();
    // A cache of our own, so that fontconfig has somewhere to write its font scan.
    std::error_code ec;
    std::filesystem::path cache = std::filesystem::temp_directory_path(ec) / "qvx-fontconfig";
    std::filesystem::create_directories(cache, ec);
    std::string xml = "<?xml version=\"1.0\"?><fontconfig><cachedir>" + cache.string() +
                      "</cachedir></fontconfig>";
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcFalse);
    bool added = false;
    for (const char* dir :
         {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF"}) {
      if (std::filesystem::is_directory(dir, ec) &&
          FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(dir)))
        added = true;
    }
    map = pango_cairo_font_map_new();
    if (added) pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
    FcConfigDestroy(config);
    context = pango_font_map_create_context(map);
    pango_cairo_context_set_resolution(context, 72.0);  // sizes are pixels
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
  }
};

Engine& E() {
  static Engine* engine = new Engine();  // lives for the process: pango objects outlive tests
  return *engine;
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

void LoadMetrics(PangoFontDescription* description, double* ascent, double* descent, double* ave,
                 double* digit) {
  Engine& e = E();
  PangoFont* font = pango_font_map_load_font(e.map, e.context, description);
  if (!font) {
    *ascent = *descent = *ave = *digit = 0;
    return;
  }
  PangoFontMetrics* m = pango_font_get_metrics(font, nullptr);
  *ascent = pango_font_metrics_get_ascent(m) / static_cast<double>(PANGO_SCALE);
  *descent = pango_font_metrics_get_descent(m) / static_cast<double>(PANGO_SCALE);
  *ave = pango_font_metrics_get_approximate_char_width(m) / static_cast<double>(PANGO_SCALE);
  *digit = pango_font_metrics_get_approximate_digit_width(m) / static_cast<double>(PANGO_SCALE);
  pango_font_metrics_unref(m);
  g_object_unref(font);
}

PangoLayout* LayoutFor(const Face& face, std::string_view ansi) {
  std::string utf8 = AnsiToUtf8(ansi);
  PangoLayout* layout = pango_layout_new(E().context);
  pango_layout_set_font_description(layout, face.description);
  pango_layout_set_single_paragraph_mode(layout, TRUE);
  pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
  if (face.underline || face.strike_out) {
    PangoAttrList* attrs = pango_attr_list_new();
    if (face.underline)
      pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (face.strike_out) pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
  }
  return layout;
}

}  // namespace

const Face& FaceOf(const LOGFONTA& lf) {
  Engine& e = E();
  std::string key(reinterpret_cast<const char*>(&lf), offsetof(LOGFONTA, lfFaceName));
  key += LowerAscii(std::string_view(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE)));
  auto it = e.faces.find(key);
  if (it != e.faces.end()) return *it->second;

  auto face = std::make_unique<Face>();
  PangoFontDescription* d = pango_font_description_new();
  pango_font_description_set_family(d, FamilyFor(lf));
  int weight = lf.lfWeight == FW_DONTCARE ? FW_NORMAL : std::clamp<int>(lf.lfWeight, 100, 1000);
  pango_font_description_set_weight(
      d, static_cast<PangoWeight>(weight >= 600 ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL));
  pango_font_description_set_style(d, lf.lfItalic ? PANGO_STYLE_OBLIQUE : PANGO_STYLE_NORMAL);
  // Negative heights are the character (em) height, positive ones the cell height.
  double ascent, descent, ave, digit;
  pango_font_description_set_absolute_size(d, 1000.0 * PANGO_SCALE);
  LoadMetrics(d, &ascent, &descent, &ave, &digit);
  double cell_per_em = ascent + descent > 0 ? (ascent + descent) / 1000.0 : 1.164;
  double em = lf.lfHeight < 0   ? -lf.lfHeight
              : lf.lfHeight > 0 ? std::round(lf.lfHeight / cell_per_em)
                                : 11.0;
  em = std::max(em, 1.0);
  pango_font_description_set_absolute_size(d, em * PANGO_SCALE);
  LoadMetrics(d, &ascent, &descent, &ave, &digit);
  face->description = d;
  face->underline = lf.lfUnderline != 0;
  face->strike_out = lf.lfStrikeOut != 0;
  FaceMetrics& m = face->metrics;
  m.ascent = static_cast<int>(std::lround(ascent));
  m.descent = static_cast<int>(std::lround(descent));
  if (lf.lfHeight > 0 && m.ascent + m.descent != lf.lfHeight)
    m.descent = std::max(0, lf.lfHeight - m.ascent);
  m.height = m.ascent + m.descent;
  m.internal_leading = std::max(0, m.height - static_cast<int>(em));
  m.ave_char_width = std::max(1, static_cast<int>(std::lround(ave)));
  m.max_char_width = std::max(m.ave_char_width, static_cast<int>(std::lround(em)));
  const Face& result = *face;
  e.faces.emplace(key, std::move(face));
  return result;
}

const FaceMetrics& MetricsOf(const Face& face) {
  return face.metrics;
}

int TextWidth(const Face& face, std::string_view ansi) {
  if (ansi.empty()) return 0;
  // DrawText measures the same words again and again while it breaks lines.
  static std::map<std::pair<const Face*, std::string>, int> widths;
  auto key = std::make_pair(&face, std::string(ansi));
  auto it = widths.find(key);
  if (it != widths.end()) return it->second;
  PangoLayout* layout = LayoutFor(face, ansi);
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  g_object_unref(layout);
  if (widths.size() > 20000) widths.clear();
  widths.emplace(std::move(key), logical.width);
  return logical.width;
}

void DrawText(Surface& surface, const Rects& clip, const Face& face, int x, int top,
              std::string_view ansi, std::uint32_t color) {
  if (ansi.empty() || clip.empty()) return;
  PangoLayout* layout = LayoutFor(face, ansi);
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  int baseline = pango_layout_get_baseline(layout) / PANGO_SCALE;
  // The layout's origin, so that its baseline falls at top + ascent.
  int ox = x, oy = top + face.metrics.ascent - baseline;
  if (ink.width > 0 && ink.height > 0) {
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, ink.width, ink.height);
    cairo_t* cr = cairo_create(mask);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_move_to(cr, -ink.x, -ink.y);
    pango_cairo_show_layout(cr, layout);
    cairo_destroy(cr);
    cairo_surface_flush(mask);
    const unsigned char* data = cairo_image_surface_get_data(mask);
    int stride = cairo_image_surface_get_stride(mask);
    RECT area{ox + ink.x, oy + ink.y, ox + ink.x + ink.width, oy + ink.y + ink.height};
    PaintClipped(surface, clip, area, [&](int x, int y, std::uint32_t& pixel) {
      if (data[static_cast<size_t>(y - area.top) * stride + (x - area.left)] >= 128) pixel = color;
    });
    cairo_surface_destroy(mask);
  }
  g_object_unref(layout);
}

}  // namespace platform::gdi

// pango and fontconfig keep patterns and caches that they never free; the sanitizer build's
// leak checker is told so, so that it reports only the leaks of this system.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libpangoft2-1.0.so\nleak:libpango-1.0.so\n"
         "leak:libpangocairo-1.0.so\nleak:libharfbuzz.so\nleak:libglib-2.0.so\n";
}
