/*
 * Appends documents, pages and drawn runs to the shared Recording. Drawing goes to the last page
 * of the last document, so beginDocument and then beginPage must come first, since back() needs a
 * vector that is not empty.
 */
#include "RecordingSink.h"

namespace kiv::gdi {

bool RecordingSink::beginDocument(const std::string& title, const PageFormat& format) {
  recording_->documents.push_back(RecordedDocument{title, format, {}, false, false});
  return true;
}

bool RecordingSink::beginPage() {
  current().pages.emplace_back();
  return true;
}

void RecordingSink::drawText(const TextRun& run) { current().pages.back().texts.push_back(run); }

void RecordingSink::drawLine(const LineRun& line) { current().pages.back().lines.push_back(line); }

void RecordingSink::drawRect(const RectRun& rect) { current().pages.back().rects.push_back(rect); }

bool RecordingSink::endDocument() {
  current().finished = true;
  return true;
}

void RecordingSink::abortDocument() { current().aborted = true; }

}  // namespace kiv::gdi
