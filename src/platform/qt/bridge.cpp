#include "platform/qt/bridge.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "platform/qt/element_model.h"

namespace oneroom::qt {

ElementModel& Bridge::ModelOf(ui::Element& element) {
  ElementModel* model = ElementModel::Of(element);
  return model != nullptr ? *model : *new ElementModel(*this, element);
}

namespace {

// How many elements hold it. One that is gone counts as the deepest: its view can only be in a row that went with it.
int Depth(const ElementModel* model) {
  const ui::Element* element = model->element();
  if (element == nullptr) return std::numeric_limits<int>::max();
  int depth = 0;
  while ((element = element->parent()) != nullptr) ++depth;
  return depth;
}

}  // namespace

// The lists' rows go first, and the innermost of them first: what is told after them may make the layouts build rows
// at once, such as a page that shows or a row that now stands for another element with a list of its own, and they
// must find no row there that has gone since the last frame.
void Bridge::Refresh() {
  while (!stale_.empty()) {
    const std::vector<ElementModel*> stale = std::exchange(stale_, {});
    std::vector<ElementModel*> innermost_first = stale;
    std::ranges::stable_sort(innermost_first, std::ranges::greater{}, Depth);
    for (ElementModel* model : innermost_first) model->RefreshRows();
    for (ElementModel* model : stale) model->Refresh();
  }
  announced_orphans_.insert(announced_orphans_.end(), orphans_.begin(), orphans_.end());
  orphans_.clear();
}

void Bridge::DeleteOrphans() {
  for (ElementModel* model : std::exchange(announced_orphans_, {})) {
    std::erase(stale_, model);
    model->deleteLater();
  }
}

}  // namespace oneroom::qt
