#pragma once
// Settings files in the ini format: "[Section]" lines, "Key=Value" lines,
// comment lines beginning with ';' or '#'. Sections and keys compare without
// regard to case; sections are listed in file order; a line "=Value" is the
// empty key; "Key" with an index is the key followed by the number (Sort3).
// A value in double quotes loses the quotes. The last value read is kept in a
// value buffer of 1,024 bytes with a token cursor over it.
//
// Where a file name without folder is looked for depends on the kind:
//   2   join files: the company folder, then data/forms/ of the program folder;
//   257 user settings: beside the user's settings file, then the company
//       folder; no name is the user's settings file itself;
//   258 program settings: the company folder, then the program folder; no
//       name is the application's settings file.
// A file found nowhere is created in the first of those folders when written.
#include <memory>
#include <string>

struct IniDocument;

class QlbIni {
 public:
  enum : int { kJoinFile = 2, kUserSettings = 257, kProgramSettings = 258 };
  static constexpr unsigned kValueSize = 1024;
  static constexpr unsigned kSeparatorsSize = 32;
  static constexpr const char* kDefaultSeparators = " -,\t\n";

  explicit QlbIni(const char* file = nullptr, const char* section = nullptr, int kind = kProgramSettings);
  QlbIni(const QlbIni& other);
  QlbIni& operator=(const QlbIni& other);
  virtual ~QlbIni();

  // Derived classes that keep members in their file read (false) or write
  // (true) them here; the base class keeps none.
  virtual void DoDataExchange(bool write);

  // A kind of -1 keeps the current kind. True when the file exists.
  bool SetFile(const char* file, int kind = -1);
  const char* GetFile() const { return path_.c_str(); }  // where the file is or would be written
  int GetKind() const { return kind_; }

  // "[Name]" is taken as Name. True when the section exists.
  bool SetSection(const char* section);
  const char* GetSection() const { return section_.c_str(); }
  int GetSectionCount();
  const char* GetSectionName(int index);  // file order; null past the last

  bool HasKey(const char* key, int index = -1);
  // The value, or the default when the key is missing, into the buffer of
  // size bytes (a null buffer: the value buffer). The value buffer takes it
  // too and the token cursor goes to its start. Returns the text.
  const char* ReadStr(const char* key, const char* def, char* buffer, unsigned size, int index = -1);
  const char* ReadStr(const char* key, const char* def = "", int index = -1);
  // The number at the start of the value; the default for a missing key or a
  // value that does not begin with a number.
  long ReadInt(const char* key, long def, int index = -1);
  // A null value deletes the key. False when the file cannot be written (reported).
  bool WriteStr(const char* key, const char* value, int index = -1);
  bool WriteInt(const char* key, long value, int index = -1);

  // Tokens of the value buffer: runs of separators lie between tokens, a
  // token in double quotes may hold separators.
  void SetSeparators(const char* separators);  // at most 31 characters
  const char* GetSeparators() const { return separators_; }
  const char* GetValue() const { return value_; }
  void TokenRewind() { cursor_ = 0; }
  // The next token into the buffer, or the default when none is left; true
  // when there was one.
  bool GetToken(char* buffer, unsigned size, const char* def = "");
  long GetTokenInt(long def);

  // Lets go of the file's contents that a copy now holds; they are read again
  // when this object is used next.
  void LetMeTakeControl();

 private:
  const IniDocument* document();
  std::string keyName(const char* key, int index) const;
  const std::string* find(const char* key, int index);

  std::string name_;     // as given
  std::string path_;     // resolved
  int kind_;
  std::string section_;
  std::shared_ptr<const IniDocument> doc_;
  char value_[kValueSize] = {};
  unsigned cursor_ = 0;
  char separators_[kSeparatorsSize] = {};
};

// An application setting of the section (null: "Programm") of the
// application's settings file into the buffer (null: one of the runtime's,
// overwritten by the next call): the value, else the default; null when there
// is neither.
const char* Qlb_IniAppValue(const char* key, const char* def, char* buffer, unsigned size, const char* section);
