/*
 * Drives the sign-in from the boot scene to the loading scene against an account service whose
 * answers the tests choose. A test fills account.answers, loads the boot scene, and judges by the
 * active scene, the text on screen and the log. The answers must be set before Boot(), which
 * already lets the sign-in run for a second.
 */
#include <algorithm>

#include "core/scene_names.h"
#include "frontend/sign_in/gateway.h"
#include "platform/scene.h"
#include "support/game_test.h"

namespace oneroom {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class SignIn : public GameTest {
 protected:
  // The gateway instance and the environment variable belong to the process, so they would
  // otherwise carry over into the next test.
  ~SignIn() override {
    GatewayController::Shutdown();
    unsetenv("ONEROOM_CLIENT_TOKEN");
  }

  void Boot() {
    LoadScene(kBootScene);
    game().Wait(1);
  }

  AccountService& account = GatewayController::GetInstance().account;
};

TEST_F(SignIn, LeadsFromTheBootSceneToTheMainMenuWithoutShowingTheToken) {
  setenv("ONEROOM_CLIENT_TOKEN", "s3cret", 1);
  account.answers.current_user = {};
  account.answers.check_codes = {9002, 9002};
  Boot();
  EXPECT_EQ(ActiveSceneName(), kLoadingScene);
  game().WaitForScene(kMainMenuScene);

  EXPECT_TRUE(account.playing());
  EXPECT_EQ(account.config().client_token, "s3cret");
  // Two answers of 9002 are used up before the check passes, which makes 2 + 1 = 3 entries.
  EXPECT_EQ(std::ranges::count(log, "TianXieFangChenMi"), 3);
  EXPECT_THAT(log, Contains("login success:local"));
  EXPECT_THAT(log, Not(Contains(HasSubstr("s3cret"))));
}

TEST_F(SignIn, AFailedLoginCanBeTriedAgain) {
  account.answers.current_user = {{}, AccountError{1, "offline"}};
  Boot();
  Play("expect LogText 判断登陆状态失败： message:offline\nabsent EnterGameButton");

  account.answers = {.current_user = {}, .login = {{}, AccountError{80002, "no"}}, .check_codes = {}};
  Play("tap DengLuButton\nexpect LogText exception:80002 message:no\nexpect LogText 登录取消\nabsent EnterGameButton");
  EXPECT_THAT(log, Not(Contains("TianXieFangChenMi")));

  account.answers = {};
  Play("tap DengLuButton");
  EXPECT_EQ(ActiveSceneName(), kLoadingScene);
}

TEST_F(SignIn, TheEnterButtonDoesNotGetRoundTheCheck) {
  account.answers.check_codes = {1030, 1050};
  Boot();
  // Booting uses up 1030 and this tap 1050, so the next tap gets through.
  Play("tap EnterGameButton\nexpect LogText code: 1050");
  EXPECT_FALSE(account.playing());

  Play("tap EnterGameButton");
  EXPECT_EQ(ActiveSceneName(), kLoadingScene);
}

}  // namespace
}  // namespace oneroom
