/*
 * Turns logical coordinates, fonts and pens into text, line and rectangle runs in device units and
 * hands them to a page sink. The toDevice methods map positions, and fontSpec turns the selected
 * font into one sized in device units, which textMetrics, textExtent and textOut share so that
 * measuring and drawing agree. With a sink, drawing needs startDoc and startPage first, and two
 * flags keep track of that order. Without a sink the drawing calls need no page and deliver no
 * output, though textOut still tells the observer.
 */
#include "DeviceContext.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>

#include "Fonts.h"

namespace kiv::gdi {

namespace {

// Logical units per inch of the fixed mapping modes.
int unitsPerInch(int mode) {
  switch (mode) {
    case MM_LOMETRIC: return 254;
    case MM_HIMETRIC: return 2540;
    case MM_LOENGLISH: return 100;
    case MM_HIENGLISH: return 1000;
    case MM_TWIPS: return 1440;
    default: return 0;
  }
}

// lfHeight stays 0, which makes fontSpec use kStockPoints, so the stock font has the same point
// size at any resolution.
LOGFONTA stockLogfont() {
  LOGFONTA lf{};
  lf.lfWeight = FW_NORMAL;
  std::strcpy(lf.lfFaceName, "Courier New");
  return lf;
}

constexpr double kStockPoints = 10;

}  // namespace

Font* stockFont() {
  static Font font(stockLogfont());
  return &font;
}

Pen* stockPen() {
  static Pen pen(PS_SOLID, 0, RGB(0, 0, 0));
  return &pen;
}

Pen* nullPen() {
  static Pen pen(PS_NULL, 0, RGB(0, 0, 0));
  return &pen;
}

// The stock objects are counted like any selected object, so that the first selectFont or
// selectPen can count them down again.
DeviceContext::DeviceContext(PageFormat format, std::unique_ptr<PageSink> sink)
    : format_(format), sink_(std::move(sink)), font_(stockFont()), pen_(stockPen()) {
  font_->selections++;
  pen_->selections++;
}

// An open document is aborted while the sink still exists. Giving back the selections lets
// DeleteObject free the font and pen afterwards.
DeviceContext::~DeviceContext() {
  if (inDocument_) abortDoc();
  font_->selections--;
  pen_->selections--;
}

// Returns the previous mode, or 0 for an unknown one, which changes nothing. Switching to
// MM_ANISOTROPIC keeps the extents of the mode before until new ones are set.
int DeviceContext::setMapMode(int mode) {
  if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
  int previous = mapMode_;
  mapMode_ = mode;
  applyFixedMapping();
  return previous;
}

void DeviceContext::applyFixedMapping() {
  if (mapMode_ == MM_TEXT) {
    windowExt_ = {1, 1};
    viewportExt_ = {1, 1};
  } else if (int units = unitsPerInch(mapMode_)) {
    windowExt_ = {units, units};
    // The negative height makes y grow upwards in these modes. In MM_LOMETRIC at 600 dpi, 254
    // units span 600 device units.
    viewportExt_ = {format_.dpi, -format_.dpi};
  } else if (mapMode_ == MM_ISOTROPIC) {
    adjustIsotropic();
  }
}

// In the isotropic mode a logical unit is as long in both directions: the
// viewport extent of the direction that would stretch more is shortened.
void DeviceContext::adjustIsotropic() {
  if (windowExt_.cx == 0 || windowExt_.cy == 0) return;
  double sx = std::fabs(double(viewportExt_.cx) / windowExt_.cx);
  double sy = std::fabs(double(viewportExt_.cy) / windowExt_.cy);
  // With a window of 100 x 100 and a viewport of 600 x 300 the scales are 6 and 3, so the viewport
  // width becomes 300. The width asked for is not kept, so a window extent set later is fitted
  // against the shortened viewport.
  if (sx > sy) {
    int cx = static_cast<int>(std::lround(sy * std::abs(windowExt_.cx)));
    viewportExt_.cx = (viewportExt_.cx * windowExt_.cx < 0) ? -cx : cx;
  } else if (sy > sx) {
    int cy = static_cast<int>(std::lround(sx * std::abs(windowExt_.cy)));
    viewportExt_.cy = (viewportExt_.cy * windowExt_.cy < 0) ? -cy : cy;
  }
}

bool DeviceContext::setWindowExt(int cx, int cy) {
  // The fixed modes own their extents: the call changes nothing there, yet reports success.
  if (mapMode_ != MM_ISOTROPIC && mapMode_ != MM_ANISOTROPIC) return true;
  // A zero extent would become a divisor in the coordinate mapping or its inverse.
  if (cx == 0 || cy == 0) return false;
  windowExt_ = {cx, cy};
  if (mapMode_ == MM_ISOTROPIC) adjustIsotropic();
  return true;
}

bool DeviceContext::setViewportExt(int cx, int cy) {
  if (mapMode_ != MM_ISOTROPIC && mapMode_ != MM_ANISOTROPIC) return true;
  if (cx == 0 || cy == 0) return false;
  viewportExt_ = {cx, cy};
  if (mapMode_ == MM_ISOTROPIC) adjustIsotropic();
  return true;
}

// The double argument keeps fractions until the sink or the caller rounds. With window extent
// 2540, window origin -254, viewport extent 600 and viewport origin 0, x 0 maps to 254 * 600 /
// 2540 = 60.
double DeviceContext::toDeviceX(double x) const {
  return (x - windowOrg_.x) * viewportExt_.cx / windowExt_.cx + viewportOrg_.x;
}
double DeviceContext::toDeviceY(double y) const {
  return (y - windowOrg_.y) * viewportExt_.cy / windowExt_.cy + viewportOrg_.y;
}
double DeviceContext::toLogicalX(double x) const {
  return (x - viewportOrg_.x) * windowExt_.cx / viewportExt_.cx + windowOrg_.x;
}
double DeviceContext::toLogicalY(double y) const {
  return (y - viewportOrg_.y) * windowExt_.cy / viewportExt_.cy + windowOrg_.y;
}
double DeviceContext::scaleX() const { return std::fabs(double(viewportExt_.cx) / windowExt_.cx); }
double DeviceContext::scaleY() const { return std::fabs(double(viewportExt_.cy) / windowExt_.cy); }

// Returns the font to be restored later; null changes nothing. The counts move with the selection,
// and DeleteObject relies on them to refuse a font still in use.
HFONT DeviceContext::selectFont(HFONT font) {
  if (!font) return nullptr;
  HFONT previous = font_;
  font->selections++;
  previous->selections--;
  font_ = font;
  return previous;
}

HPEN DeviceContext::selectPen(HPEN pen) {
  if (!pen) return nullptr;
  HPEN previous = pen_;
  pen->selections++;
  previous->selections--;
  pen_ = pen;
  return previous;
}

// The horizontal scale serves lines of any direction. Width 0 stays 0 at any scale.
double DeviceContext::penWidth() const { return pen_->width() * scaleX(); }

bool DeviceContext::lineTo(int x, int y) {
  if (sink_ && !inPage_) return false;
  LineRun line{toDeviceX(position_.x), toDeviceY(position_.y), toDeviceX(x), toDeviceY(y), penWidth()};
  // The position moves with a null pen too, so a following line starts at the right place. A call
  // refused outside a page leaves it alone.
  position_ = {x, y};
  if (sink_ && pen_->style() != PS_NULL) sink_->drawLine(line);
  return true;
}

bool DeviceContext::rectangle(int left, int top, int right, int bottom) {
  if (sink_ && !inPage_) return false;
  double l = toDeviceX(left), r = toDeviceX(right), t = toDeviceY(top), b = toDeviceY(bottom);
  // Corners are sorted after mapping, because a negative extent swaps top and bottom in device
  // units.
  RectRun rect{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b), penWidth()};
  if (sink_ && pen_->style() != PS_NULL) sink_->drawRect(rect);
  return true;
}

