#pragma once
// The printers a job can print on: the company's default printer, which
// writes each document as a PDF file into the company's output folder, and
// the CUPS queues of the machine, printed with lp.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PageSink.h"

namespace kiv::print {

struct Printer {
  enum class Kind { Pdf, Cups };
  Kind kind = Kind::Pdf;
  std::string name;  // what the user sees
  std::string port;  // the output folder, or the queue
};

// The default printer first, then the queues lpstat reports.
std::vector<Printer> printers();
Printer defaultPrinter();
// The folder the default printer writes into, ending in '/'.
std::string outputFolder();
// The sink of a job's context on the printer: each document begun goes into
// a PDF file (for the default printer in the output folder, named after the
// title and never over an existing file; for a queue a work file) and is
// handed to the printer when it ends. Both are recorded in the transcript.
std::unique_ptr<gdi::PageSink> jobSink(const Printer& printer);

// Why the document begun last could not be printed, with the system's reason
// where it gave one; empty after a document that went to its printer.
const std::string& lastFailure();

// Tests draw the documents of every job into a sink of their own instead;
// these are recorded as printed without a file.
using SinkFactory = std::function<std::unique_ptr<gdi::PageSink>(const Printer&)>;
void setSinkFactory(SinkFactory factory);

// The page format of the printers: A4 at 300 dots per inch.
gdi::PageFormat pageFormat();

}  // namespace kiv::print
