/*
 * Chooses the background music by scene and, in the game scene, by the state of the run. Tracks of
 * a run do not loop: when one ends, on_ended calls ChangeBGM, which looks at the run afresh, so a
 * change of fortune is heard at the next choice. PlayNext moves a list's cursor on, while a forced
 * track leaves it alone.
 */
#include "core/music/music_player.h"

#include <utility>

#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/statistics_data.h"
#include "core/records/story_data.h"
#include "core/scene_names.h"
#include "platform/random.h"
#include "platform/scene.h"

namespace oneroom {
namespace {

constexpr const char* kMainMusic = "Music/menu";
constexpr const char* kKaiXinGeMusic = "Music/happy";
constexpr const char* kShangXinGeMusic = "Music/sad";

constexpr float kHighStress = 70;
constexpr float kPovertyLine = 15000;
constexpr float kHopefulSurgeryChance = 0.7f;
constexpr float kComfortableIncome = 200000;

// Skill counts as wealth: it will soon be earning.
bool IsPoor() {
  // 5000 in cash and 4000 in skill count as 13000, which is poor; with 5000 in skill the sum is
  // 15000, which is not.
  return GameData::ChangJing.Money() + 2 * static_cast<float>(GameData::Player.ZongShuXing()) < kPovertyLine;
}

bool FearsForMother() {
  const ShiJianData& story = GameData::ShiJian;
  const auto mother = story.LianXiRenDic.find(contact::kMother);
  // Without the contact there is nothing to fear, and the end check must come first because mother
  // is dereferenced after it.
  return mother != story.LianXiRenDic.end() && mother->second.isXuYaoKanWang &&
         story.ShouShuChengGongLv < kHopefulSurgeryChance && GameData::TongJi.ZongShouRu < kComfortableIncome;
}

}  // namespace

BGMManager::BGMManager() {
  SourceInThis.on_ended = [this] { ChangeBGM(); };
}

BGMManager& BGMManager::GetInstance() {
  static BGMManager instance;
  return instance;
}

void BGMManager::ChuShiHua() {
  SourceInThis.Stop();
  GameRelaxMusic = {{"Music/relax-1", "Music/relax-2", "Music/relax-3", "Music/relax-4"}};
  GameSadMusic = {{"Music/poverty"}};
  GameCuiLeiMusic = {{"Music/tearful"}};
  GameYaLiDaMusic = {{"Music/stress"}};
  for (Playlist* list : {&GameSadMusic, &GameRelaxMusic, &GameCuiLeiMusic}) {
    list->cursor = static_cast<std::size_t>(RandomInt(0, static_cast<int>(list->tracks.size())));
  }
}

void BGMManager::ChangeBGM() {
  const std::string_view scene = ActiveSceneName();
  if (scene == kMainMenuScene || scene == kModesScene || scene == kCharacterSelectionScene) {
    // The menu scenes share one looping track, so moving between them must not start it again.
    if (!SourceInThis.playing() || SourceInThis.clip() != kMainMusic) Play(kMainMusic, /*loop=*/true);
  } else if (scene == kGameScene) {
    PlayForRun();
  } else {
    SourceInThis.Stop();
  }
}

void BGMManager::QiangZhiBoFangBGM(BGMShiJian ShiJian) {
  if (ShiJian == BGMShiJian::MaMaShengBingHouXuanZeLiaoJie) PlayAt(GameCuiLeiMusic, 0);
}

// The first rule that matches wins: a mode other than PuTong gets the relaxed list whatever the
// run is like, and the two songs of BaiJvYi come before poverty. Such a song plays again after it
// ends for as long as BGMIndex keeps its value.
void BGMManager::PlayForRun() {
  const RenWuType character = GameData::Player.ThisPlayerRenWuType;
  const ShiJianData& story = GameData::ShiJian;
  if (GameData::ThisGameMode != GameModes::PuTong) return PlayNext(GameRelaxMusic);
  if (character == RenWuType::ShenLv && story.YaLiZhi() >= kHighStress) return PlayNext(GameYaLiDaMusic);
  if (character == RenWuType::BaiJvYi && story.BGMIndex == ShiJianData::kHappySong) return Play(kKaiXinGeMusic);
  if (character == RenWuType::BaiJvYi && story.BGMIndex == ShiJianData::kSadSong) return Play(kShangXinGeMusic);
  if (IsPoor()) return PlayNext(GameSadMusic);
  if (character == RenWuType::ZhaiNan && FearsForMother()) return PlayNext(GameCuiLeiMusic);
  PlayNext(GameRelaxMusic);
}

void BGMManager::PlayNext(Playlist& list) {
  PlayAt(list, list.cursor);
  // With four tracks, cursor 3 plays the last one and goes back to 0.
  if (++list.cursor >= list.tracks.size()) list.cursor = 0;
}

void BGMManager::PlayAt(const Playlist& list, std::size_t position) {
  // An empty list fails this test even at position 0, and the music falls silent.
  if (position < list.tracks.size()) {
    Play(list.tracks[position]);
  } else {
    SourceInThis.Stop();
  }
}

void BGMManager::Play(std::string track, bool loop) {
  SourceInThis.SetClip(std::move(track));
  SourceInThis.Play(loop);
}

}  // namespace oneroom
