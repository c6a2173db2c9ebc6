/*
 * Draws one document per account straight from a single ODBC result set, as the bare cost that a
 * fuller program can be measured against. drawBaseline registers a small host, opens the database
 * and lets each fetch refill the one Row its columns are bound to. When the account in that Row
 * changes, it closes the current document and opens the next. Pages begins and ends pages as rows
 * arrive and counts what it draws; it needs open, then rows, then close for an account.
 */
#include "Baseline.h"

#include <cstdio>
#include <stdexcept>

#include "HostServices.h"
#include "OdbcApi.h"
#include "QlbPrint.h"

namespace {

// Just enough of a host for the print library: the company folder, whose
// output/ the default printer writes into.
class BenchHost final : public kiv::HostServices {
 public:
  // The folder must end in a slash, because the ini paths are made by plain joining: "x/firma/"
  // gives "x/firma/user.ini".
  explicit BenchHost(std::string folder) : folder_(std::move(folder)) {}
  CDatabase* connection() override { return nullptr; }
  std::string connectSaveClose() override { return {}; }
  bool connect(const char*) override { return false; }
  bool connectRestore(const char*) override { return false; }
  bool loadModule(int32_t, intptr_t, intptr_t, bool) override { return false; }
  void allowLoad() override {}
  std::string moduleName(int32_t) override { return {}; }
  std::string dataPath() override { return folder_; }
  std::string programDir() override { return {}; }
  std::string userIniPath() override { return folder_ + "user.ini"; }
  std::string appIniPath() override { return folder_ + "app.ini"; }

 private:
  std::string folder_;
};

// Throws the first diagnostic record of `handle` if the call failed; SQL_NO_DATA passes as a
// normal end. Call it at once, because the next call on the same handle replaces the diagnostics.
void check(SQLRETURN rc, SQLSMALLINT type, SQLHANDLE handle) {
  if (SQL_SUCCEEDED(rc) || rc == SQL_NO_DATA) return;
  SQLCHAR state[6] = {}, message[512] = {};
  SQLINTEGER native = 0;
  SQLSMALLINT length = 0;
  SQLGetDiagRec(type, handle, 1, state, &native, message, sizeof message, &length);
  throw std::runtime_error(std::string(reinterpret_cast<char*>(state)) + " " + reinterpret_cast<char*>(message));
}

struct Row {
  SQLINTEGER konto, nr, periode, belegnr, soll, haben, schluessel;
  double sollbetrag, habenbetrag;
  char bk[64], text[256], datum[16], ustart[8];
  // A length or NULL indicator for each of the 13 columns. Without one, ODBC fails a fetch that
  // meets a NULL.
  SQLLEN ind[13];
};

class Pages {
 public:
  Pages(QLB_PRINT job, int rowsPerPage, int lineHeight, int pageHeight)
      : job_(job), dc_(Qlb_PrintDCGet(job)), rowsPerPage_(rowsPerPage), lh_(lineHeight), height_(pageHeight) {}

  void open(long konto) {
    char name[32];
    std::snprintf(name, sizeof name, "Kontoauszug %ld", konto);
    if (!Qlb_PrintOpen(job_, name)) throw std::runtime_error("document");
    konto_ = konto;
    page_ = 0;
    // Pretends a full page, so that the first row() starts page 1 without a case of its own.
    row_ = rowsPerPage_;
    soll_ = haben_ = 0;
    ++drawn.documents;
  }
  void row(const Row& r) {
    // The page changes only when a further row needs the room, so a last page that is exactly full
    // is not followed by an empty one.
    if (row_ == rowsPerPage_) {
      if (page_) endPage();
      beginPage();
    }
    // The line shows the other side of the entry as contra account. For konto_ 100001, soll 100001
    // and haben 384000 make a debit against 384000; soll 312000 and haben 100001 make a credit
    // against 312000.
    const bool debit = r.soll == konto_;
    const double amount = debit ? r.sollbetrag : r.habenbetrag;
    (debit ? soll_ : haben_) += amount;
    char line[160];
    // The text is padded and cut to 19 bytes, so the columns after it stay in place. Nine blanks
    // move a credit's amount into the right-hand column.
    std::snprintf(line, sizeof line, "%6d %2d %2s %6d %-10s %-19.19s %6d %c %d %s%13.2f", r.nr, r.periode, r.bk,
                  r.belegnr, r.datum, r.text, debit ? r.haben : r.soll, r.ustart[0] ? r.ustart[0] : ' ',
                  r.schluessel, debit ? "" : "         ", amount);
    text(8 + row_, line);
    ++row_;
    ++drawn.rows;
  }
  void close() {
    if (page_) endPage();
    if (!Qlb_PrintClose(job_)) throw std::runtime_error("close");
  }

