/*
 * Stores fetched rows in flat row-major arrays: numbers in one, text references in another, with
 * null flags and deletion marks beside them. reset fixes the column layout and must come first; a
 * bulk load then runs clearRows, appendRow with the setters, and finishLoad. The tree is built
 * only by finishLoad, so counting and index lookups must wait for it. Erasing marks a row and
 * lowers the tree counts, which navigation uses to jump over deleted stretches.
 */
#include "RecordStore.h"

#include <cstring>

namespace kiv::afxdb {

void RecordStore::reset(const std::vector<CellKind>& kinds) {
  loading_ = false;
  kinds_ = kinds;
  slot_.assign(kinds.size(), 0);
  numCount_ = textCount_ = 0;
  // Numeric and text columns are numbered separately, so Integer, Text, Real get slots 0, 0 and 1.
  for (size_t c = 0; c < kinds.size(); ++c)
    slot_[c] = (kinds[c] == CellKind::Integer || kinds[c] == CellKind::Real) ? numCount_++ : textCount_++;
  clearRows();
  // clearRows has just turned loading on; with it off, rows appended straight after a reset enter
  // the tree one by one.
  loading_ = false;
}

void RecordStore::clearRows() {
  nums_.clear();
  texts_.clear();
  arena_.clear();
  nulls_.clear();
  deleted_.clear();
  tree_.assign(1, 0);
  live_ = 0;
  firstHint_ = 0;
  lastHint_ = -1;
  loading_ = true;
}

void RecordStore::finishLoad() {
  if (!loading_) return;
  loading_ = false;
  // Every row is live: each node starts at 1 and passes its sum to its parent.
  const size_t n = deleted_.size();
  tree_.assign(n + 1, 1);
  tree_[0] = 0;
  // A parent has a higher index than its child, so each node is complete before it is passed on;
  // four rows give 1, 2, 1, 4.
  for (size_t i = 1; i <= n; ++i) {
    size_t parent = i + (i & (~i + 1));
    if (parent <= n) tree_[parent] += tree_[i];
  }
}

long RecordStore::appendRow() {
  long row = rows();
  nums_.resize(nums_.size() + numCount_, 0);
  texts_.resize(texts_.size() + textCount_);
  nulls_.resize(nulls_.size() + kinds_.size(), 1);
  deleted_.push_back(0);
  if (!loading_) {
    // The new node i covers rows (i - lowbit(i), i]; all of them but the new one exist already.
    long i = row + 1;
    long low = i & -i;
    tree_.push_back(prefixLive(i - 1) - prefixLive(i - low) + 1);
  }
  ++live_;
  lastHint_ = row;
  // The only live row is the new one, so everything before it is deleted and the hint may jump.
  if (live_ == 1) firstHint_ = row;
  return row;
}

double RecordStore::real(long row, size_t column) const {
  double d;
  // Reals share the int64_t array as raw bits; memcpy moves them without a numeric conversion.
  std::memcpy(&d, &nums_[slotIndex(row, column)], sizeof d);
  return d;
}

void RecordStore::setInteger(long row, size_t column, int64_t v) {
  nums_[slotIndex(row, column)] = v;
  nulls_[static_cast<size_t>(row) * kinds_.size() + column] = 0;
}

void RecordStore::setReal(long row, size_t column, double v) {
  std::memcpy(&nums_[slotIndex(row, column)], &v, sizeof v);
  nulls_[static_cast<size_t>(row) * kinds_.size() + column] = 0;
}

void RecordStore::setText(long row, size_t column, std::string_view v) {
  TextRef& t = texts_[textIndex(row, column)];
  // The append below may move the arena, so views obtained from text() earlier must not be used
  // afterwards.
  t.offset = arena_.size();
  t.length = static_cast<uint32_t>(v.size());
  arena_.append(v);
  nulls_[static_cast<size_t>(row) * kinds_.size() + column] = 0;
}

void RecordStore::setNull(long row, size_t column) {
  if (kinds_[column] == CellKind::Integer || kinds_[column] == CellKind::Real)
    nums_[slotIndex(row, column)] = 0;
  else
    texts_[textIndex(row, column)] = TextRef{};
  nulls_[static_cast<size_t>(row) * kinds_.size() + column] = 1;
}

void RecordStore::setValue(long row, size_t column, const CellValue& v) {
  switch (kinds_[column]) {
    case CellKind::Integer: setInteger(row, column, v.i); break;
    case CellKind::Real: setReal(row, column, v.d); break;
    default: setText(row, column, v.s); break;
  }
}

bool RecordStore::equals(long row, size_t column, const CellValue& v) const {
  if (isNull(row, column)) return false;
  switch (kinds_[column]) {
    case CellKind::Integer: return integer(row, column) == v.i;
    case CellKind::Real: return real(row, column) == v.d;
    default: return text(row, column) == v.s;
  }
}

long RecordStore::prefixLive(long count) const {
  long sum = 0;
  for (long i = count; i > 0; i -= i & -i) sum += tree_[static_cast<size_t>(i)];
  return sum;
}

void RecordStore::treeAdd(long row, int delta) {
  for (long i = row + 1; i < static_cast<long>(tree_.size()); i += i & -i) tree_[static_cast<size_t>(i)] += delta;
}

void RecordStore::erase(long row) {
  // A second erase of the same row must do nothing, or the tree and live_ would be lowered twice.
  if (row < 0 || row >= rows() || isDeleted(row)) return;
  deleted_[static_cast<size_t>(row)] = 1;
  treeAdd(row, -1);
  --live_;
}

long RecordStore::firstLive() {
  while (firstHint_ < rows() && isDeleted(firstHint_)) ++firstHint_;
  return firstHint_ < rows() ? firstHint_ : -1;
}

long RecordStore::lastLive() {
  if (lastHint_ >= rows()) lastHint_ = rows() - 1;
  while (lastHint_ >= 0 && isDeleted(lastHint_)) --lastHint_;
  return lastHint_;
}

long RecordStore::liveIndex(long row) const { return prefixLive(row); }

long RecordStore::liveAt(long index) const {
  if (index < 0 || index >= live_) return -1;
  // Descend the tree to the smallest prefix holding index + 1 live rows.
  long pos = 0;
  long remaining = index + 1;
  long step = 1;
  while (step * 2 < static_cast<long>(tree_.size())) step *= 2;
  for (; step > 0; step /= 2) {
    long next = pos + step;
    // The strict comparison stops just before the wanted row. With row 1 of four deleted, index 1
    // looks for 2 live rows: node 4 holds 3 and is refused, node 2 holds 1 and is taken, node 3 is
    // refused, giving row 2.
    if (next < static_cast<long>(tree_.size()) && tree_[static_cast<size_t>(next)] < remaining) {
      pos = next;
      remaining -= tree_[static_cast<size_t>(next)];
    }
  }
  return pos;  // 1-based pos + 1 is the row, so the 0-based row is pos
}

long RecordStore::nextLive(long row) const {
  long next = row + 1;
  if (next < 0) next = 0;
  if (next >= rows()) return -1;
  if (!isDeleted(next)) return next;
  // The number of live rows before a deleted row is also the index of the next live one; past the
  // last, liveAt returns -1.
  return liveAt(prefixLive(next));
}

long RecordStore::prevLive(long row) const {
  long prev = row - 1;
  if (prev >= rows()) prev = rows() - 1;
  if (prev < 0) return -1;
  if (!isDeleted(prev)) return prev;
  long before = prefixLive(prev);
  return before > 0 ? liveAt(before - 1) : -1;
}

}  // namespace kiv::afxdb
