/*
 * Turns a block into file bytes, one for each character. ASCII characters with the same code in
 * DIN 66003 are copied directly; the rest share one iconv converter, which gives a blank where no
 * exact byte exists.
 */
#include "DtaCharset.h"

#include <iconv.h>

#include <cerrno>
#include <mutex>

namespace {

class Converter {
 public:
  Converter() : cd_(iconv_open("DIN_66003", "UTF-32LE")) {}
  ~Converter() {
    if (cd_ != iconv_t(-1)) iconv_close(cd_);
  }
  char convert(char32_t c) {
    // Without the conversion table ASCII passes unchanged and an umlaut becomes a blank.
    if (cd_ == iconv_t(-1)) return c < 0x80 ? static_cast<char>(c) : ' ';
    unsigned char in[4] = {static_cast<unsigned char>(c), static_cast<unsigned char>(c >> 8),
                           static_cast<unsigned char>(c >> 16), static_cast<unsigned char>(c >> 24)};
    char out[8];
    char* inp = reinterpret_cast<char*>(in);
    char* outp = out;
    size_t inLeft = 4, outLeft = sizeof out;
    // The descriptor keeps state between calls, so one thread at a time resets and uses it.
    std::lock_guard lock(mutex_);
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    size_t rc = iconv(cd_, &inp, &inLeft, &outp, &outLeft);
    // A positive result counts inexact substitutions, which are refused too.
    if (rc == size_t(-1) || rc > 0 || outp - out != 1) return ' ';
    return out[0];
  }

 private:
  iconv_t cd_;
  std::mutex mutex_;
};

Converter& converter() {
  static Converter c;
  return c;
}

}  // namespace

std::string Dta_FileBytes(const DtaBlock& block) {
  std::string bytes(block.size(), ' ');
  for (size_t i = 0; i < block.size(); ++i) {
    char32_t c = block[i];
    bytes[i] = (c >= 0x20 && c < 0x7F && c != U'@' && c != U'[' && c != U'\\' && c != U']' && c != U'{' &&
                c != U'|' && c != U'}' && c != U'~')
                   ? static_cast<char>(c)
                   : converter().convert(c);
  }
  return bytes;
}