  Drawn drawn;

 private:
  void text(int line, const char* s) { Qlb_FontTextOut(dc_, 180, line * lh_, s, -1); }
  // The totals restart only in open(). At the head of a page they hold the rows of the pages
  // before it, at the foot this page's rows as well.
  void sums(int line) {
    char s[160];
    std::snprintf(s, sizeof s, "Vortrag: %15.2f  Soll: %15.2f  Haben: %15.2f", 0.0, soll_, haben_);
    text(line, s);
    std::snprintf(s, sizeof s, "   Saldo: %15.2f", soll_ - haben_);
    text(line + 1, s);
  }
  void beginPage() {
    if (!Qlb_PrintPageBegin(job_)) throw std::runtime_error("page");
    RECT band{};
    Qlb_PrintPageNextBand(job_, &band);
    ++page_;
    ++drawn.pages;
    row_ = 0;
    char s[160];
    std::snprintf(s, sizeof s, "Datum: 15.06.2024  Konto: %ld  Name: %-22s Seite: %4d", konto_, "Kunde", page_);
    text(1, s);
    sums(2);
    const std::string rule(85, '-');
    text(4, rule.c_str());
    text(5, "  Lfd. Pe     Beleg Beleg-                         Gegen- USt");
    text(6, "   Nr. r. BK    Nr. datum      Buchungstext        konto  A S          Soll    Haben");
    text(7, rule.c_str());
  }
  void endPage() {
    const int foot = height_ / lh_ - 4;
    text(foot, std::string(85, '-').c_str());
    sums(foot + 1);
    text(foot + 3, "");
    RECT band{};
    Qlb_PrintPageNextBand(job_, &band);
    if (!Qlb_PrintPageEnd(job_)) throw std::runtime_error("page end");
  }

  QLB_PRINT job_;
  QLB_DC dc_;
  int rowsPerPage_, lh_, height_;
  long konto_ = 0;
  int page_ = 0, row_ = 0;
  double soll_ = 0, haben_ = 0;
};

}  // namespace

