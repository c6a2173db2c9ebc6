/*
 * Maps face names to installed families and measures or lays out text with pango. Each font goes
 * through describe, and layoutFor builds the layouts measureText measures, so widths come from the
 * same kind of layout a drawing context can get. Sizes go in and come out in device units and are
 * converted to pango's scaled integers only at its calls. Pango objects are reference counted or
 * freed by hand, so each function has to release what it creates, except the layout that layoutFor
 * hands to its caller.
 */
#include "Fonts.h"

#include <pango/pangocairo.h>

#include "TextCase.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

namespace kiv::gdi {

namespace {

struct FaceAlias {
  const char* face;
  const char* family;
};

// The faces must be in lower case, because familyForFace lowers the name it looks up.
constexpr FaceAlias kAliases[] = {
    {"courier new", "Liberation Mono"},   {"courier", "Liberation Mono"},
    {"courier 10 pitch", "Liberation Mono"}, {"lucida console", "Liberation Mono"},
    {"fixedsys", "Liberation Mono"},      {"arial", "Liberation Sans"},
    {"helvetica", "Liberation Sans"},     {"ms sans serif", "Liberation Sans"},
    {"ms shell dlg", "Liberation Sans"},  {"system", "Liberation Sans"},
    {"arial narrow", "Liberation Sans Narrow"}, {"times new roman", "Liberation Serif"},
    {"times", "Liberation Serif"},        {"ms serif", "Liberation Serif"},
};

struct GObjectUnref {
  void operator()(gpointer p) const { if (p) g_object_unref(p); }
};

}  // namespace

void setLinearOptions(PangoContext* context) {
  cairo_font_options_t* options = cairo_font_options_create();
  // Hinting would round metrics to whole pixels at each size. With it off, and glyph positions
  // left unrounded below, widths grow in proportion to the font size.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(context, options);
  // Pango keeps its own copy of the options.
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, FALSE);
}

namespace {

// One measuring context per thread, as pango's font maps are per thread.
PangoContext* measuringContext() {
  // Created at a thread's first measurement and released when that thread ends; callers must not
  // unref it.
  thread_local std::unique_ptr<PangoContext, GObjectUnref> context = [] {
    PangoContext* c = pango_font_map_create_context(pango_cairo_font_map_get_default());
    setLinearOptions(c);
    return std::unique_ptr<PangoContext, GObjectUnref>(c);
  }();
  return context.get();
}

PangoFontDescription* describe(const FontSpec& font) {
  PangoFontDescription* d = pango_font_description_new();
  pango_font_description_set_family(d, font.family.c_str());
  // An absolute size is in device units, not points: em size 60 becomes 60 * 1024 = 61440. The
  // lower limit keeps a zero or tiny size from reaching pango.
  pango_font_description_set_absolute_size(d, std::max(font.emSize, 0.1) * PANGO_SCALE);
  pango_font_description_set_weight(d, static_cast<PangoWeight>(std::clamp(font.weight, 100, 1000)));
  pango_font_description_set_style(d, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return d;
}

}  // namespace

// Rounded to whole device units: 600 dpi gives 4961 x 7016.
PageFormat PageFormat::a4(int dpi) {
  // 210 x 297 mm
  return PageFormat{static_cast<int>(std::lround(210.0 / 25.4 * dpi)),
                    static_cast<int>(std::lround(297.0 / 25.4 * dpi)), dpi};
}

std::string familyForFace(std::string_view face) {
  std::string key = kiv::lowerCase(face);
  // Only the complete name matches, whatever its case: "ARIAL" becomes Liberation Sans, while
  // "Arial Black" is passed on as it is.
  for (const auto& a : kAliases)
    if (key == a.face) return a.family;
  if (key.empty()) return "Liberation Sans";
  return std::string(face);
}

std::string validUtf8(std::string_view text) {
  // GLib returns a new buffer, which is copied and then freed with g_free.
  gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  std::string out(valid);
  g_free(valid);
  return out;
}

FontMetrics measureFont(const FontSpec& font) {
  PangoFontDescription* d = describe(font);
  PangoFont* loaded = pango_context_load_font(measuringContext(), d);
  PangoFontMetrics* m = pango_font_get_metrics(loaded, nullptr);
  FontMetrics out;
  out.ascent = double(pango_font_metrics_get_ascent(m)) / PANGO_SCALE;
  out.descent = double(pango_font_metrics_get_descent(m)) / PANGO_SCALE;
  double height = double(pango_font_metrics_get_height(m)) / PANGO_SCALE;
  // The line height can be less than ascent plus descent; the leading then is 0 rather than
  // negative.
  out.externalLeading = std::max(0.0, height - out.ascent - out.descent);
  out.averageCharWidth = double(pango_font_metrics_get_approximate_char_width(m)) / PANGO_SCALE;
  // An approximation from the larger of the typical character and digit widths, so a wide glyph
  // can exceed it.
  out.maxCharWidth = std::max(out.averageCharWidth,
                              double(pango_font_metrics_get_approximate_digit_width(m)) / PANGO_SCALE);
  pango_font_metrics_unref(m);
  if (loaded) g_object_unref(loaded);
  pango_font_description_free(d);
  return out;
}

PangoLayout* layoutFor(PangoContext* context, const FontSpec& font, std::string_view utf8) {
  std::string text = validUtf8(utf8);
  PangoLayout* layout = pango_layout_new(context ? context : measuringContext());
  PangoFontDescription* d = describe(font);
  pango_layout_set_font_description(layout, d);
  // The layout has copied the description and holds its own reference to the attributes set below,
  // so both are released here.
  pango_font_description_free(d);
  // A text line is one line: line feeds in it do not break it.
  pango_layout_set_single_paragraph_mode(layout, TRUE);
  pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
  if (font.underline || font.strikeOut) {
    PangoAttrList* attrs = pango_attr_list_new();
    if (font.underline) pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (font.strikeOut) pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
  }
  return layout;
}

double measureText(const FontSpec& font, std::string_view utf8) {
  if (utf8.empty()) return 0;
  PangoLayout* layout = layoutFor(nullptr, font, utf8);
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  g_object_unref(layout);
  // The logical width is how far the text advances, including spaces, not the extent of its ink.
  return double(logical.width) / PANGO_SCALE;
}

double cellToEmRatio(const FontSpec& font) {
  FontSpec reference = font;
  // The ratio is taken at a fixed large size because the caller does not know the em size yet. If
  // ascent and descent add up to 1250 at size 1000, the ratio is 0.8 and a cell of 60 holds an em
  // of 48.
  reference.emSize = 1000;
  FontMetrics m = measureFont(reference);
  double cell = m.ascent + m.descent;
  return cell > 0 ? 1000 / cell : 1;
}

}  // namespace kiv::gdi
