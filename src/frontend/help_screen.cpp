#include "frontend/help_screen.h"

#include <string>

#include "core/feed/feed.h"
#include "core/records/game_data.h"
#include "core/settings/settings_screen.h"
#include "core/tables/localization_data.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace oneroom {
namespace {

constexpr int kTitle = 24020;  // Game_UI

// Rows of the help table.
constexpr int kNumbersTab = 10000;
constexpr int kPlayingTab = 20000;
constexpr int kGreeting = 91000;

struct Topic {
  int row;
  const char* icon;
};

constexpr Topic kPlayingTopics[] = {
    {20001, "Icon/star"}, {20002, "Icon/home"}, {20003, "Icon/clock"},  {20004, "Icon/takeout"},
    {20005, "Icon/moon"}, {20006, "Icon/cash"}, {20007, "Icon/course"}, {20008, "Icon/writing"},
    {20009, "Icon/chat"}, {20010, "Icon/gift"}, {20011, "Icon/save"},
};

constexpr Topic kNumbersTopics[] = {
    {10001, "Icon/mood"},  {10002, "Icon/creativity"}, {10003, "Icon/key"},       {10004, "Icon/popularity"},
    {10005, "Icon/flask"}, {10006, "Icon/book"},       {10007, "Icon/warehouse"}, {10008, "Icon/gamepad"},
    {10009, "Icon/rent"},  {90001, "Icon/info"},       {90002, "Icon/heart"},
};

const std::string& HelpText(int row) { return LocalizationData::Game_ShuoMing_csv.GetDataByIdAndName(row, "des"); }

std::string WithReadershipNumbers(const std::string& text) {
  return Fill(text, {{"[n1]", Fixed(PlayerData::YueDuLiangZhuanRenQiChangLiang, 0)},
                     {"[n2]", 1},
                     {"[n3]", Fixed(PlayerData::MianFeiYueDuLiangBiShouFeiYueDuLiangBeiShu, 0)},
                     {"[n4]", Fixed(PlayerData::ShouFeiYueDuLiangZhuanXiaoLiang, 0)}});
}

bool RunHasJustBegun() {
  const ChangJingData& now = GameData::ChangJing;
  const ChangJingData beginning;
  return now.DayNum() == beginning.DayNum() && now.MinuteNum() == beginning.MinuteNum();
}

}  // namespace

ShuoMingController::ShuoMingController()
    : Controller("ShuoMingController"),
      ShuoMingJieMian(this, "ShuoMingJieMian", GameUi(kTitle)),
      FenYeToggle(SettingController::PlayToggleSound),
      CaoZuoToggle(&ShuoMingJieMian, FenYeToggle, "CaoZuoToggle", HelpText(kPlayingTab), CaoZuoShuoMingText),
      ShuZhiToggle(&ShuoMingJieMian, FenYeToggle, "ShuZhiToggle", HelpText(kNumbersTab), ShuZhiShuoMingText) {
  for (const auto& [row, icon] : kPlayingTopics) CaoZuoShuoMingText.Add(icon, HelpText(row));
  for (const auto& [row, icon] : kNumbersTopics) ShuZhiShuoMingText.Add(icon, WithReadershipNumbers(HelpText(row)));
}

void ShuoMingController::Start() {
  // A run that was saved in its first minute has the greeting in its feed already.
  if (RunHasJustBegun() && GameData::World.XiaoXiStringList.empty()) PostToFeed(HelpText(kGreeting));
}

}  // namespace oneroom
