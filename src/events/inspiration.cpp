/*
 * Keeps the stored inspiration and decides who has to pay with it. Checks and spending apply to
 * WuCai alone, while AddInspiration changes the stored points directly and refreshes their
 * display.
 */
#include "events/inspiration.h"

#include <cstddef>

#include "core/feed/feed.h"
#include "core/panels/prompt.h"
#include "core/records/apartment_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_ui.h"
#include "events/story.h"
#include "events/story_widgets.h"
#include "platform/text.h"

namespace oneroom {

bool HasInspiration(int points) { return !InFuJiaAs(RenWuType::WuCai) || GameData::ShiJian.LingGan >= points; }

// Sets no lower limit, so HasInspiration should be asked first, as PayInspirationForWork does.
void SpendInspiration(int points) {
  if (InFuJiaAs(RenWuType::WuCai)) AddInspiration(-points);
}

bool PayInspirationForWork(int hours) {
  // All or nothing: with 5 points, 8 hours of work are refused and the 5 remain.
  if (!HasInspiration(hours)) {
    ShowNotice(GameUi(game_ui::kTooLittleInspiration));
    return false;
  }
  SpendInspiration(hours);
  return true;
}

void AddInspiration(int points) {
  GameData::ShiJian.LingGan += points;
  StoryWidgets::GetInstance().GengXinFuJiaModeXianShi();
}

void ShiJianData::MeiRiHuoDeLingGan() {
  // Days count from 1 and the list from 0. Past its end the daily gain is 0, though travelling
  // still adds its bonus.
  const auto today = static_cast<std::size_t>(GameData::ChangJing.DayNum() - 1);
  int gain = today < MeiRiLingGanList.size() ? MeiRiLingGanList[today] : 0;
  if (GameData::Player.DangQianZhuangTai == PlayerZhuangTai::LvYou) gain += MeiRiLvYouLingGanZengJia;
  PostToFeed(Fill(GameUi(game_ui::kInspirationGainedToday), {{"[n]", gain}}));
  AddInspiration(gain);
}

}  // namespace oneroom
