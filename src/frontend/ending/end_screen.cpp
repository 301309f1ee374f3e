/*
 * Shows how a run ended and enters it in the achievements. The constructor takes the endings from
 * EndingsReached and notes whether the run lasted to its final day; Start then records the results
 * and draws the first page. The page index runs through the endings, and the value just past them
 * stands for the summary.
 */
#include "frontend/ending/end_screen.h"

#include "core/about.h"
#include "core/achievements/achievements.h"
#include "core/cast.h"
#include "core/music/music_player.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/statistics_data.h"
#include "core/scene_names.h"
#include "core/settings/settings_screen.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/end_text.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/tables/text_rows/main_menu_ui.h"
#include "frontend/ending/endings.h"
#include "platform/scene.h"
#include "platform/text.h"

namespace oneroom {

namespace {

void GengXinBestJiLu() {
  ChengJiuManager& achievements = ChengJiuManager::GetInstance();
  achievements.RecordShouRu(GameData::ThisGameMode, GameData::Player.ThisPlayerRenWuType, GameData::TongJi.ZongShouRu);
  achievements.SaveChengJiu();
}

void UnlockAchievements(const std::vector<int>& endings) {
  for (const int id : endings) ChengJiuManager::GetInstance().JieSuoChengJiu(id, GameData::Player.ThisPlayerRenWuType);
}

void FanHuiZhuCaiDan() {
  SettingController::PlayButtonSound();
  LoadScene(kMainMenuScene);
}

}  // namespace

EndManager::EndManager()
    : Controller("EndManager"),
      JieJuList(EndingsReached()),
      has_summary_(GameData::Player.ThisPlayerEndType == EndType::ShiJianDaoLe),
      FanHuiButton(this, "FanHuiButton", MainMenuUi(main_menu_ui::kMainMenu), FanHuiZhuCaiDan),
      BanBenHaoText(this, "BanBenHaoText", BanBenHaoString()) {
  SignatureText.SetText(Fill(GameUi(game_ui::kSignature), {{"[name]", NameOf(GameData::Player.ThisPlayerRenWuType)},
                                                           {"[mode]", NameOf(GameData::ThisGameMode)}}));
}

void EndManager::Start() {
  BGMManager::GetInstance().ChangeBGM();
  // A run that was cut short sets no income record. One that lasted does so in whichever mode it
  // was played.
  if (has_summary_) GengXinBestJiLu();
  if (GameData::ThisGameMode == GameModes::PuTong) UnlockAchievements(JieJuList);
  XianShiDuoJieJu();
}

// Doesn't check the range: XianShiDuoJieJu shows an arrow only where its target page exists. The
// index is unsigned, so going back from 0 would wrap round.
void EndManager::TurnTo(std::size_t page) {
  SettingController::PlayButtonSound();
  JieJuXianShiIndex = page;
  XianShiDuoJieJu();
}

void EndManager::XianShiDuoJieJu() {
  // With three endings, pages 0 to 2 are endings and 3 is the summary. In the other modes a full
  // run has no endings, so page 0 is already the summary.
  const bool on_ending = JieJuXianShiIndex < JieJuList.size();
  TuGO.SetShown(on_ending);
  LinShiGO.SetShown(has_summary_ && !on_ending);
  ZuoJianTouGO.SetShown(JieJuXianShiIndex > 0);
  // Relies on a run without a summary having at most one ending; further ones could not be
  // reached.
  YouJianTouGO.SetShown(has_summary_ && on_ending);

  if (on_ending) {
    const int id = JieJuList[JieJuXianShiIndex];
    const int count = static_cast<int>(JieJuList.size());
    BiaoTiText.SetText(NameIn(LocalizationData::End_All_csv, id));
    MiaoShuText.SetText(LocalizationData::End_All_csv.GetDataByIdAndName(id, "des"));
    TuImg.SetSprite(EndingSprite(id));
    // The index starts at 0 but the player counts from 1: index 2 of 5 endings fills in 3 and 5.
    PageText.SetText(Fill(GameUi(count > 1 ? game_ui::kEndingOfSeveral : game_ui::kOnlyEnding),
                          {{"[n]", static_cast<int>(JieJuXianShiIndex) + 1}, {"[m]", count}}));
  } else if (has_summary_) {
    BiaoTiText.SetText(EndText(end_text::kSummaryTitle));
  }
}

}  // namespace oneroom
