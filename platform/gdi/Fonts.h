#pragma once
// Font resolution and measuring with pango. Metrics are linear (no hinting),
// so what a test measures through a recording device is what the PDF shows.
#include <string>
#include <string_view>

#include "PageSink.h"
#include "gdi_types.h"

struct _PangoContext;
struct _PangoLayout;

namespace kiv::gdi {

// The installed family standing in for a face: the Liberation families for
// "courier new", "helvetica", "arial", "times new roman" and their kin, which
// have the same metrics; any other face is passed on to fontconfig.
std::string familyForFace(std::string_view face);

struct FontMetrics {
  double ascent = 0;
  double descent = 0;
  double externalLeading = 0;
  double averageCharWidth = 0;
  double maxCharWidth = 0;
};

FontMetrics measureFont(const FontSpec& font);
double measureText(const FontSpec& font, std::string_view utf8);

// The ratio of a family's cell height (ascent + descent) to its em size, used
// for a LOGFONT whose height is a positive cell height.
double cellToEmRatio(const FontSpec& font);

// A one-line layout of the text in the font, on the given pango context (a
// drawing context) or, with null, on this thread's measuring context. The
// caller unrefs it.
_PangoLayout* layoutFor(_PangoContext* context, const FontSpec& font, std::string_view utf8);
// Font options both measuring and drawing contexts carry.
void setLinearOptions(_PangoContext* context);

// Text as pango takes it: invalid UTF-8 sequences become U+FFFD.
std::string validUtf8(std::string_view text);

}  // namespace kiv::gdi
