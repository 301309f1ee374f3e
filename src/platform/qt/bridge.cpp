#include "platform/qt/bridge.h"

#include <utility>

#include "platform/qt/element_model.h"

namespace oneroom::qt {

ElementModel& Bridge::ModelOf(ui::Element& element) {
  ElementModel* model = ElementModel::Of(element);
  return model != nullptr ? *model : *new ElementModel(*this, element);
}

// The lists' rows go first: what the rest tells the layouts may make them build rows at once, such as a page that
// shows, and they must find no row there that has gone since the last frame.
void Bridge::Refresh() {
  while (!stale_.empty()) {
    const std::vector<ElementModel*> stale = std::exchange(stale_, {});
    for (ElementModel* model : stale) model->RefreshRows();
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
