#include "platform/qt/element_model.h"

#include <QQmlEngine>
#include <utility>
#include <vector>

#include "platform/qt/bridge.h"
#include "platform/ui/input.h"
#include "platform/ui/markup.h"

namespace oneroom::qt {

ElementModel::ElementModel(Bridge& bridge, ui::Element& element)
    : QQmlPropertyMap(this, &bridge),
      bridge_(bridge),
      element_(&element),
      kind_(element.kind()),
      name_(QString::fromStdString(element.name())),
      state_(element.state()),
      has_tip_(element.on_enter != nullptr),
      count_(static_cast<int>(element.children().size())) {
  QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
  element.SetObserver(this);
  if (kind_ == ui::Kind::kList) {
    rows_ = new RowModel(bridge, element.children(), this);
    return;
  }
  QVariantHash children;
  for (ui::Element* child : element.children()) {
    children.insert(QString::fromStdString(child->name()), QVariant::fromValue<QObject*>(&bridge.ModelOf(*child)));
  }
  if (!children.empty()) insert(children);
}

ElementModel::~ElementModel() {
  if (element_ != nullptr) element_->SetObserver(nullptr);
}

ElementModel* ElementModel::Of(const ui::Element& element) { return static_cast<ElementModel*>(element.observer()); }

// A list that is gone offers no rows: a view that outlives it a moment, in a row that has gone with it, would find no
// element behind those it has not made yet.
void ElementModel::RefreshRows() {
  stale_ = false;  // a change from here on is told in the next round
  if (rows_ != nullptr) rows_->Show(element_ != nullptr ? element_->children() : std::vector<ui::Element*>{});
}

// After RefreshRows.
void ElementModel::Refresh() {
  if (element_ == nullptr) return;
  const ui::State before = std::exchange(state_, element_->state());
  const int count = static_cast<int>(element_->children().size());
  const bool has_tip = element_->on_enter != nullptr;

  if (std::exchange(count_, count) != count) emit countChanged();
  if (std::exchange(has_tip_, has_tip) != has_tip) emit hasTipChanged();
  if (before.options != state_.options) emit optionsChanged();
  if (before.text != state_.text) emit textChanged();
  if (before.sprite != state_.sprite) emit spriteChanged();
  if (before.tone != state_.tone) emit toneChanged();
  if (before.value != state_.value) emit fillChanged();
  if (before.alpha != state_.alpha) emit alphaChanged();
  if (before.checked != state_.checked) emit checkedChanged();
  if (before.enabled != state_.enabled) emit enabledChanged();
  if (before.order != state_.order) emit orderChanged();
  if (before.shown != state_.shown) emit shownChanged();
}

QString ElementModel::text() const {
  return QString::fromStdString(kind_ == ui::Kind::kInputField ? state_.text : ui::PlainText(state_.text));
}

QString ElementModel::richText() const { return QString::fromStdString(ui::StyledText(state_.text)); }

QStringList ElementModel::options() const {
  QStringList options;
  for (const std::string& option : state_.options) options.append(QString::fromStdString(option));
  return options;
}

void ElementModel::tap() {
  emit used();
  Send(ui::Tap);
}

void ElementModel::enter() { Send(ui::Enter); }
void ElementModel::exit() { Send(ui::Exit); }

void ElementModel::setValue(double value) {
  emit used();
  Send([value](ui::Element& element) { ui::EnterValue(element, static_cast<float>(value)); });
}

// The field already shows this text, so it must hear of it even if the game puts the old one back. A model whose
// element is gone may be deleted at any moment, so it is marked for no refresh.
void ElementModel::setText(const QString& text) {
  if (element_ == nullptr) return;
  state_.text = text.toStdString();
  ElementChanged();
  Send([this](ui::Element& element) { ui::EnterText(element, state_.text); });
}

void ElementModel::ElementChanged() {
  if (!std::exchange(stale_, true)) bridge_.MarkStale(*this);
}

void ElementModel::ElementDestroyed() {
  element_ = nullptr;
  bridge_.MarkOrphaned(*this);
}

void ElementModel::Send(const std::function<void(ui::Element&)>& input) {
  if (element_ != nullptr) bridge_.Input([&] { input(*element_); });
}

}  // namespace oneroom::qt
