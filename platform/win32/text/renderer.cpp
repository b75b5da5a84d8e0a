// The text renderer: fonts and text through pango with DejaVu faces standing in for the Windows
// ones (hinting and antialiasing off, a private font configuration, so that text has the same
// pixels on every machine), and PNG pictures through cairo.
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/internal/text_renderer.h"

namespace {

using platform::text::Ink;
using platform::text::Metrics;

// Pango objects made once in the constructor serve the text calls: NewFace hands out a font
// description as an opaque pointer, Measure, Width and Draw use it under `mutex_`, and FreeFace
// releases it. The caller owns the face and must not use it after that. Draw also keeps finished
// ink in `inks_`. WritePng and ReadPng touch no members and take no lock.
class FontRenderer : public platform::text::Renderer {
 public:
  FontRenderer() {
    // Only the DejaVu fonts, and none of the host's font rules.
    FcConfig* config = FcConfigCreate();
    // A cache of our own, so that fontconfig has somewhere to write its font scan.
    std::error_code ec;
    // The error_code overloads are used so that a failed filesystem call does not throw out of the
    // constructor.
    std::filesystem::path cache = std::filesystem::temp_directory_path(ec) / "qvx-fontconfig";
    std::filesystem::create_directories(cache, ec);
    std::string xml = "<?xml version=\"1.0\"?><fontconfig><cachedir>" + cache.string() +
                      "</cachedir></fontconfig>";
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcFalse);
    bool added = false;
    // Linux systems install these fonts in different places. Each directory that exists is added,
    // not just the first.
    for (const char* dir :
         {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF"}) {
      if (std::filesystem::is_directory(dir, ec) &&
          FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(dir)))
        added = true;
    }
    map_ = pango_cairo_font_map_new();
    // If no directory was found, the map keeps fontconfig's default configuration, so text is
    // still drawn, but with the host's fonts.
    if (added) pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map_), config);
    // Drops only our own reference; a map that was given the configuration holds another.
    FcConfigDestroy(config);
    context_ = pango_font_map_create_context(map_);
    pango_cairo_context_set_resolution(context_, 72.0);  // sizes are pixels
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    // Metrics are rounded to whole pixels, so glyph advances do not build up fractions along a
    // line.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
  }

  void* NewFace(const char* family, bool bold, bool italic, double em) override {
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, family);
    pango_font_description_set_weight(d, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, italic ? PANGO_STYLE_OBLIQUE : PANGO_STYLE_NORMAL);
    // An absolute size is in pango units, 1024 to a pixel: an em of 12 becomes 12288. The
    // resolution does not scale it.
    pango_font_description_set_absolute_size(d, em * PANGO_SCALE);
    return d;
  }

  void FreeFace(void* face) override {
    pango_font_description_free(static_cast<PangoFontDescription*>(face));
  }

  bool Measure(void* face, Metrics* metrics) override {
    std::lock_guard lock(mutex_);
    *metrics = Metrics{};
    PangoFont* font =
        pango_font_map_load_font(map_, context_, static_cast<PangoFontDescription*>(face));
    // The metrics were zeroed before this, so the caller sees no stale values after a failure.
    if (!font) return false;
    PangoFontMetrics* m = pango_font_get_metrics(font, nullptr);
    // A double, so that the divisions keep fractions: 11776 units give 11.5 pixels.
    const double scale = PANGO_SCALE;
    metrics->ascent = pango_font_metrics_get_ascent(m) / scale;
    metrics->descent = pango_font_metrics_get_descent(m) / scale;
    metrics->ave_char_width = pango_font_metrics_get_approximate_char_width(m) / scale;
    metrics->digit_width = pango_font_metrics_get_approximate_digit_width(m) / scale;
    pango_font_metrics_unref(m);
    g_object_unref(font);
    return true;
  }

  int Width(void* face, const std::string& utf8) override {
    std::lock_guard lock(mutex_);
    // Underline and strike-out are left out because they do not change how far the text advances.
    PangoLayout* layout = LayoutFor(face, utf8, false, false);
    PangoRectangle logical;
    // The logical extent is the advance of the text, so spaces count although they leave no ink.
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    return logical.width;
  }

  void Draw(void* face, const std::string& utf8, bool underline, bool strike_out,
            Ink* ink) override {
    std::lock_guard lock(mutex_);
    // A window draws the same texts in the same fonts each time it paints, and a text's ink
    // depends on nothing else: it is made once.
    std::string key = InkKey(face, utf8, underline, strike_out);
    // The lookup and the insertion at the end happen under the same lock, so two threads cannot
    // change the map at once.
    if (auto found = inks_.find(key); found != inks_.end()) {
      *ink = found->second;
      return;
    }
    *ink = Ink{};
    PangoLayout* layout = LayoutFor(face, utf8, underline, strike_out);
    PangoRectangle area, logical;
    pango_layout_get_pixel_extents(layout, &area, &logical);
    // Both operands are integers, so a fraction of a pixel is dropped.
    ink->baseline = pango_layout_get_baseline(layout) / PANGO_SCALE;
    // Text without visible ink, such as a single space, skips the drawing. Its Ink has a baseline
    // but an empty mask, and it is cached like the rest.
    if (area.width > 0 && area.height > 0) {
      cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, area.width, area.height);
      cairo_t* cr = cairo_create(mask);
      cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
      // Shifts the layout so that its ink starts at the mask's corner. Ink that begins at x -1 is
      // drawn from x 1, which puts its first column at 0; `ink->x` and `ink->y` keep the offset
      // for the caller.
      cairo_move_to(cr, -area.x, -area.y);
      pango_cairo_show_layout(cr, layout);
      cairo_destroy(cr);
      cairo_surface_flush(mask);
      ink->x = area.x;
      ink->y = area.y;
      ink->width = area.width;
      ink->height = area.height;
      // Cairo pads its rows, so the stride can exceed the width: a mask 10 wide has rows of 12
      // bytes. Readers of the mask must step by the stride.
      ink->stride = cairo_image_surface_get_stride(mask);
      const unsigned char* data = cairo_image_surface_get_data(mask);
      // The bytes are copied because the surface that owns them is destroyed next.
      ink->mask.assign(data, data + static_cast<size_t>(ink->stride) * area.height);
      cairo_surface_destroy(mask);
    }
    g_object_unref(layout);
    // A full cache is emptied as a whole before the insertion, so it never holds more than
    // kInksKept entries and needs no record of use.
    if (inks_.size() >= kInksKept) inks_.clear();
    inks_.emplace(std::move(key), *ink);
  }

  bool WritePng(const std::uint32_t* pixels, int width, int height,
                const std::string& file) override {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    // Cairo reports a failed creation through the status of the surface, not with a null pointer,
    // so the surface is destroyed on this path too.
    bool ok = cairo_surface_status(image) == CAIRO_STATUS_SUCCESS;
    if (ok) {
      cairo_surface_flush(image);
      unsigned char* data = cairo_image_surface_get_data(image);
      const int stride = cairo_image_surface_get_stride(image);
      for (int y = 0; y < height; ++y) {
        // Rows are copied one by one because the caller's rows are packed at `width` pixels while
        // the surface has its own stride.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        const std::uint32_t* in = pixels + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x) row[x] = in[x] & 0xffffff;
      }
      // Tells cairo that the pixels were changed behind its back; needed after direct writes and
      // before the surface is used again.
      cairo_surface_mark_dirty(image);
      ok = cairo_surface_write_to_png(image, file.c_str()) == CAIRO_STATUS_SUCCESS;
    }
    cairo_surface_destroy(image);
    return ok;
  }

  bool ReadPng(const std::string& file, std::vector<std::uint32_t>* pixels, int* width,
               int* height) override {
    cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
    // On failure the output arguments are left as they were.
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(image);
      return false;
    }
    cairo_surface_flush(image);
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    // The result is packed with no padding between rows, the same layout that WritePng takes, and
    // the top byte of each pixel is cleared.
    pixels->assign(static_cast<size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y) {
      const auto* row =
          reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
      for (int x = 0; x < w; ++x) (*pixels)[static_cast<size_t>(y) * w + x] = row[x] & 0xffffff;
    }
    cairo_surface_destroy(image);
    *width = w;
    *height = h;
    return true;
  }

 private:
  // What a text's ink depends on: the face's description (not its address, which a face made
  // later may reuse), the lines and the text.
  static std::string InkKey(void* face, const std::string& utf8, bool underline, bool strike_out) {
    const auto* d = static_cast<const PangoFontDescription*>(face);
    const char* family = pango_font_description_get_family(d);
    // A description may have no family set, and a std::string must not be built from null.
    std::string key = family ? family : "";
    // A zero byte ends the family and another the attributes, so neither can run into the text and
    // make two different requests share a key.
    key += '\0';
    // A normal face of 12 pixels without lines gives "400 0 12288a--". The letter after the size
    // separates absolute sizes from point sizes, which could have the same number.
    key += std::to_string(pango_font_description_get_weight(d)) + ' ' +
           std::to_string(pango_font_description_get_style(d)) + ' ' +
           std::to_string(pango_font_description_get_size(d)) +
           (pango_font_description_get_size_is_absolute(d) ? "a" : "p") + (underline ? "u" : "-") +
           (strike_out ? "s" : "-");
    key += '\0';
    key += utf8;
    return key;
  }

  // The caller must hold `mutex_`, since the shared context is used here, and must release the
  // returned layout with g_object_unref.
  PangoLayout* LayoutFor(void* face, const std::string& utf8, bool underline, bool strike_out) {
    PangoLayout* layout = pango_layout_new(context_);
    pango_layout_set_font_description(layout, static_cast<PangoFontDescription*>(face));
    // Line breaks in the text do not start a new line, so measuring and drawing both deal with a
    // single one.
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
    if (underline || strike_out) {
      PangoAttrList* attrs = pango_attr_list_new();
      if (underline)
        pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
      if (strike_out) pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
      pango_layout_set_attributes(layout, attrs);
      // The layout holds its own reference to the list, and the list owns the attributes inserted
      // into it.
      pango_attr_list_unref(attrs);
    }
    return layout;
  }

  // pango's context and font map are not for two threads at once.
  std::mutex mutex_;
  static constexpr std::size_t kInksKept = 1024;
  std::unordered_map<std::string, Ink> inks_;
  PangoFontMap* map_ = nullptr;
  PangoContext* context_ = nullptr;
};

}  // namespace

// C linkage and default visibility let the function be found by its plain name from outside the
// library. The first call builds the renderer, later calls return the same one, and callers must
// not delete it.
extern "C" __attribute__((visibility("default"))) platform::text::Renderer* qvx_text_renderer() {
  // Lives for the process: pango's objects outlive every caller.
  static platform::text::Renderer* renderer = new FontRenderer();
  return renderer;
}
