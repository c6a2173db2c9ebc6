/*
 * Runs the Qlb_Print functions against a temporary data folder and a scripted desktop, from
 * choosing a printer to the finished output. A job is created, begun, opened, given pages, closed,
 * ended and deleted, in that order. Output goes to a PDF file, to a fake print queue, or to an
 * in-memory recording once a test has replaced the sink factory. Results are checked in that
 * output and in the transcript, a process-wide log that is cleared before each test. The host, the
 * desktop and the sink factory are global too, so the fixture installs and removes them around
 * each test.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "Desktop.h"
#include "HostServices.h"
#include "Printers.h"
#include "QlbPrint.h"
#include "RecordingSink.h"
#include "Transcript.h"
#include "kivtest/kivtest.h"

namespace fs = std::filesystem;

namespace {

// A host with no database that serves one folder for everything. The ini names are appended
// directly, so the folder string must end in a slash.
class FolderHost final : public kiv::HostServices {
 public:
  explicit FolderHost(std::string folder) : folder_(std::move(folder)) {}
  CDatabase* connection() override { return nullptr; }
  std::string connectSaveClose() override { return {}; }
  bool connect(const char*) override { return false; }
  bool connectRestore(const char*) override { return false; }
  bool loadModule(int32_t, intptr_t, intptr_t, bool) override { return false; }
  void allowLoad() override {}
  std::string moduleName(int32_t) override { return {}; }
  std::string dataPath() override { return folder_; }
  std::string programDir() override { return folder_; }
  std::string userIniPath() override { return folder_ + "user.ini"; }
  std::string appIniPath() override { return folder_ + "app.ini"; }

 private:
  std::string folder_;
};

// Answers printer dialogs with a preset index into the offered list, where -1 cancels, and keeps
// what it was shown for the test to check. Message boxes are answered with OK at once, so a test
// never waits for input.
class PrinterDesktop final : public kiv::Desktop {
 public:
  int messageBox(const kiv::MessageBoxRequest& r) override {
    boxes.push_back(r.text);
    return IDOK;
  }
  int choosePrinter(const kiv::PrinterRequest& r) override {
    offered = r.printers;
    current = r.current;
    return answer;
  }
  int answer = 0;
  int current = -1;
  std::vector<std::string> offered;
  std::vector<std::string> boxes;
};

class PrintTest : public ::testing::Test {
 protected:
  // Process id and test name keep test runs side by side out of each other's folder. A leftover
  // folder is removed first, because files from an earlier run would change the results, such as
  // the number put into a PDF's name.
  void SetUp() override {
    folder = (fs::temp_directory_path() / ("kiv-print-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                 .string() + "/";
    fs::remove_all(folder);
    fs::create_directories(folder + "work");
    host = std::make_unique<FolderHost>(folder);
    kiv::setHostServices(host.get());
    kiv::setDesktop(&desktop);
    kiv::Transcript::instance().clear();
  }
  // The globals hold plain pointers into this fixture, so they are cleared before its members go
  // away.
  void TearDown() override {
    kiv::print::setSinkFactory(nullptr);
    kiv::setDesktop(nullptr);
    kiv::setHostServices(nullptr);
    fs::remove_all(folder);
  }
  // Sends later print output into memory instead of a file or queue. Each call of the factory
  // makes a new sink on the same shared recording, which therefore outlives the job and can be
  // read after it is deleted.
  void record() {
    kiv::print::setSinkFactory([this](const kiv::print::Printer&) {
      return std::make_unique<kiv::gdi::RecordingSink>(recording);
    });
  }
  // Prints the lines as one page in courier new 12 the way the control list does.
  void printLines(QLB_PRINT job, const char* title, const std::vector<std::string>& lines) {
    ASSERT_TRUE(Qlb_PrintBegin(job));
    QLB_PRINT_INFO info;
    ASSERT_TRUE(Qlb_PrintInfoGet(job, &info));
    ASSERT_TRUE(Qlb_PrintFontCreate(job, "courier new", 12, info.metrics.nDeviceValue));
    ASSERT_TRUE(Qlb_PrintOpen(job, title));
    ASSERT_TRUE(Qlb_PrintPageBegin(job));
    // The step of 57 is the height that courier new 12 has at 300 per inch. It is added before the
    // output, so the first line stands at y = 114 and the second at 171.
    int y = 57;
    for (const auto& line : lines) {
      y += 57;
      ASSERT_TRUE(Qlb_FontTextOut(Qlb_PrintDCGet(job), 57, y, line.c_str(), static_cast<int>(line.size())));
    }
    ASSERT_TRUE(Qlb_PrintPageEnd(job));
    ASSERT_TRUE(Qlb_PrintClose(job));
    // The job's font goes while its device context still exists; PrintEnd comes after it.
    Qlb_PrintFontDestroy(job);
    Qlb_PrintEnd(job);
  }
  // Compares whole lines, so an expected line must hold every field in the written order.
  bool transcriptHas(const std::string& line) {
    for (const auto& l : kiv::Transcript::instance().lines())
      if (l == line) return true;
    return false;
  }

  std::string folder;
  std::unique_ptr<FolderHost> host;
  PrinterDesktop desktop;
  std::shared_ptr<kiv::gdi::Recording> recording = std::make_shared<kiv::gdi::Recording>();
};

}  // namespace

TEST_F(PrintTest, DefaultPrinterWritesAPdfIntoTheOutputFolder) {
  QLB_PRINT job = Qlb_PrintCreate(nullptr);
  ASSERT_TRUE(job);
  ASSERT_TRUE(Qlb_PrintIsValid(job));
  QLB_PRINT_INFO info;
  ASSERT_TRUE(Qlb_PrintInfoGet(job, &info));
  EXPECT_STREQ(info.szDevice, "PDF-Datei");
  EXPECT_STREQ(info.szPort, "output/");
  // the device value is the 16-bit value at offset 186
  int16_t atOffset;
  // Reads the bytes the way a caller with a fixed layout would, so moving a member of
  // QLB_PRINT_INFO breaks this test. memcpy avoids an unaligned or wrongly typed access.
  std::memcpy(&atOffset, reinterpret_cast<const char*>(&info) + 186, 2);
  EXPECT_EQ(atOffset, 300);
  // A4 is 297 mm high: 297 / 25.4 * 300 gives 3508 device units.
  EXPECT_EQ(info.metrics.nPageHeight, 3508);

  // The same job prints twice under one title. The files are told apart by the number at the end,
  // and blanks in the title become underscores.
  printLines(job, "Ausdrucken von Begleitzettel", {"Seite: 1", "SATZART          : A", "BETRAG           : 000000123,45"});
  printLines(job, "Ausdrucken von Begleitzettel", {"Seite: 1"});
  Qlb_PrintDelete(job);

  std::string first = folder + "output/Ausdrucken_von_Begleitzettel-1.pdf";
  std::string second = folder + "output/Ausdrucken_von_Begleitzettel-2.pdf";
  ASSERT_TRUE(fs::exists(first));
  ASSERT_TRUE(fs::exists(second));
  std::string text = kivtest::pdfText(first);
  EXPECT_NE(text.find("SATZART"), std::string::npos) << text;
  EXPECT_NE(text.find("000000123,45"), std::string::npos) << text;
  EXPECT_TRUE(transcriptHas("file-written path=" + first));
  EXPECT_TRUE(transcriptHas("print printer=PDF-Datei title=\"Ausdrucken von Begleitzettel\" pages=1 file=" + first));
}

TEST_F(PrintTest, TextAndPositionsThroughTheRecordingDevice) {
  record();
  QLB_PRINT job = Qlb_PrintCreate(nullptr);
  int height = 0, leading = -1;
  ASSERT_TRUE(Qlb_PrintBegin(job));
  ASSERT_TRUE(Qlb_FontGetPhysMetrics(Qlb_PrintDCGet(job), "courier new", 12, 300, FALSE, FALSE, FALSE, &height,
                                     &leading));
  EXPECT_EQ(height, 57);
  EXPECT_EQ(leading, 0);
  printLines(job, "Liste", {"erste Zeile", "zweite Zeile"});
  Qlb_PrintDelete(job);

  ASSERT_EQ(recording->documents.size(), 1u);
  const auto& doc = recording->documents[0];
  EXPECT_EQ(doc.title, "Liste");
  EXPECT_TRUE(doc.finished);
  ASSERT_EQ(doc.pages.size(), 1u);
  ASSERT_EQ(doc.pages[0].texts.size(), 2u);
  const auto& second = doc.pages[0].texts[1];
  EXPECT_EQ(second.text, "zweite Zeile");
  EXPECT_EQ(second.font.family, "Liberation Mono");
  // 12 points at 300 per inch are 12 * 300 / 72 = 50 units. The line height of 57 is larger
  // because it covers ascent and descent.
  EXPECT_DOUBLE_EQ(second.font.emSize, 50);
  EXPECT_DOUBLE_EQ(second.x, 57);
  // top-aligned at y = 171: the baseline lies one ascent below
  EXPECT_NEAR(second.baseline, 171 + 41.6, 0.5);
  // With the recording sink no file is named in the line. The title has no blank and so stands
  // without quotes.
  EXPECT_TRUE(transcriptHas("print printer=PDF-Datei title=Liste pages=1"));
}

TEST_F(PrintTest, OneBandPerPage) {
  record();
  QLB_PRINT job = Qlb_PrintCreate(nullptr);
  ASSERT_TRUE(Qlb_PrintBegin(job));
  ASSERT_TRUE(Qlb_PrintOpen(job, "Bänder"));
  RECT band;
  // Asking for a band fails until a page has begun.
  EXPECT_FALSE(Qlb_PrintPageNextBand(job, &band));  // outside a page
  for (int page = 0; page < 2; ++page) {
    ASSERT_TRUE(Qlb_PrintPageBegin(job));
    // The first call gives the whole page, the second an empty band that tells a drawing loop to
    // stop. This starts afresh on each page. The width is 210 mm at 300 per inch, 2480 units.
    ASSERT_TRUE(Qlb_PrintPageNextBand(job, &band));
    EXPECT_EQ(band.bottom, 3508);
    EXPECT_EQ(band.right, 2480);
    ASSERT_TRUE(Qlb_PrintPageNextBand(job, &band));
    EXPECT_EQ(band.bottom, 0);
    ASSERT_TRUE(Qlb_PrintPageEnd(job));
  }
  ASSERT_TRUE(Qlb_PrintClose(job));
  Qlb_PrintDelete(job);
  EXPECT_EQ(recording->documents.at(0).pages.size(), 2u);
}

TEST_F(PrintTest, JobFontsRestoreWhatWasSelectedBefore) {
  QLB_PRINT job = Qlb_PrintCreate(nullptr);
  ASSERT_TRUE(Qlb_PrintBegin(job));
  QLB_DC dc = Qlb_PrintDCGet(job);
  HFONT original = dc->font();
  HFONT plain = Qlb_PrintFontCreate(job, "courier new", 10, 300);
  HFONT bold = Qlb_PrintFontSet(job, "courier", 10, 300, TRUE, FALSE, FALSE);
  ASSERT_TRUE(plain && bold);
  EXPECT_EQ(dc->font(), bold);
  EXPECT_EQ(dc->fontSpec().weight, FW_BOLD);
  // 10 * 300 / 72 is 41.67, rounded to whole units; the 8 points further down give 33.3 and so 33.
  EXPECT_DOUBLE_EQ(dc->fontSpec().emSize, 42);  // 10 points at 300 per inch
  // One call drops both fonts the job made and selects the one from before the first of them.
  ASSERT_TRUE(Qlb_PrintFontDestroy(job));
  EXPECT_EQ(dc->font(), original);
  EXPECT_FALSE(Qlb_PrintFontDestroy(job));  // nothing left to destroy

  // Selected again before every page, the first font before them comes back.
  HFONT before = nullptr;
  // The same variable is passed in each time. Only the first call may store the earlier font in
  // it; if later ones did too, it would end up naming the 8 point font and the reset would restore
  // the wrong one.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Qlb_FontDCSet(dc, "Courier New", 8, 300, FALSE, FALSE, FALSE, &before));
  EXPECT_EQ(before, original);
  EXPECT_DOUBLE_EQ(dc->fontSpec().emSize, 33);
  ASSERT_TRUE(Qlb_FontDCReset(dc, before));
  EXPECT_EQ(dc->font(), original);
  Qlb_PrintDelete(job);
}

TEST_F(PrintTest, PrinterDialogThroughTheDesktop) {
  QLB_PRINT job = nullptr;
  // A cancelled dialog returns false and leaves the job pointer null, so there is nothing to
  // delete.
  desktop.answer = -1;
  EXPECT_FALSE(Qlb_PrintDlg(&job));
  EXPECT_EQ(job, nullptr);
  EXPECT_TRUE(transcriptHas("print-dialog answer=cancel"));

  desktop.answer = 0;
  ASSERT_TRUE(Qlb_PrintDlg(&job));
  ASSERT_TRUE(job);
  ASSERT_FALSE(desktop.offered.empty());
  EXPECT_EQ(desktop.offered[0], "PDF-Datei auf output/");
  EXPECT_TRUE(transcriptHas("print-dialog printer=PDF-Datei answer=ok"));
  Qlb_PrintDelete(job);
}

TEST_F(PrintTest, WithoutACompanyFolderThereIsNoValidPrinter) {
  // Without a host there is no data folder for the PDF printer to write into. Create still
  // returns, but the job is not valid and refuses to begin. All the calls here together show one
  // message box.
  kiv::setHostServices(nullptr);
  QLB_PRINT job = Qlb_PrintCreate(nullptr);
  EXPECT_FALSE(Qlb_PrintIsValid(job));
  EXPECT_FALSE(Qlb_PrintBegin(job));
  Qlb_PrintDelete(job);
  QLB_DEVICE_METRICS metrics;
  EXPECT_FALSE(Qlb_PrintGetInfoEC(nullptr, &metrics, nullptr, nullptr, 0));
  EXPECT_EQ(desktop.boxes.size(), 1u);
}

TEST_F(PrintTest, StartThreadReturnsWhenTheCallbackHasFinished) {
  struct Data {
    int calls = 0;
    bool result = true;
  } data;
  // The lambda captures nothing, so it converts to a plain function pointer; its data travels as
  // an integer. Data may live on the stack because the call does not return before the callback
  // has finished, and the callback's result becomes the call's own.
  auto callback = [](intptr_t p) {
    auto* d = reinterpret_cast<Data*>(p);
    ++d->calls;
    return d->result;
  };
  EXPECT_TRUE(Qlb_PrintStartThread(callback, reinterpret_cast<intptr_t>(&data)));
  data.result = false;
  EXPECT_FALSE(Qlb_PrintStartThread(callback, reinterpret_cast<intptr_t>(&data)));
  EXPECT_EQ(data.calls, 2);
}

// A CUPS queue gets the document through lp, its title one argument whatever
// it holds; the work file goes afterwards.
TEST_F(PrintTest, QueuesArePrintedWithLp) {
  std::string bin = folder + "bin/";
  fs::create_directories(bin);
  std::string args = folder + "lp-args";
  {
    // Each stream is a temporary that closes at the end of its statement, so the scripts are
    // complete before they are run. The fake lp writes one line per argument it gets.
    std::ofstream(bin + "lpstat") << "#!/bin/sh\necho Buero\n";
    std::ofstream(bin + "lp") << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" << args << "'\n";
  }
  fs::permissions(bin + "lpstat", fs::perms::owner_all);
  fs::permissions(bin + "lp", fs::perms::owner_all);
  std::string path = std::getenv("PATH");
  // The folder goes in front of the old search path, so the fake commands are found before
  // installed ones, while the shell's own tools stay reachable. The old value is put back after
  // the job.
  setenv("PATH", (bin + ":" + path).c_str(), 1);

  QLB_PRINT job = nullptr;
  // Index 1 is the queue reported by the fake lpstat; the PDF printer stays first in the list.
  desktop.answer = 1;
  ASSERT_TRUE(Qlb_PrintDlg(&job));
  ASSERT_EQ(desktop.offered.size(), 2u);
  EXPECT_EQ(desktop.offered[1], "Buero auf Buero");
  QLB_PRINT_INFO info;
  Qlb_PrintInfoGet(job, &info);
  EXPECT_STREQ(info.szDriver, "CUPS");
  printLines(job, "Liste; rm -rf /", {"Zeile"});
  Qlb_PrintDelete(job);
  setenv("PATH", path.c_str(), 1);

  std::ifstream in(args);
  std::vector<std::string> got;
  for (std::string l; std::getline(in, l);) got.push_back(l);
  // Six lines mean six arguments. A title split at its blanks would raise the count, and "--"
  // keeps the path behind it from being read as an option.
  ASSERT_EQ(got.size(), 6u);
  EXPECT_EQ(got[0], "-d");
  EXPECT_EQ(got[1], "Buero");
  EXPECT_EQ(got[3], "Liste; rm -rf /");
  EXPECT_EQ(got[4], "--");
  EXPECT_EQ(got[5].rfind(folder + "work/print-", 0), 0u) << got[5];
  EXPECT_FALSE(fs::exists(got[5]));
  EXPECT_TRUE(transcriptHas("print printer=Buero title=\"Liste; rm -rf /\" pages=1 result=ok"));
}
