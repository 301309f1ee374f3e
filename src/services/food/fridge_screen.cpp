/*
 * Runs the open fridge, where the player eats, throws away or queues the selected food. The queue
 * in GameData::ChangJing holds food indices rather than foods, and the queue cells, the button's
 * caption and the handlers all work from it. A handler changes the stored data first and then
 * redraws from it: RemoveCell where a food is used up, RedrawAll where only the queue has changed.
 * Automatic eating also works with the screen closed, and rebuilds the widgets only when they are
 * shown.
 */
#include "services/food/fridge_screen.h"

#include "core/apartment/status_display.h"
#include "core/panels/prompt.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/settings/settings_screen.h"
#include "core/sounds.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/wording.h"
#include "platform/numbers.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "services/food/eating.h"

namespace oneroom {

namespace {

// The position in this list is what the drop-down stores as BaoShiSheZhiIndex, so entry i means i
// * kSatietyPerSetting. With a step of 10, for example, index 3 would be "30". Changing the step
// therefore changes what an already stored index means.
std::vector<std::string> SatietyOptions() {
  std::vector<std::string> options;
  for (int satiety = 0; satiety <= 100; satiety += kSatietyPerSetting) options.push_back(std::to_string(satiety));
  return options;
}

void ShowMealOnStatusDisplay() {
  GameTextManager::GetInstance().ZuoShangUpdate();
  GameTextManager::GetInstance().TiShengShuXingUpdate();
}

}  // namespace

DaKaiBingXiangController::FoodDuiLieCellController::FoodDuiLieCellController(DaKaiBingXiangController& fridge,
                                                                             int index)
    : ShanChuButton(this, "ShanChuButton", [&fridge, index] {
        SettingController::PlayButtonSound();
        TakeOutOfQueue(index);
        fridge.RedrawAll();
      }) {
  // An index that matches no food leaves the cell without a picture, but its button can still take
  // the entry out of the queue.
  if (const auto food = GetFoodDataByIndex(index)) Draw(*food);
}

DaKaiBingXiangController::DaKaiBingXiangController()
    : FoodScreen("DaKaiBingXiangController", "DaKaiBingXiang",
                 {game_ui::kFridgeTitle, game_ui::kEmptyShelf, game_ui::kFridgeHint}),
      ShiYongButton(&JieMian, "ShiYongButton", GameUi(game_ui::kEat), [this] { ShiYongFood(); }),
      DiuQiButton(&JieMian, "DiuQiButton", GameUi(game_ui::kThrowAway), [this] { DiuQiFood(); }),
      DuiLieTitle(&JieMian, "DuiLieTitle", GameUi(game_ui::kEatingQueueTitle)),
      MiaoShuText(&JieMian, "MiaoShuText", GameUi(game_ui::kAboutQueue)),
      BaoShiText(&JieMian, "BaoShiText", WithLineBreaks(GameUi(game_ui::kAboutSatietySetting))),
      BaoShiDD(&JieMian, "BaoShiDD", SatietyOptions(),
               [this] { GameData::ChangJing.BaoShiSheZhiIndex = BaoShiDD.index(); }) {
  JieMian.on_show = [this] { DaKaiJieMian_Qian(); };
}

// The drop-down is set from the stored index on each opening, because the setting lives in the
// game data and the widget only mirrors it.
void DaKaiBingXiangController::DaKaiJieMian_Qian() {
  BaoShiDD.SetIndex(GameData::ChangJing.BaoShiSheZhiIndex);
  BuildPages();
  ZhuangRuJinShiDuiLie();
}

void DaKaiBingXiangController::XianShiXinXiGengXin() {
  if (JieMian.shown()) RedrawAll();
}

void DaKaiBingXiangController::BingXiangXianJinGengXin() {
  if (JieMian.shown()) WriteCash();
}

// Eating changes the data whether or not the screen is open. Which food was eaten is not known
// here, so an open screen is rebuilt whole instead of losing a single cell.
void DaKaiBingXiangController::ZiDongShiYong() {
  if (!IsTimeToEat()) return;
  EatFromQueue();
  ShowMealOnStatusDisplay();
  if (JieMian.shown()) DaKaiJieMian_Qian();
}

const SharedList<FoodData>& DaKaiBingXiangController::Foods(FoodType type) const {
  return GameData::ChangJing.BingXiangList(type);
}

// Without a food there is nothing to queue, so the button is hidden. Otherwise its caption names
// what the next press does, matching the branch that JiaRuJinShiDuiLie will take.
void DaKaiBingXiangController::Describe(const FoodData* food) {
  DuiLieButton.SetShown(food != nullptr);
  if (food != nullptr) DuiLieButton.SetText(GameUi(IsQueued(*food) ? game_ui::kDequeue : game_ui::kEnqueue));
}

void DaKaiBingXiangController::ShiYongFood() {
  const auto food = Selected();
  if (!food) return;
  // The refusal comes before any change, so the food stays in the fridge and in the queue.
  if (IsTooFullFor(*food))
    return ShowNotice(Fill(GameText(game_text::kTooFullToEat), {{"*", Shortest(BaoShiXianZhi)}}));
  EatFromFridge(*food);
  RemoveCell(*food);
  // The eaten food may also have been queued, so the queue cells are drawn again. The same holds
  // for a food thrown away.
  ZhuangRuJinShiDuiLie();
  ShowMealOnStatusDisplay();
}

void DaKaiBingXiangController::DiuQiFood() {
  const auto food = Selected();
  if (!food) return;
  TakeOutOfFridge(*food);
  RemoveCell(*food);
  ZhuangRuJinShiDuiLie();
  PlaySound(kBinSound);
}

// One button both adds and removes, depending on whether the food is queued already, so a press
// never queues a food twice. A new entry goes to the end, and the food itself stays in the fridge.
void DaKaiBingXiangController::JiaRuJinShiDuiLie() {
  SettingController::PlayButtonSound();
  const auto food = Selected();
  if (!food) return;
  if (IsQueued(*food)) {
    TakeOutOfQueue(food->FoodWeiYiIndex);
  } else {
    GameData::ChangJing.FoodJinShiDuiLieList.push_back(food->FoodWeiYiIndex);
  }
  RedrawAll();
}

void DaKaiBingXiangController::ZhuangRuJinShiDuiLie() {
  DuiLieContent.Clear();
  for (const int index : GameData::ChangJing.FoodJinShiDuiLieList) DuiLieContent.Add(*this, index);
}

void DaKaiBingXiangController::RedrawAll() {
  ZhuangRuJinShiDuiLie();
  RedrawCells();
}

}  // namespace oneroom
