#pragma once
// Bounded copies and character counts of UTF-8 texts. Every buffer a caller
// hands in has a size in bytes; a text cut to fit it never ends inside a
// multi-byte sequence, and a length the texts fix counts characters.
#include <cstddef>
#include <string_view>

namespace kiv {

// How many leading bytes of the text fit into maxBytes without splitting a character.
size_t utf8FitBytes(std::string_view text, size_t maxBytes);

// Copies as much of the text as fits into a buffer of size bytes, terminator
// included; returns the bytes copied. A null buffer or size 0 copies nothing.
size_t copyBounded(char* buffer, size_t size, std::string_view text);

size_t utf8Count(std::string_view text);
// The length of the text without a last character that the end of the text
// cuts short (a driver or a reader filled a buffer by bytes).
size_t utf8CompleteLength(std::string_view text);
// The first or the last count characters of the text (the whole text when shorter).
std::string_view utf8Head(std::string_view text, size_t count);
std::string_view utf8Tail(std::string_view text, size_t count);

}  // namespace kiv
