/*
 * Keeps weakly held rows in step with a given list and tells the view what was removed, inserted
 * or replaced. Show matches the surviving rows first, then overwrites what still differs and
 * adjusts the end. Models are fetched only in data, which remembers the pointer for when the row
 * is gone.
 */
#include "platform/qt/row_model.h"

#include <algorithm>

#include "platform/qt/bridge.h"
#include "platform/qt/element_model.h"

namespace oneroom::qt {

RowModel::RowModel(Bridge& bridge, const std::vector<ui::Element*>& rows, QObject* parent)
    : QAbstractListModel(parent), bridge_(bridge) {
  for (ui::Element* row : rows) entries_.push_back({row});
}

void RowModel::Show(const std::vector<ui::Element*>& rows) {
  const int count = static_cast<int>(rows.size());
  const auto is_gone = [&](int position) { return entries_[position].row.get() == nullptr; };

  // Where some rows stay, the others leave and the new ones slip in between.
  if (std::ranges::any_of(entries_, [](const Entry& entry) { return entry.row.get() != nullptr; })) {
    // Backwards, so that a removal does not shift the positions still to be checked.
    for (int position = rowCount() - 1; position >= 0; --position) {
      if (is_gone(position)) RemoveRows(position, position + 1);
    }
    // With A, C shown and A, B, C wanted, B goes in at 1 and C then matches at 2. Once the counts
    // agree, any difference is left to the replacement below.
    for (int position = 0; position < rowCount() && rowCount() < count; ++position) {
      if (entries_[position].row.get() != rows[position]) InsertRows(rows, position, position + 1);
    }
  }

  // What still differs is replaced where it stands.
  int first_changed = count;
  const int common = std::min(count, rowCount());
  // Going down leaves the lowest changed position in first_changed; if nothing changed, it stays
  // at count and no signal is sent.
  for (int position = common - 1; position >= 0; --position) {
    if (entries_[position].row.get() == rows[position]) continue;
    // The new entry also drops the old row's remembered model.
    entries_[position] = {rows[position]};
    first_changed = position;
  }
  RemoveRows(common, rowCount());
  if (first_changed < common) emit dataChanged(index(first_changed), index(common - 1));
  InsertRows(rows, common, count);
}

int RowModel::rowCount(const QModelIndex& /*parent*/) const { return static_cast<int>(entries_.size()); }

QVariant RowModel::data(const QModelIndex& index, int /*role*/) const {
  const Entry& entry = entries_.at(index.row());
  if (ui::Element* row = entry.row.get()) entry.model = &bridge_.ModelOf(*row);
  return QVariant::fromValue(entry.model);
}

QHash<int, QByteArray> RowModel::roleNames() const { return {{Qt::UserRole, "row"}}; }

void RowModel::RemoveRows(int first, int end) {
  if (first >= end) return;
  // Qt counts the last row in, while end here is one past it.
  beginRemoveRows({}, first, end - 1);
  entries_.erase(entries_.begin() + first, entries_.begin() + end);
  endRemoveRows();
}

void RowModel::InsertRows(const std::vector<ui::Element*>& rows, int first, int end) {
  if (first >= end) return;
  beginInsertRows({}, first, end - 1);
  for (int position = first; position < end; ++position) entries_.insert(entries_.begin() + position, {rows[position]});
  endInsertRows();
}

}  // namespace oneroom::qt
