/*
 * Sets up the list's empty label and drops rows whose work is gone.
 */
#include "careers/frame/work_list.h"

#include <utility>

namespace oneroom {

WorkList::WorkList(ui::Element* page, std::string name, int empty_label)
    : ListBase(page, std::move(name)), EmptyText(page, "EmptyText", GameUi(empty_label)) {}

void WorkList::RemoveAllBut(const std::unordered_set<const WorkData*>& works) {
  // Backwards, so that a removal does not shift positions still to be visited.
  for (std::size_t position = size(); position-- > 0;) {
    if (!works.contains(At(position).work())) Remove(At(position));
  }
}

}  // namespace oneroom
