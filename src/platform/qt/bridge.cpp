#include "platform/qt/bridge.h"

#include <utility>

#include "platform/qt/element_model.h"

namespace oneroom::qt {

ElementModel& Bridge::ModelOf(ui::Element& element) {
  ElementModel* model = ElementModel::Of(element);
  return model != nullptr ? *model : *new ElementModel(*this, element);
}

void Bridge::Refresh() {
  while (!stale_.empty()) {
    for (ElementModel* model : std::exchange(stale_, {})) model->Refresh();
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
