#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/actions/action.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/world_data.h"
#include "core/tables/game_config.h"
#include "core/tables/ids.h"
#include "core/tables/localization_data.h"

inline constexpr std::size_t kTrendCount = 4;

// The four careers are one design. This is the data in which they differ.
namespace oneroom {

struct Career {
  const std::string& AbilityName(int id) const { return NameIn(names, id); }
  bool HasUnlocked(int id) const { return Contains(unlocked, id); }
  void DrawTrends(std::span<const int> candidates) const { trends = DrawSeveral(candidates, kTrendCount); }

  Attribute attribute;    // what its work trains
  PlayerZhuangTai state;  // while at work
  DongHuaType animation;
  const ReadCSV& names;          // of its abilities
  const ReadCSV& abilities;      // what they cost
  std::string_view cost_column;  // their cost in the career's own attribute
  std::vector<int>& unlocked;
  std::vector<int>& trends;
  int max_works;
};

template <class Work>
struct CareerOf : Career {
  bool IsFull() const { return std::ssize(works) >= max_works; }
  bool Holds(const std::shared_ptr<Work>& work) const { return std::ranges::find(works, work) != works.end(); }

  Work& Start(decltype(Work::WorkType) kind, std::string title, int hours) const {
    Work& work = *works.emplace_back(std::make_shared<Work>());
    work.WorkType = kind;
    work.Name = std::move(title);
    work.Time = hours;
    return work;
  }

  // The list may be the last owner: whoever goes on using the work must hold a share of it.
  void Remove(const Work& work) const {
    std::erase_if(works, [removed = &work](const auto& each) { return each.get() == removed; });
  }

  // Puts a copy, dated today, at the end of the history.
  Work& Archive(const Work& work) const {
    Work& copy = *history.emplace_back(std::make_shared<Work>(work));
    copy.FaBuTimeDay = GameData::ChangJing.DayNum();
    return copy;
  }

  // Moves a work that is done into the history, as good as the player is today.
  void Complete(Work& work) const {
    work.*skill_snapshot = GameData::Player.Total(attribute);
    work.*creativity_snapshot = GameData::Player.ZongChuangYi();
    Archive(work);
    Remove(work);
  }

  SharedList<Work>& works;
  SharedList<Work>& history;
  // Where a work notes the attributes that went into it.
  int Work::*skill_snapshot;
  int Work::*creativity_snapshot;
};

inline constexpr CareerOf<XieZuoWorkData> kWriting{
    {Attribute::XieZuo, PlayerZhuangTai::XieZuoGongZuo, DongHuaType::XieZuo,
     LocalizationData::Game_XieZuoNengLi_Name_csv, GameConfig::XieZuoNengLiConfig, "",
     GameData::Player.XieZuoNengLiList, GameData::World.XieZuoLiuXingTiCaiList, PlayerData::XieZuoWorkMaxNum},
    GameData::Player.XieZuoWorkList,
    GameData::Player.XieZuoChuangZuoLiShiList,
    &XieZuoWorkData::ZuiHouWanChengXieZuoZhi,
    &XieZuoWorkData::ZuiHouWanChengChuangYiZhi};

inline constexpr CareerOf<HuiHuaWorkData> kPainting{
    {Attribute::MeiShu, PlayerZhuangTai::HuiHuaGongZuo, DongHuaType::HuaHua,
     LocalizationData::Game_HuiHuaNengLi_Name_csv, GameConfig::HuiHuaNengLiConfig, "js_meishu",
     GameData::Player.HuiHuaNengLiList, GameData::World.MeiShuLiuXingZhuTiList, PlayerData::HuiHuaWorkMaxNum},
    GameData::Player.HuiHuaWorkList,
    GameData::Player.HuiHuaChuangZuoLiShiList,
    &HuiHuaWorkData::ZuiHouWanChengMeiShuZhi,
    &HuiHuaWorkData::ZuiHouWanChengChuangYiZhi};

inline constexpr CareerOf<YinYueWorkData> kMusic{
    {Attribute::YinYue, PlayerZhuangTai::YinYueGongZuo, DongHuaType::ZuoYinYue,
     LocalizationData::Game_YinYueNengLi_Name_csv, GameConfig::YinYueNengLiConfig, "js_yinyue",
     GameData::Player.YinYueNengLiList, GameData::World.YinYueLiuXingList, PlayerData::YinYueWorkMaxNum},
    GameData::Player.YinYueWorkList,
    GameData::Player.YinYueChuangZuoLiShiList,
    &YinYueWorkData::ZuiHouWanChengYinYue,
    &YinYueWorkData::ZuiHouWanChengChuangYi};

inline constexpr CareerOf<BianChengWorkData> kProgramming{
    {Attribute::BianCheng, PlayerZhuangTai::BianChengGongZuo, DongHuaType::BianCheng,
     LocalizationData::Game_BianChengNengLi_Name_csv, GameConfig::BianChengNengLiConfig, "js_biancheng",
     GameData::Player.BianChengNengLiList, GameData::World.BianChengLiuXingYuanSuList, PlayerData::BianChengWorkMaxNum},
    GameData::Player.BianChengWorkList,
    GameData::Player.BianChengChuangZuoLiShiList,
    &BianChengWorkData::ZuiHouWanChengBianCheng,
    &BianChengWorkData::ZuiHouWanChengChuangYi};

// An ability's id tells its kind. Styles and game types tie up the career's own attribute, themes, subjects and game
// elements tie up creativity, and the techniques between them are taught by courses.
constexpr bool IsStyle(int id) { return id < 2000; }
constexpr bool IsTheme(int id) { return id > 3000; }

}  // namespace oneroom
