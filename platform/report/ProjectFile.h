#pragma once
// Project files of the report engine: the text format of
// docs/report-engine.md, read into objects, and checked against what a job
// has defined before a print starts or the designer opens the file.
#include <string>
#include <vector>

#include "Job.h"

namespace kiv::report {

// One text line of an object or one column of a table line block.
struct ProjectLine {
  int line = 0;        // in the file, from 1
  int align = 0;       // 0 left, 2 right, 6 centred
  long width = 0;      // columns: 1/1000 mm
  std::string font;    // as written after Font=, empty for the default font
  std::string format;  // a number picture or a date format
  bool wrap = false;   // Umbruch=1: a long text goes on over pages
  std::string text;    // the expression
};

struct ProjectBlock {
  enum class Kind { Data, Header, Footer };
  int line = 0;
  Kind kind = Kind::Data;
  std::string condition;  // empty: always
  std::vector<ProjectLine> columns;
};

struct ProjectRect {
  long left = 0, top = 0, right = 0, bottom = 0;  // 1/1000 mm from the page's top left
};

struct ProjectObject {
  enum class Type { Text, Rule, Table };
  int line = 0;  // of its [Object]
  std::string identifier;
  Type type = Type::Text;
  ProjectRect rect;
  std::string condition;
  int conditionLine = 0;
  std::vector<ProjectLine> lines;    // Text
  std::vector<ProjectBlock> blocks;  // Table: the data line first
};

struct ProjectFile {
  std::string path;
  bool landscape = false;  // Format=A4 quer
  std::string sortOrder, grouping, filter, defFont;
  int sortOrderLine = 0, groupingLine = 0, filterLine = 0;
  std::vector<ProjectObject> objects;

  const ProjectObject* table() const;
  const ProjectObject* object(const std::string& identifier) const;
};

struct ProjectError {
  int code = 0;  // LL_ERR_...
  int line = 0;  // 0 when the error is not of one line
  std::string text;
};

// False with the first error: LL_ERR_NO_PROJECT for a file that cannot be
// opened, LL_ERR_BAD_PROJECTFILE for one that is not in the format,
// LL_ERR_ONLY_ONE_TABLE for a second table.
bool readProjectFile(const std::string& path, ProjectFile& out, ProjectError& error);

// Every expression parses and names only what the job defined (fields only
// in the table, the filter and the group objects), the sort order is one of
// the job's and the grouping one of its groupings. False with the first
// error: LL_ERR_BAD_EXPRESSION or LL_ERR_UNKNOWN_SORTORDER.
bool checkProject(const JobDefinitions& defs, const ProjectFile& project, ProjectError& error);

// The text of an error as a person reads it: "Datei, Zeile n: text".
std::string describe(const ProjectError& error, const std::string& path);

}  // namespace kiv::report
