/*
 * Reads text and page count of a PDF through the command line tools pdftotext and pdfinfo, which
 * must be installed, and compares text with golden files. A tool that ends with an error raises
 * std::runtime_error, while a difference from a golden file comes back as a failed assertion.
 */
#include "kivtest/Pdf.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "kivtest/Process.h"
#include "kivtest/TempDir.h"

namespace kivtest {

std::string pdfText(const std::string& pdfPath) {
  // The last "-" sends the text to standard output, where runProgram() picks it up.
  ProcessResult text = runProgram("pdftotext", {"-layout", "-enc", "UTF-8", pdfPath, "-"});
  if (text.status != 0) throw std::runtime_error("pdftotext " + pdfPath + ": " + text.err);
  return text.out;
}

// A run of blanks shrinks to one, so "a   b" becomes "a b"; line breaks stay as they are.
std::string squeezeBlanks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ' || out.empty() || out.back() != ' ') out += c;
  return out;
}

int pdfPages(const std::string& pdfPath) {
  ProcessResult info = runProgram("pdfinfo", {pdfPath});
  if (info.status != 0) throw std::runtime_error("pdfinfo " + pdfPath + ": " + info.err);
  // Behind the six characters of "Pages:" come padding blanks, which stoi skips.
  for (const std::string& line : info.lines())
    if (line.starts_with("Pages:")) return std::stoi(line.substr(6));
  throw std::runtime_error("pdfinfo " + pdfPath + " names no pages");
}

namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

::testing::AssertionResult matchesGoldenFile(const std::string& actual, const std::string& path) {
  const char* update = std::getenv("KIV_UPDATE_GOLDEN");
  // Set but empty counts as not set. In update mode the test passes without a comparison.
  if (update && *update) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    writeFile(path, actual);
    return ::testing::AssertionSuccess() << "rewrote " << path;
  }
  if (!std::filesystem::is_regular_file(path))
    return ::testing::AssertionFailure() << "no golden file " << path
                                         << " (KIV_UPDATE_GOLDEN=1 writes it); the text is:\n" << actual;
  std::string expected = readFile(path);
  if (expected == actual) return ::testing::AssertionSuccess();
  // The lines serve just to locate the difference. If the texts differ in the final line break
  // alone, all lines match and the message names the line after the last, with both sides at their
  // end.
  std::vector<std::string> want = linesOf(expected), got = linesOf(actual);
  size_t line = 0;
  while (line < want.size() && line < got.size() && want[line] == got[line]) ++line;
  return ::testing::AssertionFailure()
         << path << " differs from line " << line + 1 << ":\n  golden: "
         << (line < want.size() ? want[line] : "(end of file)") << "\n  actual: "
         << (line < got.size() ? got[line] : "(end of text)") << "\n(KIV_UPDATE_GOLDEN=1 rewrites the golden files)";
}

}  // namespace kivtest
