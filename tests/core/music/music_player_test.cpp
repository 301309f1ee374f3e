/*
 * Checks which track plays as the state of the run, a forced track or the current scene changes.
 * Tests set up records or track lists, ask the one shared BGMManager to choose, and read its audio
 * source through Playing. AfterTrackEnds reports the current clip as finished, which makes the
 * manager move on without waiting for real playback.
 */
#include "core/music/music_player.h"

#include "core/records/apartment_data.h"
#include "core/records/contact_data.h"
#include "core/records/player_data.h"
#include "core/records/statistics_data.h"
#include "core/records/story_data.h"
#include "core/scene_names.h"
#include "platform/scene.h"
#include "support/game_test.h"

namespace oneroom {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class MusicTest : public GameTest {
 protected:
  std::string Playing() const { return music.SourceInThis.playing() ? music.SourceInThis.clip() : "silence"; }
  std::string AfterTrackEnds() const {
    // The host's last clip file identifies the track to end, so this has to follow a call that
    // started one.
    AudioSource::ClipEnded(std::filesystem::path(host.last_clip_file));
    return Playing();
  }
  BGMManager& music = BGMManager::GetInstance();
};

TEST_F(MusicTest, FollowsTheStateOfTheRun) {
  using enum RenWuType;
  // Rows below name just what differs from these defaults. Chance 0.69 and income 199999 lie right
  // under the values, 0.7 and 200000, at which the mother's illness no longer brings the tearful
  // track.
  struct State {
    const char* track;
    RenWuType character;
    GameModes mode = GameModes::PuTong;
    float cash = 50000;
    float stress = 0;
    int song = 0;
    bool mother_ill = false;
    float surgery_chance = 0.69f;
    float income = 199999;
  };
  // The rows come in pairs around limits and priorities. For ZhaiNan 10999 in cash is poverty and
  // 11000 is not, and poverty outranks the ill mother. For ShenLv stress of 70 outranks poverty
  // and 69 does not. For BaiJvYi songs 1 and 2 outrank poverty, while ZhaiNan and ShenLv stay with
  // relax despite a song. In KunNan neither empty pockets nor stress of 99 changes the track.
  const State states[] = {
      {.track = "Music/relax", .character = ZhaiNan, .stress = 99, .song = 1},
      {.track = "Music/poverty", .character = ZhaiNan, .cash = 10999},
      {.track = "Music/relax", .character = ZhaiNan, .cash = 11000},
      {.track = "Music/tearful", .character = ZhaiNan, .mother_ill = true},
      {.track = "Music/poverty", .character = ZhaiNan, .cash = 0, .mother_ill = true},
      {.track = "Music/relax", .character = ZhaiNan, .mother_ill = true, .surgery_chance = 0.7f},
      {.track = "Music/relax", .character = ZhaiNan, .mother_ill = true, .income = 200000},
      {.track = "Music/stress", .character = ShenLv, .cash = 0, .stress = 70},
      {.track = "Music/poverty", .character = ShenLv, .cash = 0, .stress = 69},
      {.track = "Music/relax", .character = ShenLv, .song = 2, .mother_ill = true},
      {.track = "Music/happy", .character = BaiJvYi, .cash = 0, .song = 1},
      {.track = "Music/sad", .character = BaiJvYi, .cash = 0, .song = 2},
      {.track = "Music/poverty", .character = BaiJvYi, .cash = 0},
      {.track = "Music/relax", .character = ShenLv, .mode = GameModes::KunNan, .cash = 0, .stress = 99},
  };
  for (const State& state : states) {
    NewRun(state.mode, state.character);
    // Puts every character on the same attributes, so that the rows differ by their own fields
    // alone.
    for (const Attribute attribute : kAllAttributes) GameData::Player.Bonus(attribute) = 0;
    GameData::Player.MeiShu_Other = 2000;
    GameData::ChangJing.money = state.cash;
    GameData::TongJi.ZongShouRu = state.income;
    GameData::ShiJian._YaLiZhi = state.stress;
    GameData::ShiJian.BGMIndex = state.song;
    GameData::ShiJian.LianXiRenDic[contact::kMother].isXuYaoKanWang = state.mother_ill;
    GameData::ShiJian.ShouShuChengGongLv = state.surgery_chance;
    music.ChangeBGM();
    // Only the beginning is compared because a list may hold several numbered tracks. The pointer
    // difference is the row's index, counted from 0.
    EXPECT_THAT(Playing(), StartsWith(state.track)) << "state " << &state - states;
  }
}

TEST_F(MusicTest, AListGoesRoundAndAForcedTrackOnlyInterruptsIt) {
  NewRun(GameModes::LongTime);
  // Position 1 starts the list at relax-2. It goes on to relax-3, wraps to relax-1, is interrupted
  // by tearful and resumes at relax-2, so the forced track neither resets the position nor uses up
  // a turn.
  music.GameRelaxMusic = {{"Music/relax-1", "Music/relax-2", "Music/relax-3"}, 1};
  music.ChangeBGM();
  std::vector<std::string> heard = {Playing(), AfterTrackEnds(), AfterTrackEnds()};
  music.QiangZhiBoFangBGM(BGMShiJian::MaMaShengBingHouXuanZeLiaoJie);
  // A looping track would not end, and the list could not resume.
  EXPECT_FALSE(music.SourceInThis.loop());
  heard.insert(heard.end(), {Playing(), AfterTrackEnds()});
  EXPECT_THAT(heard, ElementsAre("Music/relax-2", "Music/relax-3", "Music/relax-1", "Music/tearful", "Music/relax-2"));
}

TEST_F(MusicTest, AnEmptyListIsSilence) {
  NewRun(GameModes::LongTime);
  // Empties both the list the forced track comes from and the one this run would play, so neither
  // call finds a track.
  music.GameCuiLeiMusic = music.GameRelaxMusic = {};
  music.QiangZhiBoFangBGM(BGMShiJian::MaMaShengBingHouXuanZeLiaoJie);
  EXPECT_EQ(Playing(), "silence");
  music.ChangeBGM();
  EXPECT_EQ(Playing(), "silence");

  Restart();
  NewRun(GameModes::LongTime);
  EXPECT_THAT(Playing(), StartsWith("Music/relax"));
}

TEST_F(MusicTest, TheMenuThemeRunsOnThroughTheMenusAndReturnsAfterSilence) {
  Enter(kModesScene);
  Enter(kCharacterSelectionScene);
  // One entry after two scene changes means that the theme played on and was not started again.
  EXPECT_EQ(std::ranges::count(host.clips, "menu"), 1);
  EXPECT_TRUE(music.SourceInThis.loop());

  Enter(kEndScene);
  EXPECT_EQ(Playing(), "silence");
  Enter(kMainMenuScene);
  EXPECT_EQ(Playing(), "Music/menu");
}

}  // namespace
}  // namespace oneroom
