/*
 * Walks the records of a run and throws store::Error at the first unknown id, broken link or wrong
 * count. CheckReferences does this for a SavedRun, while FirstBrokenInvariant does it for the live
 * records and turns the error into text. Both go through CheckRecords, which hands the records to
 * their checkers, and these report through Require. Nothing is repaired on the way, so the caller
 * decides what becomes of a run that fails.
 */
#include "core/save/invariants.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "core/records/game_data.h"
#include "core/save/saved_run.h"
#include "core/tables/game_config.h"
#include "core/tables/ids.h"
#include "platform/store/codec.h"

namespace oneroom {
namespace {

void Require(bool holds, std::string_view fault, int id) {
  if (!holds) throw store::Error(std::string(fault) + ": " + std::to_string(id));
}

void RequireRows(const ReadCSV& table, std::span<const int> ids, std::string_view fault) {
  for (const int id : ids) Require(table.Has(id), fault, id);
}

void CheckSubjects(std::span<const int> ids) { RequireRows(GameConfig::XieZuoNengLiConfig, ids, "unknown subject"); }

void CheckPaintingAbilities(std::span<const int> ids) {
  RequireRows(GameConfig::HuiHuaNengLiConfig, ids, "unknown painting ability");
}

void CheckMusicAbilities(std::span<const int> ids) {
  RequireRows(GameConfig::YinYueNengLiConfig, ids, "unknown music ability");
}

void CheckGameAbilities(std::span<const int> ids) {
  RequireRows(GameConfig::BianChengNengLiConfig, ids, "unknown game type or element");
}

void Check(const FoodData& food) { Require(GameConfig::FoodConfig.Has(food.ID), "unknown food", food.ID); }

void Check(const Buff& buff) { Require(GameConfig::BuffConfig.Has(buff.ID), "unknown buff", buff.ID); }

// Only the id is at hand and it does not tell the type, so the id lists of all course types are
// searched.
bool IsCourse(int id) {
  return std::ranges::any_of(kAllKeChengTypes, [id](KeChengType type) { return Contains(KeChengIds(type), id); });
}

void Check(const KeChengData& course) {
  Require(IsCourse(course.ID), "unknown course", course.ID);
  // Zero or less means that the course has no prerequisite.
  Require(course.QianZhiKeCheng <= 0 || IsCourse(course.QianZhiKeCheng), "unknown prerequisite", course.QianZhiKeCheng);
}

void Check(const XieZuoWorkData& work) { CheckSubjects(work.XieZuoTiCaiList); }

void Check(const HuiHuaWorkData& work) {
  // JieGaoID counts only for a commission; in other works it may hold anything, such as its
  // default 0.
  Require(work.WorkType != HuiHuaWorkType::JieGao || GameConfig::HuiHuaJieGaoConfig.Has(work.JieGaoID),
          "unknown painting commission", work.JieGaoID);
  CheckPaintingAbilities(work.NengLiXuQiuID);
  CheckPaintingAbilities(work.HuiHuaZhuTiList);
  CheckSubjects(work.XieZuoTiCaiList);
}

void Check(const YinYueWorkData& work) {
  Require(work.WorkType != YinYueWorkType::JieGao || GameConfig::YinYueJieGaoConfig.Has(work.JieGaoID),
          "unknown music commission", work.JieGaoID);
  CheckMusicAbilities(work.NengLiXuQiuID);
  CheckMusicAbilities(work.YinYueNengLiList);
}

void Check(const BianChengWorkData& work) {
  CheckGameAbilities(work.YouXiLeiXingList);
  CheckGameAbilities(work.YouXiYuanSuList);
}

template <class Record>
void CheckEach(const SharedList<Record>& list) {
  for (const auto& record : list) Check(*record);
}

// For two or more lists: checks the first and recurses on the rest, until one is left for the
// overload above.
void CheckEach(const auto& first, const auto& second, const auto&... more) {
  CheckEach(first);
  CheckEach(second, more...);
}

// Check looks up the commission row only for works of the commission type, so an offer of another
// type would pass it with an unchecked JieGaoID. Hence the second loop.
template <class Work>
void CheckOffers(const SharedList<Work>& offers) {
  CheckEach(offers);
  for (const auto& offer : offers)
    Require(offer->WorkType == Work::kCommission, "offer that is no commission", offer->JieGaoID);
}

// A linked work has one partner: a second one would outlive the first when the pair is removed.
template <class Work>
void RequireOnePerKey(const SharedList<Work>& works, auto type, auto key, std::string_view fault) {
  for (const auto& work : works) {
    if (work->WorkType != type) continue;
    const auto same = [&](const auto& other) { return other->WorkType == type && key(*other) == key(*work); };
    // The count includes the work itself, so 1 means unique: two scripts with key 7 give 2 and
    // fail.
    Require(std::ranges::count_if(works, same) == 1, fault, key(*work));
  }
}

// Has to run on the list of each career, because a missing part shows only from those that are
// left: a game reduced to its music is found through the music list.
template <class Work>
void CheckGamesAreWhole(const PlayerData& player, const SharedList<Work>& works) {
  for (const auto& work : works) {
    if (work->WorkType != Work::kGamePart) continue;
    const GameParts game = player.PartsOfGame(work->WeiYiIndex);
    Require(game.program && game.design && game.art && game.music, "game without all four of its works",
            work->WeiYiIndex);
  }
  // PartsOfGame gives a single work per career, so a second design with the same WeiYiIndex would
  // not show in the loop above and has to be counted.
  RequireOnePerKey(
      works, Work::kGamePart, [](const Work& work) { return work.WeiYiIndex; }, "game with a work twice");
}

template <class Work>
void CheckSerialsHaveHistory(const SharedList<Work>& works, const SharedList<Work>& history) {
  for (const auto& work : works) {
    // A serial still at one chapter needs no copy. Beyond that the history must hold a serial with
    // the same LiShiID: a novel with 3 chapters and LiShiID 5 needs an entry with 5.
    if (work->WorkType != Work::kSerial || work->ZhangJieNum() <= 1) continue;
    const auto is_copy = [&](const Work& entry) {
      return entry.WorkType == Work::kSerial && entry.LiShiID == work->LiShiID;
    };
    Require(FindIn(history, is_copy) != nullptr, "serial without its published chapters", work->LiShiID);
  }
}

// Scripts and comics are checked from both ends, since a missing partner shows only on the side
// that is left. Counting the keys afterwards rules out two works that point to the same partner.
void CheckLinkedWorks(const PlayerData& player) {
  CheckGamesAreWhole(player, player.BianChengWorkList);
  CheckGamesAreWhole(player, player.XieZuoWorkList);
  CheckGamesAreWhole(player, player.HuiHuaWorkList);
  CheckGamesAreWhole(player, player.YinYueWorkList);
  CheckSerialsHaveHistory(player.XieZuoWorkList, player.XieZuoChuangZuoLiShiList);
  CheckSerialsHaveHistory(player.HuiHuaWorkList, player.HuiHuaChuangZuoLiShiList);
  for (const auto& work : player.XieZuoWorkList) {
    Require(work->WorkType != XieZuoWorkType::ManHuaJiaoBen || player.ComicOf(*work), "script without its comic",
            work->DuiYingHuiHuaWorkDataWeiYiIndex);
  }
  for (const auto& work : player.HuiHuaWorkList) {
    Require(work->WorkType != HuiHuaWorkType::ManHuaLianZai || player.ScriptOf(*work), "comic without its script",
            work->DuiYingXieZuoWorkDataWeiYiIndex);
  }
  RequireOnePerKey(
      player.XieZuoWorkList, XieZuoWorkType::ManHuaJiaoBen,
      [](const XieZuoWorkData& work) { return work.DuiYingHuiHuaWorkDataWeiYiIndex; }, "comic with two scripts");
  RequireOnePerKey(
      player.HuiHuaWorkList, HuiHuaWorkType::ManHuaLianZai,
      [](const HuiHuaWorkData& work) { return work.DuiYingXieZuoWorkDataWeiYiIndex; }, "script with two comics");
}

// Together the two loops make the keys of the dictionary exactly the known course ids: the first
// lets in no others, the second lets none be absent.
void CheckCourses(const PlayerData& player) {
  for (const auto& [id, course] : player.KeChengXueXiDic) {
    Check(*course);
    Require(course->ID == id, "course under another's id", id);
  }
  for (const KeChengType type : kAllKeChengTypes) {
    for (const int id : KeChengIds(type)) Require(player.KeChengXueXiDic.contains(id), "missing course", id);
  }
}

void CheckPlayer(const PlayerData& player) {
  CheckCourses(player);
  CheckSubjects(player.XieZuoNengLiList);
  CheckPaintingAbilities(player.HuiHuaNengLiList);
  CheckMusicAbilities(player.YinYueNengLiList);
  CheckGameAbilities(player.BianChengNengLiList);
  CheckEach(player.XieZuoWorkList, player.HuiHuaWorkList, player.YinYueWorkList, player.BianChengWorkList);
  CheckEach(player.XieZuoChuangZuoLiShiList, player.HuiHuaChuangZuoLiShiList, player.YinYueChuangZuoLiShiList,
            player.BianChengChuangZuoLiShiList);
  CheckLinkedWorks(player);
  CheckEach(player.PlayerBuffList);
}

void CheckWorld(const WorldData& world) {
  CheckEach(world.WaiMaiZhuShiList, world.WaiMaiYinLiaoList, world.WaiMaiLingShiList);
  CheckEach(world.WangKeBianChengList, world.WangKeMeiShuList, world.WangKeYinYueList, world.WangKeZongHeList);
  CheckOffers(world.HuiHuaJieGaoList);
  CheckOffers(world.YinYueJieGaoList);
  CheckSubjects(world.XieZuoLiuXingTiCaiList);
  CheckPaintingAbilities(world.MeiShuLiuXingZhuTiList);
  CheckMusicAbilities(world.YinYueLiuXingList);
  CheckGameAbilities(world.BianChengLiuXingYuanSuList);
  // Only the number of digits is checked here; the range of each one belongs to its save field.
  const int digits = static_cast<int>(world.BenQiKaiJiangNumList.size());
  Require(digits == WorldData::CaiPiaoWeiShu, "wrong number of lottery digits", digits);
}

void CheckActivities(const HuoDongData& activities) {
  for (const Contest* contest : {&activities.DuanPianXiaoShuoBiSai, &activities.ChaHuaBiSai,
                                 &activities.YouXiZhiZuoBiSai, &activities.YinYueBiSai}) {
    Require(Contains(contest->themes, contest->BenYueZhuTi), "unknown contest theme", contest->BenYueZhuTi);
  }
  RequireRows(GameConfig::LvYouConfig, activities.LvYouDaZheList, "unknown destination");
}

// Asks for the contacts of all main characters in the mode PuTong, whatever the mode and character
// of the run, so another character's contact still counts as known.
bool IsContact(int id) {
  return std::ranges::any_of(
      kMainCharacters, [id](RenWuType character) { return Contains(ContactsOf(GameModes::PuTong, character), id); });
}

void CheckStory(const ShiJianData& story, std::span<const int> contacts_needed) {
  // An event needs an entry in AllShiJianDic and a character who is among the run's contacts. The
  // lookup must be tested first, as the end iterator may not be dereferenced.
  const auto check_event = [&](int id) {
    const auto event = story.AllShiJianDic.find(id);
    Require(event != story.AllShiJianDic.end() && story.LianXiRenDic.contains(event->second.JueSeID), "unknown event",
            id);
  };
  // The contacts of this mode and character are the minimum. The loop below accepts others too, as
  // long as IsContact knows them.
  for (const int id : contacts_needed) Require(story.LianXiRenDic.contains(id), "missing contact", id);
  for (const auto& [id, npc] : story.LianXiRenDic) {
    Require(npc.ID == id && IsContact(id), "unknown contact", id);
    // 0 stands for no event and is not looked up.
    if (npc.LastShiJianID != 0) check_event(npc.LastShiJianID);
  }
  for (const auto& waiting : story.NanShiJianDaiFaSheng) std::ranges::for_each(waiting, check_event);
}

// Takes the records one by one, so that the live ones in GameData can be passed without being
// gathered into a SavedRun. The mode matters only for the contacts that the story must have.
void CheckRecords(GameModes mode, const PlayerData& player, const WorldData& world, const ChangJingData& apartment,
                  const HuoDongData& activities, const ShiJianData& story, const TongJiData& statistics) {
  CheckPlayer(player);
  CheckWorld(world);
  CheckEach(apartment.BingXiangZhuShiList, apartment.BingXiangYinLiaoList, apartment.BingXiangLingShiList);
  CheckActivities(activities);
  CheckStory(story, ContactsOf(mode, player.ThisPlayerRenWuType));
  for (const auto& [id, trips] : statistics.LvYouQuGuoCiShuDic) {
    Require(GameConfig::LvYouConfig.Has(id), "unknown destination", id);
  }
}

}  // namespace

// Ranges are not looked at here: GameData::SaveAll clamps them before it calls this.
void CheckReferences(const SavedRun& run) {
  CheckRecords(run.mode, run.player, run.world, run.apartment, run.activities, run.story, run.statistics);
}

// In place: a copy of the run would cost more than the checks.
std::string FirstBrokenInvariant() {
  // The fold checks the ranges of all six records before any reference, so a range fault is
  // reported first. GameData::SaveAll clamps such figures instead, and may therefore save a run
  // for which this gives a fault.
  const auto check = [](auto&... records) {
    (store::CheckRanges(records), ...);
    CheckRecords(GameData::ThisGameMode, records...);
  };
  try {
    check(GameData::Player, GameData::World, GameData::ChangJing, GameData::HuoDong, GameData::ShiJian,
          GameData::TongJi);
    return {};
  } catch (const store::Error& error) {
    return error.what();
  }
}

}  // namespace oneroom
