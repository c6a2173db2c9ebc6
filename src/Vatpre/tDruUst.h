#pragma once
// The form of the VAT advance return: the front page with the tax office,
// the company, the period and the amounts of the sales side, the back page
// with the input tax and the intermediate sums.
#include "CObject.h"
#include "KivPrn.h"

class Vatpremeldung;

class tDruUst : public tDruForm, public CObject {
  DECLARE_DYNAMIC(tDruUst)
 public:
  tDruUst(const char* formFile, tDruPrint* job);
  ~tDruUst() override;
  bool DrawExtra() override;
  bool DrawData() override;

  bool m_bEuro = false;
  bool m_bSeitenwechselMeldung = false;
  bool m_bAusgabeInVordruck = false;

 private:
  bool Vorderseite(Vatpremeldung& ust);
  bool Rueckseite(Vatpremeldung& ust);
  void Betrag(const char* section, double betrag, int kennzahl);
  void Text(const char* section, const char* text);
  void Finanzamt(Vatpremeldung& ust);
  void Firma();
};

// The tax number as printed: the first two "%s" of the federal state's
// pattern become the tax number and the period code, everything else prints
// as it stands; at most 35 characters. An empty pattern gives the number.
std::string Steuernummer(const char* muster, const char* steuernr, int jahr, int code);
