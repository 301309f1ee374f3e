#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace oneroom::ui {

enum class Kind { kGroup, kScreen, kList, kText, kImage, kButton, kToggle, kSlider, kDropDown, kInputField };

// All that a window needs to know to draw an element.
struct State {
  bool shown = true;
  bool enabled = true;
  bool checked = false;
  int order = 0;    // of a screen: higher lies on top
  float value = 0;  // an image's fill, a slider's position, a drop-down's choice
  float alpha = 1;
  std::string text;    // may hold colour markup
  std::string sprite;  // see sprites.h
  std::string tone;    // a word for the layout to pick a style by
  std::string placeholder;
  std::vector<std::string> options;
};

// The window's view of one element.
class Observer {
 public:
  virtual void ElementChanged() = 0;
  virtual void ElementDestroyed() = 0;

 protected:
  ~Observer() = default;
};

// A named node of the tree that is on screen. It is a member of the screen or row that shows it, and
// does not own its children. Setting what it already holds costs one comparison.
class Element {
 public:
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;
  virtual ~Element();

  Kind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  Element* parent() const { return parent_; }
  const std::vector<Element*>& children() const { return children_; }
  const State& state() const { return state_; }

  bool shown() const { return state_.shown; }
  bool enabled() const { return state_.enabled; }
  const std::string& text() const { return state_.text; }

  void SetShown(bool shown) { Update(&State::shown, shown); }
  void SetEnabled(bool enabled) { Update(&State::enabled, enabled); }
  void SetAlpha(float alpha) { Update(&State::alpha, alpha); }
  void SetText(std::string_view text) { Update(&State::text, text); }
  void SetTone(std::string_view tone) { Update(&State::tone, tone); }
  void SetSprite(std::string_view sprite);

  // Shown, and so is everything above it.
  bool InSight() const;

  Observer* observer() const { return observer_; }
  void SetObserver(Observer* observer) { observer_ = observer; }

  // The pointer hovers over it or a finger rests on it; and no longer.
  std::function<void()> on_enter;
  std::function<void()> on_exit;

 protected:
  Element(Kind kind, Element* parent, std::string name);

  template <class Field, class Value>
  void Update(Field State::*field, const Value& value) {
    if (state_.*field == value) return;
    state_.*field = value;
    Notify();
  }

  void Adopt(Element& child, std::size_t position);
  void Release(Element& child);
  static void Retire(Element& element);  // it leaves the screen for good

 private:
  template <class T>
  friend class Weak;

  void Notify() {
    if (observer_ != nullptr) observer_->ElementChanged();
  }

  Kind kind_;
  bool retired_ = false;
  std::string name_;
  Element* parent_ = nullptr;
  std::vector<Element*> children_;
  State state_;
  Observer* observer_ = nullptr;
  std::shared_ptr<void> lifetime_;  // made for the first Weak
};

// Holds elements that show and hide together: a page, a box, a row.
class Group : public Element {
 public:
  Group(Element* parent, std::string name) : Element(Kind::kGroup, parent, std::move(name)) {}
};

// A pointer to an element that turns null when the element is destroyed.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* element) : element_(element) {  // implicit, because it stands for a pointer
    if (element == nullptr) return;
    std::shared_ptr<void>& lifetime = static_cast<Element*>(element)->lifetime_;
    if (!lifetime) lifetime = std::make_shared<char>();
    lifetime_ = lifetime;
  }

  T* get() const { return lifetime_.expired() ? nullptr : element_; }

 private:
  T* element_ = nullptr;
  std::weak_ptr<void> lifetime_;
};

}  // namespace oneroom::ui
