/*
 * Wraps one iconv descriptor for one direction: the constructor opens it, convert reuses it for
 * each text, the destructor closes it.
 */
#include "TextCode.h"

#include <cctype>
#include <cerrno>

#include "ForeignTable.h"

namespace kiv::dbexchange {

TextCode::TextCode(const std::string& codePage, Direction direction) : codePage_(codePage) {
  cd_ = direction == toUtf8 ? iconv_open("UTF-8", codePage.c_str()) : iconv_open(codePage.c_str(), "UTF-8");
  if (cd_ == reinterpret_cast<iconv_t>(-1))
    throw ForeignError("Die Codepage \"" + codePage + "\" ist unbekannt.");
}

TextCode::~TextCode() { iconv_close(cd_); }

bool TextCode::convert(std::string_view in, std::string& out) {
  out.clear();
  // Clears shift state that an earlier failed text may have left in the descriptor.
  iconv(cd_, nullptr, nullptr, nullptr, nullptr);
  char* source = const_cast<char*>(in.data());
  size_t left = in.size();
  char buffer[256];
  while (left > 0) {
    char* target = buffer;
    size_t room = sizeof buffer;
    size_t done = iconv(cd_, &source, &left, &target, &room);
    out.append(buffer, target - buffer);
    // E2BIG means a full buffer, so 600 output bytes take several rounds; other errors return
    // false with a partial result in out.
    if (done == static_cast<size_t>(-1) && errno != E2BIG) return false;
  }
  char* target = buffer;
  size_t room = sizeof buffer;
  // Stateful encodings may need closing bytes, which this call writes.
  if (iconv(cd_, nullptr, nullptr, &target, &room) == static_cast<size_t>(-1)) return false;
  out.append(buffer, target - buffer);
  return true;
}

std::string normalCodePage(std::string name) {
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos) name = "CP" + name;
  return name;
}

}  // namespace kiv::dbexchange
