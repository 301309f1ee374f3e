/*
 * Names the rows of the help table, grouped into two pages with a tab and its topics, plus a few
 * rows outside those runs. The numbers are plain constants that must match the table.
 */
#pragma once

// Rows of ShuoMing, the help.
namespace oneroom::shuo_ming {

// The numbers page
inline constexpr int kNumbersTab = 10000;
// The topics follow their tab at 10000 without a gap, up to 10009.
inline constexpr int kNeedsTopic = 10001;
inline constexpr int kAttributesTopic = 10002;
inline constexpr int kAbilitiesTopic = 10003;
inline constexpr int kTrendsTopic = 10004;
inline constexpr int kCombinationsTopic = 10005;
inline constexpr int kReadersTopic = 10006;
inline constexpr int kPublishingTopic = 10007;
inline constexpr int kGamesTopic = 10008;
inline constexpr int kBillsTopic = 10009;

// The playing page
inline constexpr int kPlayingTab = 20000;
inline constexpr int kGoalTopic = 20001;
inline constexpr int kFurnitureTopic = 20002;
inline constexpr int kTimeTopic = 20003;
inline constexpr int kMealsTopic = 20004;
inline constexpr int kRestTopic = 20005;
// A single topic and not the base of a run: the next row is kCoursesTopic.
inline constexpr int kFirstEarningsTopic = 20006;
inline constexpr int kCoursesTopic = 20007;
inline constexpr int kCreatingTopic = 20008;
inline constexpr int kActivitiesAndMessagesTopic = 20009;
inline constexpr int kRewardsAndStatisticsTopic = 20010;
inline constexpr int kSavingAndSettingsTopic = 20011;

// Last on the numbers page
inline constexpr int kAdviceTopic = 90001;
// These closing rows lie far beyond 10009, so counting on from the page's other topics does not
// reach them.
inline constexpr int kClosingWords = 90002;

// The feed's first line
inline constexpr int kGreeting = 91000;

}  // namespace oneroom::shuo_ming
