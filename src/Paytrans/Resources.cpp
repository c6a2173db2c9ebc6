// The dialog templates of Paytrans, registered when the library is attached.
#include "DlgDTA.h"
#include "ResourceChain.h"

namespace {

using namespace kiv::dlg;

// The group marks on A, on 360 KB and on OK part the radio buttons into two sets, a drive and a
// diskette size. Without the mark on 360 KB the six would form one set, and a drive and a size
// could not be chosen side by side.
kiv::ResourceModule resources("Paytrans", [] {
  return std::vector<kiv::DialogTemplate>{
      {IDD_DTA_LAUFWERK, "Laufwerk-Auswahl", {0, 0, 150, 110}, {
           groupBox("Laufwerk", {5, 5, 60, 45}),
           radioButton(IDC_DTA_A, "A", {12, 18, 40, 10}).group(),
           radioButton(IDC_DTA_B, "B", {12, 32, 40, 10}),
           groupBox("Diskette", {75, 5, 70, 70}),
           radioButton(IDC_DTA_360, "360 KB", {82, 18, 55, 10}).group(),
           radioButton(IDC_DTA_720, "720 KB", {82, 31, 55, 10}),
           radioButton(IDC_DTA_12, "1.2 MB", {82, 44, 55, 10}),
           radioButton(IDC_DTA_144, "1.44 MB", {82, 57, 55, 10}),
           defPushButton(IDOK, "&OK", {20, 88, 50, 14}).group(),
           pushButton(IDCANCEL, "&Abbruch", {80, 88, 50, 14}),
       }},
  };
});

}  // namespace
