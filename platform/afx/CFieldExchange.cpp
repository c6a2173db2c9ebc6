#include "CFieldExchange.h"

#include <cstdio>
#include <cstring>

#include "CRecordset.h"
#include "Utf8.h"

using kiv::afxdb::CellKind;
using kiv::afxdb::CellValue;
using kiv::afxdb::FieldCodec;

namespace kiv::afxdb {

bool FieldCodec::matches(const void* member, int64_t i, double d, std::string_view s, int maxLength) const {
  CellValue v;
  if (!save(member, v, maxLength)) return false;
  switch (kind()) {
    case CellKind::Integer: return v.i == i;
    case CellKind::Real: return v.d == d;
    default: normalise(v.s, maxLength); return v.s == s;
  }
}

}  // namespace kiv::afxdb

namespace {

template <typename T>
class IntegerCodec final : public FieldCodec {
 public:
  explicit IntegerCodec(SQLSMALLINT sqlType) : sqlType_(sqlType) {}
  CellKind kind() const override { return CellKind::Integer; }
  SQLSMALLINT parameterType() const override { return sqlType_; }
  void clear(void* m, int) const override { *static_cast<T*>(m) = 0; }
  void load(void* m, int64_t i, double, std::string_view, int) const override { *static_cast<T*>(m) = static_cast<T>(i); }
  bool save(const void* m, CellValue& out, int) const override {
    out.i = static_cast<int64_t>(*static_cast<const T*>(m));
    return true;
  }
  bool matches(const void* m, int64_t i, double, std::string_view, int) const override {
    return static_cast<int64_t>(*static_cast<const T*>(m)) == i;
  }

