#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/records/enums.h"
#include "platform/random.h"
#include "playtest/driver.h"

namespace oneroom::playtest {

// Gives random inputs among all that can be reached, except quitting. Pure chance would never fill in a form or finish
// a work, so it has habits: it prefers what it has seldom touched, goes down a list or through a form, and runs an
// errand again that made time pass.
class Monkey {
 public:
  explicit Monkey(Driver& game);

  // One input, once there is anything to touch. Fails on a state that a finger cannot leave.
  void Step();
  // Fails unless closing screen after screen leads back to the room, with the character idle (or, while no time has
  // passed, in the state its save held).
  void ReturnToRoom();

 private:
  using Controls = std::vector<ui::Element*>;

  bool OneIn(int chances) { return random_.Int(0, chances) == 0; }
  Controls WaitForControls();
  ui::Element* NextOfPlan(const Controls& controls);
  ui::Element& AnyOf(const Controls& controls);
  void PlanSome(Controls alike, int count);
  void PlanForm(const ui::Element& form, const Controls& controls);
  void Touch(ui::Element& element);
  void Tap(ui::Element& element);

  Driver& game_;
  Random random_;
  int steps_ = 0;
  // A continued run takes the state that its file holds, and keeps it until the first action.
  PlayerZhuangTai stored_state_;
  std::pair<int, int> stored_time_;

  std::map<std::string, int> touches_;  // by name
  std::vector<std::string> trail_;      // the paths of the taps that led from the room to where it is
  std::deque<std::string> plan_;        // and of what it means to touch next
};

// Fails if the records of the run being played are such that a save of them would be refused.
void RequireSoundRecords();

// Gives that many inputs, and checks the records after each.
void RunMonkey(Driver& game, int inputs);

}  // namespace oneroom::playtest
