#pragma once

#include <optional>
#include <string>

#include "core/panels/panel.h"
#include "platform/controller.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"
#include "services/rewards/automations.h"

namespace oneroom {

// The reward screen: a switch for each automation.
class JiangLiController : public Controller<JiangLiController> {
 public:
  JiangLiController();

 private:
  struct Automation {
    std::string name;
    std::string icon;
    int title;
    std::string description;
    std::optional<GongNengType> lock;  // none for what needs no points
    bool& is_on;                       // its switch in WorldData
  };

  // While its automation is locked its tone is "muted".
  class Section : public ui::Row {
   public:
    explicit Section(const Automation& automation);

   private:
    void DianJiToggle();

    bool& is_on_;
    ui::Image Image;
    ui::Text BiaoTiText;
    ui::Text MiaoShuText{this, "MiaoShuText"};
    ui::ToggleGroup switch_;
    ui::Toggle KaiToggle;
    ui::Toggle GuanToggle;
  };

  void AddSections();

  Panel JiangLiJieMian;
  ui::Text PointsLabel;
  ui::Text JiFenText{&JiangLiJieMian, "JiFenText"};
  ui::Text CashLabel;
  ui::Text XianJinText{&JiangLiJieMian, "XianJinText"};
  ui::List<Section> Sections{&JiangLiJieMian, "Sections"};
};

}  // namespace oneroom
