#pragma once
// Field exchange: a recordset's DoFieldExchange names its columns and
// parameters with the RFX_ functions; the recordset learns from them what to
// select, where each value lives and how it converts.
#include <cstdint>
#include <string>
#include <string_view>

#include "OdbcApi.h"

#include "CString.h"
#include "win_types.h"

class CRecordset;

namespace kiv::afxdb {

// How a value is held in the recordset's client-side result.
enum class CellKind : uint8_t { Integer, Real, Text, Raw };

struct CellValue {
  int64_t i = 0;
  double d = 0;
  std::string s;
};

// The conversion between one kind of member variable and its column. One
// static instance per member type; other libraries add their own (dates).
class FieldCodec {
 public:
  virtual ~FieldCodec() = default;
  virtual CellKind kind() const = 0;
  // SQL type of the value when it is sent as a parameter.
  virtual SQLSMALLINT parameterType() const = 0;
  // The member's value for a NULL column and for a new record.
  virtual void clear(void* member, int maxLength) const = 0;
  // A fetched, non-NULL value into the member (the fields of its kind).
  virtual void load(void* member, int64_t i, double d, std::string_view s, int maxLength) const = 0;
  // The member's value; false when the member holds its type's null (an empty date).
  virtual bool save(const void* member, CellValue& out, int maxLength) const = 0;
  // A fetched text in the form save() gives for the same value.
  virtual void normalise(std::string& text, int maxLength) const {}
  // Whether the member holds the stored (non-NULL) value; the recordset asks
  // this of every field at each Update, so the common types answer it
  // without building the value.
  virtual bool matches(const void* member, int64_t i, double d, std::string_view s, int maxLength) const;
};

}  // namespace kiv::afxdb

class CFieldExchange {
 public:
  enum FieldType { noFieldType = -1, outputColumn = 0, param = 1, inputParam = param, inoutParam = 2, outputParam = 4 };

  explicit CFieldExchange(CRecordset* prs) : m_prs(prs) {}

  void SetFieldType(UINT nFieldType) { m_nFieldType = nFieldType; }

  // A column (outputColumn) or parameter (param) of a member variable.
  void Field(LPCTSTR szName, void* member, const kiv::afxdb::FieldCodec& codec, int maxLength);
  // Bulk exchange into the caller's buffer: rowset-size elements of cbValue
  // bytes each, fetched as the ODBC C type nCType, lengths in plLength.
  void Default(LPCTSTR szName, void* pv, LONG* plLength, int nCType, UINT cbValue, UINT cbPrecision);
  // Bulk exchange into arrays the recordset allocates unless the caller does
  // (userAllocMultiRowBuffers); they are freed when the recordset closes.
  void Bulk(LPCTSTR szName, void** values, LONG** lengths, int nCType, UINT cbValue);

  UINT m_nFieldType = outputColumn;
  CRecordset* m_prs;
};

void RFX_Int(CFieldExchange* pFX, LPCTSTR szName, int& value);
void RFX_Long(CFieldExchange* pFX, LPCTSTR szName, LONG& value);
void RFX_Long(CFieldExchange* pFX, LPCTSTR szName, long& value);
void RFX_Byte(CFieldExchange* pFX, LPCTSTR szName, BYTE& value);
void RFX_Bool(CFieldExchange* pFX, LPCTSTR szName, BOOL& value);
void RFX_Bool(CFieldExchange* pFX, LPCTSTR szName, bool& value);
void RFX_Double(CFieldExchange* pFX, LPCTSTR szName, double& value);
// At most nMaxLength characters.
void RFX_Text(CFieldExchange* pFX, LPCTSTR szName, CString& value, int nMaxLength = 255, int nColumnType = SQL_VARCHAR,
              short nScale = 0);
// A buffer of nMaxLength bytes including the terminator.
void RFX_Text(CFieldExchange* pFX, LPCTSTR szName, LPTSTR value, int nMaxLength, int nColumnType = SQL_VARCHAR,
              short nScale = 0);
// A timestamp column as TIMESTAMP_STRUCT (stored as ISO text).
void RFX_Date(CFieldExchange* pFX, LPCTSTR szName, TIMESTAMP_STRUCT& value);

void RFX_Int_Bulk(CFieldExchange* pFX, LPCTSTR szName, int** prgIntVals, LONG** prgLengths);
void RFX_Long_Bulk(CFieldExchange* pFX, LPCTSTR szName, LONG** prgLongVals, LONG** prgLengths);
void RFX_Bool_Bulk(CFieldExchange* pFX, LPCTSTR szName, BOOL** prgBoolVals, LONG** prgLengths);
void RFX_Double_Bulk(CFieldExchange* pFX, LPCTSTR szName, double** prgDblVals, LONG** prgLengths);
void RFX_Text_Bulk(CFieldExchange* pFX, LPCTSTR szName, LPSTR* prgStrVals, LONG** prgLengths, int nMaxLength);
