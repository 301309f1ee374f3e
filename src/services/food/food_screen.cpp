/*
 * Runs the pages of food cells and the pane that describes the selected one, for the screens
 * derived from it. Those supply the foods, the main action and their own text through Foods,
 * UseSelected and Describe. BuildPages fills the pages; a click goes through Select, which moves
 * the highlight and rewrites the pane, and a double click goes on to UseSelected. The constructor
 * leaves the pages empty, because the derived screen's overrides cannot be called yet.
 */
#include "services/food/food_screen.h"

#include <array>
#include <utility>

#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/settings/settings_screen.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/wording.h"

namespace oneroom {

namespace {

// Rows of Game_UI.
constexpr std::array kPageLabels = {game_ui::kStaplesTab, game_ui::kDrinksTab, game_ui::kSnacksTab};

// In the order of FoodType, like the labels. They are completed to element names such as
// ZhuShiContent and ZhuShiToggle.
constexpr std::array kPageNames = {"ZhuShi", "YinLiao", "LingShi"};
constexpr std::string_view kEmptyPlate = "Food/00000";

std::string PageName(FoodType type) { return kPageNames[IndexOf(type)]; }

std::string DescriptionOf(const FoodData& food) {
  return LocalizationData::Game_Food_Name_csv.GetDataByIdAndName(food.ID, "des");
}

}  // namespace

// Content is declared before tab because the tab is given it when it is built.
FoodScreen::Page::Page(FoodScreen& screen, FoodType type)
    : Content(&screen.JieMian, PageName(type) + "Content"),
      tab(&screen.JieMian, screen.tabs_, PageName(type) + "Toggle", GameUi(kPageLabels[IndexOf(type)]), Content) {}

FoodScreen::FoodScreen(std::string name, std::string screen_name, const Labels& labels)
    : SceneObject(std::move(name)),
      JieMian(this, std::move(screen_name), GameUi(labels.title)),
      EmptyText(&JieMian, "EmptyText", GameUi(labels.empty_page)),
      HintText(&JieMian, "HintText", WithLineBreaks(GameUi(labels.hint))) {
  for (const FoodType type : kAllFoodTypes) pages_.emplace_back(*this, type);
  JieMian.on_hide = [this] { GuanBiJieMian_Hou(); };
}

// The caller gets a share in the food, which therefore lives on even if its cell is removed
// meanwhile.
std::shared_ptr<FoodData> FoodScreen::Selected() const {
  return GOBeiXuanZhong.get() == nullptr ? nullptr : GOBeiXuanZhong.get()->DataInThis;
}

void FoodScreen::BuildPages() {
  for (const FoodType type : kAllFoodTypes) {
    ui::List<FoodCell>& cells = pages_[IndexOf(type)].Content;
    cells.Clear();
    for (const auto& food : Foods(type)) cells.Add(food, [this](FoodCell& cell) { Click(cell); });
  }
  // The selected cell was among those cleared, so the selection goes too, and the pane is
  // rewritten with it.
  Select(nullptr);
}

void FoodScreen::RedrawCells() {
  for (Page& page : pages_) {
    for (FoodCell* cell : page.Content.rows()) cell->XianShiXinXi();
  }
  XianShiZuoCeXinXi();
}

// The pages may have been rebuilt since the food was selected, so its cell is looked up afresh.
void FoodScreen::RemoveCell(const FoodData& food) {
  for (Page& page : pages_) {
    for (FoodCell* cell : page.Content.rows()) {
      // The unique index is compared, not the ID, which is a row in the tables and may be shared
      // by several foods.
      if (cell->DataInThis->FoodWeiYiIndex == food.FoodWeiYiIndex) page.Content.Remove(*cell);
    }
  }
  Select(nullptr);
}

void FoodScreen::XianShiZuoCeXinXi() {
  const auto food = Selected();
  HintText.SetShown(!food);
  FoodTuBiaoZuoImg.SetSprite(food ? SpriteOf(*food) : kEmptyPlate);
  FoodNameZuoText.SetText(food ? NameOf(*food) : "");
  BaoZhiQiText.SetText(food ? GameUi(game_ui::kShelfLife) + "\n" + ShelfLifeText(*food) : "");
  BaoZhiQiText.SetTone(food && food->BaoZhiDay() < 0 ? "warning" : "");
  MiaoShuZuoText.SetText(food ? DescriptionOf(*food) : "");
  GongNengZuoText.SetText(food ? GameUi(game_ui::kEffects) + food->GongNengMiaoShu() : "");
  Describe(food.get());
  WriteCash();
  const int stored = GameData::ChangJing.BingXiangFoodNum();
  const int capacity = GameData::ChangJing.BingXiangRongLiang();
  RongLiangText.SetText(std::to_string(stored) + "/" + std::to_string(capacity));
  // The warning already shows when the fridge is exactly full, as at 20/20.
  RongLiangText.SetTone(stored >= capacity ? "warning" : "");
}

void FoodScreen::WriteCash() { XianJinZuoText.SetText(CashText()); }

void FoodScreen::Click(FoodCell& cell) {
  SettingController::PlayToggleSound();
  Select(&cell);
  // This comes last because UseSelected may remove the cell, which must not be touched afterwards.
  if (cell.IsDoubleClick()) UseSelected();
}

void FoodScreen::Select(FoodCell* cell) {
  // The old highlight goes off before the new one goes on; the other way round, a second click on
  // the same cell would leave it unmarked.
  if (FoodCell* before = std::exchange(GOBeiXuanZhong, cell).get()) before->XuanZhongImg.SetShown(false);
  if (cell != nullptr) cell->XuanZhongImg.SetShown(true);
  XianShiZuoCeXinXi();
}

void FoodScreen::GuanBiJieMian_Hou() {
  // Done on hiding, so that the next opening starts on the first page with nothing selected.
  pages_.front().tab.Open();
  Select(nullptr);
}

}  // namespace oneroom
