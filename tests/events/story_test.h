/*
 * Shared steps for the story tests: a run in the PuTong mode, single minutes of the timetable, and
 * the taps that lead to a chat, a reply or an outing.
 */
#pragma once

#include <string>
#include <vector>

#include "core/tables/game_config.h"
#include "core/tables/localization_data.h"
#include "events/story.h"
#include "support/game_test.h"

namespace oneroom {

class StoryTest : public GameTest {
 protected:
  void Begin(RenWuType character) { NewRun(GameModes::PuTong, character); }

  // Runs the rows of this one minute only; whatever lies between two calls is skipped.
  void TimetableAt(int day, int hour, int minute) {
    SetClock(day, hour, minute);
    story.ShiJianFaShengXuLie();
  }

  void OpenChat(int contact_id) {
    if (!game().InSight("ShiJianJieMian")) game().Tap("XinXiButton");
    game().Tap(std::to_string(contact_id) + "/Select");
  }

  // Fires an event and taps one of its replies.
  void Answer(int event, int reply) {
    // The event must fire first, or there would be no reply to tap.
    story.ShiJianFaSheng(event);
    OpenChat(story.AllShiJianDic.at(event).JueSeID);
    game().Tap(std::to_string(reply) + "/Reply");
  }

  // Taps a button of the door's menu.
  void GoOut(const std::string& button) {
    if (game().InSight("ShiJianJieMian")) game().Tap("ShiJianJieMian/GuanBiButton");
    if (!game().InSight(button)) game().Tap("ChuMen");
    game().Tap(button);
  }
};

}  // namespace oneroom
