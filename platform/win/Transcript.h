#pragma once
// The record of a run: every window shown, every message box, every module
// started, every internal-error report, every file written. Tests and batch
// users read it; each event is one line "kind key=value ...".
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kiv {

struct TranscriptField {
  std::string_view key;
  std::string value;
};

class Transcript {
 public:
  static Transcript& instance();

  void record(std::string_view kind, std::initializer_list<TranscriptField> fields);
  void recordLine(std::string line);

  // Every line since the start (or the last clear), in order.
  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }

  // Lines also go to this file as they happen, so a killed run keeps its record.
  bool openFile(const std::string& path);
  // Closes the file; false when a line could not be written to it (a full
  // disk, a device that takes nothing), so the run can say so.
  bool closeFile();

 private:
  std::vector<std::string> lines_;
  struct FileSink;
  FileSink* file_ = nullptr;
};

// Formats one field value: plain when it has no blank, quote or control
// character, else in double quotes with \" \\ \n \t escaped.
std::string transcriptValue(std::string_view value);

}  // namespace kiv
