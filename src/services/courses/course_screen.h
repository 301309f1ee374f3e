#pragma once

#include <optional>

#include "platform/controller.h"
#include "services/courses/course_pages.h"
#include "services/shop_panel.h"

namespace oneroom {

// A course on offer. Of its three groups one is shown: not bought, bought, finished.
class KeChengCellController : public CourseRow {
 public:
  explicit KeChengCellController(int id);

  void XianShiXinXi();

 private:
  void GouMaiKeCheng();

  ui::Image JinDuTiao{this, "JinDuTiao"};
  ui::Text JinDuNumText{this, "JinDuNumText"};
  ui::Group WeiGouMaiGO{this, "WeiGouMaiGO"};
  ui::Text JiaGeText{&WeiGouMaiGO, "JiaGeText"};
  ui::Button GouMaiButton;
  ui::Group YiGouMaiGO{this, "YiGouMaiGO"};
  ui::Text DanCiXueXiTimeHour{&YiGouMaiGO, "DanCiXueXiTimeHour"};
  ui::Button XueXiButton;
  ui::Text JieKeGO;
};

// The online-course screen.
class WangKeController : public Controller<WangKeController> {
 public:
  WangKeController();

  void AskToBuy(const KeChengData& course);
  void ZhiJieJiaRuKeCheng();  // the purchase is confirmed
  void KaiShiXueXi(const KeChengData& course);

 private:
  void ZhuangRuKeCheng();

  ShopPanel WangKe;
  CoursePages<KeChengCellController> pages_{&WangKe};
  std::optional<int> DangQianKD;  // the course that awaits the confirmation
};

}  // namespace oneroom
