#pragma once

#include <deque>
#include <memory>
#include <string>

#include "core/panels/panel.h"
#include "core/panels/tabs.h"
#include "core/records/lists.h"
#include "platform/controller.h"
#include "services/food/food_cell.h"

namespace oneroom {

// What the fridge and the takeout screen share: a page of cells for each kind of food, a pane that describes the
// selected one, the cash and the fridge's fill level. A screen is built as it opens, and left alone while closed.
class FoodScreen : public SceneObject {
 protected:
  // The labels are rows of Game_UI.
  struct Labels {
    int title;
    int empty_page;
    int hint;  // stands in the pane while nothing is selected
  };

  FoodScreen(std::string name, std::string screen_name, const Labels& labels);

  virtual const SharedList<FoodData>& Foods(FoodType type) const = 0;
  // What the main button does with the selected food; a double click does it too.
  virtual void UseSelected() = 0;
  // Writes what only this screen says about a food, or about none.
  virtual void Describe(const FoodData* food) = 0;

  std::shared_ptr<FoodData> Selected() const;
  void BuildPages();
  void RedrawCells();
  void RemoveCell(const FoodData& food);  // and clears the selection
  void XianShiZuoCeXinXi();               // the pane
  void WriteCash();

  Panel JieMian;

 private:
  struct Page {
    Page(FoodScreen& screen, FoodType type);

    ui::List<FoodCell> Content;
    Tab tab;
  };

  void Click(FoodCell& cell);
  void Select(FoodCell* cell);
  void GuanBiJieMian_Hou();

  TabBar tabs_;
  std::deque<Page> pages_;
  ui::Weak<FoodCell> GOBeiXuanZhong;  // the selected cell

  ui::Text EmptyText;
  ui::Text HintText;
  ui::Image FoodTuBiaoZuoImg{&JieMian, "FoodTuBiaoZuoImg"};
  ui::Text FoodNameZuoText{&JieMian, "FoodNameZuoText"};
  ui::Text BaoZhiQiText{&JieMian, "BaoZhiQiText"};
  ui::Text MiaoShuZuoText{&JieMian, "MiaoShuZuoText"};
  ui::Text GongNengZuoText{&JieMian, "GongNengZuoText"};
  ui::Text XianJinZuoText{&JieMian, "XianJinZuoText"};
  ui::Text RongLiangText{&JieMian, "RongLiangText"};
};

}  // namespace oneroom
