// The batch script of the documentation posts a period as the documentation
// says, with the document date it is given for the generated rows.
#include "PostrunTesting.h"

using ::testing::Contains;

namespace {

using postruntest::Firma;
using postruntest::insertRows;

TEST(BatchScript, PostsThePeriodItIsGiven) {
  Firma firma;
  firma.sql(insertRows({{1, 1, 3, "RA", 100001, 119.00, 384000, 100.00},
                        {1, 2, 3, "RA", 100001, 0.00, 377600, 19.00},
                        {2, 1, 4, "RA", 100002, 50.00, 384000, 50.00}}));
  firma.disconnect();
  const kivtest::ProcessResult batch =
      kivtest::runProgram("bash", {KIV_SOURCE_DIR "/docs/buchungslauf.sh", firma.folder(), "3", "31.03.2024",
                                   "--today", kivtest::defaultToday},
                          {{"KIVHOST", kivtest::programFolder() + "kivhost"}});
  ASSERT_EQ(batch.status, 0) << batch;
  EXPECT_THAT(batch.lines(), Contains("control id=9 text=\"Die Verarbeitung wurde erfolgreich abgeschlossen.\""));
  EXPECT_THAT(batch.lines(), Contains("control id=10 text=2"));
  EXPECT_EQ(firma.rows("SELECT DISTINCT Belegdatum FROM Journal WHERE Buchungsnr = 0"),
            std::vector<std::string>{"2024-03-31"});
  EXPECT_EQ(firma.value("SELECT Buchungsperiode FROM Primanota"), "4");
}

}  // namespace
