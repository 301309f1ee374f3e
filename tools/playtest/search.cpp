/*
 * Turns names and paths into elements of the active scene, and elements back into paths. Both
 * directions rest on one walk that goes down from the scene and stops at whatever is not shown, so
 * nothing under a hidden parent is found or described. FindInSight tests the last step against
 * each element and the remaining steps against the elements above it.
 */
#include "playtest/search.h"

#include <algorithm>
#include <span>

#include "platform/numbers.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "platform/ui/input.h"
#include "platform/ui/markup.h"

namespace oneroom::playtest {
namespace {

void Walk(ui::Element& element, const std::function<void(ui::Element&)>& visit) {
  if (!element.shown()) return;
  visit(element);
  for (ui::Element* child : element.children()) Walk(*child, visit);
}

// Needs an element with a parent. Hidden siblings count too: the third child is "2" even while the
// first is hidden.
std::string PositionOf(const ui::Element& row) {
  const auto& rows = row.parent()->children();
  return std::to_string(std::ranges::find(rows, &row) - rows.begin());
}

bool AnswersTo(const ui::Element& element, std::string_view step) {
  if (element.name() == step) return true;
  const bool is_row = element.parent() != nullptr && element.parent()->kind() == ui::Kind::kList;
  // The position is compared as text, so "01" does not mean row 1.
  return is_row && ParseInt(step) && PositionOf(element) == step;
}

// Matches the steps from the last to the first while climbing, passing over elements that fit
// none. For an element under A/B/C, the steps A and C hold: C fits, B is passed over, A fits. C
// and then A would fail.
bool LiesUnder(const ui::Element& element, std::span<const std::string> steps) {
  for (const ui::Element* above = element.parent(); above != nullptr && !steps.empty(); above = above->parent()) {
    if (AnswersTo(*above, steps.back())) steps = steps.first(steps.size() - 1);
  }
  return steps.empty();
}

std::string Describe(const ui::Element& element) {
  const ui::State& state = element.state();
  std::string line;
  if (!state.text.empty()) line += " \"" + Fill(ui::PlainText(state.text), {{"\n", "\\n"}}) + "\"";
  if (!state.sprite.empty()) line += " sprite=" + state.sprite;
  if (state.value != 0) line += " value=" + Shortest(state.value);
  if (!state.tone.empty()) line += " tone=" + state.tone;
  if (element.kind() == ui::Kind::kList) line += " rows=" + std::to_string(element.children().size());
  if (element.kind() == ui::Kind::kToggle) line += state.checked ? " on" : " off";
  if (element.kind() == ui::Kind::kScreen) line += " open";
  // Disabled wins over covered: a disabled control says nothing of what lies on top of it.
  if (ui::TakesInput(element)) line += !state.enabled ? " disabled" : ui::Uncovered(element) ? " ready" : " covered";
  return line;
}

}  // namespace

std::string PathOf(const ui::Element& element) {
  if (element.parent() == nullptr) return element.name();
  const std::string step = element.name().empty() ? PositionOf(element) : element.name();
  return element.parent() == ActiveScene() ? step : PathOf(*element.parent()) + "/" + step;
}

void WalkInSight(const std::function<void(ui::Element&)>& visit) {
  if (Scene* scene = ActiveScene()) Walk(*scene, visit);
}

std::vector<ui::Element*> FindInSight(std::string_view path) {
  std::vector<std::string> steps = Split(path, '/');
  // Taken out before pop_back, so that steps holds only what must lie above the element.
  const std::string last = std::move(steps.back());
  steps.pop_back();

  std::vector<ui::Element*> found;
  WalkInSight([&](ui::Element& element) {
    if (AnswersTo(element, last) && LiesUnder(element, steps)) found.push_back(&element);
  });
  if (found.empty()) {
    WalkInSight([&](ui::Element& element) {
      if (ui::PlainText(element.text()) == last && LiesUnder(element, steps)) found.push_back(&element);
    });
  }
  // Stable, so that parents still come before their children within each of the two groups.
  std::stable_partition(found.begin(), found.end(), [](const ui::Element* element) { return ui::Uncovered(*element); });
  return found;
}

std::string DescribeScene() {
  std::string lines = std::string(ActiveSceneName()) + "\n";
  WalkInSight([&](const ui::Element& element) {
    if (const std::string line = Describe(element); !line.empty()) lines += PathOf(element) + line + "\n";
  });
  return lines;
}

}  // namespace oneroom::playtest
