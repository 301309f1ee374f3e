#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_set>

#include "careers/frame/work_card.h"

namespace oneroom {

// The rows of a list of works, with a line to show while there are none.
class WorkList : public ui::ListBase {
 public:
  WorkList(ui::Element* page, std::string name, int empty_label);

  // Rows whose work is still there are kept, so that the list stays where the player scrolled it.
  template <class Cell, class Work>
  void Show(const SharedList<Work>& works) {
    std::unordered_set<const WorkData*> wanted;
    for (const auto& work : works) wanted.insert(work.get());
    RemoveAllBut(wanted);
    for (std::size_t position = 0; position < works.size(); ++position) {
      if (position == size() || At(position).work() != works[position].get()) {
        InsertRow(position, std::make_unique<Cell>(works[position]));
      }
      At(position).XianShiXinXi();
    }
  }

  template <class Cell, class Work>
  void ShowNewestFirst(const SharedList<Work>& works, bool (*is_listed)(const Work&) = nullptr) {
    SharedList<Work> listed(works.rbegin(), works.rend());
    if (is_listed != nullptr) std::erase_if(listed, [&](const auto& work) { return !is_listed(*work); });
    Show<Cell>(listed);
  }

 private:
  WorkCard& At(std::size_t position) const { return static_cast<WorkCard&>(*children()[position]); }
  void RemoveAllBut(const std::unordered_set<const WorkData*>& works);

  ui::Text EmptyText;
};

}  // namespace oneroom
