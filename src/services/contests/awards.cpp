/*
 * Decides whether the player has earned a yearly award and records it. Each AnnualAward constant
 * ties a flag in HuoDongData to its text rows and to a function that builds the requirements from
 * GameData. The activities card and Judge call that same function, so what the player reads and
 * what is judged cannot drift apart. The PanDuan methods hand their award to Judge, which sets the
 * flag and posts the news.
 */
#include "services/contests/awards.h"

#include <algorithm>

#include "core/feed/feed.h"
#include "core/records/activities_data.h"
#include "core/records/apartment_data.h"
#include "core/records/effect_texts.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_huo_dong.h"
#include "platform/text.h"

namespace oneroom {
namespace {

using Requirement = AnnualAward::Requirement;

// Day 0 stands for "never".
bool IsThisYear(int day) { return day > 0 && ChangJingData::YearOf(day) == GameData::ChangJing.Year(); }

// The row has "[TAG]" for the total and "[TAGn]" for the attribute's name.
Requirement TotalOf(Attribute attribute, int required, int row, const std::string& tag) {
  // With the tag "rq", "[rq]" becomes the required number and "[rqn]" the attribute's name. A
  // total equal to the requirement meets it.
  return {Fill(HuoDongText(row), {{'[' + tag + ']', required}, {'[' + tag + "n]", NameOf(attribute)}}),
          GameData::Player.Total(attribute) >= required};
}

// Four attribute totals and one work are asked for. The list is built anew on each call and holds
// no state.
std::vector<Requirement> ComicRequirements() {
  constexpr int kChapters = HuoDongData::NianDuManHuaJiaManHuaZhangJieYaoQiu;
  // One and the same serial must pass the three tests. The year is that of its first chapter, so a
  // serial begun last year does not count, however many chapters it gained since.
  const auto qualifies = [](const auto& work) {
    return work->WorkType == HuiHuaWorkData::kSerial && work->ZhangJieNum() >= kChapters &&
           IsThisYear(work->DiYiZhangFaBuTimeDay);
  };
  return {
      TotalOf(Attribute::RenQi, HuoDongData::NianDuManHuaJiaRenQiYaoQiu, game_huo_dong::kComicPopularity, "rq"),
      TotalOf(Attribute::MeiShu, HuoDongData::NianDuManHuaJiaMeiShuYaoQiu, game_huo_dong::kComicArt, "ms"),
      TotalOf(Attribute::ChuangYi, HuoDongData::NianDuManHuaJiaChuangYiYaoQiu, game_huo_dong::kComicCreativity, "cy"),
      TotalOf(Attribute::XieZuo, HuoDongData::NianDuManHuaJiaXieZuoYaoQiu, game_huo_dong::kComicWriting, "xz"),
      {Fill(HuoDongText(game_huo_dong::kComicChapters), {{"[zj]", kChapters}}),
       std::ranges::any_of(GameData::Player.HuiHuaChuangZuoLiShiList, qualifies)},
  };
}

std::vector<Requirement> GameRequirements() {
  constexpr int kSkills = HuoDongData::NianDuYouXiXinXingShuXingZongHeYaoQiu;
  const PlayerData& player = GameData::Player;
  // A game of size GuiMo::Xiao does not count, nor does one released in another year.
  const auto qualifies = [](const auto& game) {
    return game->YouXiGuiMo != GuiMo::Xiao && IsThisYear(game->FaBuTimeDay);
  };
  return {
      TotalOf(Attribute::ChuangYi, HuoDongData::NianDuYouXiXinXingChuangYiYaoQiu, game_huo_dong::kGameCreativity, "cy"),
      {Fill(HuoDongText(game_huo_dong::kGameSkills), {{"[zh]", kSkills},
                                                      {"[bcn]", NameOf(Attribute::BianCheng)},
                                                      {"[msn]", NameOf(Attribute::MeiShu)},
                                                      {"[xzn]", NameOf(Attribute::XieZuo)},
                                                      {"[yyn]", NameOf(Attribute::YinYue)}}),
       player.ZongBianCheng() + player.ZongMeiShu() + player.ZongYinYue() + player.ZongXieZuo() >= kSkills},
      {HuoDongText(game_huo_dong::kGameReleased), std::ranges::any_of(player.BianChengChuangZuoLiShiList, qualifies)},
  };
}

std::vector<Requirement> MusicRequirements() {
  // The day alone is not enough; the work must also be marked isChuBan.
  const auto qualifies = [](const auto& work) { return work->isChuBan && IsThisYear(work->ChuBanDay); };
  return {
      TotalOf(Attribute::ChuangYi, HuoDongData::NianDuYinYueXinXingChuangYiYaoQiu, game_huo_dong::kMusicCreativity,
              "cy"),
      TotalOf(Attribute::YinYue, HuoDongData::NianDuYinYueXinXingYinYueYaoQiu, game_huo_dong::kMusicSkill, "yy"),
      {HuoDongText(game_huo_dong::kMusicInPrint),
       std::ranges::any_of(GameData::Player.YinYueChuangZuoLiShiList, qualifies)},
  };
}

// Does not look at the award's month or day, so the caller picks the moment. The works are
// compared with the calendar's current year, so a call after the year has turned would no longer
// count those of the old one.
void Judge(const AnnualAward& award, HuoDongData& record) {
  // A flag already set ends the call before the requirements are built, so the news is posted
  // once. If one requirement is missing nothing changes, and the award can still be won at a later
  // judging.
  if (record.*award.won || !std::ranges::all_of(award.requirements(), &Requirement::met)) return;
  record.*award.won = true;
  PostToFeed(HuoDongText(award.won_row));
}

}  // namespace

// The header's extern declaration gives these constants external linkage; a const at namespace
// scope would otherwise be private to its source file.
const AnnualAward kNianDuManHuaJia = {
    .won = &HuoDongData::isNianDuManHuaJia,
    .month = HuoDongData::NianDuManHuaJiaMonth,
    .day = HuoDongData::NianDuManHuaJiaDay,
    .title_row = game_huo_dong::kComicAwardTitle,
    .lead_row = game_huo_dong::kComicAwardLead,
    .won_row = game_huo_dong::kComicAwardWon,
    .requirements = ComicRequirements,
};

// The requirements field holds the function and not its result, so the constant never carries old
// player data.
const AnnualAward kNianDuYouXiXinXing = {
    .won = &HuoDongData::isNianDuYouXiXinXing,
    .month = HuoDongData::NianDuYouXiXinXingMonth,
    .day = HuoDongData::NianDuYouXiXinXingDay,
    .title_row = game_huo_dong::kGameAwardTitle,
    .lead_row = game_huo_dong::kGameAwardLead,
    .won_row = game_huo_dong::kGameAwardWon,
    .requirements = GameRequirements,
};

const AnnualAward kNianDuYinYueXinXing = {
    .won = &HuoDongData::isNianDuYinYueXinXing,
    .month = HuoDongData::NianDuYinYueXinXingMonth,
    .day = HuoDongData::NianDuYinYueXinXingDay,
    .title_row = game_huo_dong::kMusicAwardTitle,
    .lead_row = game_huo_dong::kMusicAwardLead,
    .won_row = game_huo_dong::kMusicAwardWon,
    .requirements = MusicRequirements,
};

// These pass the record they are called on, and its flag is the one set, while the requirements
// read the player and the calendar from GameData.
void HuoDongData::PanDuanNianDuManHuaJia() { Judge(kNianDuManHuaJia, *this); }
void HuoDongData::PanDuanNianDuYouXiXinXing() { Judge(kNianDuYouXiXinXing, *this); }
void HuoDongData::PanDuanNianDuYinYueXinXing() { Judge(kNianDuYinYueXinXing, *this); }

}  // namespace oneroom
