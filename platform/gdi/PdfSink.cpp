/*
 * Writes a document as a PDF through cairo and pango. beginDocument opens the surface, the drawing
 * context and the text context that the later calls share, and scales them so that callers can
 * draw in device units. Drawing calls are ignored while no document is open. endDocument or
 * abortDocument finishes the surface and releases all three, after which a new document may begin.
 */
#include "PdfSink.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <cstdio>

#include "Fonts.h"

namespace kiv::gdi {

PdfSink::~PdfSink() {
  if (surface_) abortDocument();
}

bool PdfSink::beginDocument(const std::string& title, const PageFormat& format) {
  if (surface_) return false;
  // At 300 dpi one unit is 0.24 points, so a page 2480 units wide becomes 595.2 points.
  double points = 72.0 / format.dpi;
  surface_ = cairo_pdf_surface_create(path_.c_str(), format.width * points, format.height * points);
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    // On failure cairo returns an error surface, not null; releasing it also lets beginDocument be
    // tried again.
    release();
    return false;
  }
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "KIV");
  cr_ = cairo_create(surface_);
  // Drawing happens in device units; the page is in points.
  cairo_scale(cr_, points, points);
  pango_ = pango_cairo_create_context(cr_);
  setLinearOptions(pango_);
  pages_ = 0;
  return true;
}

bool PdfSink::beginPage() { return cr_ != nullptr; }

void PdfSink::drawText(const TextRun& run) {
  if (!cr_) return;
  // Save and restore keep the clip of this run from cutting off later ones.
  cairo_save(cr_);
  if (run.clip) {
    cairo_rectangle(cr_, run.clip->left, run.clip->top, run.clip->right - run.clip->left,
                    run.clip->bottom - run.clip->top);
    cairo_clip(cr_);
  }
  cairo_set_source_rgb(cr_, 0, 0, 0);
  PangoLayout* layout = layoutFor(pango_, run.font, run.text);
  cairo_move_to(cr_, run.x, run.baseline);
  // Showing a line puts its baseline at the current point; showing the whole layout would put its
  // top there.
  pango_cairo_show_layout_line(cr_, pango_layout_get_line_readonly(layout, 0));
  g_object_unref(layout);
  cairo_restore(cr_);
}

// A pen of width 0 is the thinnest line the device draws: one device unit.
void PdfSink::stroke(double width) {
  cairo_set_source_rgb(cr_, 0, 0, 0);
  cairo_set_line_width(cr_, width > 1 ? width : 1);
  cairo_stroke(cr_);
}

void PdfSink::drawLine(const LineRun& line) {
  if (!cr_) return;
  cairo_move_to(cr_, line.x1, line.y1);
  cairo_line_to(cr_, line.x2, line.y2);
  stroke(line.width);
}

void PdfSink::drawRect(const RectRun& rect) {
  if (!cr_) return;
  cairo_rectangle(cr_, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  stroke(rect.width);
}

bool PdfSink::endPage() {
  if (!cr_) return false;
  cairo_show_page(cr_);
  ++pages_;
  return cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
}

bool PdfSink::endDocument() {
  if (!surface_) return false;
  bool ok = cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
  cairo_surface_finish(surface_);
  // Finishing writes the rest of the file and can fail too, so the surface is asked again
  // afterwards.
  ok = ok && cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS;
  release();
  if (!ok) std::remove(path_.c_str());
  return ok;
}

void PdfSink::abortDocument() {
  if (!surface_) return;
  cairo_surface_finish(surface_);
  release();
  std::remove(path_.c_str());
}

void PdfSink::release() {
  if (pango_) g_object_unref(pango_);
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
  pango_ = nullptr;
  cr_ = nullptr;
  surface_ = nullptr;
}

}  // namespace kiv::gdi
