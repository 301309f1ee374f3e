#include "services/rewards/rewards_screen.h"

#include "core/achievements/achievements.h"
#include "core/records/game_data.h"
#include "core/settings/settings_screen.h"
#include "core/tables/localization_data.h"
#include "core/wording.h"
#include "platform/text.h"

namespace oneroom {
namespace {

// Rows of Game_UI.
constexpr int kShowerTitle = 7201;
constexpr int kShowerText = 7202;
constexpr int kPointsNeeded = 7203;
constexpr int kUnlocked = 7204;
constexpr int kExerciseTitle = 7205;
constexpr int kExerciseText = 7206;
constexpr int kMealPlanTitle = 7207;
constexpr int kMealPlanText = 7208;
constexpr int kSavingTitle = 7209;
constexpr int kSavingText = 7210;
constexpr int kOn = 7211;
constexpr int kOff = 7212;
constexpr int kSleepTitle = 7215;
constexpr int kSleepText = 7216;
constexpr int kTitle = 24022;

std::string LockText(GongNengType type) {
  return isGongNengJieSuo(type) ? GameUi(kUnlocked) : Labelled(kPointsNeeded, JiFenYaoQiu(type));
}

}  // namespace

JiangLiController::JiangLiController()
    : Controller("JiangLiController"),
      JiangLiJieMian(this, "JiangLiJieMian", GameUi(kTitle)),
      PointsLabel(&JiangLiJieMian, "PointsLabel", GameUi(label::kAchievementPoints)),
      CashLabel(&JiangLiJieMian, "CashLabel", GameUi(label::kCash)) {
  JiangLiJieMian.on_show = [this] { XianJinText.SetText(CashText()); };
  JiFenText.SetText(std::to_string(ChengJiuManager::GetInstance().ZongJiFen(GameData::Player.ThisPlayerRenWuType)));
  AddSections();
}

void JiangLiController::AddSections() {
  const std::string exercise = Fill(GameUi(kExerciseText), {{"[n1]", WorldData::ZiDongYunDongJianKangXiaXian},
                                                            {"[n2]", WorldData::ZiDongYunDongTimeHour}});
  const std::string meals = Fill(GameUi(kMealPlanText), {{"[m]", WorldData::TaoCanJiHuaDanJia},
                                                         {"[n1]", WorldData::TaoCanJiHuaXiaXian},
                                                         {"[n2]", WorldData::TaoCanJiHuaTiGaoShuXing}});
  const std::string saving = Fill(
      GameUi(kSavingText), {{"[n1]", WorldData::ZiDongSaveShuiMianCiShu}, {"[n2]", GameUi(label::kSleepUntilRested)}});
  const std::string sleep = Fill(
      GameUi(kSleepText), {{"[n1]", WorldData::ZiDongShuiJiaoTiLiXiaXian}, {"[n2]", GameUi(label::kSleepUntilRested)}});

  WorldData& world = GameData::World;
  const Automation automations[] = {
      {"XiZao", "Icon/shower", kShowerTitle, GameUi(kShowerText), GongNengType::ZiDongXiZao, world.isZiDongXiZao},
      {"YunDong", "Icon/dumbbell", kExerciseTitle, exercise, GongNengType::ZiDongYunDong, world.isZiDongYunDong},
      {"TaoCan", "Icon/meal", kMealPlanTitle, meals, GongNengType::TaoCanJiHua, world.isTaoCanJiHua},
      {"ZiDongSave", "Icon/save", kSavingTitle, saving, std::nullopt, world.isZiDongSave},
      {"ShuiJiao", "Icon/moon", kSleepTitle, sleep, GongNengType::ZiDongShuiJiao, world.isZiDongShuiJiao},
  };
  for (const Automation& automation : automations) Sections.Add(automation);
}

JiangLiController::Section::Section(const Automation& automation)
    : Row(automation.name),
      is_on_(automation.is_on),
      Image(this, "Image", automation.icon),
      BiaoTiText(this, "BiaoTiText", GameUi(automation.title)),
      KaiToggle(
          this, "KaiToggle", GameUi(kOn), [this] { DianJiToggle(); }, &switch_),
      GuanToggle(
          this, "GuanToggle", GameUi(kOff), [this] { DianJiToggle(); }, &switch_) {
  const bool unlocked = !automation.lock || isGongNengJieSuo(*automation.lock);
  MiaoShuText.SetText(automation.description + (automation.lock ? "\n" + LockText(*automation.lock) : ""));
  SetTone(unlocked ? "" : "muted");
  KaiToggle.SetEnabled(unlocked);
  GuanToggle.SetEnabled(unlocked);
  (is_on_ ? KaiToggle : GuanToggle).SetOn(true);
}

void JiangLiController::Section::DianJiToggle() {
  SettingController::PlayToggleSound();
  is_on_ = KaiToggle.on();
}

}  // namespace oneroom
