#include "services/contests/sign_up_dialog.h"

#include "core/tables/localization_data.h"
#include "core/wording.h"

namespace oneroom {
namespace {

// Rows of Game_HuoDong.
constexpr int kSignUp = 1012;
constexpr int kPrompt = 1013;

constexpr int kLongestTitle = 10;

}  // namespace

BaoMingController::BaoMingController()
    : Controller("BaoMingController"),
      BaoMingJieMian(this, "BaoMingJieMian", HuoDongText(kSignUp)),
      MiaoShuText(&BaoMingJieMian, "MiaoShuText", HuoDongText(kPrompt)),
      BiaoTiInput(&BaoMingJieMian, "BiaoTiInput", GameUi(label::kTitlePlaceholder), kLongestTitle, {}),
      BaoMingButton(&BaoMingJieMian, "BaoMingButton", HuoDongText(kSignUp), {}) {
  BaoMingJieMian.on_hide = [this] { BiaoTiInput.SetText({}); };
}

}  // namespace oneroom
