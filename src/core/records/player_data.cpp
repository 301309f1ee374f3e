/*
 * Resets the player and answers questions about attributes, buffs, works and printed stock. An
 * attribute's total is never stored: it is summed on each request from the studied courses and a
 * separate bonus, and lasting gains go into the bonus. Works that belong together sit in different
 * lists and are matched by a shared index. The stock methods walk the histories of finished works
 * through one common helper.
 */
#include "core/records/player_data.h"

#include <string_view>

#include "core/tables/game_config.h"
#include "platform/numbers.h"
#include "platform/random.h"

namespace oneroom {
namespace {

// Far beyond any run, and small enough that the six totals add up within an int.
constexpr int kLargestTotal = 300'000'000;

// Indexed by Attribute, so the order must be that of the enum.
constexpr std::array kBonuses = {&PlayerData::RenQi_Other,  &PlayerData::ChuangYi_Other, &PlayerData::BianCheng_Other,
                                 &PlayerData::MeiShu_Other, &PlayerData::XieZuo_Other,   &PlayerData::YinYue_Other};

// An ability listed twice is charged twice, and an empty list costs 0. The sum stops at the limit
// of an int instead of overflowing.
int CostOf(const std::vector<int>& abilities, const ReadCSV& table, std::string_view column) {
  int cost = 0;
  for (const int id : abilities) cost = SaturatingAdd(cost, table.Int(id, column));
  return cost;
}

// The kind is tested along with the index because the list also holds works that are no part of a
// game. Each work class names its own kind in kGamePart.
template <class Work>
std::shared_ptr<Work> FindGamePart(const SharedList<Work>& works, int wei_yi_index) {
  return FindIn(works,
                [=](const Work& work) { return work.WorkType == Work::kGamePart && work.WeiYiIndex == wei_yi_index; });
}

// A painting work's link starts at -1, so an equal link alone would not prove a pair; both kinds
// must fit as well.
bool AreComicAndScript(const HuiHuaWorkData& comic, const XieZuoWorkData& script) {
  return comic.WorkType == HuiHuaWorkType::ManHuaLianZai && script.WorkType == XieZuoWorkType::ManHuaJiaoBen &&
         comic.DuiYingXieZuoWorkDataWeiYiIndex == script.DuiYingHuiHuaWorkDataWeiYiIndex;
}

// Programs have no place in this walk. The player is const, but the histories hold shared
// pointers, so a visitor may still change the works; QingKongAllKuCun relies on that.
void ForEachPrinted(const PlayerData& player, const auto& visit) {
  const auto walk = [&](const auto& history) {
    for (const auto& work : history) {
      if (work->isChuBan) visit(*work);
    }
  };
  walk(player.XieZuoChuangZuoLiShiList);
  walk(player.HuiHuaChuangZuoLiShiList);
  walk(player.YinYueChuangZuoLiShiList);
}

bool IsWarehouseLevel(int level) { return level >= 1 && level <= PlayerData::ChuBanCangKuMaxLevel; }

}  // namespace

void PlayerData::PlayerChuShiHua() {
  *this = {};
  // Every course gets a fresh record, studied or not. The map is keyed by id alone, so ids must
  // differ across the course types, or a later type would replace an earlier one's course.
  for (const KeChengType type : kAllKeChengTypes) {
    for (const int id : KeChengIds(type))
      KeChengXueXiDic[id] = std::make_shared<KeChengData>(GetKeChengGameConfig(type, id));
  }
}

float& PlayerData::Bonus(Attribute attribute) { return this->*kBonuses[IndexOf(attribute)]; }

int PlayerData::Total(Attribute attribute) const {
  float taught = 0;
  // Courses never add to popularity, which rests on its bonus alone.
  if (attribute != Attribute::RenQi) {
    for (const auto& [id, course] : KeChengXueXiDic) {
      // A course that has not been started adds nothing.
      if (course->YiXueXiTimeMin != 0) taught += course->NowTGShuXing(attribute);
    }
  }
  // Rounded once, after adding up: courses worth 10.4 and 5.3 with a bonus of 2 make 17.7, which
  // gives 18.
  return std::clamp(RoundToInt(taught + this->*kBonuses[IndexOf(attribute)]), -kLargestTotal, kLargestTotal);
}

// Six totals at the limit make 1,800,000,000, which still fits a 32-bit int.
int PlayerData::ZongShuXing() const {
  int sum = 0;
  for (const Attribute attribute : kAllAttributes) sum += Total(attribute);
  return sum;
}

// Points of an attribute that the player's abilities take up. Creativity is shared by all four
// trades, so their costs are added; the other cases look at a single trade. Popularity and writing
// reach the default and give 0.
int PlayerData::NengLiZhanYongNum(Attribute attribute) const {
  switch (attribute) {
    case Attribute::ChuangYi:
      return CostOf(XieZuoNengLiList, GameConfig::XieZuoNengLiConfig, "js_chuangyi") +
             CostOf(HuiHuaNengLiList, GameConfig::HuiHuaNengLiConfig, "js_chuangyi") +
             CostOf(BianChengNengLiList, GameConfig::BianChengNengLiConfig, "js_chuangyi") +
             CostOf(YinYueNengLiList, GameConfig::YinYueNengLiConfig, "js_chuangyi");
    case Attribute::BianCheng:
      return CostOf(BianChengNengLiList, GameConfig::BianChengNengLiConfig, "js_biancheng");
    case Attribute::MeiShu:
      return CostOf(HuiHuaNengLiList, GameConfig::HuiHuaNengLiConfig, "js_meishu");
    case Attribute::YinYue:
      return CostOf(YinYueNengLiList, GameConfig::YinYueNengLiConfig, "js_yinyue");
    default:
      return 0;
  }
}

Attribute PlayerData::RandomAttribute() {
  using enum TiShengShuXingType;
  // This order is not the enum's. A draw of 250 becomes index 2, which is XieZuo; 600 itself must
  // not be drawn, as index 6 lies past the end.
  constexpr std::array kByHundreds = {RenQi, ChuangYi, XieZuo, MeiShu, YinYue, BianCheng};
  return kByHundreds[static_cast<std::size_t>(RandomInt(0, 600) / 100)];
}

// Each point draws its own attribute, so several points usually spread out. Zero or fewer points
// change nothing.
void PlayerData::AddRandomAttributePoints(int points) {
  for (int i = 0; i < points; ++i) Bonus(RandomAttribute()) += 1;
}

// Buffs multiply: 0.5 and 1.5 together give 0.75, and a single 0 cancels the rest. Without buffs
// the factor is 1.
float PlayerData::ZJXS(Need need) const {
  float product = 1;
  for (const auto& buff : PlayerBuffList) product *= buff->Of(need).ZJ;
  return product;
}

float PlayerData::JSXS(Need need) const {
  float product = 1;
  for (const auto& buff : PlayerBuffList) product *= buff->Of(need).JS;
  return product;
}

// The list keeps ownership, so don't hold the pointer beyond the buff's removal. Null means that
// no buff of this type is active.
Buff* PlayerData::FindBuff(BuffType type) const {
  for (const auto& buff : PlayerBuffList) {
    if (buff->TypeName == type) return buff.get();
  }
  return nullptr;
}

// Builds a new buff from the table with its full time left. Adding it to PlayerBuffList is up to
// the caller.
std::shared_ptr<Buff> PlayerData::GetBuffConfig(BuffType type) {
  // Column prefixes in the order of Need: TiLi reads tl_zj and tl_js.
  constexpr std::array kColumnOfNeed = {"xq", "tl", "bs", "qj", "rc", "jk"};
  const ReadCSV& table = GameConfig::BuffConfig;
  auto buff = std::make_shared<Buff>();
  buff->TypeName = type;
  buff->ID = BuffId(type);
  buff->ShiFouDaoJiShi = table.Int(buff->ID, "daojishi");
  buff->ShengYuChiXuTimeMin = buff->WholeTime();
  for (const Need need : kAllNeeds) {
    const std::string column = kColumnOfNeed[IndexOf(need)];
    buff->Of(need) = {table.Float(buff->ID, column + "_zj"), table.Float(buff->ID, column + "_js")};
  }
  return buff;
}

// A part that is not in its list comes back null, so test each one before use.
GameParts PlayerData::PartsOfGame(int wei_yi_index) const {
  return {FindGamePart(BianChengWorkList, wei_yi_index), FindGamePart(XieZuoWorkList, wei_yi_index),
          FindGamePart(HuiHuaWorkList, wei_yi_index), FindGamePart(YinYueWorkList, wei_yi_index)};
}

// ScriptOf is the reverse search. Both use the same test, so a pair is found from either side.
std::shared_ptr<HuiHuaWorkData> PlayerData::ComicOf(const XieZuoWorkData& script) const {
  return FindIn(HuiHuaWorkList, [&](const HuiHuaWorkData& comic) { return AreComicAndScript(comic, script); });
}

std::shared_ptr<XieZuoWorkData> PlayerData::ScriptOf(const HuiHuaWorkData& comic) const {
  return FindIn(XieZuoWorkList, [&](const XieZuoWorkData& script) { return AreComicAndScript(comic, script); });
}

// A level outside the valid range, such as 0, has neither capacity nor rent. Level 1 holds 2000
// copies for a rent of 800.
int PlayerData::GetChuBanCangKuRongLiang(int level) { return IsWarehouseLevel(level) ? level * 2000 : 0; }
int PlayerData::GetChuBanCangKuZuJin(int level) { return IsWarehouseLevel(level) ? level * 800 : 0; }

int PlayerData::GetZongKuCun() const {
  int stock = 0;
  ForEachPrinted(*this, [&](const PrintableWork& work) { stock = SaturatingAdd(stock, work.KuCunNum); });
  return stock;
}

// Only the stock is cleared; the works stay in the histories and still count as printed.
void PlayerData::QingKongAllKuCun() {
  ForEachPrinted(*this, [](PrintableWork& work) { work.KuCunNum = 0; });
}

}  // namespace oneroom
