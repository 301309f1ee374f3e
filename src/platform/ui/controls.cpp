/*
 * Implements the controls on top of Element, whose State holds nearly all they show. The setters
 * go through Update, so the observer hears only of real changes, and they never run a handler;
 * Click does that for buttons and toggles. Values are brought into range before they are stored.
 */
#include "platform/ui/controls.h"

#include <algorithm>
#include <utility>

namespace oneroom::ui {
namespace {

// NaN fails the comparison and becomes 0 as well; 1.7 becomes 1.
float Fraction(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

}  // namespace

Text::Text(Element* parent, std::string name, std::string_view text) : Element(Kind::kText, parent, std::move(name)) {
  SetText(text);
}

Image::Image(Element* parent, std::string name, std::string_view sprite)
    : Element(Kind::kImage, parent, std::move(name)) {
  SetSprite(sprite);
}

void Image::SetFill(float fill) {
  // Otherwise a movement under way would overwrite this fill on its next frame.
  if (tween_) tween_->Stop();
  ShowFill(fill);
}

void Image::TweenFill(float fill, float seconds) {
  // The callback uses ShowFill because SetFill would stop the tween from within its own step.
  if (!tween_) tween_ = std::make_unique<Tween>([this](float value) { ShowFill(value); });
  // Starts from the fill now shown, so replacing a movement half way causes no jump.
  tween_->Run(this->fill(), fill, seconds);
}

void Image::ShowFill(float fill) { Update(&State::value, Fraction(fill)); }

Button::Button(Element* parent, std::string name, Handler on_click)
    : Button(parent, std::move(name), {}, std::move(on_click)) {}

Button::Button(Element* parent, std::string name, std::string_view label, Handler on_click)
    : Element(Kind::kButton, parent, std::move(name)), on_click(std::move(on_click)) {
  SetText(label);
}

void Button::Click() const {
  if (on_click) on_click();
}

Toggle::Toggle(Element* parent, std::string name, std::string_view label, Handler on_changed, ToggleGroup* group)
    : Element(Kind::kToggle, parent, std::move(name)), on_changed(std::move(on_changed)), group_(group) {
  SetText(label);
}

void Toggle::SetOn(bool on) {
  if (on && group_ != nullptr) {
    // The group points to this toggle before the old one goes off. That call passes false and so
    // skips this block. A toggle destroyed meanwhile reads as null.
    Toggle* before = std::exchange(group_->on_, this).get();
    if (before != nullptr && before != this) before->SetOn(false);
  }
  Update(&State::checked, on);
}

void Toggle::Click() {
  // Within a group, clicking the toggle that is on leaves it on, but on_changed still runs.
  SetOn(group_ != nullptr || !on());
  if (on_changed) on_changed();
}

Slider::Slider(Element* parent, std::string name, Handler on_changed)
    : Element(Kind::kSlider, parent, std::move(name)), on_changed(std::move(on_changed)) {}

void Slider::SetValue(float value) { Update(&State::value, Fraction(value)); }

DropDown::DropDown(Element* parent, std::string name, const std::vector<std::string>& options, Handler on_changed)
    : Element(Kind::kDropDown, parent, std::move(name)), on_changed(std::move(on_changed)) {
  SetOptions(options);
}

void DropDown::SetOptions(const std::vector<std::string>& options) {
  Update(&State::options, options);
  // Keeps the choice by position, not by its text, and refreshes the label: index 4 with three new
  // options becomes 2. The options must be stored first, since SetIndex clamps against them.
  SetIndex(index());
}

void DropDown::SetIndex(int index) {
  // Without options the upper bound would be -1, below the lower one, which std::clamp does not
  // allow. The old value and text stay.
  if (options().empty()) return;
  index = std::clamp(index, 0, static_cast<int>(options().size()) - 1);
  Update(&State::value, static_cast<float>(index));
  SetText(options()[static_cast<std::size_t>(index)]);
}

// The limit is only stored; SetText does not apply it, EnterText does.
InputField::InputField(Element* parent, std::string name, std::string_view placeholder, int character_limit,
                       Handler on_changed)
    : Element(Kind::kInputField, parent, std::move(name)),
      on_changed(std::move(on_changed)),
      character_limit_(character_limit) {
  Update(&State::placeholder, placeholder);
}

}  // namespace oneroom::ui
