/*
 * Fills one row of the achievements list and decides how much it gives away. The constructor asks
 * the achievement manager whether the id is unlocked, and IsSecret whether even its name must stay
 * hidden. For a row that is not secret, ConditionText joins the texts from the tables with numbers
 * from the configuration, and WithGoal adds the limits that the ending rules themselves use.
 */
#include "frontend/achievements/achievement_row.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/achievements/achievements.h"
#include "core/achievements/ending_ids.h"
#include "core/settings/settings_screen.h"
#include "core/tables/game_config.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/end_text.h"
#include "core/wording.h"
#include "frontend/achievements/achievements_screen.h"
#include "frontend/ending/endings.h"
#include "platform/text.h"
#include "services/contests/awards.h"

namespace oneroom {
namespace {

// The two ways in which a story can end. Both stay secret until the player has seen one.
constexpr std::array<std::array<int, 2>, 4> kOutcomes = {{{ending::kMotherLives, ending::kMotherDies},
                                                          {ending::kFatherKept, ending::kFatherBlocked},
                                                          {ending::kMarried, ending::kSingle},
                                                          {ending::kLoveLost, ending::kLoveRegained}}};

// Secrecy belongs to the pair, not to the single ending: once kMotherDies is unlocked,
// kMotherLives shows its name and condition although it is still locked. An id outside kOutcomes
// is never secret.
bool IsSecret(int id, RenWuType character) {
  const auto is_unlocked = [&](int outcome) {
    return ChengJiuManager::GetInstance().isChengJiuJieSuo(outcome, character);
  };
  return std::ranges::any_of(kOutcomes, [&](const auto& pair) {
    return std::ranges::count(pair, id) > 0 && std::ranges::none_of(pair, is_unlocked);
  });
}

// Tier 1 takes [min] from thresholds[0] and [max] from thresholds[1]. Tier 0 has no lower limit
// and the highest tier no upper one; the two tests also keep the index inside the array.
std::string WithIncomes(std::string text, std::size_t tier, RenWuType character) {
  const auto& thresholds = ChengJiuManager::ShouRuNum;
  if (tier > 0) text = Fill(text, {{"[min]", thresholds[tier - 1]}});
  if (tier < thresholds.size()) text = Fill(text, {{"[max]", thresholds[tier]}});
  // The best income is that of the PuTong mode, the only one in which the end screen unlocks
  // endings.
  return Fill(text, {{"[bs]", AmountText(ChengJiuManager::GetInstance().BestShouRu(GameModes::PuTong, character))}});
}

std::string WithGoal(const std::string& text, int id, RenWuType character) {
  // The position in kIncomeTiers is what counts here, because it also selects the thresholds.
  for (std::size_t tier = 0; tier < ending::kIncomeTiers.size(); ++tier) {
    if (id == ending::kIncomeTiers[tier]) return WithIncomes(text, tier, character);
  }
  switch (id) {
    case ending::kLivedOffParents:
      return Fill(text, {{"[c1]", ChengJiuManager::ZhaoFuMuYaoQianNum}});
    case ending::kColaLover:
      return Fill(text, {{"[c1]", ChengJiuManager::KeLeNum}});
    case ending::kTraveller:
      return Fill(text, {{"[c1]", ChengJiuManager::LvYouDaysNum}});
    case ending::kComicAward:
      return Fill(text, {{"[name]", HuoDongText(kNianDuManHuaJia.title_row)}});
    case ending::kGameAward:
      return Fill(text, {{"[name]", HuoDongText(kNianDuYouXiXinXing.title_row)}});
    case ending::kMusicAward:
      return Fill(text, {{"[name]", HuoDongText(kNianDuYinYueXinXing.title_row)}});
    default:
      return text;
  }
}

std::string ConditionText(int id, RenWuType character) {
  const ReadCSV& endings = LocalizationData::End_All_csv;
  std::string text = EndText(end_text::kConditionHeading) + "\n" + endings.GetDataByIdAndName(id, "tiaojian");
  // Zero or less means that no points are asked for, and the text stays as it is. The prerequisite
  // below works the same way.
  if (const int points = GameConfig::ChengJiuConfig.Int(id, "JieSuoJiFen"); points > 0) {
    text = Fill(text, {{"[jf]", points}});
  }
  if (const int prerequisite = GameConfig::ChengJiuConfig.Int(id, "JieSuoTiaoJian"); prerequisite > 0) {
    text = Fill(text, {{"[cj]", NameIn(endings, prerequisite)}});
  }
  // Line breaks are handled last, so they also cover the text that was filled in.
  return WithLineBreaks(WithGoal(text, id, character));
}

}  // namespace

ChengJiuCellController::ChengJiuCellController(int id, RenWuType character) : Row(std::to_string(id)) {
  const bool locked = !ChengJiuManager::GetInstance().isChengJiuJieSuo(id, character);
  // A secret row is also a locked one, so it has the muted tone and the silhouette too. Its points
  // are shown all the same.
  const bool secret = IsSecret(id, character);
  SetTone(locked ? "muted" : "");
  TuImg.SetSprite(EndingSprite(id, locked));
  NameText.SetText(secret ? "???" : NameIn(LocalizationData::End_All_csv, id));
  MiaoShuText.SetText(secret ? EndText(end_text::kUntoldStory) : ConditionText(id, character));
  FenShu.SetText(GameConfig::ChengJiuConfig.GetDataByIdAndName(id, "JiFen"));
}

void ChengJiuCellController::DianJiFangDa() const {
  SettingController::PlayButtonSound();
  // Passes on what the row displays, so a hidden name and a silhouette stay that way in the large
  // view.
  ChengJiuController::GetInstance().DaKaiDaTu(TuImg.state().sprite, NameText.text());
}

}  // namespace oneroom
