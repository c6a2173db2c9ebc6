// The entry of the list of unposted bookings (application module 10057): it
// hands the host the document template of the list window.
#include <cstdint>

#include "CDocTemplate.h"
#include "CDynLinkLibrary.h"
#include "CWinApp.h"
#include "EntrylistDoc.h"
#include "EntrylistView.h"
#include "Toolbar.h"

namespace {

constexpr UINT kTemplate = 10057;

// Builds the window's dialog in code. Its ids are shared with EntrylistView: 101 is the template
// its constructor names, 1001 the grid its events are bound to, and 101 to 103 in the toolbar data
// are the tools OnTool handles.
std::vector<kiv::DialogTemplate> Vorlagen() {
  using namespace kiv::dlg;
  // The grid is virtual, so it asks for rows through QueryData. The order of the 14 columns has to
  // match m_Fields in EntrylistView::OnInitialUpdate, and column 1 must stay the booking number,
  // which DeleteBooking reads from there.
  return {{101, "Ungebuchte Buchungen", {0, 0, 520, 240},
           {control(kiv::toolbar::kToolbarClass, 29998, "", {0, 0, 520, 14})
                .withData("101=Schließen\n102=Löschen\n103=Hilfe"),
            control("Spread", 1001,
                    "maxcols=14; virtual=1; "
                    "col1.type=integer; col1.header=Bu-Nr; col1.lock=1; "
                    "col2.type=integer; col2.header=Pos; col2.lock=1; "
                    "col3.type=integer; col3.header=BP; col3.lock=1; "
                    "col4.type=edit; col4.header=BK; col4.lock=1; "
                    "col5.type=edit; col5.header=Buchungstext; col5.width=25; col5.lock=1; "
                    "col6.type=integer; col6.header=Sollkto; col6.lock=1; "
                    "col7.type=float; col7.header=Sollbetrag; col7.lock=1; "
                    "col8.type=float; col8.header=Habenbetrag; col8.lock=1; "
                    "col9.type=integer; col9.header=H.-kto; col9.lock=1; "
                    "col10.type=integer; col10.header=Beleg; col10.lock=1; "
                    "col11.type=date; col11.header=Bel.-Datum; col11.lock=1; "
                    "col12.type=edit; col12.header=USt; col12.lock=1; "
                    "col13.type=integer; col13.header=Schl; col13.lock=1; "
                    "col14.type=integer; col14.header=Land; col14.lock=1",
                    {4, 18, 512, 204}),
            text("Entf löscht die Buchung der aktiven Zeile.", {4, 226, 300, 10})}}};
}

AFX_EXTENSION_MODULE EntrylistDLL("Entrylist", Vorlagen);

}  // namespace

// Returns the template as an integer, which the host has to turn back into a pointer.
extern "C" KIV_EXPORT intptr_t Quelb_Kiv6_Invoke() {
  new CDynLinkLibrary(EntrylistDLL);
  static CMultiDocTemplate* vorlage = nullptr;
  // The template is made and registered on the first call only. Later calls return the same
  // pointer, so the application does not list it twice.
  if (!vorlage) {
    vorlage = new CMultiDocTemplate(kTemplate, RUNTIME_CLASS(EntrylistDoc), RUNTIME_CLASS(ChildFrame),
                                    RUNTIME_CLASS(EntrylistView));
    AfxGetApp()->AddDocTemplate(vorlage);
  }
  return reinterpret_cast<intptr_t>(vorlage);
}