Drawn drawBaseline(const std::string& company, long firstAccount, long lastAccount, int firstPeriod, int lastPeriod) {
  BenchHost host(company + "/");
  kiv::setHostServices(&host);

  SQLHENV env = nullptr;
  SQLHDBC dbc = nullptr;
  SQLHSTMT stmt = nullptr;
  SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
  // The version must be set before a connection handle can be allocated; the number itself travels
  // in the pointer argument.
  SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc);
  const std::string connect = "DRIVER=SQLite3;Database=" + company + "/kiv.db;";
  check(SQLDriverConnect(dbc, nullptr, (SQLCHAR*)connect.c_str(), SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT),
        SQL_HANDLE_DBC, dbc);
  check(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt), SQL_HANDLE_DBC, dbc);
  char sql[512];
  // A row is filed under its Sollkonto if that lies in the range, otherwise under its Habenkonto,
  // so it comes out once even if both do. The loop below relies on this order to see an account's
  // rows together.
  std::snprintf(sql, sizeof sql,
                "SELECT CASE WHEN Sollkonto BETWEEN %ld AND %ld THEN Sollkonto ELSE Habenkonto END AS Konto, Nr, "
                "Buchungsperiode, BK, Buchungstext, Belegnr, Belegdatum, Sollkonto, Sollbetrag, Habenkonto, "
                "Habenbetrag, UStArt, UStSchl FROM Journal WHERE (Sollkonto BETWEEN %ld AND %ld OR Habenkonto "
                "BETWEEN %ld AND %ld) AND Buchungsperiode BETWEEN %d AND %d AND Sollbetrag <> 0 AND Habenbetrag <> 0 "
                "ORDER BY Konto, Nr",
                firstAccount, lastAccount, firstAccount, lastAccount, firstAccount, lastAccount, firstPeriod,
                lastPeriod);
  check(SQLExecDirect(stmt, (SQLCHAR*)sql, SQL_NTS), SQL_HANDLE_STMT, stmt);
  Row r{};
  SQLBindCol(stmt, 1, SQL_C_SLONG, &r.konto, 0, &r.ind[0]);
  SQLBindCol(stmt, 2, SQL_C_SLONG, &r.nr, 0, &r.ind[1]);
  SQLBindCol(stmt, 3, SQL_C_SLONG, &r.periode, 0, &r.ind[2]);
  SQLBindCol(stmt, 4, SQL_C_CHAR, r.bk, sizeof r.bk, &r.ind[3]);
  SQLBindCol(stmt, 5, SQL_C_CHAR, r.text, sizeof r.text, &r.ind[4]);
  SQLBindCol(stmt, 6, SQL_C_SLONG, &r.belegnr, 0, &r.ind[5]);
  SQLBindCol(stmt, 7, SQL_C_CHAR, r.datum, sizeof r.datum, &r.ind[6]);
  SQLBindCol(stmt, 8, SQL_C_SLONG, &r.soll, 0, &r.ind[7]);
  SQLBindCol(stmt, 9, SQL_C_DOUBLE, &r.sollbetrag, 0, &r.ind[8]);
  SQLBindCol(stmt, 10, SQL_C_SLONG, &r.haben, 0, &r.ind[9]);
  SQLBindCol(stmt, 11, SQL_C_DOUBLE, &r.habenbetrag, 0, &r.ind[10]);
  SQLBindCol(stmt, 12, SQL_C_CHAR, r.ustart, sizeof r.ustart, &r.ind[11]);
  SQLBindCol(stmt, 13, SQL_C_SLONG, &r.schluessel, 0, &r.ind[12]);

  QLB_PRINT job = Qlb_PrintCreate(nullptr);
  QLB_PRINT_INFO info{};
  if (!job || !Qlb_PrintInfoGet(job, &info) || !Qlb_PrintBegin(job)) throw std::runtime_error("print job");
  QLB_DC dc = Qlb_PrintDCGet(job);
  Qlb_PrintFontTextAlignDefault(dc);
  const int device = info.metrics.nDeviceValue;
  HFONT previous = nullptr;
  Qlb_FontDCSet(dc, "Courier New", 8, device, FALSE, FALSE, FALSE, &previous);
  int height = 0, leading = 0;
  Qlb_FontGetPhysMetrics(dc, "Courier New", 8, device, FALSE, FALSE, FALSE, &height, &leading);
  Pages pages(job, info.metrics.nPageHeight / height - 12, height, info.metrics.nPageHeight);

  // Zero stands for no open document. An empty result opens none and leaves the counts at zero.
  long current = 0;
  SQLRETURN rc;
  while ((rc = SQLFetch(stmt)) != SQL_NO_DATA) {
    check(rc, SQL_HANDLE_STMT, stmt);
    if (r.konto != current) {
      if (current) pages.close();
      current = r.konto;
      pages.open(current);
    }
    pages.row(r);
  }
  if (current) pages.close();
  Qlb_FontDCReset(dc, previous);
  Qlb_PrintDelete(job);
  // ODBC wants the children freed first: the statement, then the disconnected connection, then the
  // environment.
  SQLFreeHandle(SQL_HANDLE_STMT, stmt);
  SQLDisconnect(dbc);
  SQLFreeHandle(SQL_HANDLE_DBC, dbc);
  SQLFreeHandle(SQL_HANDLE_ENV, env);
  kiv::setHostServices(nullptr);
  return pages.drawn;
}
