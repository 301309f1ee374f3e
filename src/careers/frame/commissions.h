#pragma once

#include <memory>
#include <string_view>

#include "careers/frame/career.h"
#include "core/tables/text_rows/game_text.h"

namespace oneroom {

// The life of a commission, from its offer to its pay or its penalty.
template <class Work>
struct Commissions {
  void Accept(const std::shared_ptr<Work>& offer) const;
  void Deliver(const Work& work) const;
  void Cancel(const Work& work) const { Breach(work, cancelled_line); }
  void CountDown(int days) const;
  void Breach(const Work& work, int line) const;  // charges the penalty, and says so with a row of Game_Text

  const CareerOf<Work>& career;
  SharedList<Work>& offers;
  // Rows of Game_Text.
  int expired_line;
  int cancelled_line;
  int delivered_line;
};

inline constexpr Commissions<HuiHuaWorkData> kPaintingCommissions{
    .career = kPainting,
    .offers = GameData::World.HuiHuaJieGaoList,
    .expired_line = game_text::kPaintingCommissionExpired,
    .cancelled_line = game_text::kPaintingCommissionCancelled,
    .delivered_line = game_text::kPaintingCommissionDelivered,
};

inline constexpr Commissions<YinYueWorkData> kMusicCommissions{
    .career = kMusic,
    .offers = GameData::World.YinYueJieGaoList,
    .expired_line = game_text::kMusicCommissionExpired,
    .cancelled_line = game_text::kMusicCommissionCancelled,
    .delivered_line = game_text::kMusicCommissionDelivered,
};

}  // namespace oneroom
