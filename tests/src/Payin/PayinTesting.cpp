/*
 * Builds one booking line as fixed-width CP850 bytes and converts whole strings between UTF-8 and
 * CP850 through iconv. A conversion that iconv refuses throws, so a test stops instead of going on
 * with a damaged line.
 */
#include "PayinTesting.h"

#include <iconv.h>

#include <stdexcept>

namespace payintest {

namespace {

std::string convert(const char* to, const char* from, const std::string& text) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv");
  std::string in = text, out(text.size() * 4 + 4, '\0');
  char* src = in.data();
  size_t left = in.size();
  char* dst = out.data();
  size_t room = out.size();
  size_t done = iconv(cd, &src, &left, &dst, &room);
  iconv_close(cd);
  if (done == static_cast<size_t>(-1)) throw std::runtime_error("not convertible: " + text);
  out.resize(out.size() - room);
  return out;
}

std::string pad(const std::string& field, size_t width) {
  std::string out = field.substr(0, width);
  out.resize(width, ' ');
  return out;
}

}  // namespace

std::string cp850(const std::string& text) { return convert("CP850", "UTF-8", text); }
std::string utf8(const std::string& text) { return convert("UTF-8", "CP850", text); }

std::string Zeile::text850() const {
  char konten[32];
  std::snprintf(konten, sizeof konten, "%8ld%8ld", konto1, konto2);
  std::string betragFeld = betrag.size() < 9 ? std::string(9 - betrag.size(), ' ') + betrag : betrag;
  // The text is converted before padding because pad counts bytes: ü takes two in UTF-8 but one in
  // CP850. The amount is right-aligned in nine columns, so 100.00 gets three leading blanks.
  return pad(code, 3) + pad(cp850(text), 21) + "    " + pad(datum, 8) + seite + konten + betragFeld + waehrung;
}

}  // namespace payintest
