#pragma once
// The one place where Chartbase catches the class library's database
// exceptions: work runs, and an exception comes back as its error text.
// Its own transactions report a begin or commit that fails the same way.
#include <string>

#include "CRecordset.h"

// Begins and commits a transaction of Chartbase's own; a transaction that
// cannot begin or be committed is an error like any other of the database.
inline void Chartbase_BeginTrans(CDatabase& db) {
  if (!db.BeginTrans()) throw CDBException::Plain("Die Transaktion kann nicht beginnen.");
}

inline void Chartbase_CommitTrans(CDatabase& db) {
  if (!db.CommitTrans()) throw CDBException::Plain("Die Änderung konnte nicht gespeichert werden.");
}

template <class Work>
bool Chartbase_DbTry(Work&& work, std::string& error) {
  try {
    work();
    return true;
  } catch (const CDBException& e) {
    error = e.m_strError.c_str();
    return false;
  }
}
