/*
 * Collects the lines of a run in memory and, while a file is open, writes each one there too. A
 * failed write does not stop the run; it is remembered and comes out in the result of closeFile.
 */
#include "Transcript.h"

#include <cstdio>

namespace kiv {

struct Transcript::FileSink {
  std::FILE* file;
  bool failed = false;
};

Transcript& Transcript::instance() {
  static Transcript transcript;
  return transcript;
}

std::string transcriptValue(std::string_view value) {
  // An empty value is not plain: it is written as "", so the key is still followed by something
  // visible.
  bool plain = !value.empty();
  for (char c : value)
    if (c == ' ' || c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) plain = false;
  if (plain) return std::string(value);
  std::string out = "\"";
  for (char c : value) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

void Transcript::record(std::string_view kind, std::initializer_list<TranscriptField> fields) {
  std::string line(kind);
  for (const auto& f : fields) {
    line += ' ';
    line += f.key;
    line += '=';
    line += transcriptValue(f.value);
  }
  recordLine(std::move(line));
}

void Transcript::recordLine(std::string line) {
  if (file_) {
    // Flushed line by line, because text left in the buffer would be lost if the process were
    // killed.
    if (std::fputs(line.c_str(), file_->file) < 0 || std::fputc('\n', file_->file) == EOF ||
        std::fflush(file_->file) != 0)
      file_->failed = true;
  }
  lines_.push_back(std::move(line));
}

bool Transcript::openFile(const std::string& path) {
  closeFile();
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return false;
  file_ = new FileSink{f};
  return true;
}

bool Transcript::closeFile() {
  if (!file_) return true;
  // fclose stands first so the file is closed even after an earlier failure; it can also fail
  // itself when it writes out the rest.
  const bool written = std::fclose(file_->file) == 0 && !file_->failed;
  delete file_;
  file_ = nullptr;
  return written;
}

}  // namespace kiv
