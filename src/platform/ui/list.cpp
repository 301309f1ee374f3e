#include "platform/ui/list.h"

namespace oneroom::ui {
namespace {

std::vector<std::unique_ptr<Element>> removed_rows;

}  // namespace

// A list is the one kind of element that owns its children.
ListBase::~ListBase() {
  while (!empty()) delete children().back();
}

void ListBase::InsertRow(std::size_t position, std::unique_ptr<Element> row) { Adopt(*row.release(), position); }

void ListBase::Remove(Element& row) {
  if (row.parent() != this) return;
  Release(row);
  Retire(row);
  removed_rows.emplace_back(&row);
}

void ListBase::Clear() {
  while (!empty()) Remove(*children().back());
}

void ListBase::MoveToFront(Element& row) {
  if (row.parent() != this) return;
  Release(row);
  Adopt(row, 0);
}

void DestroyRemovedRows() { removed_rows.clear(); }

}  // namespace oneroom::ui
