#pragma once
// The values for the placeholders of a message text, each with its kind, so
// that the text (which a translator may change) is checked against what the
// caller really passed before anything is read: a "%s" never reads a number
// as an address, and a "%" with nothing behind it reads nothing.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace kiv {

struct MessageArg {
  enum class Kind : uint8_t { Integer, Real, Text, Pointer };

  template <typename T, std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>, int> = 0>
  MessageArg(T value) : kind(Kind::Integer), integer(static_cast<int64_t>(value)) {}
  MessageArg(float value) : kind(Kind::Real), real(value) {}
  MessageArg(double value) : kind(Kind::Real), real(value) {}
  MessageArg(const char* value) : kind(Kind::Text), text(value) {}
  MessageArg(char* value) : kind(Kind::Text), text(value) {}
  MessageArg(const std::string& value) : kind(Kind::Text), text(value.c_str()) {}
  MessageArg(const void* value) : kind(Kind::Pointer), pointer(value) {}
  // Class types that read as a text (CString) are texts.
  template <typename T, std::enable_if_t<std::is_class_v<T> && std::is_convertible_v<const T&, const char*>, int> = 0>
  MessageArg(const T& value) : kind(Kind::Text), text(static_cast<const char*>(value)) {}

  Kind kind;
  int64_t integer = 0;
  double real = 0;
  const char* text = nullptr;
  const void* pointer = nullptr;
};

using MessageArgs = std::vector<MessageArg>;

template <typename... A>
MessageArgs messageArgs(const A&... values) {
  return MessageArgs{MessageArg(values)...};
}

}  // namespace kiv
