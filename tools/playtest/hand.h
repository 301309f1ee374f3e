#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/ui/element.h"
#include "platform/ui/input.h"

namespace oneroom::playtest {

// The game did not do what was asked or expected of it.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The layouts have something else lying over the control.
class Obstructed : public Failure {
 public:
  using Failure::Failure;
};

// How input gets to the game. This one goes straight to the elements; WindowHand touches the real layouts.
class Hand {
 public:
  virtual ~Hand() = default;

  virtual void Tap(ui::Element& element) { ui::Tap(element); }
  virtual void Hover(ui::Element& element) { ui::Enter(element); }
  virtual void EnterValue(ui::Element& element, float value) { ui::EnterValue(element, value); }
  virtual void EnterText(ui::Element& element, std::string_view text) { ui::EnterText(element, text); }
  virtual void RightClick() { ui::RightClick(); }

  // Lets the picture catch up with the game, and fails on a complaint from the layouts.
  virtual void Look() {}
  // Fails unless the layouts draw the element.
  virtual void ExpectDrawn(ui::Element& /*element*/) {}
  // The pixel that a tap on the element would touch, as "X Y".
  virtual std::string PlaceOf(ui::Element& /*element*/) { throw Failure("a place needs --window"); }
  virtual void Shot(const std::filesystem::path& /*file*/) { throw Failure("a shot needs --window"); }
};

}  // namespace oneroom::playtest
