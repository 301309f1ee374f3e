#include "services/shop_panel.h"

#include <utility>

#include "core/records/game_data.h"
#include "core/tables/localization_data.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace oneroom {
namespace {

constexpr int kCashLabel = 5;  // Game_UI

}  // namespace

ShopPanel::ShopPanel(ui::Element* parent, std::string name, std::string_view title, std::string_view note)
    : Panel(parent, std::move(name), title),
      MiaoShuText(this, "MiaoShuText", Fill(note, {{"[hc]", "\n"}})),
      XianJinLabel(this, "XianJinLabel", GameUi(kCashLabel)) {}

void ShopPanel::XianJinGengXin() { XianJinText.SetText(Fixed(GameData::ChangJing.Money(), 2)); }

}  // namespace oneroom
