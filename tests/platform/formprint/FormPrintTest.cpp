// The form printer: a page drawn from a form file in form units and the
// offset, with fields, case fields, fields by coordinates, static-text
// sections, the blank form's rules and rectangles, the field file of a
// pre-printed form, and missing form files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "KivPrn.h"
#include "Printers.h"
#include "RecordingSink.h"
#include "Transcript.h"
#include "kivtest/FakeHost.h"
#include "kivtest/TempDir.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

constexpr double kDpi = 300;
// Converts form units to device dots. With 2540 units to the inch a unit is a hundredth of a
// millimetre, so 2540 gives 300 dots and 1100 gives about 129.9.
double device(double units) { return units * kDpi / 2540; }

// The first number of a position is in form units, the second counts lines of Raster units.
// Text1=1000,40 thus lies at y 40 * 100 = 4000, and the offset moves it to 1100 and 3800. The
// expected positions below are worked out from these numbers, so both must change together.
const char* const kFormular = R"([_FORM]
Offset=100,-200
Raster=100
Schrift=courier new,10,N

[_BILD]
Rechteck1=1000,10,2000,20,50
Linie1=1000,30,19000,30
Text1=1000,40,Etikett
Schrift1=helvetica,8,F

[_TEXT]
Text1=1000,50,Immer

[FELD]
Pos=5000,60
Ausrichtung=R

[FALL]
Pos0=1000,70
Pos1=2000,70
Ausrichtung=Z

[_DIFFMSG]
Zeile1=1000,80,Differenz: %DIFF%
Zeile2=1000,90,Zweite Zeile
)";

// A module's form: draws its values with each kind of field.
class TestForm : public tDruForm {
 public:
  using tDruForm::tDruForm;
  // False for the form whose field file supplies the fields; DrawData then expects the text
  // section not to be found.
  bool mitText = true;
  bool DrawData() override {
    SetFont("courier new,12,N");
    SetFontToWin();
    tDruFeld feld(this, "[FELD]", reinterpret_cast<intptr_t>("rechts"), tDruAbs::kText);
    // The last argument picks the position: 1 takes Pos1, so the X is centred on 2000 and not on
    // 1000.
    tDruCaseFeld fall(this, "[FALL]", reinterpret_cast<intptr_t>("X"), tDruAbs::kText, 1);
    tDruExtFeld frei(this, reinterpret_cast<intptr_t>("frei"), tDruAbs::kText, 3000, 100);
    // The form has no [FEHLT] section, so both SetupEx and Draw have to return false and "nie"
    // must not reach the page.
    tDruFeld fehlt(this, "[FEHLT]", reinterpret_cast<intptr_t>("nie"), tDruAbs::kText);
    bool ok = feld.SetupEx() && feld.Draw(GetJob()) && fall.SetupEx() && fall.Draw(GetJob()) && frei.Draw(GetJob());
    ok = ok && !fehlt.SetupEx() && !fehlt.Draw(GetJob());
    tDruStatic text(this, "[_DIFFMSG]");
    // Static-text sections are the form file's own, never the field file's.
    if (!mitText) return ok && !text.Setup();
    if (!ok || !text.Setup() || text.GetAnzahl() != 2 || !text.GetZeile(0)) return false;
    std::string zeile = text.GetText();
    // Cuts the six characters of "%DIFF%" off the end and appends the amount, giving "Differenz:
    // 12,50".
    text.SetData((zeile.substr(0, zeile.size() - 6) + "12,50").c_str());
    // The section has two lines, so index 2 must be refused.
    return text.DrawZeile(GetJob()) && text.GetZeile(1) && text.DrawZeile(GetJob()) && !text.GetZeile(2);
  }
};

