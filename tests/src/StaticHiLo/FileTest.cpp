/*
 * Exercises the file helpers on real files in the fixture's company and program folders. Opening
 * looks at the given path first and, for reading, then in the program folder; the reading and
 * writing calls report through their return values how far they got. Failures show up as message
 * boxes in desktop.shown, which a test clears before it provokes the next one.
 */
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "HiLoFixture.h"
#include "QlbFile.h"

namespace {

using hilotest::HiLoTest;

class FileTest : public HiLoTest {
 protected:
  // Expects exactly one box since the last clear, so it also catches a failure that is reported
  // twice.
  const kiv::MessageBoxRequest& onlyBox() {
    EXPECT_EQ(desktop.shown.size(), 1u);
    return desktop.shown.back();
  }
};

TEST_F(FileTest, AFileMissingForReadingIsTriedInTheProgramFolder) {
  std::string inProgram = program.write("layout.lst", "Zeile\n");
  FILE* stream = nullptr;
  const char* path = Qlb_FileOpenPath("layout.lst", "rb", true, &stream);
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(std::string(path), inProgram);
  Qlb_FileClose(stream);

  stream = Qlb_FileOpenMsg("layout.lst", "r");
  ASSERT_NE(stream, nullptr);
  EXPECT_TRUE(desktop.shown.empty());
  // Reopen closes the old stream first.
  stream = Qlb_FileReopen(stream, inProgram.c_str(), "r");
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(Qlb_FileClose(stream), 0);
  // Closing a null stream counts as success.
  EXPECT_EQ(Qlb_FileClose(nullptr), 0);
}

TEST_F(FileTest, AFailedOpenIsReportedWithPathAndError) {
  EXPECT_EQ(Qlb_FileOpen("fehlt.lst", "r"), nullptr);
  EXPECT_TRUE(desktop.shown.empty());
  EXPECT_EQ(Qlb_FileOpenMsg("fehlt.lst", "r"), nullptr);
  EXPECT_EQ(onlyBox().number, 61000);
  EXPECT_EQ(onlyBox().text, "Oeffnen: fehlt.lst|" + std::string(std::strerror(ENOENT)) + "|" + std::to_string(ENOENT));

  // Writing into a folder that does not exist: no retry in the program folder.
  program.write("neu/x.txt", "");
  desktop.shown.clear();
  FILE* stream = nullptr;
  // The same name does exist in the program folder, so a retry there would open it. Of the two
  // failing calls here just one may show a box.
  EXPECT_EQ(Qlb_FileOpenPath("neu/x.txt", "w", false, &stream), nullptr);
  EXPECT_EQ(stream, nullptr);
  EXPECT_EQ(Qlb_FileOpenEx("neu/x.txt", "w", nullptr, true), nullptr);
  EXPECT_EQ(onlyBox().number, 61000);

  // Neither an empty name nor a folder opens as a file to read.
  EXPECT_EQ(Qlb_FileOpen("", "r"), nullptr);
  // This folder lies in the program folder, so the name gets there through the retry. On Linux
  // fopen opens a folder for reading without an error, so the helper has to refuse it itself.
  EXPECT_EQ(Qlb_FileOpen("neu", "r"), nullptr);
  EXPECT_EQ(Qlb_FileOpen(company.prefix().c_str(), "r"), nullptr);
}

// The path has 15 + 55 + 10 = 80 characters. Shown are its first three, three dots and its last
// 57, together 63. A path of exactly 63 characters, as in the second half, is shown whole.
TEST_F(FileTest, ALongPathIsShownByItsEnds) {
  std::string path = "/gibt/es/nicht/" + std::string(80 - 15 - 10, 'v') + "/datei.lst";
  ASSERT_EQ(path.size(), 80u);
  EXPECT_EQ(Qlb_FileOpenMsg(path.c_str(), "r"), nullptr);
  std::string shown = "/gi..." + path.substr(80 - 57);
  EXPECT_EQ(shown.size(), 63u);
  EXPECT_EQ(onlyBox().text.substr(0, onlyBox().text.find('|')), "Oeffnen: " + shown);

  desktop.shown.clear();
  std::string short63 = "/x/" + std::string(60, 'k');
  Qlb_FileOpenMsg(short63.c_str(), "r");
  EXPECT_EQ(onlyBox().text.substr(0, onlyBox().text.find('|')), "Oeffnen: " + short63);
}

TEST_F(FileTest, LinesAreToldApartFromTheEndOfTheFile) {
  std::string path = company.write("zeilen.txt", "abc\r\n\r\nde\n\nf\rg\nletzte");
  FILE* stream = Qlb_FileOpen(path.c_str(), "rb");
  ASSERT_NE(stream, nullptr);
  struct Expect {
    int result;
    const char* text;
  };
  const Expect lines[] = {{5, "abc"}, {2, ""}, {3, "de"}, {1, ""}, {2, "f"}, {6, "letzte"}, {0, nullptr}};
  char buffer[64];
  for (const Expect& e : lines) {
    int n = Qlb_FileReadLine(stream, buffer, sizeof buffer);
    EXPECT_EQ(n, e.result);
    if (e.text) {
      EXPECT_STREQ(buffer, e.text);
    }
  }
  Qlb_FileClose(stream);
}

TEST_F(FileTest, ALineLongerThanTheBufferComesInPieces) {
  std::string path = company.write("lang.txt", "0123456789\r\nx\r\n");
  FILE* stream = Qlb_FileOpen(path.c_str(), "rb");
  ASSERT_NE(stream, nullptr);
  // Room for four bytes and the terminating null.
  char buffer[5];
  std::vector<std::pair<int, std::string>> got;
  while (int n = Qlb_FileReadLine(stream, buffer, sizeof buffer)) got.emplace_back(n, buffer);
  // The CR at a piece's end and its LF make one line end, not a line more.
  EXPECT_EQ(got, (std::vector<std::pair<int, std::string>>{{4, "0123"}, {4, "4567"}, {4, "89"}, {3, "x"}}));
  Qlb_FileClose(stream);

  // A piece never ends inside a character: "ä" does not fit behind "abc", "€" not behind "ab".
  path = company.write("umlaut.txt", "abcä\nab€d\n");
  stream = Qlb_FileOpen(path.c_str(), "rb");
  ASSERT_NE(stream, nullptr);
  got.clear();
  while (int n = Qlb_FileReadLine(stream, buffer, sizeof buffer)) got.emplace_back(n, buffer);
  // "ä" takes two bytes and "€" three in UTF-8, so either would make five bytes behind the text
  // before it. "€d" fills the buffer exactly; its LF then comes alone as a result of 1 with empty
  // text, which looks just like an empty line.
  EXPECT_EQ(got, (std::vector<std::pair<int, std::string>>{{3, "abc"}, {3, "ä"}, {2, "ab"}, {4, "€d"}, {1, ""}}));
  Qlb_FileClose(stream);
}

TEST_F(FileTest, ReadingUpToAStopByte) {
  std::string path = company.write("bytes.bin", std::string("AB;CD", 5));
  FILE* stream = Qlb_FileOpen(path.c_str(), "rb");
  char buffer[8];
  // 1 means the stop byte was found, and it stays in the buffer; 0 means that the file or the
  // buffer ended first.
  EXPECT_EQ(Qlb_FileReadTo(stream, buffer, sizeof buffer, ';'), 1);
  EXPECT_STREQ(buffer, "AB;");
  EXPECT_EQ(Qlb_FileReadTo(stream, buffer, sizeof buffer, ';'), 0);
  EXPECT_STREQ(buffer, "CD");
  Qlb_FileClose(stream);

  stream = Qlb_FileOpen(path.c_str(), "rb");
  EXPECT_EQ(Qlb_FileReadTo(stream, buffer, 2, ';'), 0);
  // Two bytes fill the size given, leaving no room for a terminating null, so the text is compared
  // by length.
  EXPECT_EQ(std::string(buffer, 2), "AB");
  Qlb_FileClose(stream);
}

TEST_F(FileTest, WrittenLinesCountTheirLineEnd) {
  std::string path = company.prefix() + "out.txt";
  FILE* stream = Qlb_FileOpen(path.c_str(), "wb");
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(Qlb_FileWriteLine(stream, "Kopf"), 6);
  // This variant writes a bare LF but counts two for the line end all the same: 6 for "Text",
  // while the file holds five bytes.
  EXPECT_EQ(Qlb_FileWriteLineText(stream, "Text"), 6);
  EXPECT_EQ(Qlb_FileWriteLine(stream, ""), 2);
  EXPECT_EQ(Qlb_FileWriteStr(stream, ""), 0);
  EXPECT_EQ(Qlb_FileWriteStr(stream, "Ende"), 4);
  EXPECT_EQ(Qlb_FileWrite(stream, "!", 1), 1u);
  Qlb_FileClose(stream);
  EXPECT_EQ(company.read("out.txt"), "Kopf\r\nText\n\r\nEnde!");
  EXPECT_TRUE(desktop.shown.empty());
}

// Writing to /dev/full always fails for lack of space. The box names the bytes wanted and written:
// "Zeile" with its line end is 7|0. Qlb_FileWriteStr gives -1, since 0 is its proper result for an
// empty string.
TEST_F(FileTest, AShortWriteIsReportedOnce) {
  struct Case {
    const char* name;
    int (*write)(FILE*);
    int result;
    std::string text;
  };
  const Case cases[] = {
      {"line", [](FILE* f) { return Qlb_FileWriteLine(f, "Zeile"); }, 0, "Schreiben: 7|0"},
      {"text line", [](FILE* f) { return Qlb_FileWriteLineText(f, "Zeile"); }, 0, "Schreiben: 7|0"},
      {"text", [](FILE* f) { return Qlb_FileWriteStr(f, "Zeile"); }, -1, "Schreiben: 5|0"},
      {"bytes", [](FILE* f) { return static_cast<int>(Qlb_FileWrite(f, "abc", 3)); }, 0, "Schreiben: 3|0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    desktop.shown.clear();
    FILE* full = Qlb_FileOpen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    // Unbuffered, so that the failure appears in the write itself and not only when the stream is
    // closed.
    std::setvbuf(full, nullptr, _IONBF, 0);
    EXPECT_EQ(c.write(full), c.result);
    EXPECT_EQ(onlyBox().number, 61002);
    EXPECT_EQ(onlyBox().text, c.text);
    Qlb_FileClose(full);
    // A stream that failed to open writes nothing either, and says so.
    desktop.shown.clear();
    EXPECT_EQ(c.write(nullptr), c.result);
    EXPECT_EQ(onlyBox().text, c.text);
  }
}

// A path of `characters` characters: the folder, then folders of 50 and a
// file name, all of the one character given.
std::string pathOfLength(const std::string& folder, size_t characters, const std::string& character) {
  auto repeat = [&](size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i) out += character;
    return out;
  };
  std::string path = folder;
  size_t count = folder.size();
  // Stops with 1 to 51 characters left, so the file name is never empty. From a folder of 20
  // characters to 259, four folders take 204 and the name gets 35. The length asked for must
  // exceed the folder's, as the subtraction is unsigned.
  for (; characters - count > 51; count += 51) path += repeat(50) + "/";
  return path + repeat(characters - count);
}

// 259 characters fit and 260 do not. The run with "ä", two bytes each, shows that characters are
// counted and not bytes.
TEST_F(FileTest, ANameTooLongForThePathBufferOpensNoShorterOne) {
  for (const std::string character : {"x", "ä"}) {
    SCOPED_TRACE(character);
    std::string fits = pathOfLength(company.prefix(), 259, character);
    std::string tooLong = fits + character;
    std::filesystem::create_directories(std::filesystem::path(fits).parent_path());
    std::ofstream(fits) << "Inhalt\n";

    FILE* stream = Qlb_FileOpen(fits.c_str(), "r");
    EXPECT_NE(stream, nullptr);
    Qlb_FileClose(stream);
    // Cut to the buffer, the longer name would be the file above.
    EXPECT_EQ(Qlb_FileOpen(tooLong.c_str(), "r"), nullptr);
    desktop.shown.clear();
    // Opening for writing would empty the shorter file if the name were cut, so its content is
    // read again at the end.
    EXPECT_EQ(Qlb_FileOpenMsg(tooLong.c_str(), "w"), nullptr);
    EXPECT_EQ(onlyBox().number, 61000);
    EXPECT_NE(onlyBox().text.find(std::to_string(ENAMETOOLONG)), std::string::npos);
    EXPECT_EQ(company.read(fits.substr(company.prefix().size())), "Inhalt\n");
  }
}

// The boxes pile up here, so each check looks at the last one. Swapped arguments give the same
// text.
TEST_F(FileTest, CountErrorsNameTheLargerCountFirst) {
  Qlb_FileReadError(3, 10);
  EXPECT_EQ(desktop.shown.back().text, "Lesen: 10|3");
  Qlb_FileWriteError(10, 3);
  EXPECT_EQ(desktop.shown.back().text, "Schreiben: 10|3");
  Qlb_FileWriteError(3, 10);
  EXPECT_EQ(desktop.shown.back().text, "Schreiben: 10|3");
}

}  // namespace
