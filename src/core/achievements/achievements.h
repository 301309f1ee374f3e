#pragma once

#include <array>
#include <filesystem>
#include <span>

#include "core/achievements/achievements_record.h"
#include "core/records/enums.h"

namespace oneroom {

// The achievements (ChengJiu) and best incomes, which outlast a run. Only the main characters have achievements.
class ChengJiuManager {
 public:
  // What the endings ask for.
  static constexpr int ZhaoFuMuYaoQianNum = 3;  // more requests for the parents' money than this
  static constexpr int KeLeNum = 100;           // colas
  static constexpr int LvYouDaysNum = 30;       // days of travel
  static constexpr std::array ShouRuNum = {150000, 300000, 600000, 1000000};  // where one income tier meets the next

  static ChengJiuManager& GetInstance();
  static std::filesystem::path SavePath();
  static std::span<const int> ChengJiuList(RenWuType character);  // what the character can unlock, in order

  void ChuShiHua();  // forgets everything; at start-up, before the file is loaded
  void LoadChengJiu();
  void SaveChengJiu();  // a failure is logged; a file that cannot be read is set aside, never overwritten

  // Unlocks, marks as new and saves. False if it is not the character's, or was unlocked before.
  bool JieSuoChengJiu(int index, RenWuType character);
  // Unlocks all that follows from points and from other achievements.
  void JiFenTiaoJianJieSuoChengJiu();
  bool isChengJiuJieSuo(int index, RenWuType character) const;
  int ZongJiFen(RenWuType character) const;  // achievement points

  // Something was unlocked that the player has not yet looked at.
  bool isNew(RenWuType character) const;
  bool isAnyNew() const;
  void ClearNew(RenWuType character);

  // The best income of a run played to its last day; 0 where there is none.
  float BestShouRu(GameModes mode, RenWuType character) const;
  void RecordShouRu(GameModes mode, RenWuType character, float income);  // keeps the greater; does not save

 private:
  ChengJiuManager() = default;

  bool UnlockNextEarned(RenWuType character);

  AchievementsRecord record_;
  bool file_unread_ = false;
};

}  // namespace oneroom