// The page callback: the job passes itself as the integer argument. Its data value is 0 for forms
// with their own text sections and 1 for the pre-printed one. A false return from here makes the
// job fail.
bool Seite(intptr_t argument) {
  auto* job = reinterpret_cast<tDruPrint*>(argument);
  TestForm form(job->GetFormFile(), job);
  form.mitText = job->GetData() == 0;
  if (!form.Setup()) return false;
  form.SetDruckBmp(job->m_bDruckBmp);
  return form.DrawForm();
}

class FormPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    host.data = temp.path() + "/";
    temp.write("test.ini", kFormular);
    temp.write("vordruck.ini", "[_FORM]\nOffset=0,0\nRaster=100\nFelder=test\n");
    // The factory is global and its lambda holds this fixture, so TearDown has to remove it before
    // the fixture is gone.
    kiv::print::setSinkFactory(
        [this](const kiv::print::Printer&) { return std::make_unique<kiv::gdi::RecordingSink>(recording); });
    // The transcript is shared by the whole process. Remembering its length lets felder() leave
    // out the lines of earlier tests.
    from = kiv::Transcript::instance().lines().size();
  }
  void TearDown() override { kiv::print::setSinkFactory(nullptr); }

  std::vector<std::string> felder() const {
    std::vector<std::string> lines;
    const auto& all = kiv::Transcript::instance().lines();
    for (size_t i = from; i < all.size(); ++i)
      if (all[i].rfind("form-field ", 0) == 0) lines.push_back(all[i]);
    return lines;
  }
  // Looks for an exact text on the last page of the last document. There must be a document with a
  // page, as back() is undefined on an empty vector. The pointer leads into the recording and
  // holds only while that page's texts do not change.
  const kiv::gdi::TextRun* text(const std::string& t) const {
    for (const auto& run : recording->documents.back().pages.back().texts)
      if (run.text == t) return &run;
    return nullptr;
  }

  kivtest::TempDir temp;
  kivtest::FakeHost host;
  kivtest::AnsweringDesktop desktop;
  std::shared_ptr<kiv::gdi::Recording> recording = std::make_shared<kiv::gdi::Recording>();
  size_t from = 0;
};

TEST_F(FormPrint, APageIsDrawnInFormUnitsShiftedByTheOffset) {
  tDruPrint job("Testseite", "test", Seite, 0);
  ASSERT_TRUE(job.Setup());
  job.m_bDruckBmp = true;
  ASSERT_TRUE(job.DoPrint(0));
  ASSERT_EQ(recording->documents.size(), 1u);
  const auto& doc = recording->documents[0];
  EXPECT_EQ(doc.title, "Testseite");
  EXPECT_TRUE(doc.finished);
  ASSERT_EQ(doc.pages.size(), 1u);

  const auto* etikett = text("Etikett");
  ASSERT_TRUE(etikett);
  EXPECT_NEAR(etikett->x, device(1000 + 100), 0.5);
  EXPECT_NEAR(etikett->baseline, device(4000 - 200), 0.5);
  // Style F in Schrift1 comes out as weight 700, which is bold.
  EXPECT_EQ(etikett->font.weight, 700);
  const auto* rechts = text("rechts");
  ASSERT_TRUE(rechts);
  // A right-aligned field has its right edge at Pos, so the text width is added before comparing.
  EXPECT_NEAR(rechts->x + rechts->width, device(5000 + 100), 0.5);
  const auto* kreuz = text("X");
  ASSERT_TRUE(kreuz);
  EXPECT_NEAR(kreuz->x + kreuz->width / 2, device(2000 + 100), 0.5);
  const auto* frei = text("frei");
  ASSERT_TRUE(frei);
  EXPECT_NEAR(frei->baseline, device(10000 - 200), 0.5);
  EXPECT_TRUE(text("Differenz: 12,50"));
  EXPECT_FALSE(text("nie"));

  ASSERT_EQ(doc.pages[0].rects.size(), 1u);
  EXPECT_NEAR(doc.pages[0].rects[0].left, device(1100), 0.5);
  EXPECT_NEAR(doc.pages[0].rects[0].bottom, device(2000 - 200), 0.5);
  EXPECT_NEAR(doc.pages[0].rects[0].width, device(50), 0.01);
  ASSERT_EQ(doc.pages[0].lines.size(), 1u);
  EXPECT_NEAR(doc.pages[0].lines[0].x2, device(19100), 0.5);

  // Also fixes the drawing order: picture, static text, then the module's fields in the order of
  // their Draw calls. A field placed by coordinates has no section and is logged under its
  // position.
  EXPECT_THAT(felder(), ElementsAre("form-field form=test field=_BILD text=Etikett",
                                    "form-field form=test field=_TEXT text=Immer",
                                    "form-field form=test field=FELD text=rechts",
                                    "form-field form=test field=FALL text=X",
                                    "form-field form=test field=@3000,100 text=frei",
                                    "form-field form=test field=_DIFFMSG text=\"Differenz: 12,50\"",
                                    "form-field form=test field=_DIFFMSG text=\"Zweite Zeile\""));
}

