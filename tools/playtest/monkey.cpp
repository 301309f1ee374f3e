/*
 * Picks a control on its own and touches it, over and over, while checking that the game can still
 * be left and saved. A step collects the controls that can be touched, takes the next one of the
 * plan if it is there, or else draws one with a bias to what was touched less. Touch turns it into
 * an input that suits its kind. The plan is filled in two ways: AnyOf plans forms and long lists,
 * and Tap plans repeats of an errand. Plan and trail hold paths, not pointers, because elements
 * can go as frames pass.
 */
#include "playtest/monkey.h"

#include <algorithm>
#include <array>
#include <climits>
#include <utility>

#include "core/game_over/game_over.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/save/invariants.h"
#include "platform/numbers.h"
#include "platform/scene.h"
#include "platform/ui/screen.h"
#include "playtest/search.h"

namespace oneroom::playtest {
namespace {

constexpr std::array kTexts = {
    "深夜便利店", "", " ", "[n]*", "<color=#0000>", "a2345", "12345", "3", "很长很长很长很长很长的一个标题"};
constexpr std::array<std::string_view, 4> kWaysOut = {"GuanBiButton", "DismissButton", "HeiDi", "TouMingDi"};
constexpr int kStepsBetweenReturns = 500;
constexpr int kMostScreens = 10;
constexpr int kLongestStay = 8;
constexpr int kMostPicks = 5;
constexpr int kMostRepeats = 16;

// The upper bound of Int is exclusive, so the index stays in range, but the range must not be
// empty. The item is returned by value.
auto Pick(Random& random, const auto& range) {
  return range[static_cast<std::size_t>(random.Int(0, static_cast<int>(range.size())))];
}

bool IsWayOut(const ui::Element* element) { return std::ranges::count(kWaysOut, element->name()) > 0; }

const ui::Element* ListOf(const ui::Element* element) {
  while (element != nullptr && element->kind() != ui::Kind::kList) element = element->parent();
  return element;
}

// The same control in two rows of a list.
bool AreAlike(const ui::Element* one, const ui::Element* other) {
  return one == other || (one->name() == other->name() && ListOf(one) != nullptr && ListOf(one) == ListOf(other));
}

std::vector<ui::Element*> AllLike(const ui::Element* kind, std::vector<ui::Element*> controls) {
  std::erase_if(controls, [&](const ui::Element* control) { return !AreAlike(control, kind); });
  return controls;
}

std::vector<ui::Element*> KindsAmong(const std::vector<ui::Element*>& controls) {
  std::vector<ui::Element*> kinds;
  for (ui::Element* control : controls) {
    if (std::ranges::none_of(kinds, [&](const ui::Element* kind) { return AreAlike(kind, control); })) {
      kinds.push_back(control);
    }
  }
  return kinds;
}

bool IsTopScreen(ui::Layer layer) { return ui::Screen::Top() != nullptr && ui::Screen::Top()->layer() == layer; }

std::pair<int, int> GameTime() { return {GameData::ChangJing.DayNum(), GameData::ChangJing.MinuteNum()}; }

}  // namespace

// The seed comes from the shared random source, which the Driver seeds, so the same Driver seed
// leads to the same choices as long as the game draws alike. State and time are noted here for
// ReturnToRoom.
Monkey::Monkey(Driver& game)
    : game_(game),
      random_(static_cast<std::uint64_t>(RandomInt(0, INT_MAX))),
      stored_state_(GameData::Player.DangQianZhuangTai),
      stored_time_(GameTime()) {}

void Monkey::Step() {
  if (++steps_ % kStepsBetweenReturns == 0) ReturnToRoom();
  if (OneIn(40)) return game_.RightClick();
  const Controls controls = WaitForControls();
  ui::Element* planned = NextOfPlan(controls);
  ui::Element& element = planned != nullptr ? *planned : AnyOf(controls);
  // Worked out before the touch, which may close the menu or remove the element. An element whose
  // path does not start with that of the top menu lies outside it.
  const bool beside_menu = IsTopScreen(ui::Layer::kMenu) && !PathOf(element).starts_with(PathOf(*ui::Screen::Top()));
  try {
    Touch(element);
  } catch (const Obstructed&) {
    if (!beside_menu) throw;  // a menu may well lie over the furniture
    // The wait lets time pass, and the step then counts as done without a touch.
    game_.Wait(1);
  }
}

void Monkey::ReturnToRoom() {
  for (int closed = 0;; ++closed) {
    const Controls controls = WaitForControls();
    if (!InGameScene()) return;
    if (ui::Screen::Top() == nullptr) break;
    const auto way_out = std::ranges::find_if(controls, IsWayOut);
    // Ten screens may be closed on the way; if another is still open after that, it counts as a
    // trap, as when two screens keep opening one another.
    if (way_out == controls.end() || closed == kMostScreens) {
      throw Failure("no way out of " + PathOf(*ui::Screen::Top()));
    }
    game_.Tap(**way_out);
  }
  const PlayerZhuangTai state = GameData::Player.DangQianZhuangTai;
  // A continued run can start in a state other than PuTong. That is accepted only while both the
  // state and the game time are still those noted at the start.
  const bool as_stored = state == stored_state_ && GameTime() == stored_time_;
  if (state != PlayerZhuangTai::PuTong && !as_stored) throw Failure("an action has not ended");
}

Monkey::Controls Monkey::WaitForControls() {
  Controls controls;
  const auto collect = [&](ui::Element& element) {
    // What takes no input still counts if it reacts to hovering, and for that it need only be
    // uncovered.
    const bool can_touch =
        ui::TakesInput(element) ? ui::Reachable(element) : element.on_enter && ui::Uncovered(element);
    if (can_touch && !element.name().starts_with("TuiChu")) controls.push_back(&element);
  };
  const auto found_any = [&] {
    // While a cover lies on top nothing is collected, so the caller waits for the action to end.
    if (!IsTopScreen(ui::Layer::kCover)) WalkInSight(collect);
    return !controls.empty();
  };
  // WaitUntil runs a few more frames after its condition holds, and the pointers gathered by then
  // may be stale. They are dropped and gathered anew, and if nothing is left by that time, it
  // waits again.
  while (!found_any()) {
    game_.WaitUntil(found_any, "anything that a finger can reach");
    controls.clear();  // more frames have passed since
  }
  return controls;
}

// A dialog interrupts the plan. In place of a button that is gone it takes another of that row, or else skips the step.
ui::Element* Monkey::NextOfPlan(const Controls& controls) {
  while (!plan_.empty() && !IsTopScreen(ui::Layer::kDialog)) {
    // The step leaves the plan whether or not its control is found, so a control that is gone
    // cannot hold up the plan.
    const std::string path = std::move(plan_.front());
    plan_.pop_front();
    const std::string parent = path.substr(0, path.rfind('/'));
    ui::Element* neighbour = nullptr;
    for (ui::Element* control : controls) {
      if (path.ends_with(control->name()) && PathOf(*control) == path) return control;
      const bool stands_in = neighbour == nullptr && control->kind() == ui::Kind::kButton && ListOf(control) != nullptr;
      if (stands_in && PathOf(*control->parent()) == parent) neighbour = control;
    }
    if (neighbour != nullptr && !OneIn(4)) return neighbour;
  }
  return nullptr;
}

// A list of fifty rows weighs no more than a button, and of two kinds the less worn one wins.
ui::Element& Monkey::AnyOf(const Controls& controls) {
  Controls kinds = KindsAmong(controls);
  if (InGameScene() && !OneIn(50)) {
    std::erase_if(kinds, [](const ui::Element* kind) { return kind->name().starts_with("BackTo"); });
  }
  const ui::Element* kind = Pick(random_, kinds);
  const ui::Element* rival = Pick(random_, kinds);
  // Counts go by name, so controls in different places that share a name wear together. The rival
  // wins only if touched less often, and one draw in four ignores the counts, so worn controls
  // still get their turn.
  if (!OneIn(4) && touches_[rival->name()] < touches_[kind->name()]) kind = rival;
  ++touches_[kind->name()];

  const Controls alike = AllLike(kind, controls);
  if (plan_.empty() && ui::TakesInput(*kind) && OneIn(2)) {
    if (kind->kind() == ui::Kind::kInputField) {
      PlanForm(*kind->parent(), controls);
    } else if (std::ssize(alike) > kLongestStay) {
      // Up to seven more rows are planned, besides the one returned below. Shorter lists get no
      // plan.
      PlanSome(alike, random_.Int(0, kLongestStay));
    }
  }
  return *Pick(random_, alike);
}

void Monkey::PlanSome(Controls alike, int count) {
  // What is already checked is left out, since tapping a toggle again could undo the choice.
  std::erase_if(alike, [](const ui::Element* control) { return control->state().checked; });
  for (; count > 0 && !alike.empty(); --count) {
    const ui::Element* next = Pick(random_, alike);
    plan_.push_back(PathOf(*next));
    std::erase(alike, next);
  }
}

// Some toggles of each list, and then the form's own buttons.
void Monkey::PlanForm(const ui::Element& form, const Controls& controls) {
  const std::string path = PathOf(form);
  const Controls kinds = KindsAmong(controls);
  for (const ui::Element* kind : kinds) {
    if (kind->kind() != ui::Kind::kToggle || !PathOf(*kind).starts_with(path)) continue;
    // Half the time it aims for five toggles, otherwise for one to four, so that forms are tried
    // both full and sparse. PlanSome stops early if a list has fewer.
    PlanSome(AllLike(kind, controls), OneIn(2) ? kMostPicks : random_.Int(1, kMostPicks));
  }
  for (const ui::Element* kind : kinds) {
    if (kind->kind() == ui::Kind::kButton && kind->parent() == &form && !IsWayOut(kind)) plan_.push_back(PathOf(*kind));
  }
}

void Monkey::Touch(ui::Element& element) {
  // Controls that take no input were collected for their hover alone. Others that react to
  // hovering are hovered one time in four, but not while a plan has steps left.
  if (!ui::TakesInput(element) || (element.on_enter && plan_.empty() && OneIn(4))) {
    game_.Hover(element);
  } else if (element.kind() == ui::Kind::kInputField) {
    game_.Type(element, Pick(random_, kTexts));
  } else if (element.kind() == ui::Kind::kSlider) {
    game_.Type(element, Fixed(random_.Float(0, 1), 2));
  } else if (element.kind() == ui::Kind::kDropDown) {
    game_.Type(element, std::to_string(random_.Int(0, static_cast<int>(element.state().options.size()))));
  } else {
    Tap(element);
  }
}

void Monkey::Tap(ui::Element& element) {
  const ui::Screen* top = ui::Screen::Top();
  if (top == nullptr) trail_.clear();
  // All of this is read before the tap, since the element may be gone after it.
  const std::string path = PathOf(element);
  const bool in_list = ListOf(&element) != nullptr;
  const bool way_out = IsWayOut(&element);
  const auto time = GameTime();
  game_.Tap(element);

  if (GameTime() == time && !IsTopScreen(ui::Layer::kCover)) {
    // Only a tap that brought up another menu or panel belongs to the trail. Rows and ways out are
    // not part of the route.
    const bool leads_on = ui::Screen::Top() != top && (IsTopScreen(ui::Layer::kMenu) || IsTopScreen(ui::Layer::kPanel));
    if (leads_on && !in_list && !way_out) trail_.push_back(path);
  } else if (in_list && plan_.empty()) {
    trail_.push_back(path);
    // Game time moved or a cover came up, so the row began an action. With a trail of A and B and
    // the row C, a draw of 3 plans A, B, C three times over; a draw of 0 plans nothing. The trail
    // starts anew at the next tap from the room.
    for (int left = random_.Int(0, kMostRepeats); left > 0; --left) {
      plan_.insert(plan_.end(), trail_.begin(), trail_.end());
    }
  }
}

void RequireSoundRecords() {
  if (!InGameScene()) return;
  if (const std::string broken = FirstBrokenInvariant(); !broken.empty()) throw Failure(broken);
}

void RunMonkey(Driver& game, int inputs) {
  Monkey monkey(game);
  for (int input = 1; input <= inputs; ++input) {
    try {
      monkey.Step();
      RequireSoundRecords();
    } catch (const Failure& failure) {
      // The number of the input is added here, so that with the same seed a failure can be found
      // again.
      throw Failure("at input " + std::to_string(input) + ": " + failure.what());
    }
  }
}

}  // namespace oneroom::playtest
