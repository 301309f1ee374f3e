#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "careers/frame/career.h"
#include "support/game_test.h"

namespace oneroom {

// A robot, who has no needs, with round numbers: 1000 in every attribute, no trends and no combinations.
class CareerTest : public GameTest {
 protected:
  static constexpr float kCash = 100000;

  CareerTest() {
    NewRun(GameModes::JiQiRen);
    game().Wait(0.1);
    GameData::World.XiaoXiStringList.clear();  // the welcome
    apartment.money = kCash;
    for (const Attribute attribute : kAllAttributes) player.Bonus(attribute) = 1000;
    for (const Career* career : std::initializer_list<const Career*>{&kWriting, &kPainting, &kMusic, &kProgramming}) {
      career->trends.clear();
    }
    GameConfig::ZongTiCaiZuHeList = GameConfig::ZongYinYueNengLiZuHeList = GameConfig::ZongYuanSuZuHeList = {};
  }

  template <class Work>
  static Work& AddToHistory(const CareerOf<Work>& career, decltype(Work::WorkType) kind) {
    Work& entry = AddTo(career.history);
    entry.WorkType = kind;
    return entry;
  }

  // It pays 500 and 7 popularity, and its penalty is 1000.
  template <class Work>
  static Work& AddCommission(const CareerOf<Work>& career, int hours, int days) {
    Work& work = career.Start(Work::kCommission, "", hours);
    work.JieGaoID = 10001;
    work.SetMoney(500);
    work.WeiYueBeiShu = 2;
    work.TG_RenQi = 7;
    work.JiaoGaoTime = days;
    return work;
  }

  // Works on the first work of a career that offers it. The career is named as on the dock: "XieZuo".
  void Work(const std::string& career, int times = 1) {
    for (int i = 0; i < times; ++i) Play("tap " + career + "Button\ntap GongZuoButton\nfinish");
  }

  void Pick(const std::string& section, const std::vector<int>& ids) {
    for (const int id : ids) game().Tap(section + "/" + std::to_string(id) + "/ThisToggle");
  }

  bool FeedHas(const std::string& line) { return Feed().find(line) != std::string::npos; }
  bool Enabled(const std::string& name) { return game().Find(name).enabled(); }
};

}  // namespace oneroom
