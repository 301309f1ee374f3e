#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"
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
  // As if the window's edge were dragged.
  virtual void Resize(Resolution /*size*/) { throw Failure("resizing needs --window"); }
  // Closes the window as its title bar does. `end` ends the game, as the program does on its way out; the layouts go
  // after it.
  virtual void Quit(const std::function<void()>& end) { end(); }

  // Lets the picture catch up with the game, and fails on a complaint from the layouts.
  virtual void Look() {}
  // The window goes on with its own work, as between an input and the game's next frame: its timers run for a frame's
  // time, it makes what is made in the background (all of it, unless that is held) and draws. What the input changed
  // is not told to the layouts yet.
  virtual void Idle() {}
  // Fails unless the layouts draw the element.
  virtual void ExpectDrawn(ui::Element& /*element*/) {}
  // The pixel that a tap on the element would touch, as "X Y".
  virtual std::string PlaceOf(ui::Element& /*element*/) { throw Failure("a place needs --window"); }
  virtual void Shot(const std::filesystem::path& /*file*/) { throw Failure("a shot needs --window"); }

  // What the layouts make in the background, the screens made ahead and the rows about to come into sight, goes on
  // for that many more of the engine's smallest steps, and then waits until it is let go: so a test can act while a
  // screen is still being made.
  virtual void HoldMaking(int /*steps*/) {}
  virtual void LetMakingGo() {}
  // How many of those the layouts have begun and not yet made.
  virtual int BeingMade() { return 0; }
  // How far the layouts have got with a screen: "absent", "being made", "made" (and out of sight) or "shown".
  virtual std::string MadeOf(const ui::Element& /*screen*/) { throw Failure("the layouts need --window"); }
  // The row that each of the list's places shows in the layouts, as many as they have: null where no row is made yet.
  // Fails if a place shows a row that is gone.
  virtual std::vector<const ui::Element*> RowsShown(const ui::Element& /*list*/) {
    throw Failure("the layouts need --window");
  }
};

}  // namespace oneroom::playtest
