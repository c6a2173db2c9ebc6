#pragma once
// Where the pages of a device context go: a PDF file, or a record that tests
// read. Coordinates are device units, y growing downwards from the page's
// top-left corner.
#include <optional>
#include <string>

namespace kiv::gdi {

// A font as the page output resolves it: the installed family that stands in
// for the face asked for, and its em size in device units.
struct FontSpec {
  std::string family;
  double emSize = 0;
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
};

struct ClipRect {
  double left, top, right, bottom;
};

struct TextRun {
  double x = 0;         // left end of the text
  double baseline = 0;  // its baseline
  double width = 0;     // advance width
  std::string text;     // UTF-8
  FontSpec font;
  std::optional<ClipRect> clip;
};

// A straight rule between two points, in device units, of the given pen
// width (0: the thinnest line the device draws).
struct LineRun {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double width = 0;
};

// The outline of a rectangle; its inside stays as it is.
struct RectRun {
  double left = 0, top = 0, right = 0, bottom = 0;
  double width = 0;
};

// The size of a page and the resolution of the device that prints it.
struct PageFormat {
  int width = 2480;  // device units
  int height = 3508;
  int dpi = 300;
  // A4 at the given resolution.
  static PageFormat a4(int dpi = 300);
};

class PageSink {
 public:
  virtual ~PageSink() = default;
  virtual bool beginDocument(const std::string& title, const PageFormat& format) = 0;
  virtual bool beginPage() = 0;
  virtual void drawText(const TextRun& run) = 0;
  virtual void drawLine(const LineRun& line) = 0;
  virtual void drawRect(const RectRun& rect) = 0;
  virtual bool endPage() = 0;
  // Completes the document; false when it could not be written whole.
  virtual bool endDocument() = 0;
  // Drops the document begun.
  virtual void abortDocument() = 0;
};

}  // namespace kiv::gdi
