#pragma once
// Dialog, picture and control ids of the start wizard.

// Dialogs
inline constexpr int IDD_FIRSTRUN = 13701;
inline constexpr int IDD_WIZ_FIRMA = 13702;
inline constexpr int IDD_WIZ_KONST = 13703;
inline constexpr int IDD_WIZ_STAMMD = 13704;
inline constexpr int IDD_WIZ_KONTEN = 13705;
inline constexpr int IDD_WIZ_BENUTZER = 13706;
inline constexpr int IDD_WIZ_ENDE = 13707;

// Help context of the welcome dialog
inline constexpr unsigned IDH_FIRSTRUN = 13701;

// Welcome dialog: the options in their order, each with its tick
inline constexpr int IDC_FRUN_GRUNDLAGEN = 1017;
inline constexpr int IDC_FRUN_HILFE = 1018;
inline constexpr int IDC_FRUN_ERSTE_SCHRITTE = 1019;
inline constexpr int IDC_FRUN_BEENDEN = 1020;
inline constexpr int IDC_FRUN_HAKEN_GRUNDLAGEN = 1027;
inline constexpr int IDC_FRUN_HAKEN_HILFE = 1028;
inline constexpr int IDC_FRUN_HAKEN_ERSTE_SCHRITTE = 1029;
inline constexpr int IDC_FRUN_HAKEN_BEENDEN = 1030;

// Wizard pages
inline constexpr int IDC_WIZ_UEBERSCHRIFT = 1004;
inline constexpr int IDC_WIZ_FIRMA = 1001;
inline constexpr int IDC_WIZ_KONST = 1024;
inline constexpr int IDC_WIZ_KUNDEN = 1023;
inline constexpr int IDC_WIZ_LIEFERANTEN = 1002;
inline constexpr int IDC_WIZ_ARTIKEL = 1003;
inline constexpr int IDC_WIZ_SACHKONTEN = 1005;
inline constexpr int IDC_WIZ_FESTKONTEN = 1006;
inline constexpr int IDC_WIZ_EINSTELLUNGEN = 1026;
inline constexpr int IDC_WIZ_BENUTZER = 1025;
inline constexpr int IDC_WIZ_BENUTZER_LABEL = 1036;
inline constexpr int IDC_WIZ_KENNWORT_LABEL = 1037;
inline constexpr int IDC_WIZ_HAKEN_FIRMA = 1033;
inline constexpr int IDC_WIZ_HAKEN_KONST = 1033;
inline constexpr int IDC_WIZ_HAKEN_KUNDEN = 1032;
inline constexpr int IDC_WIZ_HAKEN_LIEFERANTEN = 1028;
inline constexpr int IDC_WIZ_HAKEN_ARTIKEL = 1029;
inline constexpr int IDC_WIZ_HAKEN_SACHKONTEN = 1030;
inline constexpr int IDC_WIZ_HAKEN_FESTKONTEN = 1031;
inline constexpr int IDC_WIZ_HAKEN_EINSTELLUNGEN = 1035;
inline constexpr int IDC_WIZ_HAKEN_BENUTZER = 1034;

// The modules the options and start buttons ask the host for
inline constexpr long KIV_MODUL_GRUNDLAGEN = 57672;
inline constexpr long KIV_MODUL_HILFE = 57668;
inline constexpr long KIV_MODUL_FIRMA = 10106;
inline constexpr long KIV_MODUL_KONSTANTEN = 10109;
inline constexpr long KIV_MODUL_KUNDEN = 10101;
inline constexpr long KIV_MODUL_LIEFERANTEN = 10102;
inline constexpr long KIV_MODUL_ARTIKEL = 10103;
inline constexpr long KIV_MODUL_SACHKONTEN = 10104;
inline constexpr long KIV_MODUL_FESTKONTEN = 10105;
inline constexpr long KIV_MODUL_EINSTELLUNGEN = 42;
inline constexpr long KIV_MODUL_BENUTZER = 41;
// The host's password entry, a command of its main window.
inline constexpr long KIV_BEFEHL_KENNWORT = 43;

// Private messages to the welcome dialog
inline constexpr unsigned WM_FIRSTRUN_FERTIG = 1793;
inline constexpr unsigned WM_FIRSTRUN_ABGEBROCHEN = 1794;
