#pragma once

#include "core/panels/tabs.h"
#include "platform/controller.h"
#include "platform/ui/list.h"
#include "services/shop_panel.h"
#include "services/travel/combinations.h"
#include "services/travel/destinations.h"

namespace oneroom {

// A destination.
class LvYouCellController : public ui::Row {
 public:
  explicit LvYouCellController(int id);

 private:
  void DianJiChuFa();

  Destination destination_;
  ui::Image Image;
  ui::Text NameText;
  ui::Text TimeText;
  ui::Text MiaoShuText;
  ui::Text DiscountText;
  ui::Text MoneyText{this, "MoneyText"};
  ui::Button ChuFaButton;
};

// A combination, with a postcard for each of its destinations.
class LvYouXiaoGuoCellController : public ui::Row {
 public:
  explicit LvYouXiaoGuoCellController(const LvYouXiaoGuo& combination);

 private:
  struct Postcard : ui::Row {
    explicit Postcard(int id);
    ui::Image Image;
  };

  ui::Text BiaoTiText;
  ui::Text JiHuoText;
  ui::Text MiaoShuText;
  ui::List<Postcard> Postcards{this, "Postcards"};
};

// The travel screen. It also keeps the run's combinations.
class LvYouController : public Controller<LvYouController> {
 public:
  LvYouController();

  void YunXingChuFa(const Destination& destination);  // closes the screen and sets off

  TravelCombinations combinations;

 private:
  void DaKaiJieMian_Qian();

  ShopPanel LvYouJieMian;
  TabBar tabs_;
  TabPage LvYouFenYe;
  TabPage XiaoGuoFenYe;
  ui::List<LvYouCellController> LvYouContent{&LvYouFenYe, "LvYouContent"};
  ui::List<LvYouXiaoGuoCellController> XiaoGuoContent{&XiaoGuoFenYe, "XiaoGuoContent"};
};

}  // namespace oneroom
