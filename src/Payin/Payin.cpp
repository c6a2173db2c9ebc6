// The entry of the payroll import (application module 10098): it hands the
// host the document template of the import window.
#include <cstdint>

#include "CDynLinkLibrary.h"
#include "CWinApp.h"
#include "Doc.h"
#include "QlbMultiDocTemplate.h"
#include "QuelbEd.h"
#include "RecView.h"
#include "Toolbar.h"
#include "resource.h"

namespace {

// The resource number given to the document template.
constexpr UINT kTemplate = 10098;

// Describes the import window: toolbar, grid, and two counters with their labels. RecView reaches
// the controls by their identifiers, so these have to agree with its data exchange and event map.
std::vector<kiv::DialogTemplate> Vorlagen() {
  using namespace kiv::dlg;
  // The grid starts without rows, and RecView::ZeileZeigen adds them. Columns 3, 4, 5 and 8 carry
  // no lock: text, date and the two accounts, the same fields that Lohn_Einsetzen can write back
  // into a line. Unlocking another column would allow edits that it does not carry into the file.
  return {{IDD_PAYIN, "Lohnbuchungen übernehmen", {0, 0, 560, 260},
           {control(kiv::toolbar::kToolbarClass, IDC_PAYIN_TOOLBAR, "", {0, 0, 560, 14})
                .withData("101=Prüfen\n102=Importieren\n103=Hilfe"),
            control("Spread", IDC_PAYIN_GRID,
                    "maxcols=11; maxrows=0; "
                    "col1.type=integer; col1.header=Bu-Nr; col1.lock=1; "
                    "col2.type=integer; col2.header=BP; col2.lock=1; "
                    "col3.type=edit; col3.header=Buchungstext; col3.width=26; "
                    "col4.type=date; col4.header=Bel.-Datum; "
                    "col5.type=integer; col5.header=Sollkto; "
                    "col6.type=float; col6.header=Sollbetrag; col6.lock=1; "
                    "col7.type=float; col7.header=Habenbetrag; col7.lock=1; "
                    "col8.type=integer; col8.header=H.-kto; "
                    "col9.type=edit; col9.header=$; col9.width=4; col9.lock=1; "
                    "col10.type=edit; col10.header=\" \"; col10.width=2; col10.lock=1; "
                    "col11.type=edit; col11.header=S/H; col11.width=3; col11.lock=1",
                    {4, 18, 552, 200}),
            text("Importierte Sätze", {4, 228, 90, 10}, IDC_PAYIN_LABEL_GUELTIG),
            QuelbEd::Number(IDC_PAYIN_GUELTIG, {96, 226, 40, 12}, 0, 999999, 0),
            text("Zurückgewiesene Sätze", {150, 228, 90, 10}, IDC_PAYIN_LABEL_FEHLERHAFT),
            QuelbEd::Number(IDC_PAYIN_FEHLERHAFT, {242, 226, 40, 12}, 0, 999999, 0)}}};
}

// Takes the function that builds the templates, together with the name of the module.
AFX_EXTENSION_MODULE PayinDLL("Payin", Vorlagen);

}  // namespace

extern "C" KIV_EXPORT intptr_t Quelb_Kiv6_Invoke() {
  new CDynLinkLibrary(PayinDLL);
  // Kept between calls, so a second call hands out the same template and does not add another to
  // the application.
  static QlbMultiDocTemplate* vorlage = nullptr;
  if (!vorlage) {
    // Ties document, frame and view together by their run-time classes; this needs the dynamic
    // creation that each of the three declares.
    vorlage = new QlbMultiDocTemplate(kTemplate, RUNTIME_CLASS(Doc), RUNTIME_CLASS(ChildFrame), RUNTIME_CLASS(RecView));
    // The application keeps the template from here on, so it is not deleted in this module.
    AfxGetApp()->AddDocTemplate(vorlage);
  }
  // The pointer travels as an integer, and the host has to turn it back into a template pointer.
  return reinterpret_cast<intptr_t>(vorlage);
}
