#pragma once
// The shared test support, namespace kivtest. Every test of tests/ is built
// by kiv_test (cmake/KivDeliverable.cmake), which links this library and
// gmock; include what you use, or this header for all of it:
//
//   TempDir.h      a folder that removes itself; whole-file read and write; snapshot
//   Process.h      a program or kivhost started with words, its status and output; Background runs
//   Company.h      a company folder made by kivhost init, its database over ODBC, seed sets
//   ModuleRun.h    a module or entry run through kivhost with --today and a script of named fragments
//   InProcessCompany.h  a company whose database is the host connection of the test process; ReadLock
//   ScriptedRun.h  dialogs of the test process run against a script
//   Combo.h        a combo box to fill, and what it shows
//   Events.h       the arguments of a control's event, for a test that stands in for its dialog
//   FakeHost.h     host services with defaults and an answering desktop, for in-process tests
//   Pdf.h          the text of a print, golden text files (KIV_UPDATE_GOLDEN=1 rewrites them)
//   PostingRun.h   the posting run of a period with the dialog's defaults
//   ProgramFolder.h  a program folder with one file left out
//
// Assertions use gmock's matchers, which print what did not match:
//   EXPECT_THAT(run.lines, Contains(HasSubstr("msgbox set=POSTRUN number=21")));
//   EXPECT_THAT(company.rows("SELECT ..."), ElementsAre("1 2", "3 4"));
#include <gmock/gmock.h>

#include "kivtest/Combo.h"
#include "kivtest/Company.h"
#include "kivtest/Events.h"
#include "kivtest/FakeHost.h"
#include "kivtest/InProcessCompany.h"
#include "kivtest/ModuleRun.h"
#include "kivtest/Pdf.h"
#include "kivtest/PostingRun.h"
#include "kivtest/Process.h"
#include "kivtest/ProgramFolder.h"
#include "kivtest/ScriptedRun.h"
#include "kivtest/TempDir.h"
