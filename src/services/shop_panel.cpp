/*
 * Fills a sale screen's fixed texts once, at construction. The cash figure stays unset until
 * XianJinGengXin runs, so call that whenever the screen is shown.
 */
#include "services/shop_panel.h"

#include <utility>

#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/wording.h"

namespace oneroom {

ShopPanel::ShopPanel(ui::Element* parent, std::string name, std::string_view title, std::string_view note)
    : Panel(parent, std::move(name), title),
      MiaoShuText(this, "MiaoShuText", WithLineBreaks(note)),
      XianJinLabel(this, "XianJinLabel", GameUi(game_ui::kCash)) {}

void ShopPanel::XianJinGengXin() { XianJinText.SetText(CashText()); }

}  // namespace oneroom
