#pragma once

#include <QAbstractListModel>
#include <vector>

#include "platform/ui/element.h"

namespace oneroom::qt {

class Bridge;

// A list's rows for a ListView or GridView. Only the rows that the view asks for get a model.
class RowModel final : public QAbstractListModel {
 public:
  RowModel(Bridge& bridge, const std::vector<ui::Element*>& rows, QObject* parent);

  // Changes as little as it can, so that the view keeps its delegates and its scroll position.
  void Show(const std::vector<ui::Element*>& rows);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  struct Entry {
    ui::Weak<ui::Element> row;
    mutable QObject* model = nullptr;  // outlives the row until the view has let go of it
  };

  void RemoveRows(int first, int end);
  void InsertRows(const std::vector<ui::Element*>& rows, int first, int end);

  Bridge& bridge_;
  std::vector<Entry> entries_;
};

}  // namespace oneroom::qt
