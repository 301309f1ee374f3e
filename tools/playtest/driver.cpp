/*
 * Starts the game and plays it frame by frame on a clock that it moves itself. An input is checked
 * against what is in sight, passed to the Hand and followed by AfterInput, which lets the window
 * idle and runs a few frames so that the game can respond. The waits run the same Frame until a
 * condition holds. What the game reports as missing is kept in missing_ until the end of the next
 * Frame, which throws it.
 */
#include "playtest/driver.h"

#include <algorithm>
#include <utility>

#include "app/scenes.h"
#include "core/clock/clock.h"
#include "core/records/game_data.h"
#include "frontend/new_run.h"
#include "platform/frame.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/ui/markup.h"
#include "platform/ui/screen.h"
#include "playtest/search.h"

namespace oneroom::playtest {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kFramesPerInput = 8;
// Counted on the virtual clock, so a wait gives up after about 36,000 frames of 1/60 second,
// however fast they run.
constexpr double kPatienceSeconds = 600;

// Hidden children are skipped with all they hold, and empty texts add no blank line: "A" with the
// children "" and "B" reads "A", a line break, "B". An input field keeps its markup, since there
// it is what the player typed.
std::string TextWithin(const ui::Element& element) {
  std::string text = element.kind() == ui::Kind::kInputField ? element.text() : ui::PlainText(element.text());
  for (const ui::Element* child : element.children()) {
    const std::string inner = child->shown() ? TextWithin(*child) : "";
    if (!inner.empty()) text += (text.empty() ? "" : "\n") + inner;
  }
  return text;
}

void RequireReach(const ui::Element& element) {
  if (!ui::Reachable(element)) throw Failure(PathOf(element) + (element.enabled() ? " is covered" : " is disabled"));
}

void RequireRun() {
  if (ActiveSceneName() != kGameScene) throw Failure("no run is being played");
}

}  // namespace

Driver::Driver(const std::filesystem::path& data_folder, std::uint64_t seed, Hand& hand,
               const std::filesystem::path& asset_folder)
    : hand_(hand) {
  SetAssetFolder(asset_folder);
  SetDataFolder(data_folder);
  SetMissingSink([this](std::string_view what) { missing_ = what; });
  // The seed and the clock are set before the first scene loads, so random draws and timing during
  // loading follow them too.
  SeedRandom(seed);
  SetNow(0);
  SetSceneBuilder(BuildScene);
  LoadScene(kLoadingScene);
  WaitForScene(kMainMenuScene);
}

Driver::~Driver() {
  // The scene goes while the sink still works. The sink holds a pointer to this Driver, so it must
  // be cleared before the Driver is gone.
  UnloadScene();
  SetMissingSink({});
}

void Driver::NewRun(GameModes mode, RenWuType character) {
  if (!PlaysIn(character, mode)) throw Failure("that character does not play in that mode");
  LoadScene(kMainMenuScene);
  Frame();
  StartNewRun(mode, character);
  WaitForScene(kGameScene);
}

void Driver::ContinueRun(GameModes mode) {
  LoadScene(kMainMenuScene);
  Frame();
  if (!ContinueSavedRun(mode)) throw Failure("there is no saved run that can be continued");
  WaitForScene(kGameScene);
}

void Driver::Tap(std::string_view name) { Tap(FindInput(name)); }

void Driver::Tap(ui::Element& element) {
  RequireReach(element);
  hand_.Tap(element);
  AfterInput();
}

void Driver::Type(std::string_view name, std::string_view text) { Type(FindInput(name), text); }

void Driver::Type(ui::Element& element, std::string_view text) {
  RequireReach(element);
  const bool takes_number = element.kind() == ui::Kind::kSlider || element.kind() == ui::Kind::kDropDown;
  // An input field takes any text as it stands, even "12". A slider or a drop-down needs text that
  // parses as a number, and other kinds of element refuse both.
  if (element.kind() == ui::Kind::kInputField) {
    hand_.EnterText(element, text);
  } else if (const auto number = ParseFloat(text); number && takes_number) {
    hand_.EnterValue(element, *number);
  } else {
    throw Failure(PathOf(element) + " does not take " + std::string(text));
  }
  AfterInput();
}

void Driver::Hover(std::string_view name) { Hover(Find(name)); }

void Driver::Hover(ui::Element& element) {
  if (!ui::Uncovered(element)) throw Failure(PathOf(element) + " is covered");
  hand_.Hover(element);
  AfterInput();
}

