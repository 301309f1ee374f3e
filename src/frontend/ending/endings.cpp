/*
 * Works out from the records in GameData which endings a run has earned. EndingsReached maps each
 * early end to a single ending and leaves a full run to JieJuListZhuangRu, which puts the income
 * tier first and then lets the character's own function add more. The order of the push_back calls
 * is the order of the pages on the end screen.
 */
#include "frontend/ending/endings.h"

#include <algorithm>

#include "core/achievements/achievements.h"
#include "core/achievements/ending_ids.h"
#include "core/records/activities_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/statistics_data.h"
#include "core/records/story_data.h"
#include "core/tables/game_config.h"
#include "core/tables/images_data.h"

namespace oneroom {
namespace {

// The number of thresholds reached is the index of the tier: none gives kIncomeTiers[0], two give
// kIncomeTiers[2]. An income equal to a threshold reaches it. The tiers therefore have to number
// one more than the thresholds.
int IncomeTier(float income) {
  const auto reached = [&](int threshold) { return income >= static_cast<float>(threshold); };
  return ending::kIncomeTiers[static_cast<std::size_t>(std::ranges::count_if(ChengJiuManager::ShouRuNum, reached))];
}

void AddZhaiNanEndings(std::vector<int>& endings) {
  const TongJiData& statistics = GameData::TongJi;
  if (statistics.YaoQianCiShu > ChengJiuManager::ZhaoFuMuYaoQianNum) endings.push_back(ending::kLivedOffParents);
  if (statistics.KeLeCiShu >= ChengJiuManager::KeLeNum) endings.push_back(ending::kColaLover);
  if (statistics.Zhong1DengJiangCiShu > 0) endings.push_back(ending::kLotteryWinner);
  if (statistics.LvYouZongDays() >= ChengJiuManager::LvYouDaysNum) endings.push_back(ending::kTraveller);
  if (GameData::HuoDong.isNianDuManHuaJia) endings.push_back(ending::kComicAward);
  // If she has no entry among the contacts, a default one answers instead. Die in the timetable
  // clears this flag.
  const bool mother_lives = GameData::ShiJian.LianXiRenDic.value_or(contact::kMother, {}).isHuoZhe;
  endings.push_back(mother_lives ? ending::kMotherLives : ending::kMotherDies);
}

void AddShenLvEndings(std::vector<int>& endings) {
  const ShiJianData& story = GameData::ShiJian;
  endings.push_back(story.isDieLaHei ? ending::kFatherBlocked : ending::kFatherKept);
  // One engaged suitor is enough, and several still give a single ending.
  const bool married = std::ranges::count(story.isNanDaYingJieHun, ShiJianData::kEngaged) > 0;
  endings.push_back(married ? ending::kMarried : ending::kSingle);
  if (GameData::HuoDong.isNianDuYouXiXinXing) endings.push_back(ending::kGameAward);
}

void AddBaiJvYiEndings(std::vector<int>& endings) {
  if (GameData::HuoDong.isNianDuYinYueXinXing) endings.push_back(ending::kMusicAward);
  if (GameData::TongJi.YaoQianCiShu < 1) endings.push_back(ending::kSelfReliant);
  // Regained is the default: it holds unless MarrySomeoneElse ran during the story.
  endings.push_back(GameData::ShiJian.isGenBieRenJieHun ? ending::kLoveLost : ending::kLoveRegained);
}

// The endings of a run that lasted to its final day.
std::vector<int> JieJuListZhuangRu() {
  // With an empty list the end screen goes straight to its summary.
  if (GameData::ThisGameMode != GameModes::PuTong) return {};
  std::vector<int> endings = {IncomeTier(GameData::TongJi.ZongShouRu)};
  const RenWuType character = GameData::Player.ThisPlayerRenWuType;
  if (character == RenWuType::ZhaiNan) AddZhaiNanEndings(endings);
  if (character == RenWuType::ShenLv) AddShenLvEndings(endings);
  if (character == RenWuType::BaiJvYi) AddBaiJvYiEndings(endings);
  return endings;
}

}  // namespace

std::vector<int> EndingsReached() {
  switch (GameData::Player.ThisPlayerEndType) {
    case EndType::PoChan:
      return {ending::kBankrupt};
    case EndType::ESi:
      return {ending::kStarved};
    case EndType::CuSi:
      return {ending::kExhausted};
    case EndType::JiuBingBuYi:
      return {ending::kIllness};
    case EndType::YaLiManLe:
      return {ending::kStressed};
    case EndType::ShiJianDaoLe:
      return JieJuListZhuangRu();
    // No end has been recorded, so there is nothing to show.
    case EndType::Wu:
      break;
  }
  return {};
}

std::string EndingSprite(int id, bool locked) {
  // The silhouette is found under the same name with "_h" added, so an ending in the achievements
  // list needs both entries in the dictionary.
  return ImagesData::JieJuImageDic[GameConfig::ChengJiuConfig.GetDataByIdAndName(id, "ZiYuan") + (locked ? "_h" : "")];
}

}  // namespace oneroom
