#pragma once

// The automations that achievement points unlock. The clock and the action driver carry out the shower, the exercise
// and the sleep; the meal plan and automatic saving are here.
namespace oneroom {

enum class GongNengType { ZiDongYunDong, ZiDongXiZao, TaoCanJiHua, ZiDongShuiJiao };  // exercise, shower, meals, sleep

int JiFenYaoQiu(GongNengType type);        // the points it takes in this run's mode
bool isGongNengJieSuo(GongNengType type);  // the run's character has them

// After every action: a paid meal, if the plan is on and the character is hungry and can afford it.
void TaoCanJiHua();

// Before every sleep until rested: counts it, and saves when enough have passed.
void ZiDongSave();

}  // namespace oneroom
