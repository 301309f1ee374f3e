#include "services/contests/awards.h"

#include <algorithm>

#include "core/feed/feed.h"
#include "core/records/effect_texts.h"
#include "core/records/game_data.h"
#include "core/tables/localization_data.h"
#include "platform/text.h"

namespace oneroom {
namespace {

using Requirement = AnnualAward::Requirement;

// Rows of Game_HuoDong.
constexpr int kComicPopularity = 3005;
constexpr int kComicArt = 3006;
constexpr int kComicCreativity = 3007;
constexpr int kComicWriting = 3008;
constexpr int kComicChapters = 3009;
constexpr int kGameCreativity = 4018;
constexpr int kGameSkills = 4019;
constexpr int kGameReleased = 4020;
constexpr int kMusicCreativity = 5006;
constexpr int kMusicSkill = 5007;
constexpr int kMusicInPrint = 5008;

// Day 0 stands for "never".
bool IsThisYear(int day) { return day > 0 && ChangJingData::YearOf(day) == GameData::ChangJing.Year(); }

// The row has "[TAG]" for the total and "[TAGn]" for the attribute's name.
Requirement TotalOf(Attribute attribute, int required, int row, const std::string& tag) {
  return {Fill(HuoDongText(row), {{'[' + tag + ']', required}, {'[' + tag + "n]", NameOf(attribute)}}),
          GameData::Player.Total(attribute) >= required};
}

std::vector<Requirement> ComicRequirements() {
  constexpr int kChapters = HuoDongData::NianDuManHuaJiaManHuaZhangJieYaoQiu;
  const auto qualifies = [](const auto& work) {
    return work->WorkType == HuiHuaWorkData::kSerial && work->ZhangJieNum() >= kChapters &&
           IsThisYear(work->DiYiZhangFaBuTimeDay);
  };
  return {
      TotalOf(Attribute::RenQi, HuoDongData::NianDuManHuaJiaRenQiYaoQiu, kComicPopularity, "rq"),
      TotalOf(Attribute::MeiShu, HuoDongData::NianDuManHuaJiaMeiShuYaoQiu, kComicArt, "ms"),
      TotalOf(Attribute::ChuangYi, HuoDongData::NianDuManHuaJiaChuangYiYaoQiu, kComicCreativity, "cy"),
      TotalOf(Attribute::XieZuo, HuoDongData::NianDuManHuaJiaXieZuoYaoQiu, kComicWriting, "xz"),
      {Fill(HuoDongText(kComicChapters), {{"[zj]", kChapters}}),
       std::ranges::any_of(GameData::Player.HuiHuaChuangZuoLiShiList, qualifies)},
  };
}

std::vector<Requirement> GameRequirements() {
  constexpr int kSkills = HuoDongData::NianDuYouXiXinXingShuXingZongHeYaoQiu;
  const PlayerData& player = GameData::Player;
  const auto qualifies = [](const auto& game) {
    return game->YouXiGuiMo != GuiMo::Xiao && IsThisYear(game->FaBuTimeDay);
  };
  return {
      TotalOf(Attribute::ChuangYi, HuoDongData::NianDuYouXiXinXingChuangYiYaoQiu, kGameCreativity, "cy"),
      {Fill(HuoDongText(kGameSkills), {{"[zh]", kSkills},
                                       {"[bcn]", NameOf(Attribute::BianCheng)},
                                       {"[msn]", NameOf(Attribute::MeiShu)},
                                       {"[xzn]", NameOf(Attribute::XieZuo)},
                                       {"[yyn]", NameOf(Attribute::YinYue)}}),
       player.ZongBianCheng() + player.ZongMeiShu() + player.ZongYinYue() + player.ZongXieZuo() >= kSkills},
      {HuoDongText(kGameReleased), std::ranges::any_of(player.BianChengChuangZuoLiShiList, qualifies)},
  };
}

std::vector<Requirement> MusicRequirements() {
  const auto qualifies = [](const auto& work) { return work->isChuBan && IsThisYear(work->ChuBanDay); };
  return {
      TotalOf(Attribute::ChuangYi, HuoDongData::NianDuYinYueXinXingChuangYiYaoQiu, kMusicCreativity, "cy"),
      TotalOf(Attribute::YinYue, HuoDongData::NianDuYinYueXinXingYinYueYaoQiu, kMusicSkill, "yy"),
      {HuoDongText(kMusicInPrint), std::ranges::any_of(GameData::Player.YinYueChuangZuoLiShiList, qualifies)},
  };
}

void Judge(const AnnualAward& award, HuoDongData& record) {
  if (record.*award.won || !std::ranges::all_of(award.requirements(), &Requirement::met)) return;
  record.*award.won = true;
  PostToFeed(HuoDongText(award.won_row));
}

}  // namespace

const AnnualAward kNianDuManHuaJia = {
    .won = &HuoDongData::isNianDuManHuaJia,
    .month = HuoDongData::NianDuManHuaJiaMonth,
    .day = HuoDongData::NianDuManHuaJiaDay,
    .title_row = 3003,
    .lead_row = 3004,
    .won_row = 3011,
    .requirements = ComicRequirements,
};

const AnnualAward kNianDuYouXiXinXing = {
    .won = &HuoDongData::isNianDuYouXiXinXing,
    .month = HuoDongData::NianDuYouXiXinXingMonth,
    .day = HuoDongData::NianDuYouXiXinXingDay,
    .title_row = 4016,
    .lead_row = 4017,
    .won_row = 4015,
    .requirements = GameRequirements,
};

const AnnualAward kNianDuYinYueXinXing = {
    .won = &HuoDongData::isNianDuYinYueXinXing,
    .month = HuoDongData::NianDuYinYueXinXingMonth,
    .day = HuoDongData::NianDuYinYueXinXingDay,
    .title_row = 5004,
    .lead_row = 5005,
    .won_row = 5003,
    .requirements = MusicRequirements,
};

void HuoDongData::PanDuanNianDuManHuaJia() { Judge(kNianDuManHuaJia, *this); }
void HuoDongData::PanDuanNianDuYouXiXinXing() { Judge(kNianDuYouXiXinXing, *this); }
void HuoDongData::PanDuanNianDuYinYueXinXing() { Judge(kNianDuYinYueXinXing, *this); }

}  // namespace oneroom
