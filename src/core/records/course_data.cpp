/*
 * Builds courses from the table, derives their remaining time, progress and gains from the minutes
 * studied, and sorts the courses on offer. Whether a course may be studied depends on the player's
 * records in GameData, and the requirement text uses the same check to choose its colour. Those
 * records must already hold each prerequisite and each course on offer, because they are looked up
 * with at(), which throws on an absent id.
 */
#include "core/records/course_data.h"

#include <algorithm>
#include <utility>

#include "core/records/effect_texts.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/world_data.h"
#include "core/tables/game_config.h"
#include "core/tables/ids.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_ui.h"
#include "platform/numbers.h"

namespace oneroom {

namespace {

constexpr int kLongestStudyBlock = 4;

}  // namespace

float KeChengData::Requirement(Attribute attribute) const {
  // Follows the numbering of Attribute, which differs from the order of the fields; the leading 0
  // stands for popularity.
  return std::array{0.0f, YQ_ChuangYi, YQ_BianCheng, YQ_MeiShu, YQ_XieZuo, YQ_YinYue}[IndexOf(attribute)];
}

float KeChengData::Gain(Attribute attribute) const {
  return std::array{0.0f, TG_ChuangYi, TG_BianCheng, TG_MeiShu, TG_XieZuo, TG_YinYue}[IndexOf(attribute)];
}

int KeChengData::ShengYuXueXiTimeHour() const {
  // The clamp keeps a course studied past its total at 0 hours instead of a negative count. With
  // 600 minutes in all and 510 studied, 90 are left, or 1.5 hours before rounding.
  return RoundToInt(std::clamp(XueXiZongTimeMin - YiXueXiTimeMin, 0, 99999) / 60.0);
}

// With 10 hours left the block is 4, with 3 left it is 3, and a finished course gives 0.
int KeChengData::DanCiXueXiTime() const { return std::min(ShengYuXueXiTimeHour(), kLongestStudyBlock); }

float KeChengData::XueXiJinDu() const {
  // The casts avoid integer division, which would give 0 until the end: 100 of 600 minutes is
  // 0.167. The total must not be 0.
  return RoundTo(static_cast<float>(YiXueXiTimeMin) / static_cast<float>(XueXiZongTimeMin), 3);
}

float KeChengData::NowTGShuXing(Attribute attribute) const { return Gain(attribute) * XueXiJinDu(); }

bool KeChengData::isDaDaoYaoQiu() const {
  const PlayerData& player = GameData::Player;
  // A prerequisite replaces the attribute totals entirely, and counts as finished by its rounded
  // hours, so a few minutes may still be open.
  if (QianZhiKeCheng > 0) return player.KeChengXueXiDic.at(QianZhiKeCheng)->IsFinished();
  return std::ranges::all_of(kAllAttributes, [&](Attribute attribute) {
    return attribute == Attribute::RenQi || player.Meets(attribute, Requirement(attribute));
  });
}

std::string KeChengData::XueXiYaoQiu() const {
  std::string text;
  if (QianZhiKeCheng > 0) {
    text =
        "  " + GameUi(game_ui::kPrerequisite) + "  " + NameIn(LocalizationData::Game_KeCheng_Name_csv, QianZhiKeCheng);
    return isDaDaoYaoQiu() ? text : LossText(text);
  }
  for (const Attribute attribute : kAllAttributes) text += RequirementItem(attribute, Requirement(attribute));
  return ItemsOrNone(std::move(text));
}

std::string KeChengData::ShuXingTiGao() const {
  std::string text;
  for (const Attribute attribute : kAllAttributes) {
    if (Gain(attribute) > 0) text += ChangeItem(NameOf(attribute), Gain(attribute));
  }
  return ItemsOrNone(std::move(text));
}

std::span<const int> KeChengIds(KeChengType type) {
  // One range for each type, in the numbering of KeChengType.
  static constexpr std::array<std::span<const int>, kAllKeChengTypes.size()> kIdsOfType = {
      kIds<10001, 10009>, kIds<20001, 20013>, kIds<30001, 30008>, kIds<40001, 40009>};
  return kIdsOfType[IndexOf(type)];
}

KeChengData GetKeChengGameConfig(KeChengType type, int id) {
  const ReadCSV& table = GameConfig::KeChengConfig;
  // Fields not named here, the minutes studied and the bought flag, keep their defaults of 0 and
  // false.
  return {
      .Type = type,
      .ID = id,
      .XueXiZongTimeMin = table.Int(id, "zongtime"),
      .YouXianJi = table.Int(id, "youxianji"),
      .YQ_ChuangYi = table.Float(id, "yq_chuangyi"),
      .YQ_BianCheng = table.Float(id, "yq_biancheng"),
      .YQ_MeiShu = table.Float(id, "yq_meishu"),
      .YQ_XieZuo = table.Float(id, "yq_xiezuo"),
      .YQ_YinYue = table.Float(id, "yq_yinyue"),
      .QianZhiKeCheng = table.Int(id, "qzkc"),
      .TG_ChuangYi = table.Float(id, "tg_chuangyi"),
      .TG_BianCheng = table.Float(id, "tg_biancheng"),
      .TG_MeiShu = table.Float(id, "tg_meishu"),
      .TG_XieZuo = table.Float(id, "tg_xiezuo"),
      .TG_YinYue = table.Float(id, "tg_yinyue"),
      .JiaGe = RoundTo(table.Float(id, "jiage"), 0),
  };
}

void KeChengListPaiXu() {
  const auto place = [](const std::shared_ptr<KeChengData>& offer) {
    // The rank is read from the player's record and not from the offer, whose own YouXianJi may
    // differ. A bought course at -1 therefore sorts ahead of one ranked 0, whatever their prices.
    const KeChengData& course = *GameData::Player.KeChengXueXiDic.at(offer->ID);
    return std::pair(course.YouXianJi, course.JiaGe);
  };
  // Each type's list is sorted by itself, and courses equal in rank and price keep their order.
  for (const KeChengType type : kAllKeChengTypes) std::ranges::stable_sort(GameData::World.WangKeList(type), {}, place);
}

}  // namespace oneroom
