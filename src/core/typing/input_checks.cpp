/*
 * Corrects a field's text after an edit and writes it back, for titles and for numbers.
 */
#include "core/typing/input_checks.h"

#include "core/settings/settings_data.h"
#include "core/typing/word_filter.h"
#include "platform/text.h"

namespace oneroom {
namespace {

constexpr int kSpareBytes = 4;

// Needs a text that is not empty, which both callers ensure before calling.
std::string WithoutLastCharacter(std::string_view text) { return FirstCharacters(text, CharacterCount(text) - 1); }

}  // namespace

void InputController::check(ui::InputField& field) {
  std::string text = field.text();
  // The limit is compared with bytes: at 10, five characters of three bytes make 15, over 14, so
  // one goes and 12 remain. A limit of 0 or less cuts nothing.
  const int limit = field.character_limit();
  while (limit > 0 && std::ssize(text) > limit + kSpareBytes) text = WithoutLastCharacter(text);
  if (SettingsData::IsChinese()) text = MinGanCiDuQu::GetInstance().TextGuoLv(text);
  field.SetText(text);
}

void InputController::checkifnum(ui::InputField& field) {
  const std::string& text = field.text();
  if (!text.empty() && (text.back() < '0' || text.back() > '9')) field.SetText(WithoutLastCharacter(text));
}

}  // namespace oneroom
