#pragma once
// What the form print tests share: the selection of the invoice form, its
// dialog, and the documents read back from the printer's PDF files.
#include <regex>
#include <string>
#include <vector>

#include "kivtest/ModuleRun.h"
#include "kivtest/Pdf.h"

namespace formtest {

// "Formulare drucken" on the invoices: the selection takes the one layout
// of Formulare/ and the print-forms dialog comes up.
inline kivtest::Fragment chooseInvoices(const std::string& entry = "Rechnungen") {
  return {"choose " + entry, {"expect-window 30122", "select 1000 text=" + entry, "click 1", "expect-window 30124"}};
}
inline const kivtest::Fragment printIt{"print", {"click 1"}};
inline const kivtest::Fragment closeSelection{"close the selection", {"expect-window 30122", "click 2"}};

// The PDF files the printer wrote, in the order of the transcript.
inline std::vector<std::string> printedFiles(const kivtest::RunResult& r) {
  std::vector<std::string> files;
  for (const std::string& line : r.lines)
    if (line.rfind("print ", 0) == 0)
      if (size_t at = line.find(" file="); at != std::string::npos) files.push_back(line.substr(at + 6));
  return files;
}

// The head of each document printed: "number/year".
inline std::vector<std::string> printedDocuments(const kivtest::RunResult& r, const std::string& word = "Rechnung") {
  std::vector<std::string> documents;
  const std::regex head(word + " Nr\\. ([0-9]+) / ([0-9]+)");
  for (const std::string& file : printedFiles(r)) {
    std::smatch m;
    std::string text = kivtest::pdfText(file);
    documents.push_back(std::regex_search(text, m, head) ? m[1].str() + "/" + m[2].str() : "?");
  }
  return documents;
}

}  // namespace formtest
