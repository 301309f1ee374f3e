/*
 * Declares a screen made of one panel and the texts inside it, which its private filling method
 * writes when the panel shows.
 */
#pragma once

#include "core/panels/panel.h"
#include "platform/controller.h"
#include "platform/ui/controls.h"

namespace oneroom {

// The statistics screen: the run's money and habits, as they stand when it opens.
class TongJiController : public Controller<TongJiController> {
 public:
  TongJiController();

 private:
  void DaKaiJieMian_Qian();

  // Must stay above the texts: their initializers take its address as parent, and members are
  // built in this order and destroyed in reverse.
  Panel TongJiJieMian;
  ui::Text ZongShouRuText{&TongJiJieMian, "ZongShouRuText"};
  ui::Text ZongShouRuShuoMingText{&TongJiJieMian, "ZongShouRuShuoMingText"};
  ui::Text ZongZhiChuText{&TongJiJieMian, "ZongZhiChuText"};
  ui::Text ZhengCanCiShuText{&TongJiJieMian, "ZhengCanCiShuText"};
  ui::Text KeLeCiShuText{&TongJiJieMian, "KeLeCiShuText"};
  ui::Text WanYouXiZongShiJianText{&TongJiJieMian, "WanYouXiZongShiJianText"};
  ui::Text YunDongZongShiJianText{&TongJiJieMian, "YunDongZongShiJianText"};
  ui::Text XiangFuMuYaoQianCiShuText{&TongJiJieMian, "XiangFuMuYaoQianCiShuText"};
  ui::Text WaiChuLvXingZongShiJianText{&TongJiJieMian, "WaiChuLvXingZongShiJianText"};
};

}  // namespace oneroom
