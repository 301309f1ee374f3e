/*
 * Checks how the three yearly awards are judged from the player's records. Qualify puts the
 * records into a winning state, a test changes something, BeginDay runs the chosen day, and Won
 * shows the outcome as three letters. The last test opens the activities screen instead and
 * compares the status and requirement texts there.
 */
#include <functional>

#include "core/records/activities_data.h"
#include "core/records/effect_texts.h"
#include "core/records/music_work.h"
#include "core/records/painting_work.h"
#include "core/records/player_data.h"
#include "core/records/programming_work.h"
#include "core/records/world_data.h"
#include "core/tables/text_rows/game_huo_dong.h"
#include "services/service_test.h"

namespace oneroom {
namespace {

using testing::HasSubstr;

// Months have 28 days, so this is 3 * 28 + 25.
constexpr int kFirstJudging = 109;  // day 25 of the fourth month
constexpr int kSecondYear = 113;
// One year of 4 * 28 = 112 days after the first judging: 109 + 112.
constexpr int kSecondJudging = 221;

// The player just meets every requirement of the three awards in the second year.
class Awards : public ServiceTest {
 protected:
  Awards() { Qualify(); }

  // Runs again before each case, so it rebuilds the whole state: Begin starts a new run, and the
  // three works are added to that run's histories.
  void Qualify() {
    Begin(GameModes::JiQiRen);
    GameData::ThisGameMode = GameModes::LongTime;
    player.RenQi_Other = 12000;
    player.MeiShu_Other = 12000;
    player.ChuangYi_Other = 10000;
    player.XieZuo_Other = 8000;
    player.YinYue_Other = 18000;
    // The negative value brings the game award down to its limit, so that one point less in any of
    // the five attributes loses it.
    player.BianCheng_Other = -8000;

    comic = player.HuiHuaChuangZuoLiShiList.emplace_back(std::make_shared<HuiHuaWorkData>());
    comic->WorkType = HuiHuaWorkType::ManHuaLianZai;
    comic->SetZhangJieNum(10);
    comic->DiYiZhangFaBuTimeDay = kSecondYear;
    program = player.BianChengChuangZuoLiShiList.emplace_back(std::make_shared<BianChengWorkData>());
    program->YouXiGuiMo = GuiMo::Zhong;
    program->FaBuTimeDay = kSecondYear;
    album = player.YinYueChuangZuoLiShiList.emplace_back(std::make_shared<YinYueWorkData>());
    album->WorkType = YinYueWorkType::YinYueZhuanJi;
    album->isChuBan = true;
    album->ChuBanDay = kSecondYear;
  }

  // The letters stand for comic, game and music in that order, with a dash for an award not won:
  // "-GM" misses the comic one.
  static std::string Won() {
    const HuoDongData& record = GameData::HuoDong;
    return {record.isNianDuManHuaJia ? 'C' : '-', record.isNianDuYouXiXinXing ? 'G' : '-',
            record.isNianDuYinYueXinXing ? 'M' : '-'};
  }

  std::shared_ptr<HuiHuaWorkData> comic;
  std::shared_ptr<BianChengWorkData> program;
  std::shared_ptr<YinYueWorkData> album;
};

TEST_F(Awards, EveryRequirementCounts) {
  // The first change touches no requirement and costs nothing. A point less of ChuangYi loses all
  // three awards, while BianCheng matters to the game award alone.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[this] { comic->SetIsQiKeng(true); }, "CGM"},
      {[this] { player.RenQi_Other = 11000; }, "-GM"},  // the day's readers add a little
      {[this] { --player.MeiShu_Other; }, "--M"},
      {[this] { --player.XieZuo_Other; }, "--M"},
      {[this] { --player.ChuangYi_Other; }, "---"},
      {[this] { --player.YinYue_Other; }, "C--"},
      {[this] { --player.BianCheng_Other; }, "C-M"},
      {[this] { comic->SetZhangJieNum(9); }, "-GM"},
      {[this] { comic->WorkType = HuiHuaWorkType::HuaJi; }, "-GM"},
      {[this] { --comic->DiYiZhangFaBuTimeDay; }, "-GM"},
      {[this] { program->YouXiGuiMo = GuiMo::Xiao; }, "C-M"},
      {[this] { --program->FaBuTimeDay; }, "C-M"},
      {[this] { album->isChuBan = false; }, "CG-"},
      {[this] { --album->ChuBanDay; }, "CG-"},
  };
  for (int number = 0; const auto& [change, won] : cases) {
    Qualify();
    change();
    BeginDay(kSecondJudging);
    EXPECT_EQ(Won(), won) << "case " << number;
    ++number;
  }
}

TEST_F(Awards, TheyAreJudgedOnOneDayOfTheYearAndAnnouncedOnce) {
  // Dated in the first year, the album can win on day 109. The comic and the program date from day
  // 113, so their awards have to wait a year.
  album->ChuBanDay = 1;
  // Day 81 is also the 25th of its month, but of the third, so the month matters as well as the
  // day.
  for (const int day : {kFirstJudging - 28, kFirstJudging - 1, kFirstJudging + 1}) BeginDay(day);
  EXPECT_EQ(Won(), "---");
  BeginDay(kFirstJudging);
  EXPECT_EQ(Won(), "--M");
  EXPECT_THAT(Feed(), HasSubstr(HuoDongText(game_huo_dong::kMusicAwardWon)));

  // Without this, the first year's music line would still be in the feed. The album then moves
  // into the second year and qualifies again, so the missing line shows that an award already held
  // is not announced twice.
  GameData::World.XiaoXiStringList.clear();
  album->ChuBanDay = kSecondYear;
  BeginDay(kSecondJudging);
  EXPECT_THAT(Feed(), testing::AllOf(HasSubstr(HuoDongText(game_huo_dong::kComicAwardWon)),
                                     HasSubstr(HuoDongText(game_huo_dong::kGameAwardWon)),
                                     testing::Not(HasSubstr(HuoDongText(game_huo_dong::kMusicAwardWon)))));
}

TEST_F(Awards, TheScreenHighlightsWhatIsMet) {
  apartment.dayNum = kSecondYear;
  program->YouXiGuiMo = GuiMo::Xiao;
  GameData::HuoDong.isNianDuYinYueXinXing = true;
  Open("HuoDongJieMian");
  Play("tap YouXiToggle\nexpect NianDuYouXiXinXing/ZhuangTaiText " + HuoDongText(game_huo_dong::kNotWon));
  // With YouXiGuiMo at Xiao the release line stays plain, whereas the album's line below, whose
  // requirement is met, is wrapped by GainText.
  EXPECT_THAT(game().Find("NianDuYouXiXinXing/MiaoShuText").text(),
              testing::EndsWith("30000</color>\n" + HuoDongText(game_huo_dong::kGameReleased)));
  Play("tap YinYueToggle\nexpect NianDuYinYueXinXing/ZhuangTaiText " + HuoDongText(game_huo_dong::kWon));
  EXPECT_THAT(game().Find("NianDuYinYueXinXing/MiaoShuText").text(),
              testing::EndsWith(GainText(HuoDongText(game_huo_dong::kMusicInPrint))));
}

}  // namespace
}  // namespace oneroom
