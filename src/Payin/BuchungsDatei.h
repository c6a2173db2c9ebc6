#pragma once
// The payroll booking file as whole lines, each with the line end it had
// (LF, CR LF, or none on a last line without one), and its replacement
// through the temporary file beside it.
#include <string>
#include <vector>

struct DateiZeile {
  std::string inhalt;  // OEM bytes, without the line end
  std::string ende;
  bool operator==(const DateiZeile&) const = default;
};
using DateiZeilen = std::vector<DateiZeile>;

// False when the file cannot be read.
bool Lohn_DateiLesen(const std::string& pfad, DateiZeilen& zeilen);

// The new contents of a booking file in two steps, so that a caller can
// commit its own work in between: Schreiben writes every line into the
// temporary file, made new (never over an existing file), and flushes it to
// the disk; Uebernehmen then puts it in the booking file's place, or, with
// no line, deletes both. Verwerfen removes the temporary file of a
// Schreiben that is not taken over. On failure the text says why, and the
// booking file is as it was.
class DateiErsatz {
 public:
  DateiErsatz(std::string pfad, std::string temp) : pfad_(std::move(pfad)), temp_(std::move(temp)) {}
  ~DateiErsatz() { Verwerfen(); }
  DateiErsatz(const DateiErsatz&) = delete;
  DateiErsatz& operator=(const DateiErsatz&) = delete;

  bool Schreiben(const DateiZeilen& zeilen, std::string& warum);
  bool Uebernehmen(std::string& warum);
  void Verwerfen();

 private:
  std::string pfad_, temp_;
  bool geschrieben_ = false;
  bool leer_ = false;
};
