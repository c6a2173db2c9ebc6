#pragma once
// The client-side result of a recordset: every fetched row, with deleted rows
// kept in place (so positions stay stable) and skipped by every move. A
// Fenwick tree over the live rows answers "the k-th live row" and "how many
// live rows come before this one" in logarithmic time; the first live row is
// remembered, so deleting the current row and moving to the first again -
// the posting run's walk - costs constant amortised time per row.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CFieldExchange.h"

namespace kiv::afxdb {

class RecordStore {
 public:
  void reset(const std::vector<CellKind>& kinds);
  // Empties the result for a new fetch; rows appended until finishLoad() are
  // indexed in one pass at its end.
  void clearRows();
  void finishLoad();

  size_t columns() const { return kinds_.size(); }
  CellKind kind(size_t column) const { return kinds_[column]; }
  long rows() const { return static_cast<long>(deleted_.size()); }
  long liveRows() const { return live_; }

  long appendRow();  // all cells NULL

  int64_t integer(long row, size_t column) const { return nums_[slotIndex(row, column)]; }
  double real(long row, size_t column) const;
  std::string_view text(long row, size_t column) const {
    const TextRef& t = texts_[textIndex(row, column)];
    return std::string_view(arena_.data() + t.offset, t.length);
  }
  bool isNull(long row, size_t column) const { return nulls_[static_cast<size_t>(row) * kinds_.size() + column] != 0; }

  void setInteger(long row, size_t column, int64_t v);
  void setReal(long row, size_t column, double v);
  void setText(long row, size_t column, std::string_view v);
  void setNull(long row, size_t column);
  void setValue(long row, size_t column, const CellValue& v);
  bool equals(long row, size_t column, const CellValue& v) const;

  bool isDeleted(long row) const { return deleted_[static_cast<size_t>(row)] != 0; }
  void erase(long row);

  // Live-row navigation; -1 when there is none.
  long firstLive();
  long lastLive();
  long nextLive(long row) const;  // first live row after row (row may be -1)
  long prevLive(long row) const;  // last live row before row (row may be rows())
  long liveIndex(long row) const;  // live rows before row
  long liveAt(long index) const;   // the index-th live row (0-based)

 private:
  size_t slotIndex(long row, size_t column) const {
    return static_cast<size_t>(row) * numCount_ + slot_[column];
  }
  size_t textIndex(long row, size_t column) const {
    return static_cast<size_t>(row) * textCount_ + slot_[column];
  }
  long prefixLive(long count) const;  // live rows among the first count rows
  void treeAdd(long row, int delta);

  std::vector<CellKind> kinds_;
  std::vector<size_t> slot_;
  size_t numCount_ = 0;
  size_t textCount_ = 0;
  std::vector<int64_t> nums_;
  // Texts live in one arena; a changed text is appended, the old bytes stay unused.
  struct TextRef {
    size_t offset = 0;
    uint32_t length = 0;
  };
  std::vector<TextRef> texts_;
  std::string arena_;
  std::vector<uint8_t> nulls_;
  std::vector<uint8_t> deleted_;
  std::vector<long> tree_;  // Fenwick tree, 1-based, of live flags
  long live_ = 0;
  bool loading_ = false;
  long firstHint_ = 0;  // no live row before it
  long lastHint_ = -1;  // no live row after it
};

}  // namespace kiv::afxdb
