#pragma once
// A device context: the state the drawing calls of the modules set (mapping
// mode and extents, selected font, text alignment) over a sink that receives
// pages in device units. A context without a sink measures only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "PageSink.h"
#include "gdi_types.h"

namespace kiv::gdi {

class GdiObject {
 public:
  virtual ~GdiObject() = default;
  int selections = 0;  // contexts this object is selected into; it is not deleted meanwhile
};

class Font final : public GdiObject {
 public:
  explicit Font(const LOGFONTA& logfont) : logfont_(logfont) {}
  const LOGFONTA& logfont() const { return logfont_; }

 private:
  LOGFONTA logfont_;
};

class Pen final : public GdiObject {
 public:
  Pen(int style, int width, COLORREF color) : style_(style), width_(width), color_(color) {}
  int style() const { return style_; }
  int width() const { return width_; }  // logical units; 0 the thinnest line
  COLORREF color() const { return color_; }

 private:
  int style_;
  int width_;
  COLORREF color_;
};

// The font a context holds before one is selected into it.
Font* stockFont();
// The black pen of width 0 a context holds before one is selected, and the null pen.
Pen* stockPen();
Pen* nullPen();

class DeviceContext {
 public:
  DeviceContext(PageFormat format, std::unique_ptr<PageSink> sink);
  ~DeviceContext();  // drops an unfinished document
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  const PageFormat& format() const { return format_; }
  PageSink* sink() const { return sink_.get(); }

  // Mapping between logical and device units.
  int mapMode() const { return mapMode_; }
  int setMapMode(int mode);
  SIZE windowExt() const { return windowExt_; }
  SIZE viewportExt() const { return viewportExt_; }
  POINT windowOrg() const { return windowOrg_; }
  POINT viewportOrg() const { return viewportOrg_; }
  bool setWindowExt(int cx, int cy);
  bool setViewportExt(int cx, int cy);
  void setWindowOrg(int x, int y) { windowOrg_ = {x, y}; }
  void setViewportOrg(int x, int y) { viewportOrg_ = {x, y}; }
  double toDeviceX(double x) const;
  double toDeviceY(double y) const;
  double toLogicalX(double x) const;
  double toLogicalY(double y) const;
  // Device units per logical unit, without sign.
  double scaleX() const;
  double scaleY() const;

  HFONT selectFont(HFONT font);  // returns the font selected before
  HFONT font() const { return font_; }
  FontSpec fontSpec() const;
  TEXTMETRICA textMetrics() const;   // logical units
  SIZE textExtent(std::string_view text) const;

  HPEN selectPen(HPEN pen);  // returns the pen selected before
  HPEN pen() const { return pen_; }
  // Rules and outlines with the selected pen, from the current position.
  POINT currentPosition() const { return position_; }
  void moveTo(int x, int y) { position_ = {x, y}; }
  bool lineTo(int x, int y);
  bool rectangle(int left, int top, int right, int bottom);

  UINT textAlign() const { return textAlign_; }
  UINT setTextAlign(UINT align);

  int deviceCaps(int index) const;

  // Documents and pages. Text drawn outside a page is refused.
  bool startDoc(const std::string& title);
  bool endDoc();
  bool abortDoc();
  bool startPage();
  bool endPage();
  bool inDocument() const { return inDocument_; }
  bool inPage() const { return inPage_; }

  bool textOut(int x, int y, const RECT* clip, std::string_view text);

  // Told of every text drawn on a page, at its logical position, while set
  // (a form printer names the fields of its texts this way).
  using TextObserver = std::function<void(int x, int y, std::string_view text)>;
  void setTextObserver(TextObserver observer) { textObserver_ = std::move(observer); }

 private:
  void applyFixedMapping();
  void adjustIsotropic();
  double penWidth() const;

  PageFormat format_;
  std::unique_ptr<PageSink> sink_;
  int mapMode_ = MM_TEXT;
  SIZE windowExt_{1, 1};
  SIZE viewportExt_{1, 1};
  POINT windowOrg_{0, 0};
  POINT viewportOrg_{0, 0};
  HFONT font_;
  HPEN pen_;
  POINT position_{0, 0};
  UINT textAlign_ = TA_LEFT | TA_TOP;
  bool inDocument_ = false;
  bool inPage_ = false;
  TextObserver textObserver_;
};

}  // namespace kiv::gdi
