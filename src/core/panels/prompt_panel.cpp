/*
 * Builds the dialog once and adapts it to a notice or a confirmation at each showing.
 */
#include "core/panels/prompt_panel.h"

#include <utility>

#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_ui.h"

namespace oneroom {

PromptPanel::PromptPanel(ui::Element* parent, ui::Handler on_confirm)
    : Panel(parent, "TiShiJieMian", GameUi(game_ui::kPromptTitle), ui::Layer::kDialog),
      QueRenButton(this, "QueRenButton", GameUi(game_ui::kConfirm), std::move(on_confirm)) {}

void PromptPanel::ShowMessage(std::string_view message, TiShiType type) {
  const bool asks = type == TiShiType::XueQueRen;
  TiShiText.SetText(message);
  // Both kinds share the buttons, so visibility and label are set every time; otherwise a notice
  // after a confirmation would still offer to confirm.
  QueRenButton.SetShown(asks);
  DismissButton.SetText(GameUi(asks ? game_ui::kCancel : game_ui::kGotIt));
  Show();
}

}  // namespace oneroom
