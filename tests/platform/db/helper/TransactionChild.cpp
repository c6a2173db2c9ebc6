// Opens the database, begins a transaction, changes every row of Konten
// (amounts doubled, one row deleted, one added), reports "ready" on stdout and
// waits to be killed inside the transaction.
#include <unistd.h>

#include <cstdio>

#include "CompanyDatabase.h"
#include "quelbdb.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  CDatabase db;
  std::string error;
  if (!kiv::db::openDatabase(db, kiv::db::companyConnectString(argv[1], 1000), error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  try {
    db.BeginTrans();
    db.ExecuteSQL("UPDATE Konten SET Saldo = Saldo * 2");
    db.ExecuteSQL("DELETE FROM Konten WHERE Nr = 1");
    db.ExecuteSQL("INSERT INTO Konten (Nr, Name, Saldo) VALUES (99, 'neu', 1)");
  } catch (const CDBException& e) {
    std::fprintf(stderr, "%s\n", e.m_strError.c_str());
    return 1;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  for (;;) pause();
}
