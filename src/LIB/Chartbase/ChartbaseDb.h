#pragma once
// The one place where Chartbase catches the class library's database
// exceptions: work runs, and an exception comes back as its error text.
#include <string>

#include "CRecordset.h"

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
