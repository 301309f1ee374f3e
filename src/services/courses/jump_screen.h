#pragma once

#include "platform/controller.h"
#include "platform/sound.h"
#include "services/courses/course_pages.h"
#include "services/courses/jump_terms.h"
#include "services/shop_panel.h"

namespace oneroom {

// A course that can be jumped through.
class TiaoYueShiKongCell : public CourseRow {
 public:
  explicit TiaoYueShiKongCell(int id);

 private:
  void DianJiTiaoYueShiKong();

  JumpTerms terms_;
  ui::Text TimeText;
  ui::Text MoneyText;
  ui::Button TiaoYueButton;
};

// The time jump: buys a course and lets the days that it takes fly past.
class TiaoYueShiKongController : public Controller<TiaoYueShiKongController> {
 public:
  TiaoYueShiKongController();

  void YunXingTiaoYue(int course_id, const JumpTerms& terms);  // closes the screen and jumps

 private:
  void ZhuangRuTiaoYueKeCheng();
  Routine TiaoYueJinCheng(int course_id, JumpTerms terms);

  ShopPanel TiaoYueJieMian;
  CoursePages<TiaoYueShiKongCell> pages_{&TiaoYueJieMian};
  ui::Text EmptyText;
  AudioSource TimeAS{"Sounds/TimeAS"};
};

}  // namespace oneroom
