/*
 * Turns the numbered figures of the balance and of the profit and loss into a table of headings,
 * values and blank lines, and renders those lines as text. The constructor opens the message set
 * that Erstellen takes its labels from, and the destructor closes it. Erstellen has to succeed
 * before Text and IstEnde are of use, because it fills m_Zeilen and sets the end mark.
 */
#include "BizevalReport.h"

#include <cmath>

#include "Messages.h"
#include "Money.h"
#include "StaticHiLo.h"
#include "Utf8.h"

namespace {

// A zero denominator gives 0, so a ratio over an empty sum prints 0 and not infinity.
double Quotient(double zaehler, double nenner) { return nenner == 0 ? 0 : zaehler / nenner; }

}  // namespace

BizevalReport::BizevalReport() { Qlb_ModMsgInit("BIZEVAL"); }

BizevalReport::~BizevalReport() { Qlb_ModMsgTerm(); }

// Joins two sources under one numbering: 1 to 61 index the balance directly, 62 to 84 are shifted
// to start at 0 in row 25 of the profit and loss. K(66), for example, reads m_Kennz[25][4]. A
// number outside both ranges counts as 0.
double BizevalReport::K(int k) const {
  if (k >= 1 && k <= 61) return m_Bilanz.Kennz[0][k];
  if (k >= 62 && k <= 84) return m_Guv.m_Kennz[25][k - 62];
  return 0;
}

double BizevalReport::Summe(int von, int bis) const {
  double s = 0;
  for (int k = von; k <= bis; ++k) s += K(k);
  return s;
}

bool BizevalReport::Erstellen() {
  if (!m_Guv.GetData() || !m_Bilanz.bil_read()) return false;
  auto summe = [this](std::initializer_list<int> keys) {
    double s = 0;
    for (int k : keys) s += K(k);
    return s;
  };
  const double A = Summe(30, 36);
  const double B = summe({62, 63, 66, 67, 68, 69, 72, 73, 74, 75, 76, 84});
  const double C = B + Summe(77, 82);
  const double L = summe({62, 66, 67});
  const double D = K(62) + K(63) + Summe(66, 76) + K(84);
  const double E = D + Summe(77, 82);
  const double F = E + K(64) + K(65);
  const double G = F + K(83);
  const double S = Summe(1, 13);
  const double R = Summe(37, 57) - K(28);
  const double T = Summe(30, 58);
  const double U = summe({38, 39, 42, 44, 47, 49, 51, 53, 55, 57});
  const double V = Summe(1, 29);
  const double langfristig = summe({37, 41, 43, 46, 48, 50, 52, 56});
  const double K62 = K(62);

  struct Def {
    int art;
    long nachricht;
    double wert;
  };
  const Def X = {LEER, 0, 0};
  auto h = [](long n) { return Def{UEBERSCHRIFT, n, 0}; };
  auto w = [](long n, double v) { return Def{WERT, n, v}; };
  // 66 lines plus the end mark at index 66. The size and the loop bound below have to change with
  // the entries, as a missing entry would be zero-filled and become a heading without text.
  const Def zeilen[67] = {
      h(MSG_UEBERSCHRIFT), X, X, h(20), X,
      w(21, A), w(22, B), w(23, C), w(24, Quotient(C * 100, A)), w(25, Quotient(C * 100, K62)), X, X,
      h(26), X, w(27, L), w(28, D), w(29, E), w(30, F), w(31, G), X, X,
      h(32), X, w(33, Quotient(A * 100, S)), w(34, Quotient((A + langfristig) * 100, S)), w(35, R), X, X,
      h(36), X, w(37, Quotient(A * 100, T)), w(38, Quotient(Summe(37, 57) * 100, T)),
      w(39, Quotient(langfristig * 100, T)),
      w(40, Quotient(summe({38, 39, 42, 44, 47, 49, 51, 53, 57}) * 100, T)), X, X,
      h(41), X, w(42, Quotient(K(28) * 100, U)), w(43, Quotient((Summe(18, 24) + K(28)) * 100, U)),
      w(44, Quotient(Summe(14, 28) * 100, U)), X, X,
      h(45), X, w(46, Quotient(-L * 100, K(66) + K(67))), w(47, Quotient(L * 100, K62)),
      w(48, Quotient(std::fabs(G) * 100, K62)), w(49, Quotient(std::fabs(D) * 100, K62)),
      w(50, Quotient(std::fabs(F) * 100, std::fabs(A))), w(51, Quotient(std::fabs(G) * 100, std::fabs(A))), X, X,
      h(52), X, w(53, Quotient(S * 100, V)), w(54, Quotient(Summe(14, 17) * 100, V)),
      w(55, Quotient(Summe(18, 24) * 100, V)), w(56, Quotient(K(28) * 100, V)), X, X,
      h(57), X, w(58, Quotient(R, C)), w(59, Quotient((F + K(80)) * 100, T)), w(60, Quotient(-K62, T)),
      Def{ENDE, 0, 0},
  };
  for (int i = 0; i < 67; ++i) {
    Zeile& z = m_Zeilen[i];
    z.nArt = zeilen[i].art;
    z.dWert = zeilen[i].art == WERT ? zeilen[i].wert : 0;
    z.strText = zeilen[i].nachricht ? Qlb_ModMsgGet(zeilen[i].nachricht) : "";
  }
  return true;
}

std::string BizevalReport::Text(int n) const {
  const Zeile& z = m_Zeilen[n];
  if (z.nArt == UEBERSCHRIFT) return static_cast<const char*>(z.strText);
  if (z.nArt != WERT) return {};
  CString betragText;
  Qlb_MoneyToStr(betragText, z.dWert, true);
  std::string betrag = static_cast<const char*>(betragText);
  std::string label = static_cast<const char*>(z.strText);
  // Lengths are counted in characters, not bytes, so umlauts do not shift the amount. A label of
  // 20 and an amount of 8 characters get 62 blanks between them.
  long p = 90 - static_cast<long>(kiv::utf8Count(label)) - static_cast<long>(kiv::utf8Count(betrag));
  if (p > 0) return label + std::string(static_cast<size_t>(p), ' ') + betrag;
  // The label is cut, not the amount: beside an amount of 10 characters, 79 of the label and one
  // blank make up 90.
  long rest = 89 - static_cast<long>(kiv::utf8Count(betrag));
  return std::string(kiv::utf8Head(label, rest > 0 ? static_cast<size_t>(rest) : 0)) + " " + betrag;
}
