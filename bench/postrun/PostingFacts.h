#pragma once
// What both baselines take from the company before they post: the fixed
// accounts, the accounts of the VAT keys, the company's country, the home
// currency, the run's five totals columns and the texts and date of the rows
// the run generates. The rules that decide on them live here once, so the
// row-by-row and the set-based baseline cannot drift apart.
#include <cfloat>
#include <cstdint>
#include <string>
#include <vector>

#include "Statements.h"

// Opening, debit and credit amounts of a posting or a sum of them.
struct Sums {
  double eb = 0, soll = 0, haben = 0;
};

// A row the run generates for a collective or VAT-key account: the amount
// on the account's debit or credit side, the counter account on the other.
struct GeneratedRow {
  const std::string& bk;
  const std::string& text;
  bool credit;
  double amount;
};

struct PostingFacts {
  int period = 0;
  // Saldovortrag, the period's debit and credit column, the half's two sums.
  std::string columns[5];
  int64_t saldovortragKto = 0, fehlerKto = 0;
  int64_t fordInl = 0, fordAusl = 0, verbInl = 0, verbAusl = 0;
  std::vector<int64_t> keyAccounts;
  int64_t country = 0;  // 0: every account counts as domestic by its master row
  int64_t homeCurrency = 0;
  std::string date;  // Belegdatum of the generated rows
  std::string bkKey, bkCollective, textKey, textCollective, textOpening;

  bool isKeyAccount(int64_t account) const;
  // The collective account a customer's or supplier's posting is summed
  // under; 0 for any other account.
  int64_t collectiveOf(int64_t account, bool domestic) const;
  // The rows of one account's sums (kind 1 collective, 2 VAT key), the
  // sums taken without their binary rest.
  std::vector<GeneratedRow> generatedRows(int kind, const Sums& rounded) const;
};

// The texts come from the module's message set in the source tree.
PostingFacts readFacts(Connection& db, int period, const std::string& date);

bool significant(double amount);
// A sum as the run judges it: six decimals, without the binary rest.
double withoutRest(double sum);
Sums withoutRest(const Sums& sums);
// The key figure of a balance.
int keyFigure(double balance);

inline bool isLedger(int64_t account) { return account >= 300001 && account <= 399999; }
inline bool isCustomer(int64_t account) { return account >= 100001 && account <= 199999; }
inline bool isSupplier(int64_t account) { return account >= 200001 && account <= 299999; }

constexpr int64_t kCounterAccount = 300000;  // the other side of every generated row
