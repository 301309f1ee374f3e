#pragma once

#include <span>
#include <string>

#include "careers/frame/career.h"
#include "core/panels/confirmation_index.h"
#include "core/panels/panel.h"
#include "platform/controller.h"
#include "platform/ui/list.h"

namespace oneroom {

// Where a career's abilities (NengLi) are unlocked (JieSuo). Unlocking spends no attribute points: it ties them up.
class AbilityScreen : public SceneObject {
 public:
  void JieSuoNengLiChengGong();  // the player has confirmed

 protected:
  // What a locked cell says under its name. Where the section's heading states the cost, the cells need not.
  enum class LockedLine { kCost, kSaysLocked, kNone };

  // For "XieZuo" it is XieZuoNengLiController, and its screen XieZuoNengLiJieMian.
  AbilityScreen(const std::string& name, const Career& career, QueRenIndex confirmation);

  void AddAbilities(int heading, std::span<const int> ids, LockedLine locked = LockedLine::kCost);

 private:
  struct Cell : ui::Row {
    Cell(AbilityScreen& screen, int id, std::string requirement);

    int id;
    std::string requirement;
    ui::Button JieSuoButton;
    ui::Text NameText{this, "NameText"};
    ui::Text MiaoShuText{this, "MiaoShuText"};
    ui::Image SuoImg{this, "SuoImg", "Icon/lock"};
  };

  struct Section : ui::Row {
    ui::Text NameText{this, "NameText"};
    ui::Text JieSuoShuoMingText{this, "JieSuoShuoMingText"};
    ui::List<Cell> Content{this, "Content"};
  };

  // The points of one attribute: tied up, and in all.
  struct Points : ui::Row {
    explicit Points(Attribute attribute);
    void XianShiXinXi();

    Attribute attribute;
    ui::Image Icon;
    ui::Text NumText{this, "NumText"};
    ui::Image Bar{this, "Bar"};
  };

  Attribute PaidFrom(int id) const { return IsStyle(id) ? career_.attribute : Attribute::ChuangYi; }
  int CostOf(int id) const;
  std::string Requirement(int id) const;
  void XianShiXinXi(Cell& cell) const;
  void DaKaiJieMian_Qian();
  void DianJiJieSuo(int id);

  const Career& career_;
  QueRenIndex confirmation_;
  int DangQianJieSuoNengLiId = 0;  // the ability tapped last
  Panel JieMian;
  ui::Text ShuoMingText;
  ui::List<Points> PointsContent{&JieMian, "PointsContent"};
  ui::List<Section> Sections{&JieMian, "Sections"};
};

}  // namespace oneroom