void Driver::RightClick() {
  hand_.RightClick();
  AfterInput();
}

void Driver::Resize(Resolution size) {
  hand_.Resize(size);
  AfterInput();
}

void Driver::Quit() {
  hand_.Quit([] { UnloadScene(); });
}

void Driver::Wait(double seconds) {
  const double end = Now() + seconds;
  while (Now() < end && NextFrameDue()) Frame();
  // If no frame is due, the loop stops early and the clock jumps to the end. The last frame may
  // also overshoot, and the clock must not go back: waiting 0.02 seconds takes two frames and
  // leaves it at 0.033.
  SetNow(std::max(Now(), end));
  hand_.Look();
}

void Driver::WaitUntil(const std::function<bool()>& done, std::string_view what) {
  const double end = Now() + kPatienceSeconds;
  while (!done()) {
    // With no frame due nothing would change the condition, so it fails at once instead of using
    // up its patience.
    if (Now() > end || !NextFrameDue()) throw Failure("waited in vain for " + std::string(what));
    Frame();
  }
  Settle();
}

void Driver::WaitForScene(std::string_view name) {
  WaitUntil([&] { return ActiveSceneName() == name && !IsSceneRequested(); }, name);
}

void Driver::WaitForAction() {
  const auto is_cover = [](const ui::Screen* screen) { return screen->layer() == ui::Layer::kCover; };
  const auto is_over = [] { return ui::Screen::Top() != nullptr && ui::Screen::Top()->layer() == ui::Layer::kTop; };
  WaitUntil([&] { return is_over() || std::ranges::none_of(ui::Screen::Open(), is_cover); }, "the action to end");
}

void Driver::AddMinutes(int minutes) {
  RequireRun();
  PassMinutes(minutes);
  AfterInput();
}

void Driver::Save() {
  if (!GameData::SaveAll()) throw Failure("the run could not be saved");
}

bool Driver::InSight(std::string_view name) const { return !FindInSight(name).empty(); }

ui::Element& Driver::Find(std::string_view name) const {
  const std::vector<ui::Element*> found = FindInSight(name);
  if (found.empty()) throw Failure(std::string(name) + " is not in sight in " + std::string(ActiveSceneName()));
  return *found.front();
}

std::string Driver::TextOf(std::string_view name) const { return TextWithin(Find(name)); }

void Driver::Expect(std::string_view name, std::string_view text) {
  ui::Element& element = Find(name);
  const std::string actual = TextWithin(element);
  // The text may stand anywhere in what the element reads, so an empty text matches whatever it
  // reads.
  if (actual.find(text) == std::string::npos) throw Failure(PathOf(element) + " reads \"" + actual + "\"");
  hand_.ExpectDrawn(element);
}

void Driver::Frame() {
  SetNow(Now() + kFrameSeconds);
  RunFrame();
  // The exchange empties missing_, so one report is thrown once and does not fail later frames.
  if (!missing_.empty()) throw Failure("missing " + std::exchange(missing_, {}));
}

void Driver::Settle() {
  for (int frame = 0; frame < kFramesPerInput; ++frame) Frame();
  hand_.Look();
}

void Driver::AfterInput() {
  hand_.Idle();
  Settle();
}

// A row or a box stands for the first control in it. Of controls that share a name, an enabled one is preferred.
ui::Element& Driver::FindInput(std::string_view name) const {
  std::vector<ui::Element*> found = FindInSight(name);
  // Unreachable controls stay in the list behind the others, so that if nothing better is found,
  // Tap and Type can say whether the control is covered or disabled. Being stable, the partition
  // keeps the order of FindInSight within both groups.
  std::stable_partition(found.begin(), found.end(), [](const ui::Element* element) { return ui::Reachable(*element); });
  const auto takes_input = [](const ui::Element* element) { return ui::TakesInput(*element) && element->shown(); };
  if (const auto control = std::ranges::find_if(found, takes_input); control != found.end()) return **control;
  // Find throws for a name that is not in sight, so the last failure here is about an element that
  // is there but takes no input. Only direct children are searched, not deeper ones.
  const auto& children = Find(name).children();
  if (const auto control = std::ranges::find_if(children, takes_input); control != children.end()) return **control;
  throw Failure(std::string(name) + " takes no input");
}

}  // namespace oneroom::playtest