 private:
  SQLSMALLINT sqlType_;
};

// Booleans are 0 and 1 in the database, whatever nonzero value a member holds.
template <typename T>
class BoolCodec final : public FieldCodec {
 public:
  CellKind kind() const override { return CellKind::Integer; }
  SQLSMALLINT parameterType() const override { return SQL_SMALLINT; }
  void clear(void* m, int) const override { *static_cast<T*>(m) = 0; }
  void load(void* m, int64_t i, double, std::string_view, int) const override { *static_cast<T*>(m) = i != 0; }
  bool save(const void* m, CellValue& out, int) const override {
    out.i = *static_cast<const T*>(m) ? 1 : 0;
    return true;
  }
  bool matches(const void* m, int64_t i, double, std::string_view, int) const override {
    return (*static_cast<const T*>(m) ? 1 : 0) == i;
  }
};

class DoubleCodec final : public FieldCodec {
 public:
  CellKind kind() const override { return CellKind::Real; }
  SQLSMALLINT parameterType() const override { return SQL_DOUBLE; }
  void clear(void* m, int) const override { *static_cast<double*>(m) = 0; }
  void load(void* m, int64_t, double d, std::string_view, int) const override { *static_cast<double*>(m) = d; }
  bool save(const void* m, CellValue& out, int) const override {
    out.d = *static_cast<const double*>(m);
    return true;
  }
  bool matches(const void* m, int64_t, double d, std::string_view, int) const override {
    return *static_cast<const double*>(m) == d;
  }
};

class StringCodec final : public FieldCodec {
 public:
  CellKind kind() const override { return CellKind::Text; }
  SQLSMALLINT parameterType() const override { return SQL_VARCHAR; }
  void clear(void* m, int) const override { static_cast<CString*>(m)->Empty(); }
  void load(void* m, int64_t, double, std::string_view s, int) const override { *static_cast<CString*>(m) = CString(s); }
  bool save(const void* m, CellValue& out, int) const override {
    out.s = static_cast<const CString*>(m)->str();
    return true;
  }
  void normalise(std::string& text, int maxLength) const override {
    // No more bytes than characters allowed: nothing to cut.
    if (text.size() > static_cast<size_t>(maxLength)) text.resize(kiv::utf8Head(text, static_cast<size_t>(maxLength)).size());
  }
  bool matches(const void* m, int64_t i, double d, std::string_view s, int maxLength) const override {
    const std::string& text = static_cast<const CString*>(m)->str();
    if (text.size() <= s.size()) return text == s;
    return FieldCodec::matches(m, i, d, s, maxLength);  // longer: equal only once cut
  }
};

// A character buffer of maxLength bytes, the terminator included.
class BufferCodec final : public FieldCodec {
 public:
  CellKind kind() const override { return CellKind::Text; }
  SQLSMALLINT parameterType() const override { return SQL_VARCHAR; }
  void clear(void* m, int maxLength) const override {
    if (maxLength > 0) static_cast<char*>(m)[0] = '\0';
  }
  void load(void* m, int64_t, double, std::string_view s, int maxLength) const override {
    if (maxLength <= 0) return;
    size_t n = std::min(s.size(), static_cast<size_t>(maxLength - 1));
    std::memcpy(m, s.data(), n);
    static_cast<char*>(m)[n] = '\0';
  }
  bool save(const void* m, CellValue& out, int maxLength) const override {
    const char* text = static_cast<const char*>(m);
    out.s.assign(text, maxLength > 0 ? strnlen(text, static_cast<size_t>(maxLength)) : 0);
    return true;
  }
  void normalise(std::string& text, int maxLength) const override {
    if (text.size() + 1 > static_cast<size_t>(maxLength)) text.resize(kiv::utf8FitBytes(text, static_cast<size_t>(maxLength - 1)));
  }
};

// Timestamps are ISO text "YYYY-MM-DD hh:mm:ss"; a year of 0 is no timestamp.
class TimestampCodec final : public FieldCodec {
 public:
  CellKind kind() const override { return CellKind::Text; }
  SQLSMALLINT parameterType() const override { return SQL_TYPE_TIMESTAMP; }
  void clear(void* m, int) const override { *static_cast<TIMESTAMP_STRUCT*>(m) = TIMESTAMP_STRUCT{}; }
  void load(void* m, int64_t, double, std::string_view s, int) const override {
    TIMESTAMP_STRUCT t{};
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    std::string text(s);
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &se) >= 3) {
      t.year = static_cast<SQLSMALLINT>(y);
      t.month = static_cast<SQLUSMALLINT>(mo);
      t.day = static_cast<SQLUSMALLINT>(d);
      t.hour = static_cast<SQLUSMALLINT>(h);
      t.minute = static_cast<SQLUSMALLINT>(mi);
      t.second = static_cast<SQLUSMALLINT>(se);
    }
    *static_cast<TIMESTAMP_STRUCT*>(m) = t;
  }
  bool save(const void* m, CellValue& out, int) const override {
    const TIMESTAMP_STRUCT& t = *static_cast<const TIMESTAMP_STRUCT*>(m);
    if (t.year == 0) return false;
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02u:%02u:%02u", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    out.s = text;
    return true;
  }
  // Equal to what the stored text loads as, so that a text that is no
  // timestamp is not overwritten by a change of another column.
  bool matches(const void* m, int64_t, double, std::string_view s, int) const override {
    TIMESTAMP_STRUCT stored{};
    load(&stored, 0, 0, s, 0);
    const TIMESTAMP_STRUCT& t = *static_cast<const TIMESTAMP_STRUCT*>(m);
    return t.year == stored.year && t.month == stored.month && t.day == stored.day && t.hour == stored.hour &&
           t.minute == stored.minute && t.second == stored.second && t.fraction == stored.fraction;
  }
  void normalise(std::string& text, int) const override {
    TIMESTAMP_STRUCT t{};
    load(&t, 0, 0, text, 0);
    CellValue v;
    if (save(&t, v, 0)) text = v.s;
  }
};

const IntegerCodec<int> intCodec(SQL_INTEGER);
const IntegerCodec<LONG> longCodec(SQL_INTEGER);
const IntegerCodec<long> wideCodec(SQL_BIGINT);
const IntegerCodec<BYTE> byteCodec(SQL_SMALLINT);
const BoolCodec<BOOL> boolCodec;
const BoolCodec<bool> flagCodec;
const DoubleCodec doubleCodec;
const StringCodec stringCodec;
const BufferCodec bufferCodec;
const TimestampCodec timestampCodec;

}  // namespace

