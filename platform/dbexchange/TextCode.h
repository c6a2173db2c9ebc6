#pragma once
// Conversion of text between UTF-8 and the code page of a foreign file, at
// the file's edge, with iconv. Nothing is replaced or dropped: a text the
// other side cannot hold is a failure the caller reports.
#include <iconv.h>

#include <string>
#include <string_view>

namespace kiv::dbexchange {

class TextCode {
 public:
  enum Direction { toUtf8, fromUtf8 };
  // Throws ForeignError for a code page iconv does not know.
  TextCode(const std::string& codePage, Direction direction);
  ~TextCode();
  TextCode(const TextCode&) = delete;
  TextCode& operator=(const TextCode&) = delete;

  // False when the text holds what the target cannot hold, or a sequence
  // that is none of the source's.
  bool convert(std::string_view in, std::string& out);
  const std::string& codePage() const { return codePage_; }

 private:
  std::string codePage_;
  iconv_t cd_;
};

// The name iconv knows of a code page a file or the definitions give:
// "850", "cp850" and "CP850" are "CP850".
std::string normalCodePage(std::string name);

}  // namespace kiv::dbexchange
