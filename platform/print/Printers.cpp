/*
 * Finds the printers and takes each document to one of them. JobSink stands between a device
 * context and the sink that does the drawing: it picks a path when a document begins, forwards
 * pages and drawing, and calls deliver when the document ends. deliver leaves a PDF in the output
 * folder, or passes a work file to lp and removes it. The failure text and the sink factory are
 * shared by all jobs; the text describes the document begun last.
 */
#include "Printers.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "HostServices.h"
#include "PdfSink.h"
#include "Transcript.h"

extern char** environ;

namespace kiv::print {

namespace {

// A local static exists from its first use, so the factory can be set during the start of the
// program as well.
SinkFactory& sinkFactory() {
  static SinkFactory factory;
  return factory;
}

std::string& failureText() {
  static std::string text;
  return text;
}

// What failed, with the system's reason when the last call left one.
void fail(const std::string& what, int error) {
  failureText() = error != 0 ? what + ": " + std::strerror(error) : what;
}

// Runs a program without a shell, its output into *out; the exit status, or
// -1 when it could not be started.
int runProgram(const std::vector<std::string>& args, std::string* out) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // In the child the pipe's write end becomes standard output, while errors are thrown away and
  // input is empty, so the program cannot wait for a terminal.
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its write end, or the read below would never see the end of the
  // output.
  close(pipeFds[1]);
  if (rc != 0) {
    close(pipeFds[0]);
    return -1;
  }
  char buffer[4096];
  ssize_t n;
  // The output is read to its end even when out is null, so a program that writes a lot does not
  // block on a full pipe.
  while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0)
    if (out) out->append(buffer, static_cast<size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return -1;
  // A program ended by a signal also gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A title as a file name: what could name another folder or confuse a shell
// user becomes "_".
std::string fileNameOf(const std::string& title) {
  std::string name;
  // Bytes from 0x80 up are kept, so UTF-8 umlauts survive. "../Liste 7" becomes ".._Liste_7" and,
  // without its leading dots, "_Liste_7"; a title of dots alone ends up as "Druck".
  for (unsigned char c : title) {
    bool keep = (c >= 0x80) || std::isalnum(c) || c == '-' || c == '.' || c == '_';
    name += keep ? static_cast<char>(c) : '_';
  }
  while (!name.empty() && name.front() == '.') name.erase(0, 1);
  return name.empty() ? std::string("Druck") : name;
}

std::string workFolder() {
  HostServices* host = hostServices();
  // The folder names are appended directly, so dataPath() has to end in '/'.
  std::string folder = host ? host->dataPath() + "work/" : std::string();
  if (folder.empty() || !std::filesystem::is_directory(folder)) {
    const char* tmp = std::getenv("TMPDIR");
    folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/";
  }
  return folder;
}

}  // namespace

gdi::PageFormat pageFormat() { return gdi::PageFormat::a4(300); }

std::string outputFolder() {
  HostServices* host = hostServices();
  return host ? host->dataPath() + "output/" : std::string();
}

Printer defaultPrinter() { return Printer{Printer::Kind::Pdf, "PDF-Datei", "output/"}; }

std::vector<Printer> printers() {
  std::vector<Printer> list{defaultPrinter()};
  std::string out;
  // lpstat -e prints one queue name per line, used both as name and as port. If it is missing or
  // fails, the default printer remains the only choice.
  if (runProgram({"lpstat", "-e"}, &out) == 0) {
    std::istringstream lines(out);
    std::string queue;
    while (std::getline(lines, queue))
      if (!queue.empty()) list.push_back(Printer{Printer::Kind::Cups, queue, queue});
  }
  return list;
}

namespace {

// The default printer's file is created here, exclusively, so that a name
// already taken (also by a link) is never written over or through.
std::string documentPath(const Printer& printer, const std::string& title) {
  if (printer.kind == Printer::Kind::Pdf) {
    std::string folder = outputFolder();
    if (folder.empty()) {
      fail("Die Firma hat keinen Ausgabeordner", 0);
      return {};
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string base = folder + fileNameOf(title);
    // A title "Liste" gives Liste-1.pdf, or Liste-2.pdf when the first is taken. The empty file
    // made here reserves the name until the PDF sink writes to it.
    for (int n = 1;; ++n) {
      std::string path = base + "-" + std::to_string(n) + ".pdf";
      int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
      if (fd >= 0) {
        close(fd);
        return path;
      }
      // Only a taken name leads to the next number; any other error would come back for each
      // number and keep the loop running.
      if (errno != EEXIST) {
        fail("Die Datei " + path + " kann nicht angelegt werden", errno);
        return {};
      }
    }
  }
  // mkstemps replaces the six X in place, and the 4 is the length of ".pdf", which it leaves
  // alone.
  std::string pattern = workFolder() + "print-XXXXXX.pdf";
  int fd = mkstemps(pattern.data(), 4);
  if (fd < 0) {
    fail("Im Ordner " + workFolder() + " kann keine Druckdatei angelegt werden", errno);
    return {};
  }
  close(fd);
  return pattern;
}

bool deliver(const Printer& printer, const std::string& title, const std::string& path, int pages) {
  auto& transcript = Transcript::instance();
  // An empty path means that a factory's sink took the document, so there is nothing to hand over.
  if (path.empty()) {
    transcript.record("print", {{"printer", printer.name}, {"title", title}, {"pages", std::to_string(pages)}});
    return true;
  }
  if (printer.kind == Printer::Kind::Pdf) {
    transcript.record("file-written", {{"path", path}});
    transcript.record("print", {{"printer", printer.name}, {"title", title}, {"pages", std::to_string(pages)},
                                {"file", path}});
    return true;
  }
  // "--" ends the options, so the path is taken as a file. The work file is removed whatever
  // status lp returns.
  int rc = runProgram({"lp", "-d", printer.port, "-t", title, "--", path}, nullptr);
  std::remove(path.c_str());
  if (rc != 0)
    fail(rc < 0 ? "lp kann nicht gestartet werden" : "lp endete mit dem Status " + std::to_string(rc), 0);
  transcript.record("print", {{"printer", printer.name}, {"title", title}, {"pages", std::to_string(pages)},
                              {"result", rc == 0 ? "ok" : "failed"}});
  return rc == 0;
}

// inner_ is set exactly while a document is open. Calls outside a document therefore fail or do
// nothing, and destroying the sink in the middle of one aborts it.
class JobSink final : public gdi::PageSink {
 public:
  explicit JobSink(Printer printer) : printer_(std::move(printer)) {}
  ~JobSink() override {
    if (inner_) abortDocument();
  }

  bool beginDocument(const std::string& title, const gdi::PageFormat& format) override {
    if (inner_) return false;
    // Cleared before anything can fail, so an old reason is not reported for this document.
    failureText().clear();
    title_ = title;
    pages_ = 0;
    if (sinkFactory()) {
      path_.clear();
      inner_ = sinkFactory()(printer_);
    } else {
      path_ = documentPath(printer_, title);
      if (path_.empty()) return false;
      inner_ = std::make_unique<gdi::PdfSink>(path_);
    }
    // An error number left over from earlier calls would otherwise appear as the reason.
    errno = 0;
    if (inner_ && inner_->beginDocument(title, format)) return true;
    fail("Die Datei " + path_ + " kann nicht geschrieben werden", errno);
    inner_.reset();
    return false;
  }
  bool beginPage() override { return inner_ && inner_->beginPage(); }
  void drawText(const gdi::TextRun& run) override {
    if (inner_) inner_->drawText(run);
  }
  void drawLine(const gdi::LineRun& line) override {
    if (inner_) inner_->drawLine(line);
  }
  void drawRect(const gdi::RectRun& rect) override {
    if (inner_) inner_->drawRect(rect);
  }
  bool endPage() override {
    if (!inner_) return false;
    ++pages_;
    return inner_->endPage();
  }
  bool endDocument() override {
    if (!inner_) return false;
    errno = 0;
    bool ok = inner_->endDocument();
    // The inner sink is destroyed before deliver runs, so lp does not read a file that the sink
    // still holds.
    inner_.reset();
    if (!ok) {
      fail("Die Datei " + path_ + " kann nicht geschrieben werden", errno);
      return false;
    }
    return deliver(printer_, title_, path_, pages_);
  }
  void abortDocument() override {
    if (!inner_) return;
    inner_->abortDocument();
    inner_.reset();
    // A document broken off leaves no partial file; a factory's sink has no path to remove.
    if (!path_.empty()) std::remove(path_.c_str());
  }

 private:
  Printer printer_;
  std::unique_ptr<gdi::PageSink> inner_;
  std::string title_;
  std::string path_;
  int pages_ = 0;
};

}  // namespace

std::unique_ptr<gdi::PageSink> jobSink(const Printer& printer) { return std::make_unique<JobSink>(printer); }

const std::string& lastFailure() { return failureText(); }

// The factory is looked up when a document begins, so the change also reaches contexts that
// already exist. An empty function brings the real printers back.
void setSinkFactory(SinkFactory factory) { sinkFactory() = std::move(factory); }

}  // namespace kiv::print
