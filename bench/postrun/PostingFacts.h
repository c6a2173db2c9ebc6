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
};

// The texts come from the module's message set in the source tree.
PostingFacts readFacts(Connection& db, int period, const std::string& date);

bool significant(double amount);
// A sum as the run judges it: six decimals, without the binary rest.
double withoutRest(double sum);
// The key figure of a balance.
int keyFigure(double balance);

inline bool isLedger(int64_t account) { return account >= 300001 && account <= 399999; }
inline bool isCustomer(int64_t account) { return account >= 100001 && account <= 199999; }
inline bool isSupplier(int64_t account) { return account >= 200001 && account <= 299999; }

constexpr int64_t kCounterAccount = 300000;  // the other side of every generated row