// Only the _BILD section depends on the flag; the static text in _TEXT is still printed.
TEST_F(FormPrint, WithoutThePictureFlagTheBlankFormIsLeftOut) {
  tDruPrint job("Testseite", "test", Seite, 0);
  ASSERT_TRUE(job.DoPrint(0));
  EXPECT_FALSE(text("Etikett"));
  EXPECT_TRUE(text("Immer"));
  EXPECT_THAT(recording->documents[0].pages[0].rects, IsEmpty());
}

TEST_F(FormPrint, APrePrintedFormTakesItsFieldsFromTheFieldFileAndNotItsPicture) {
  tDruPrint job("Vordruck", "vordruck", Seite, 1);
  job.m_bDruckBmp = true;
  ASSERT_TRUE(job.DoPrint(0));
  const auto* rechts = text("rechts");
  ASSERT_TRUE(rechts);
  // The field section comes from test.ini, but the offset is that of vordruck.ini, 0,0, so the 100
  // units added on the plain form are absent here.
  EXPECT_NEAR(rechts->x + rechts->width, device(5000), 0.5);
  // The picture flag is set, yet the picture of the field file stays out.
  EXPECT_FALSE(text("Etikett"));
  EXPECT_THAT(felder(), Contains("form-field form=vordruck field=FELD text=rechts"));
}

// One missing-file case. The name becomes part of the test's name, where googletest allows only
// letters, digits and underscores.
struct Fehlt {
  const char* name;
  const char* formular;
  const char* gezeigt;
};

class MissingFormFile : public FormPrint, public ::testing::WithParamInterface<Fehlt> {};

TEST_P(MissingFormFile, IsToldAndNothingIsPrinted) {
  if (std::string(GetParam().formular) == "ohnefelder")
    temp.write("ohnefelder.ini", "[_FORM]\nFelder=weg\n");
  tDruPrint job("Testseite", GetParam().formular, Seite, 0);
  EXPECT_FALSE(job.DoPrint(0));
  // ElementsAre with one matcher demands exactly one message, so a fault reported twice fails too.
  EXPECT_THAT(desktop.texts(), ElementsAre(HasSubstr(GetParam().gezeigt)));
  // A document may have been started before the fault was found, but it must not be finished.
  for (const auto& doc : recording->documents) EXPECT_FALSE(doc.finished);
  EXPECT_THAT(felder(), IsEmpty());
}

// In the second case the form exists but refers to a field file that does not, and the message has
// to name that file, not the form.
const Fehlt kFehlt[] = {{"FormFile", "gibtsnicht", "\"gibtsnicht\" ist nicht vorhanden"},
                        {"FieldFile", "ohnefelder", "\"weg\" ist nicht vorhanden"}};

INSTANTIATE_TEST_SUITE_P(FormPrint, MissingFormFile, ::testing::ValuesIn(kFehlt),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