FontSpec DeviceContext::fontSpec() const {
  const LOGFONTA& lf = font_->logfont();
  FontSpec spec;
  spec.family = familyForFace(std::string_view(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE)));
  spec.weight = lf.lfWeight == FW_DONTCARE ? FW_NORMAL : lf.lfWeight;
  spec.italic = lf.lfItalic != 0;
  spec.underline = lf.lfUnderline != 0;
  spec.strikeOut = lf.lfStrikeOut != 0;
  // A negative height is the em size, a positive one the cell height. At 600 dpi in 1/100 mm, -254
  // gives 60 device units; +254 with a ratio of 0.8 gives 48. Height 0 gives 10 * 600 / 72 = 83.3.
  // The ratio depends on family and style, so those are filled in before.
  if (lf.lfHeight < 0) {
    spec.emSize = -double(lf.lfHeight) * scaleY();
  } else if (lf.lfHeight > 0) {
    spec.emSize = double(lf.lfHeight) * scaleY() * cellToEmRatio(spec);
  } else {
    spec.emSize = kStockPoints * format_.dpi / 72.0;
  }
  return spec;
}

TEXTMETRICA DeviceContext::textMetrics() const {
  FontSpec spec = fontSpec();
  FontMetrics m = measureFont(spec);
  double s = scaleY();
  double sx = scaleX();
  TEXTMETRICA tm{};
  tm.tmAscent = static_cast<LONG>(std::lround(m.ascent / s));
  tm.tmDescent = static_cast<LONG>(std::lround(m.descent / s));
  // The sum of the rounded parts, not a rounded sum, so ascent and descent add up exactly to the
  // height. textExtent rounds the same way and so returns the same height.
  tm.tmHeight = tm.tmAscent + tm.tmDescent;
  tm.tmInternalLeading = std::max<LONG>(0, tm.tmHeight - static_cast<LONG>(std::lround(spec.emSize / s)));
  tm.tmExternalLeading = static_cast<LONG>(std::lround(m.externalLeading / s));
  tm.tmAveCharWidth = static_cast<LONG>(std::lround(m.averageCharWidth / sx));
  tm.tmMaxCharWidth = static_cast<LONG>(std::lround(m.maxCharWidth / sx));
  tm.tmWeight = spec.weight;
  tm.tmItalic = spec.italic;
  tm.tmUnderlined = spec.underline;
  tm.tmStruckOut = spec.strikeOut;
  return tm;
}

