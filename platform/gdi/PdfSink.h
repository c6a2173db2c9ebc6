/*
 * Keeps the state of one PDF in progress: the surface, context and text context are null between
 * documents and set while one is open.
 */
#pragma once
// A sink that draws the pages into a PDF file with cairo and pango.
#include <string>

#include "PageSink.h"

// Declared here so that users of the sink need not include the cairo and pango headers.
struct _cairo;
struct _cairo_surface;
struct _PangoContext;

namespace kiv::gdi {

class PdfSink final : public PageSink {
 public:
  explicit PdfSink(std::string path) : path_(std::move(path)) {}
  ~PdfSink() override;
  bool beginDocument(const std::string& title, const PageFormat& format) override;
  bool beginPage() override;
  void drawText(const TextRun& run) override;
  void drawLine(const LineRun& line) override;
  void drawRect(const RectRun& rect) override;
  bool endPage() override;
  bool endDocument() override;
  void abortDocument() override;

  const std::string& path() const { return path_; }
  int pages() const { return pages_; }

 private:
  void release();
  void stroke(double width);
  std::string path_;
  _cairo_surface* surface_ = nullptr;
  _cairo* cr_ = nullptr;
  _PangoContext* pango_ = nullptr;
  // Counts ended pages; beginDocument resets it, so it can still be read after the document
  // closes.
  int pages_ = 0;
};

}  // namespace kiv::gdi
