#pragma once
// A module's surroundings for the support library: message files in a scratch
// folder (set "TESTMOD" and a common store), a desktop that answers, a host
// whose program folder is another scratch folder.
#include <gtest/gtest.h>

#include "QuelbRtl.h"
#include "kivtest/kivtest.h"
#include "Transcript.h"

namespace hilotest {

class HiLoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    messages.write("TESTMOD.msg",
                   "5\t?\tyn\tTestmodul: Frage %ld?\n"
                   "6\t-\tok\tTitel des Testmoduls\n"
                   "63001\t#\tok\tTestmodul: kein Speicher mehr\n");
    messages.write("OTHER.msg", "5\ti\tok\tAnderes Modul\n");
    messages.write("common/Runtime.msg",
                   "5\t!\tok\tAllgemein: Meldung %ld\n"
                   "61000\t#\tok\tOeffnen: %s|%s|%d\n"
                   "61001\t#\tok\tLesen: %ld|%ld\n"
                   "61002\t#\tok\tSchreiben: %ld|%ld\n"
                   "63001\t#\tok\tAllgemein: kein Speicher mehr\n");
    kiv::setMessageFolder(messages.prefix());
    kiv::Transcript::instance().clear();
  }
  void TearDown() override {
    kiv::setMessageFolder("");
    Qlb_MsgSetTitle(nullptr);
  }

  std::vector<std::string> reports() const {
    std::vector<std::string> out;
    for (const auto& line : kiv::Transcript::instance().lines())
      if (line.rfind("internal-error", 0) == 0) out.push_back(line);
    return out;
  }

  kivtest::TempDir messages;
  kivtest::TempDir company;
  kivtest::TempDir program;
  kivtest::FakeHost host{company.prefix(), program.prefix()};
  kivtest::AnsweringDesktop desktop;
};

}  // namespace hilotest
