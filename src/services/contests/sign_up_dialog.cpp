/*
 * Builds a dialog for typing a short title, and empties the field when the panel hides so that the
 * next opening starts blank.
 */
#include "services/contests/sign_up_dialog.h"

#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_huo_dong.h"
#include "core/tables/text_rows/game_ui.h"

namespace oneroom {

namespace {

constexpr int kLongestTitle = 10;

}  // namespace

// The panel is declared first because the other members take its address as their parent.
BaoMingController::BaoMingController()
    : Controller("BaoMingController"),
      BaoMingJieMian(this, "BaoMingJieMian", HuoDongText(game_huo_dong::kSignUp)),
      MiaoShuText(&BaoMingJieMian, "MiaoShuText", HuoDongText(game_huo_dong::kEntryTitlePrompt)),
      BiaoTiInput(&BaoMingJieMian, "BiaoTiInput", GameUi(game_ui::kTitlePlaceholder), kLongestTitle, {}),
      BaoMingButton(&BaoMingJieMian, "BaoMingButton", HuoDongText(game_huo_dong::kSignUp), {}) {
  BaoMingJieMian.on_hide = [this] { BiaoTiInput.SetText({}); };
}

}  // namespace oneroom
