#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/controller.h"
#include "platform/ui/controls.h"

namespace oneroom {

enum class TipSize { kSmall, kBig };

// The two tooltips of the game scene. Their layout puts them at the pointer.
class TipsController : public Controller<TipsController> {
 public:
  TipsController() : Controller("TipsController") { Exit(); }

  void Enter(int textID);                            // a row of Game_Text
  void EnterText(std::string_view s, TipSize size);  // an empty text shows nothing
  void Exit();

 private:
  ui::Text TipsText{this, "TipsText"};
  ui::Text BigTipsText{this, "BigTipsText"};
};

// A row of Game_Text with the present values in its placeholders.
std::string TipText(int text_id);

// Gives an element a tooltip: a row of Game_Text, or a text that is worked out each time it is pointed at.
void SetTip(ui::Element& element, int text_id);
void SetTip(ui::Element& element, std::function<std::string()> text, TipSize size = TipSize::kSmall);

}  // namespace oneroom
