#include "TextFormat.h"

#include <cstdio>
#include <cstring>

namespace kiv {

namespace {

using Kind = MessageArg::Kind;

const char* kindName(Kind kind) {
  switch (kind) {
    case Kind::Integer: return "eine ganze Zahl";
    case Kind::Real: return "eine Zahl";
    case Kind::Text: return "ein Text";
    case Kind::Pointer: return "eine Adresse";
  }
  return "";
}

// One conversion as it stands in the text, split into its parts.
struct Conversion {
  std::string flags;
  std::string width;      // digits or "*"
  std::string precision;  // "" or "." followed by digits or "*"
  std::string length;     // h, hh, l, ll, L, q, j, z, t
  char type = 0;
};

// Parses the conversion starting after a '%'; returns the end, or null when
// the '%' starts none.
const char* parse(const char* p, Conversion& c) {
  while (*p && std::strchr("-+#0'", *p)) c.flags += *p++;
  if (*p == '*') c.width = *p++;
  else
    while (*p >= '0' && *p <= '9') c.width += *p++;
  if (*p == '.') {
    c.precision = *p++;
    if (*p == '*') c.precision += *p++;
    else
      while (*p >= '0' && *p <= '9') c.precision += *p++;
  }
  while (*p && std::strchr("hlLqjzt", *p) && c.length.size() < 2) c.length += *p++;
  // strchr also finds the terminating zero, so the end of the text is tested first. 'n' is missing
  // from the set, which is what makes "%n" come out as plain text.
  if (!*p || !std::strchr("diouxXcsfFeEgGaAp", *p)) return nullptr;
  c.type = *p++;
  return p;
}

bool fits(char type, Kind kind) {
  if (std::strchr("diouxXc", type)) return kind == Kind::Integer;
  if (std::strchr("fFeEgGaA", type)) return kind == Kind::Real;
  if (type == 's') return kind == Kind::Text;
  // A text also passes for 'p', which then prints its address.
  return kind == Kind::Pointer || kind == Kind::Text;  // 'p'
}

// snprintf returns the full length needed even when the buffer is too small. A result of 128 bytes
// or more, as "%200d" gives, is therefore formatted a second time into a string of exactly that
// length.
template <typename T>
void append(std::string& out, const std::string& spec, T value) {
  char small[128];
  int n = std::snprintf(small, sizeof small, spec.c_str(), value);
  if (n < 0) return;
  if (static_cast<size_t>(n) < sizeof small) {
    out.append(small, static_cast<size_t>(n));
    return;
  }
  std::string big(static_cast<size_t>(n), '\0');
  // The size counts the terminating zero, which falls on the string's own terminator.
  std::snprintf(big.data(), big.size() + 1, spec.c_str(), value);
  out += big;
}

class Formatter {
 public:
  Formatter(const MessageArgs& args, std::string* problem) : args_(args), problem_(problem) {}

  std::string run(const char* format) {
    std::string out;
    for (const char* p = format; *p;) {
      if (*p != '%') {
        out += *p++;
        continue;
      }
      if (p[1] == '%') {
        out += '%';
        p += 2;
        continue;
      }
      Conversion c;
      const char* end = parse(p + 1, c);
      if (!end) {
        complain(std::string("ein \"%\" ohne Umwandlung bei \"") + std::string(p, strnlen(p, 8)) + "\"");
        // Only the '%' is copied here. The loop goes on with the character behind it, so the rest
        // of "100 % sicher" follows as plain text.
        out += *p++;
        continue;
      }
      // A refused conversion is copied from the text itself, so a '*' in it stays a star.
      if (!convert(out, c)) out.append(p, end);
      p = end;
    }
    if (next_ < args_.size())
      complain(std::to_string(args_.size() - next_) + " übergebene(r) Wert(e) ohne Umwandlung im Text");
    return out;
  }

 private:
  // The next value when it fits the conversion type. One that does not fit
  // is left for the next conversion: the text is the one in error.
  const MessageArg* take(char type, const std::string& conversion) {
    if (next_ >= args_.size()) {
      complain("\"" + conversion + "\" findet keinen Wert mehr");
      return nullptr;
    }
    const MessageArg& arg = args_[next_];
    if (!fits(type, arg.kind)) {
      complain("\"" + conversion + "\" passt nicht zu Wert " + std::to_string(next_ + 1) + ", " +
               kindName(arg.kind));
      return nullptr;
    }
    // Moving on only after a fit keeps later conversions in step: with a single text as value, "%d
    // %s" prints "%d" as it stands and "%s" still receives the text.
    ++next_;
    return &arg;
  }

  // A '*' width or precision takes an integer of its own.
  bool star(std::string& part, const std::string& conversion) {
    size_t at = part.find('*');
    if (at == std::string::npos) return true;
    const MessageArg* arg = take('d', conversion);
    if (!arg) return false;
    // The number replaces the star in the specification. A width of -5 turns "%*d" into "%-5lld",
    // which printf reads as left-justified in 5 columns.
    part.replace(at, 1, std::to_string(static_cast<int>(arg->integer)));
    return true;
  }

  bool convert(std::string& out, Conversion c) {
    const std::string shown = "%" + c.flags + c.width + c.precision + c.length + c.type;
    // Width, precision and value are taken in this order, as printf takes its arguments.
    if (!star(c.width, shown) || !star(c.precision, shown)) return false;
    const MessageArg* taken = take(c.type, shown);
    if (!taken) return false;
    const MessageArg& arg = *taken;
    const std::string base = "%" + c.flags + c.width + c.precision;
    // Matters for unsigned conversions only: -1 prints as 4294967295 under "%u" and "%lu", but as
    // 18446744073709551615 under "%llu".
    const bool wide = c.length == "ll" || c.length == "q" || c.length == "j" || c.length == "z" || c.length == "t";
    switch (c.type) {
      case 'd': case 'i': append(out, base + "lld", static_cast<long long>(arg.integer)); break;
      case 'o': case 'u': case 'x': case 'X':
        append(out, base + "ll" + c.type,
               wide ? static_cast<unsigned long long>(arg.integer)
                    : static_cast<unsigned long long>(static_cast<uint32_t>(arg.integer)));
        break;
      case 'c': append(out, base + "c", static_cast<int>(arg.integer)); break;
      case 's': append(out, base + "s", arg.text ? arg.text : ""); break;
      case 'p': append(out, base + "p", arg.kind == Kind::Text ? static_cast<const void*>(arg.text) : arg.pointer); break;
      default: append(out, base + c.type, arg.real); break;
    }
    return true;
  }

  // The first complaint wins. A value that does not fit is also left over at the end, and the
  // count of leftovers must not replace the actual cause.
  void complain(const std::string& what) {
    if (problem_ && problem_->empty()) *problem_ = what;
  }

  const MessageArgs& args_;
  std::string* problem_;
  size_t next_ = 0;
};

}  // namespace

std::string formatText(const char* format, const MessageArgs& args, std::string* problem) {
  if (problem) problem->clear();
  if (!format) return std::string();
  return Formatter(args, problem).run(format);
}

}  // namespace kiv
