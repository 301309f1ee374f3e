#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "core/records/enums.h"
#include "platform/ordered_map.h"
#include "platform/store/fields.h"

namespace oneroom {

// What the achievements file holds. Its keys number the main characters from 1.
struct AchievementsRecord {
  // The modes from PuTong on in which they keep a best income, as the keys spell them.
  static constexpr std::array kModeKeys = {"Mode1", "LongTimeMode", "JiQiRenMode", "KunNanMode"};

  struct Character {
    bool isNew = false;
    OrderedMap<int, bool> ChengJiuJieSuoDic;  // the unlocked achievements
    std::array<float, kModeKeys.size()> BestShouRu{};
  };

  void Fields(auto& field) {
    for (std::size_t i = 0; i < characters.size(); ++i) field("isNew" + std::to_string(i + 1), characters[i].isNew);
    for (std::size_t i = 0; i < characters.size(); ++i) {
      const std::string number = std::to_string(i + 1);
      field("ChengJiuJieSuoDic" + number, characters[i].ChengJiuJieSuoDic);
      for (std::size_t mode = 0; mode < kModeKeys.size(); ++mode) {
        field("RenWu" + number + kModeKeys[mode] + "BestShouRu", characters[i].BestShouRu[mode], store::kAmount);
      }
    }
    field("RenWuFuJiaModeBestShouRuLingGan", FuJiaBestShouRu[1], store::kAmount);
    field("RenWuFuJiaModeBestShouRuShaoQian", FuJiaBestShouRu[0], store::kAmount);
    field("RenWuFuJiaModeBestShouRuShiYi", FuJiaBestShouRu[2], store::kAmount);
  }

  std::array<Character, kMainCharacters.size()> characters;
  std::array<float, 3> FuJiaBestShouRu{};  // MeiQian, WuCai, ShiYi
};

}  // namespace oneroom
