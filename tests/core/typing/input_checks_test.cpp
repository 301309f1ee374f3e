/*
 * Tests the checks that rewrite a text field after typing. After fills a field, runs one check on
 * it and returns what is left.
 */
#include "core/typing/input_checks.h"

#include "core/settings/settings_data.h"
#include "support/game_test.h"

namespace oneroom {
namespace {

class InputChecksTest : public GameTest {
 protected:
  static std::string After(void (*check)(ui::InputField&), std::string_view typed, int limit = 10) {
    ui::InputField field(nullptr, "Field", "", limit, {});
    field.SetText(typed);
    check(field);
    return field.text();
  }
};

// A limit of 10 allows 14 bytes. Five Chinese characters take 15, so the last goes whole and 12
// remain, while four and two digits fill the 14 exactly. A limit of 0 cuts nothing.
TEST_F(InputChecksTest, ATitleIsCutAtWholeCharactersToFourBytesOverItsLimit) {
  EXPECT_EQ(After(InputController::check, "深夜便利店"), "深夜便利");
  EXPECT_EQ(After(InputController::check, "深夜便利24h"), "深夜便利24");
  EXPECT_EQ(After(InputController::check, "深夜便利店", 0), "深夜便利店");
}

TEST_F(InputChecksTest, RudeWordsAreMaskedOnlyInChinese) {
  EXPECT_EQ(After(InputController::check, "傻逼"), "*");
  SettingsData::Language = SettingsData::kEnglish;
  EXPECT_EQ(After(InputController::check, "傻逼"), "傻逼");
}

TEST_F(InputChecksTest, ANumberLosesALastCharacterThatIsNoDigit) {
  // 五 is three bytes long and has to be removed as one character.
  for (const char* typed : {"12", "12a", "12五"}) EXPECT_EQ(After(InputController::checkifnum, typed), "12");
  EXPECT_EQ(After(InputController::checkifnum, ""), "");
}

}  // namespace
}  // namespace oneroom
