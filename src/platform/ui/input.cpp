/*
 * Passes taps, values, text and hovering on to elements, after checking that they may take them.
 * Tap and the Enter functions for values and text need an enabled element that nothing covers;
 * hovering needs only the latter, so a disabled element can still react to it. One element at a
 * time is hovered: Enter sets it, and Exit and DropLostHover clear it through EndHover.
 */
#include "platform/ui/input.h"

#include <utility>

#include "platform/numbers.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen.h"

namespace oneroom::ui {
namespace {

// Weak, so an element destroyed under the pointer reads as null and gets no on_exit.
Weak<Element> hovered;

const Element* ScreenOf(const Element* element) {
  while (element != nullptr && element->kind() != Kind::kScreen) element = element->parent();
  return element;
}

void EndHover() {
  // Cleared before the callback runs, so ending the hover again from inside it does not call
  // on_exit twice.
  const Element* element = std::exchange(hovered, nullptr).get();
  if (element != nullptr && element->on_exit) element->on_exit();
}

std::string Typeable(std::string_view text, int character_limit) {
  std::u32string characters = ToCodePoints(text);
  // Drops line breaks and tabs, and also kMarkupEscape, which is a control character.
  std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7F'; });
  // Cut after the removal, so dropped characters do not use up the limit: "a", tab, "b" with a
  // limit of 2 gives "ab".
  if (character_limit > 0) characters = characters.substr(0, static_cast<std::size_t>(character_limit));
  return ToUtf8(characters);
}

}  // namespace

bool TakesInput(const Element& element) {
  const Kind kind = element.kind();
  return kind == Kind::kButton || kind == Kind::kToggle || kind == Kind::kSlider || kind == Kind::kDropDown ||
         kind == Kind::kInputField;
}

// A scene that is about to be left takes no more input. A pop-up menu covers nothing.
bool Uncovered(const Element& element) {
  if (IsSceneRequested() || !element.InSight()) return false;
  const Screen* top = Screen::Top();
  // Below any other kind of top screen, only that screen's own elements pass. An element under no
  // screen gives null here and is refused.
  return top == nullptr || top->layer() == Layer::kMenu || ScreenOf(&element) == top;
}

bool Reachable(const Element& element) { return element.enabled() && Uncovered(element); }

void Tap(Element& element) {
  if (!Reachable(element)) return;
  if (auto* button = dynamic_cast<Button*>(&element)) button->Click();
  if (auto* toggle = dynamic_cast<Toggle*>(&element)) toggle->Click();
}

void EnterValue(Element& element, float value) {
  if (!Reachable(element)) return;
  // Compared after clamping, so a slider at 1 that is given 1.5 stays at 1 and its handler does
  // not run.
  const float before = element.state().value;
  if (auto* slider = dynamic_cast<Slider*>(&element)) {
    slider->SetValue(value);
    if (element.state().value != before && slider->on_changed) slider->on_changed();
  } else if (auto* drop_down = dynamic_cast<DropDown*>(&element)) {
    drop_down->SetIndex(TruncateToInt(value));
    if (element.state().value != before && drop_down->on_changed) drop_down->on_changed();
  }
}

void EnterText(Element& element, std::string_view text) {
  auto* field = dynamic_cast<InputField*>(&element);
  if (field == nullptr || !Reachable(element)) return;
  field->SetText(Typeable(text, field->character_limit()));
  if (field->on_changed) field->on_changed();
}

void RightClick() {
  const Screen* top = Screen::Top();
  if (top != nullptr && Uncovered(*top) && top->on_right_click) top->on_right_click();
}

void Enter(Element& element) {
  // An element without on_enter does not take the hover from the one that has it, and entering the
  // same one again does nothing.
  if (hovered.get() == &element || !element.on_enter || !Uncovered(element)) return;
  EndHover();
  // Set before on_enter runs, so that an Exit from inside it finds the element.
  hovered = &element;
  element.on_enter();
}

void Exit(const Element& element) {
  // An exit that arrives after another element was entered is ignored.
  if (hovered.get() == &element) EndHover();
}

void DropLostHover() {
  // Ends a hover without an Exit once the element is hidden or covered, or a scene is requested.
  // Being disabled does not end it.
  if (hovered.get() != nullptr && !Uncovered(*hovered.get())) EndHover();
}

}  // namespace oneroom::ui
