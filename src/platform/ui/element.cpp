/*
 * Keeps the links between parents and children matched in both directions as elements come and go,
 * and tells the observer about changes. Parent and child may be destroyed in either order.
 */
#include "platform/ui/element.h"

#include <algorithm>

#include "platform/resources.h"
#include "platform/sprites.h"

namespace oneroom::ui {

Element::Element(Kind kind, Element* parent, std::string name) : kind_(kind), name_(std::move(name)) {
  if (parent != nullptr) parent->Adopt(*this, parent->children_.size());
}

Element::~Element() {
  if (observer_ != nullptr) observer_->ElementDestroyed();
  // Children that live longer become roots, so their own destructors do not reach back to this
  // one.
  for (Element* child : children_) child->parent_ = nullptr;
  if (parent_ != nullptr) parent_->Release(*this);
}

void Element::SetSprite(std::string_view sprite) {
  if (state_.sprite == sprite) return;
  if (sprite.empty() || SpriteExists(sprite)) {
    Update(&State::sprite, sprite);
  } else {
    // An unknown sprite is reported, and the one before stays.
    ReportMissing("sprite " + std::string(sprite));
  }
}

bool Element::InSight() const { return state_.shown && !retired_ && (parent_ == nullptr || parent_->InSight()); }

void Element::Adopt(Element& child, std::size_t position) {
  child.parent_ = this;
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(position), &child);
  Notify();
}

// Children mostly go last first, so the search starts at the back.
void Element::Release(Element& child) {
  // base() points one past the element found, hence the - 1. The child must be in the list.
  children_.erase(std::find(children_.rbegin(), children_.rend(), &child).base() - 1);
  child.parent_ = nullptr;
  Notify();
}

void Element::Retire(Element& element) { element.retired_ = true; }

}  // namespace oneroom::ui