void CFieldExchange::Field(LPCTSTR szName, void* member, const FieldCodec& codec, int maxLength) {
  m_prs->addField(szName, member, codec, maxLength, m_nFieldType);
}

void CFieldExchange::Default(LPCTSTR szName, void* pv, LONG* plLength, int nCType, UINT cbValue, UINT) {
  m_prs->addBulk(szName, nullptr, nullptr, pv, plLength, nCType, cbValue);
}

void CFieldExchange::Bulk(LPCTSTR szName, void** values, LONG** lengths, int nCType, UINT cbValue) {
  m_prs->addBulk(szName, values, lengths, nullptr, nullptr, nCType, cbValue);
}

void RFX_Int(CFieldExchange* pFX, LPCTSTR szName, int& value) { pFX->Field(szName, &value, intCodec, 0); }
void RFX_Long(CFieldExchange* pFX, LPCTSTR szName, LONG& value) { pFX->Field(szName, &value, longCodec, 0); }
void RFX_Long(CFieldExchange* pFX, LPCTSTR szName, long& value) { pFX->Field(szName, &value, wideCodec, 0); }
void RFX_Byte(CFieldExchange* pFX, LPCTSTR szName, BYTE& value) { pFX->Field(szName, &value, byteCodec, 0); }
void RFX_Bool(CFieldExchange* pFX, LPCTSTR szName, BOOL& value) { pFX->Field(szName, &value, boolCodec, 0); }
void RFX_Bool(CFieldExchange* pFX, LPCTSTR szName, bool& value) { pFX->Field(szName, &value, flagCodec, 0); }
void RFX_Double(CFieldExchange* pFX, LPCTSTR szName, double& value) { pFX->Field(szName, &value, doubleCodec, 0); }

void RFX_Text(CFieldExchange* pFX, LPCTSTR szName, CString& value, int nMaxLength, int, short) {
  pFX->Field(szName, &value, stringCodec, nMaxLength);
}

void RFX_Text(CFieldExchange* pFX, LPCTSTR szName, LPTSTR value, int nMaxLength, int, short) {
  pFX->Field(szName, value, bufferCodec, nMaxLength);
}

void RFX_Date(CFieldExchange* pFX, LPCTSTR szName, TIMESTAMP_STRUCT& value) {
  pFX->Field(szName, &value, timestampCodec, 0);
}

void RFX_Int_Bulk(CFieldExchange* pFX, LPCTSTR szName, int** prgIntVals, LONG** prgLengths) {
  pFX->Bulk(szName, reinterpret_cast<void**>(prgIntVals), prgLengths, SQL_C_SLONG, sizeof(int));
}
void RFX_Long_Bulk(CFieldExchange* pFX, LPCTSTR szName, LONG** prgLongVals, LONG** prgLengths) {
  pFX->Bulk(szName, reinterpret_cast<void**>(prgLongVals), prgLengths, SQL_C_SLONG, sizeof(LONG));
}
void RFX_Bool_Bulk(CFieldExchange* pFX, LPCTSTR szName, BOOL** prgBoolVals, LONG** prgLengths) {
  pFX->Bulk(szName, reinterpret_cast<void**>(prgBoolVals), prgLengths, SQL_C_SLONG, sizeof(BOOL));
}
void RFX_Double_Bulk(CFieldExchange* pFX, LPCTSTR szName, double** prgDblVals, LONG** prgLengths) {
  pFX->Bulk(szName, reinterpret_cast<void**>(prgDblVals), prgLengths, SQL_C_DOUBLE, sizeof(double));
}
void RFX_Text_Bulk(CFieldExchange* pFX, LPCTSTR szName, LPSTR* prgStrVals, LONG** prgLengths, int nMaxLength) {
  pFX->Bulk(szName, reinterpret_cast<void**>(prgStrVals), prgLengths, SQL_C_CHAR, static_cast<UINT>(nMaxLength));
}
