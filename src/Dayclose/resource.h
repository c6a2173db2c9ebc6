#pragma once
// Dialog and control ids of the daily closing; its dialogs keep to the block 102xx.

#define IDD_ABSCHLUSS 10201
#define IDD_ABSCHLUSS_INFO 10202

// main dialog
#define IDI_ABSCHLUSS 132
#define IDI_ABSCHLUSS_DRUCK 10203
#define IDC_ABSCHLUSS_LISTE 1000
#define IDC_ABSCHLUSS_DATEI 1002
#define IDC_ABSCHLUSS_SPAETER 1007
#define IDC_ABSCHLUSS_NICHT 1008
#define IDC_ABSCHLUSS_WAEHLEN 16
#define IDC_ABSCHLUSS_DRUCKEN 17
#define IDC_ABSCHLUSS_STARTEN 1001
#define IDC_ABSCHLUSS_HILFE 9

// progress dialog
#define IDC_INFO_GELESEN 1004
#define IDC_INFO_GEBUCHT 1005
#define IDC_INFO_START 1003

// application module ids of the two sides; also their help contexts
#define KIV_MODUL_TAGESABSCHLUSS_AUF 10052
#define KIV_MODUL_TAGESABSCHLUSS_BES 10055