SIZE DeviceContext::textExtent(std::string_view text) const {
  FontSpec spec = fontSpec();
  FontMetrics m = measureFont(spec);
  double width = measureText(spec, text);
  return SIZE{static_cast<LONG>(std::lround(width / scaleX())),
              static_cast<LONG>(std::lround(std::lround(m.ascent / scaleY()) + std::lround(m.descent / scaleY())))};
}

UINT DeviceContext::setTextAlign(UINT align) {
  UINT previous = textAlign_;
  textAlign_ = align;
  return previous;
}

int DeviceContext::deviceCaps(int index) const {
  switch (index) {
    case HORZRES:
    case PHYSICALWIDTH: return format_.width;
    case VERTRES:
    case PHYSICALHEIGHT: return format_.height;
    case LOGPIXELSX:
    case LOGPIXELSY: return format_.dpi;
    // Back from device units to millimetres: 4961 at 600 dpi gives 210.
    case HORZSIZE: return static_cast<int>(std::lround(format_.width * 25.4 / format_.dpi));
    case VERTSIZE: return static_cast<int>(std::lround(format_.height * 25.4 / format_.dpi));
    case PHYSICALOFFSETX:
    case PHYSICALOFFSETY: return 0;
    default: return 0;
  }
}

bool DeviceContext::startDoc(const std::string& title) {
  if (inDocument_) return false;
  if (sink_ && !sink_->beginDocument(title, format_)) return false;
  inDocument_ = true;
  return true;
}

// Closes a page still open. The flag falls before the sink is asked, so even after a failure the
// context is out of the document and a new one can start.
bool DeviceContext::endDoc() {
  if (!inDocument_) return false;
  if (inPage_) endPage();
  inDocument_ = false;
  return !sink_ || sink_->endDocument();
}

bool DeviceContext::abortDoc() {
  if (!inDocument_) return false;
  inDocument_ = false;
  // The page is dropped without a call to the sink's endPage; abortDocument has to deal with it.
  inPage_ = false;
  if (sink_) sink_->abortDocument();
  return true;
}

bool DeviceContext::startPage() {
  if (!inDocument_ || inPage_) return false;
  if (sink_ && !sink_->beginPage()) return false;
  inPage_ = true;
  return true;
}

bool DeviceContext::endPage() {
  if (!inPage_) return false;
  // Cleared whatever the sink answers, so a failed page does not block the next startPage.
  inPage_ = false;
  return !sink_ || sink_->endPage();
}

bool DeviceContext::textOut(int x, int y, const RECT* clip, std::string_view text) {
  if (sink_ && !inPage_) return false;
  FontSpec spec = fontSpec();
  FontMetrics m = measureFont(spec);
  TextRun run;
  run.text = validUtf8(text);
  run.width = measureText(spec, run.text);
  // The spec is moved into the run, so measuring has to come before this line.
  run.font = std::move(spec);
  double dx = toDeviceX(x);
  double dy = toDeviceY(y);
  // TA_CENTER contains the bit of TA_RIGHT, so the masked value is compared as a whole instead of
  // testing single bits. The vertical flags below work the same way.
  switch (textAlign_ & TA_CENTER) {
    case TA_RIGHT: run.x = dx - run.width; break;
    case TA_CENTER: run.x = dx - run.width / 2; break;
    default: run.x = dx;
  }
  switch (textAlign_ & TA_BASELINE) {
    case TA_BASELINE: run.baseline = dy; break;
    // y is the bottom of the cell here and the baseline lies above it by the descent; device y
    // grows downwards, hence the minus.
    case TA_BOTTOM: run.baseline = dy - m.descent; break;
    default: run.baseline = dy + m.ascent;
  }
  if (clip) {
    double l = toDeviceX(clip->left), r = toDeviceX(clip->right);
    double t = toDeviceY(clip->top), b = toDeviceY(clip->bottom);
    run.clip = ClipRect{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
  }
  // The observer gets the caller's logical position, before alignment, and the text with invalid
  // UTF-8 already replaced.
  if (textObserver_) textObserver_(x, y, run.text);
  if (sink_) sink_->drawText(run);
  return true;
}

}  // namespace kiv::gdi
