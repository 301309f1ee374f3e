#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tween.h"
#include "platform/ui/element.h"

namespace oneroom::ui {

using Handler = std::function<void()>;

class Text : public Element {
 public:
  Text(Element* parent, std::string name, std::string_view text = {});
};

// A picture, or a bar that fills from 0 to 1.
class Image : public Element {
 public:
  Image(Element* parent, std::string name, std::string_view sprite = {});

  float fill() const { return state().value; }
  void SetFill(float fill);
  void TweenFill(float fill, float seconds);

 private:
  void ShowFill(float fill);

  std::unique_ptr<Tween> tween_;  // few images ever need one
};

// Its label is its own text.
class Button : public Element {
 public:
  Button(Element* parent, std::string name, Handler on_click);
  Button(Element* parent, std::string name, std::string_view label, Handler on_click);

  void Click() const;

  Handler on_click;
};

class Toggle;

// Of its toggles, only the one switched on last stays on. Declare it before them.
class ToggleGroup {
 private:
  friend class Toggle;
  Weak<Toggle> on_;
};

class Toggle : public Element {
 public:
  Toggle(Element* parent, std::string name, std::string_view label, Handler on_changed, ToggleGroup* group = nullptr);

  bool on() const { return state().checked; }
  void SetOn(bool on);  // without calling on_changed
  void Click();         // flips it, or within a group picks it, and calls on_changed

  Handler on_changed;

 private:
  ToggleGroup* group_;
};

// A value from 0 to 1.
class Slider : public Element {
 public:
  Slider(Element* parent, std::string name, Handler on_changed);

  float value() const { return state().value; }
  void SetValue(float value);  // without calling on_changed

  Handler on_changed;
};

class DropDown : public Element {
 public:
  DropDown(Element* parent, std::string name, const std::vector<std::string>& options, Handler on_changed);

  const std::vector<std::string>& options() const { return state().options; }
  void SetOptions(const std::vector<std::string>& options);
  int index() const { return static_cast<int>(state().value); }
  void SetIndex(int index);  // kept within the options; without calling on_changed

  Handler on_changed;
};

// Its text is what the player typed, and is never read as markup. on_changed follows every edit.
class InputField : public Element {
 public:
  // The limit counts characters; 0 is none.
  InputField(Element* parent, std::string name, std::string_view placeholder, int character_limit, Handler on_changed);

  int character_limit() const { return character_limit_; }

  Handler on_changed;

 private:
  int character_limit_;
};

}  // namespace oneroom::ui
