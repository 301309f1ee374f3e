#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/records/enums.h"
#include "platform/host.h"
#include "platform/ui/element.h"
#include "playtest/hand.h"

namespace oneroom::playtest {

inline constexpr std::string_view kSourceAssets = ONEROOM_SOURCE_DIR "/assets";

// Plays the real game on a virtual clock. Whatever cannot be done throws Failure, and so does a read of a table row,
// sprite or sound that does not exist. There is one game in a process, so one Driver at a time.
class Driver {
 public:
  // Starts the game and waits for the main menu.
  Driver(const std::filesystem::path& data_folder, std::uint64_t seed, Hand& hand,
         const std::filesystem::path& asset_folder = kSourceAssets);
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  ~Driver();

  // Enter the game scene as the menus would.
  void NewRun(GameModes mode, RenWuType character);
  void ContinueRun(GameModes mode);

  // The player's input. See FindInSight for names. Each is followed by the few frames that a finger takes to lift.
  void Tap(std::string_view name);
  void Tap(ui::Element& element);
  void Type(std::string_view name, std::string_view text);  // for a slider or a drop-down, a number
  void Type(ui::Element& element, std::string_view text);
  void Hover(std::string_view name);
  void Hover(ui::Element& element);
  void RightClick();
  void Resize(Resolution size);
  // Ends the game as a player who closes the window. Nothing can be done with it after that.
  void Quit();

  void Wait(double seconds);
  void WaitUntil(const std::function<bool()>& done, std::string_view what);
  void WaitForScene(std::string_view name);
  void WaitForAction();  // until no action or save covers the screen, or the run is over

  void AddMinutes(int minutes);
  void Save();

  bool InSight(std::string_view name) const;
  ui::Element& Find(std::string_view name) const;
  std::string TextOf(std::string_view name) const;  // as the player reads it, with the texts of all that it holds
  void Expect(std::string_view name, std::string_view text);

  Hand& hand() const { return hand_; }

 private:
  void Frame();
  // A few more frames, as a finger takes to lift, and a look at the picture.
  void Settle();
  // As on the desktop, the window goes on with its own work before the game's next frame.
  void AfterInput();
  ui::Element& FindInput(std::string_view name) const;

  Hand& hand_;
  std::string missing_;
};

}  // namespace oneroom::playtest
