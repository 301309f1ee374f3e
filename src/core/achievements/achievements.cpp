/*
 * Keeps unlocked achievements and best incomes for each character and stores them in a file of
 * their own. An unlock passes through JieSuoChengJiu, which checks the character's list, marks the
 * record as new and saves at once. Unlocks that depend on points or on another achievement are
 * found by repeated passes over the list. If the file was damaged at loading, a later save first
 * tries to read it again and merges what it holds.
 */
#include "core/achievements/achievements.h"

#include <algorithm>

#include "core/achievements/ending_ids.h"
#include "core/records/game_data.h"
#include "core/tables/game_config.h"
#include "core/tables/ids.h"
#include "platform/store/store.h"

namespace oneroom {
namespace {

using namespace ending;  // the lists below are made of nothing else

// The order matters: UnlockNextEarned takes the first earned id in the list. Shared ids such as
// kBankrupt are still unlocked separately for each character.
constexpr std::array kZhaiNanAchievements = {kBankrupt,       kStarved,         kExhausted,      kIllness,
                                             kIncomeTiers[0], kIncomeTiers[1],  kIncomeTiers[2], kIncomeTiers[3],
                                             kIncomeTiers[4], kLivedOffParents, kColaLover,      kTraveller,
                                             kComicAward,     kMotherLives,     kMotherDies};
constexpr std::array kShenLvAchievements = {kBankrupt,       kStarved,        kExhausted,      kIllness,
                                            kStressed,       kIncomeTiers[0], kIncomeTiers[1], kIncomeTiers[2],
                                            kIncomeTiers[3], kIncomeTiers[4], kFatherKept,     kFatherBlocked,
                                            kGameAward,      kMarried,        kSingle};
constexpr std::array kBaiJvYiAchievements = {
    kBankrupt,       kStarved,        kExhausted,   kIllness,    kIncomeTiers[0], kIncomeTiers[1], kIncomeTiers[2],
    kIncomeTiers[3], kIncomeTiers[4], kSelfReliant, kMusicAward, kLoveLost,       kLoveRegained};

bool IsAchievementOf(RenWuType character, int id) { return Contains(ChengJiuManager::ChengJiuList(character), id); }

// Null where no best income is kept.
auto* BestIn(auto& record, GameModes mode, RenWuType character) {
  // Taking the record as auto& lets one function serve both the const reader and the writer.
  const std::size_t index = IndexOf(character);
  if (IsMainCharacter(character)) {
    auto& by_mode = record.characters[index].BestShouRu;
    // A mode beyond the kept array gives null instead of reading past its end.
    return IndexOf(mode) < by_mode.size() ? &by_mode[IndexOf(mode)] : nullptr;
  }
  // The remaining characters keep an income in the FuJia mode only. Their slots start after the
  // main characters, so an index equal to kMainCharacters.size() uses slot 0.
  return mode == GameModes::FuJia ? &record.FuJiaBestShouRu[index - kMainCharacters.size()] : nullptr;
}

// Keeps the larger value in each slot: 300 and 50 against 200 and 80 leave 300 and 80. The second
// span must be at least as long as the first.
void KeepGreater(std::span<float> best, std::span<const float> other) {
  std::ranges::transform(best, other, best.begin(), std::ranges::max);
}

void Merge(AchievementsRecord& record, const AchievementsRecord& other) {
  for (std::size_t i = 0; i < record.characters.size(); ++i) {
    AchievementsRecord::Character& character = record.characters[i];
    // An unlock or a new mark on either side survives; a merge never takes one away.
    character.isNew |= other.characters[i].isNew;
    for (const auto& [id, unlocked] : other.characters[i].ChengJiuJieSuoDic)
      character.ChengJiuJieSuoDic[id] |= unlocked;
    KeepGreater(character.BestShouRu, other.characters[i].BestShouRu);
  }
  KeepGreater(record.FuJiaBestShouRu, other.FuJiaBestShouRu);
}

}  // namespace

ChengJiuManager& ChengJiuManager::GetInstance() {
  static ChengJiuManager instance;
  return instance;
}

std::filesystem::path ChengJiuManager::SavePath() { return GameData::YiDongDuanCunDangWenJianJia() / "ChengJiu.sav"; }

std::span<const int> ChengJiuManager::ChengJiuList(RenWuType character) {
  switch (character) {
    case RenWuType::ZhaiNan:
      return kZhaiNanAchievements;
    case RenWuType::ShenLv:
      return kShenLvAchievements;
    case RenWuType::BaiJvYi:
      return kBaiJvYiAchievements;
    // Other characters have no achievements, so every id is rejected for them.
    default:
      return {};
  }
}

// Resets the whole state in memory; the file isn't touched here.
void ChengJiuManager::ChuShiHua() { *this = ChengJiuManager(); }

void ChengJiuManager::LoadChengJiu() {
  for (const RenWuType character : kMainCharacters) ClearNew(character);
  // Only a damaged file sets the flag; any other result clears it.
  file_unread_ = store::Load(SavePath(), record_) == store::LoadResult::kDamaged;
}

void ChengJiuManager::SaveChengJiu() {
  // The store sets aside a file that is still unreadable. One that has come back since start-up is taken in.
  if (AchievementsRecord stored; file_unread_ && store::Load(SavePath(), stored) == store::LoadResult::kLoaded) {
    // Merges into the current record rather than replacing it, so unlocks made since start-up are
    // kept.
    Merge(record_, stored);
  }
  // A failed save leaves the flag as it was, so the next save tries the old file again.
  if (store::Save(SavePath(), record_)) file_unread_ = false;
}

bool ChengJiuManager::JieSuoChengJiu(int index, RenWuType character) {
  // The list check also guards the array index below, since a character without a list never gets
  // past it. A repeated unlock returns false without a save or a new mark.
  if (!IsAchievementOf(character, index) || isChengJiuJieSuo(index, character)) return false;
  AchievementsRecord::Character& own = record_.characters[IndexOf(character)];
  own.ChengJiuJieSuoDic[index] = true;
  own.isNew = true;
  SaveChengJiu();
  return true;
}

void ChengJiuManager::JiFenTiaoJianJieSuoChengJiu() {
  for (const RenWuType character : kMainCharacters) {
    // The loop ends because each true result uses up one locked id from a fixed list.
    while (UnlockNextEarned(character)) {
      // Each unlock may earn another, earlier in the list.
    }
  }
}

bool ChengJiuManager::UnlockNextEarned(RenWuType character) {
  // Counted once per pass, so an unlock makes the number stale and the pass stops there. With 40
  // points, an id that needs 50 is passed over; if a later one worth 10 unlocks, the next pass
  // starts at 50 and takes it.
  const int points = ZongJiFen(character);
  return std::ranges::any_of(ChengJiuList(character), [&](int id) {
    const int points_needed = GameConfig::ChengJiuConfig.Int(id, "JieSuoJiFen");
    // A threshold of 0 or less means that points alone can't earn it.
    const bool earned = (points_needed > 0 && points >= points_needed) ||
                        isChengJiuJieSuo(GameConfig::ChengJiuConfig.Int(id, "JieSuoTiaoJian"), character);
    // An id that is already unlocked returns false here, so the search moves on to the next one.
    return earned && JieSuoChengJiu(id, character);
  });
}

// An id in the file that is not the character's stays there, and counts for nothing.
bool ChengJiuManager::isChengJiuJieSuo(int index, RenWuType character) const {
  return IsAchievementOf(character, index) &&
         record_.characters[IndexOf(character)].ChengJiuJieSuoDic.value_or(index, false);
}

int ChengJiuManager::ZongJiFen(RenWuType character) const {
  int points = 0;
  for (const int id : ChengJiuList(character)) {
    // Points are summed afresh from the unlocked ids, so no stored total can drift from them.
    if (isChengJiuJieSuo(id, character)) points += GameConfig::ChengJiuConfig.Int(id, "JiFen");
  }
  return points;
}

bool ChengJiuManager::isNew(RenWuType character) const {
  // The character is tested first because the record has no slot for the others.
  return IsMainCharacter(character) && record_.characters[IndexOf(character)].isNew;
}

bool ChengJiuManager::isAnyNew() const {
  return std::ranges::any_of(record_.characters, &AchievementsRecord::Character::isNew);
}

void ChengJiuManager::ClearNew(RenWuType character) {
  if (IsMainCharacter(character)) record_.characters[IndexOf(character)].isNew = false;
}

float ChengJiuManager::BestShouRu(GameModes mode, RenWuType character) const {
  const float* best = BestIn(record_, mode, character);
  // A pair for which no best is kept reads as 0.
  return best != nullptr ? *best : 0;
}

void ChengJiuManager::RecordShouRu(GameModes mode, RenWuType character, float income) {
  // A lower income changes nothing, and a pair without a slot is ignored. The new best reaches the
  // file only with the next save.
  if (float* best = BestIn(record_, mode, character)) *best = std::max(*best, income);
}

}  // namespace oneroom
