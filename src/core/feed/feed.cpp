/*
 * Keeps the message feed on screen in step with the lines stored in the world record. The
 * constructor refills the list from the record; after that, each posted line runs as a routine
 * that adds it to both and drops the oldest from both.
 */
#include "core/feed/feed.h"

#include "core/records/game_data.h"
#include "core/records/world_data.h"
#include "core/settings/settings_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_ui.h"

namespace oneroom {

namespace {

constexpr std::size_t kMostLines = 15;

}  // namespace

XiaoXiController::XiaoXiController()
    : Controller("XiaoXiController"), EmptyText(this, "EmptyText", GameUi(game_ui::kNoNewsYet)) {
  LoadXiaoXi();
}

void XiaoXiController::XinZengXiaoXi(std::string s) { StartRoutine(ShengChengXiaoXi(std::move(s))); }

Routine XiaoXiController::ShengChengXiaoXi(std::string str) {
  co_await NextFrame{};
  std::vector<std::string>& stored = GameData::World.XiaoXiStringList;
  XiaoXiList.Add(str);
  // The list must read str before this move empties it.
  stored.push_back(std::move(str));
  XiaoXiSound.SetVolume(SettingsData::SoundVolume);
  XiaoXiSound.Play();
  // A sixteenth line pushes out the first, so row 0 and the front of the stored lines must stay
  // the same line.
  if (XiaoXiList.size() > kMostLines) {
    XiaoXiList.Remove(XiaoXiList[0]);
    stored.erase(stored.begin());
  }
}

void XiaoXiController::LoadXiaoXi() {
  for (const std::string& line : GameData::World.XiaoXiStringList) XiaoXiList.Add(line);
}

void PostToFeed(std::string line) {
  if (XiaoXiController* feed = XiaoXiController::Find()) feed->XinZengXiaoXi(std::move(line));
}

}  // namespace oneroom
