#include "playtest/monkey.h"

#include <array>
#include <climits>
#include <vector>

#include "app/scenes.h"
#include "core/save/invariants.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "playtest/search.h"

namespace oneroom::playtest {
namespace {

constexpr std::array kTexts = {
    "深夜便利店", "", " ", "[n]*", "<color=#0000>", "a2345", "12345", "3", "很长很长很长很长很长的一个标题"};

class Monkey {
 public:
  explicit Monkey(Driver& game) : game_(game), random_(static_cast<std::uint64_t>(RandomInt(0, INT_MAX))) {}

  void Step() {
    std::vector<ui::Element*> targets = Targets();
    if (targets.empty()) {
      if (OneIn(4)) game_.RightClick();
      game_.WaitUntil([&] { return !(targets = Targets()).empty(); }, "anything that a finger can reach");
      return;
    }
    if (OneIn(40)) {
      game_.RightClick();
    } else {
      Touch(*Pick(targets));
    }
  }

 private:
  bool OneIn(int chances) { return random_.Int(0, chances) == 0; }

  template <class Range>
  typename Range::value_type Pick(const Range& range) {
    return range[static_cast<std::size_t>(random_.Int(0, static_cast<int>(range.size())))];
  }

  // The ways out are offered less often, or it would never get deep into a screen or a run.
  std::vector<ui::Element*> Targets() {
    std::vector<ui::Element*> targets;
    std::vector<ui::Element*> ways_out;
    WalkInSight([&](ui::Element& element) {
      const bool can_touch =
          ui::TakesInput(element) ? ui::Reachable(element) : element.on_enter && ui::Uncovered(element);
      const std::string& name = element.name();
      if (!can_touch || name.starts_with("TuiChu")) return;
      if (name.starts_with("BackTo") && ActiveSceneName() == kGameScene && !OneIn(50)) return;
      (name == "GuanBiButton" || name == "HeiDi" ? ways_out : targets).push_back(&element);
    });
    if (targets.empty() || OneIn(2)) targets.insert(targets.end(), ways_out.begin(), ways_out.end());
    return targets;
  }

  void Touch(ui::Element& element) {
    if (!ui::TakesInput(element) || (element.on_enter && OneIn(4))) {
      game_.Hover(element);
    } else if (element.kind() == ui::Kind::kInputField) {
      game_.Type(element, Pick(kTexts));
    } else if (element.kind() == ui::Kind::kSlider) {
      game_.Type(element, Fixed(random_.Float(0, 1), 2));
    } else if (element.kind() == ui::Kind::kDropDown) {
      game_.Type(element, std::to_string(random_.Int(0, static_cast<int>(element.state().options.size()))));
    } else {
      game_.Tap(element);
    }
  }

  Driver& game_;
  Random random_;
};

}  // namespace

void RunMonkey(Driver& game, int inputs) {
  Monkey monkey(game);
  for (int input = 1; input <= inputs; ++input) {
    monkey.Step();
    if (ActiveSceneName() != kGameScene) continue;
    const std::string broken = FirstBrokenInvariant();
    if (!broken.empty()) throw Failure("after input " + std::to_string(input) + ": " + broken);
  }
}

}  // namespace oneroom::playtest
