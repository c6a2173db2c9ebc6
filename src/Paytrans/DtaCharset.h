#pragma once
// The payment file's character set: the exchange format takes its fields in
// the 7-bit German reference version of ASCII (DIN 66003), where Ä, Ö, Ü and
// ß stand in place of [ \ ] and ~. Records are converted at the file's edge,
// one byte per character, so every position stays where the record put it.
#include <string>

#include "DtaFormat.h"

// The bytes of a block as the file takes them; a character the set lacks
// becomes a blank.
std::string Dta_FileBytes(const DtaBlock& block);
