/*
 * Declares a list dialog that copies the chosen key into a structure of the caller, which is held
 * by reference and must outlive it.
 */
#pragma once
// 28053: the VAT keys to pick from.
#include "CListBox.h"
#include "Chartbase.h"
#include "QlbDlg.h"

class DlgUStSchl : public QlbDlg {
 public:
  DlgUStSchl(Chartbase& constants, KIV_US_STRUCT& result);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnDblclkList() { OnOK(); }
  DECLARE_MESSAGE_MAP()

 private:
  CListBox m_List;
  // The eleven places include the entry with Nr -1 that ends the list.
  KIV_US_STRUCT m_Keys[11];
  KIV_US_STRUCT& m_Result;
  Chartbase& m_Constants;
};
