#pragma once
// A sink that keeps what was drawn, page by page, so tests can read texts and
// their positions. Shares its record with the test through a shared pointer,
// since the device context owns the sink.
#include <memory>
#include <string>
#include <vector>

#include "PageSink.h"

namespace kiv::gdi {

struct RecordedPage {
  std::vector<TextRun> texts;
  std::vector<LineRun> lines;
  std::vector<RectRun> rects;
};

struct RecordedDocument {
  std::string title;
  PageFormat format;
  std::vector<RecordedPage> pages;
  bool finished = false;
  bool aborted = false;
};

struct Recording {
  std::vector<RecordedDocument> documents;
};

class RecordingSink final : public PageSink {
 public:
  explicit RecordingSink(std::shared_ptr<Recording> recording) : recording_(std::move(recording)) {}
  bool beginDocument(const std::string& title, const PageFormat& format) override;
  bool beginPage() override;
  void drawText(const TextRun& run) override;
  void drawLine(const LineRun& line) override;
  void drawRect(const RectRun& rect) override;
  bool endPage() override { return true; }
  bool endDocument() override;
  void abortDocument() override;

 private:
  RecordedDocument& current() { return recording_->documents.back(); }
  std::shared_ptr<Recording> recording_;
};

}  // namespace kiv::gdi
