/*
 * Fills in the texts and the bar that the loading screens share; a subclass reports its progress
 * as work done out of a total.
 */
#include "core/loading/loading_screen.h"

#include <vector>

#include "core/settings/settings_data.h"
#include "core/tables/ids.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/main_menu_ui.h"
#include "platform/text.h"

namespace oneroom {
namespace {

constexpr auto kTips = kIds<main_menu_ui::kFirstLoadingTip, main_menu_ui::kLastLoadingTip>;

}  // namespace

void LoadingScreen::ShowTexts(int caption) {
  JiaZaiText.SetText(MainMenuUi(caption));
  // In other languages only the caption is set, and the tip text is left as it was.
  if (!SettingsData::IsChinese()) return;
  std::vector<std::string> tips;
  tips.reserve(kTips.size());
  for (const int tip : kTips) tips.push_back(MainMenuUi(tip));
  TiShiText.SetText(Join(tips, "\n"));
}

void LoadingScreen::ShowProgress(int done, int total) {
  // Integer division rounds down, so 1 of 70 reads 1%. The total must not be zero.
  BaiFenShuText.SetText(std::to_string(done * 100 / total) + "%");
  JinDuTiaoShang.SetFill(static_cast<float>(done) / static_cast<float>(total));
}

}  // namespace oneroom
