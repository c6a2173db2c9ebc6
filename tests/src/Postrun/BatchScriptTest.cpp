// The batch script of the documentation posts a period as the documentation
// says, with the document date it is given for the generated rows.
#include <gtest/gtest.h>

#include <cstdio>

#include "PostrunCompany.h"

namespace {

std::string runShell(const std::string& command, int& status) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  status = pclose(pipe);
  return out;
}

TEST(BatchScript, PostsThePeriodItIsGiven) {
  PostrunCompany firma;
  firma.sql(insertRows({{1, 1, 3, "RA", 100001, 119.00, 384000, 100.00},
                        {1, 2, 3, "RA", 100001, 0.00, 377600, 19.00},
                        {2, 1, 4, "RA", 100002, 50.00, 384000, 50.00}}));
  int status = -1;
  const std::string out = runShell("KIVHOST=" KIV_PROGRAM_DIR "/kivhost bash " KIV_SOURCE_DIR
                                   "/docs/buchungslauf.sh " + firma.folder() + " 3 31.03.2024 --today 2024-03-15 2>&1",
                                   status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(contains(out, "control id=9 text=\"Die Verarbeitung wurde erfolgreich abgeschlossen.\"\n")) << out;
  EXPECT_TRUE(contains(out, "control id=10 text=2\n")) << out;
  EXPECT_EQ(firma.rows("SELECT DISTINCT Belegdatum FROM Journal WHERE Buchungsnr = 0"),
            std::vector<std::string>{"2024-03-31"});
  EXPECT_EQ(firma.value("SELECT Buchungsperiode FROM Primanota"), "4");
}

}  // namespace
