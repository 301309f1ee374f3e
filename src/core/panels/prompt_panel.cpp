#include "core/panels/prompt_panel.h"

#include <utility>

#include "core/tables/localization_data.h"

namespace oneroom {
namespace {

// Rows of Game_UI.
constexpr int kTitle = 20900;
constexpr int kConfirm = 20901;
constexpr int kCancel = 20902;
constexpr int kGotIt = 20903;

}  // namespace

PromptPanel::PromptPanel(ui::Element* parent, ui::Handler on_confirm)
    : Panel(parent, "TiShiJieMian", GameUi(kTitle), ui::Layer::kDialog),
      QueRenButton(this, "QueRenButton", GameUi(kConfirm), std::move(on_confirm)) {}

void PromptPanel::ShowMessage(std::string_view message, TiShiType type) {
  const bool asks = type == TiShiType::XueQueRen;
  TiShiText.SetText(message);
  QueRenButton.SetShown(asks);
  DismissButton.SetText(GameUi(asks ? kCancel : kGotIt));
  Show();
}

}  // namespace oneroom
