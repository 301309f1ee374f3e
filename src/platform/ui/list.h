#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/element.h"

namespace oneroom::ui {

// The base of a list's rows. A name, such as the id of what it shows, lets a script find it.
class Row : public Group {
 public:
  explicit Row(std::string name = {}) : Group(nullptr, std::move(name)) {}
};

// A removed row lives until the end of the frame, so its own button may remove it.
class ListBase : public Element {
 public:
  ListBase(Element* parent, std::string name) : Element(Kind::kList, parent, std::move(name)) {}
  ~ListBase() override;

  std::size_t size() const { return children().size(); }
  bool empty() const { return children().empty(); }
  void Remove(Element& row);
  void Clear();
  void MoveToFront(Element& row);

 protected:
  void InsertRow(std::size_t position, std::unique_ptr<Element> row);
};

template <class T>
class List : public ListBase {
 public:
  using ListBase::ListBase;

  template <class... Arguments>
  T& Insert(std::size_t position, Arguments&&... arguments) {
    InsertRow(position, std::make_unique<T>(std::forward<Arguments>(arguments)...));
    return (*this)[position];
  }

  template <class... Arguments>
  T& Add(Arguments&&... arguments) {
    return Insert(size(), std::forward<Arguments>(arguments)...);
  }

  T& operator[](std::size_t position) const { return static_cast<T&>(*children()[position]); }

  // The rows as they are now; the list may change while they are walked.
  std::vector<T*> rows() const {
    std::vector<T*> rows;
    rows.reserve(size());
    for (Element* row : children()) rows.push_back(static_cast<T*>(row));
    return rows;
  }
};

// For the frame loop.
void DestroyRemovedRows();

}  // namespace oneroom::ui
