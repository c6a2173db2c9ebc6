#pragma once
// Dialog and control ids of the posting run; its dialogs keep to the block 106xx.

#define IDD_VERARB 10601
#define IDD_INFO 10602

// main dialog
#define IDC_VERARB_DATUM 1000
#define IDC_VERARB_PERIODE 1001
#define IDC_VERARB_OHNE 1002
#define IDC_VERARB_PERIODE_LABEL 5
#define IDC_VERARB_DATUM_LABEL 7
#define IDC_VERARB_HILFE 9
#define IDC_VERARB_START 14

// progress dialog
#define IDC_INFO_STATUS 9
#define IDC_INFO_BUCHUNGEN 10
#define IDC_INFO_AUTOMATIK 11
#define IDC_INFO_SAMMEL 12
#define IDC_INFO_FEHLERKONTO 13
#define IDC_INFO_KENNZAHLEN 15
#define IDC_INFO_START 1003

// application module id of the posting run; also its help context
#define KIV_MODUL_BUCHEN 10058
