/*
 * Fills both tabs of the help screen from rows of the localized help table and greets a new run in
 * the feed. The constructor builds the two lists once from constant tables of topics, so the order
 * of those tables is the order on the screen. Start then looks at the shared run records, and
 * posts only if the run stands at its very beginning.
 */
#include "frontend/help_screen.h"

#include <string>

#include "core/feed/feed.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/world_data.h"
#include "core/settings/settings_screen.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/tables/text_rows/shuo_ming.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace oneroom {

namespace {

struct Topic {
  int row;
  const char* icon;
};

constexpr Topic kPlayingTopics[] = {
    {shuo_ming::kGoalTopic, "Icon/star"},
    {shuo_ming::kFurnitureTopic, "Icon/home"},
    {shuo_ming::kTimeTopic, "Icon/clock"},
    {shuo_ming::kMealsTopic, "Icon/takeout"},
    {shuo_ming::kRestTopic, "Icon/moon"},
    {shuo_ming::kFirstEarningsTopic, "Icon/cash"},
    {shuo_ming::kCoursesTopic, "Icon/course"},
    {shuo_ming::kCreatingTopic, "Icon/writing"},
    {shuo_ming::kActivitiesAndMessagesTopic, "Icon/chat"},
    {shuo_ming::kRewardsAndStatisticsTopic, "Icon/gift"},
    {shuo_ming::kSavingAndSettingsTopic, "Icon/save"},
};

constexpr Topic kNumbersTopics[] = {
    {shuo_ming::kNeedsTopic, "Icon/mood"},           {shuo_ming::kAttributesTopic, "Icon/creativity"},
    {shuo_ming::kAbilitiesTopic, "Icon/key"},        {shuo_ming::kTrendsTopic, "Icon/popularity"},
    {shuo_ming::kCombinationsTopic, "Icon/flask"},   {shuo_ming::kReadersTopic, "Icon/book"},
    {shuo_ming::kPublishingTopic, "Icon/warehouse"}, {shuo_ming::kGamesTopic, "Icon/gamepad"},
    {shuo_ming::kBillsTopic, "Icon/rent"},           {shuo_ming::kAdviceTopic, "Icon/info"},
    {shuo_ming::kClosingWords, "Icon/heart"},
};

const std::string& HelpText(int row) { return LocalizationData::Game_ShuoMing_csv.GetDataByIdAndName(row, "des"); }

// The figures for [n1], [n3] and [n4] are read from PlayerData, without decimals, so the help
// follows those values; only [n2] is fixed, at 1.
std::string WithReadershipNumbers(const std::string& text) {
  return Fill(text, {{"[n1]", Fixed(PlayerData::YueDuLiangZhuanRenQiChangLiang, 0)},
                     {"[n2]", 1},
                     {"[n3]", Fixed(PlayerData::MianFeiYueDuLiangBiShouFeiYueDuLiangBeiShu, 0)},
                     {"[n4]", Fixed(PlayerData::ShouFeiYueDuLiangZhuanXiaoLiang, 0)}});
}

// The beginning is taken from a default-constructed record instead of from fixed numbers, so a
// changed starting day or minute needs no change here.
bool RunHasJustBegun() {
  const ChangJingData& now = GameData::ChangJing;
  const ChangJingData beginning;
  return now.DayNum() == beginning.DayNum() && now.MinuteNum() == beginning.MinuteNum();
}

}  // namespace

// Members are initialized in the order of their declaration in the header: the panel, the lists,
// the tab bar, then the tabs. The tabs are handed the bar and a list each, so they must stay
// declared after both.
ShuoMingController::ShuoMingController()
    : Controller("ShuoMingController"),
      ShuoMingJieMian(this, "ShuoMingJieMian", GameUi(game_ui::kHelpTitle)),
      FenYeToggle(SettingController::PlayToggleSound),
      CaoZuoToggle(&ShuoMingJieMian, FenYeToggle, "CaoZuoToggle", HelpText(shuo_ming::kPlayingTab), CaoZuoShuoMingText),
      ShuZhiToggle(&ShuoMingJieMian, FenYeToggle, "ShuZhiToggle", HelpText(shuo_ming::kNumbersTab),
                   ShuZhiShuoMingText) {
  for (const auto& [row, icon] : kPlayingTopics) CaoZuoShuoMingText.Add(icon, HelpText(row));
  // Only this tab has its marks replaced. A mark such as [n1] in a row of the playing tab would
  // stay in the text.
  for (const auto& [row, icon] : kNumbersTopics) ShuZhiShuoMingText.Add(icon, WithReadershipNumbers(HelpText(row)));
}

// An empty feed alone is not enough: a run continued at a later day or minute must not be greeted.
void ShuoMingController::Start() {
  // A run that was saved in its first minute has the greeting in its feed already.
  if (RunHasJustBegun() && GameData::World.XiaoXiStringList.empty()) PostToFeed(HelpText(shuo_ming::kGreeting));
}

}  // namespace oneroom
