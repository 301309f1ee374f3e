/*
 * Answers account requests from the local answers member, handing each reply to pending_ with no
 * delay instead of calling the handler directly.
 */
#include "platform/account.h"

#include <utility>

#include "platform/environment.h"

namespace oneroom {
namespace {

constexpr int kInternalError = -1;

}  // namespace

AccountConfig AccountConfig::FromEnvironment() {
  return {.client_id = EnvironmentSetting("ONEROOM_CLIENT_ID", "oneroom"),
          .client_token = EnvironmentSetting("ONEROOM_CLIENT_TOKEN"),
          .server_url = EnvironmentSetting("ONEROOM_SERVER_URL")};
}

// The answer is read when the reply runs, so a change made to answers before then still counts.
void AccountService::CurrentUser(ReplyHandler reply) {
  pending_.After(0, [this, reply = std::move(reply)] { reply(answers.current_user); });
}

void AccountService::Login(ReplyHandler reply) {
  pending_.After(0, [this, reply = std::move(reply)] { reply(answers.login); });
}

// The code is fixed at the call. With check_codes holding only 9002, the first check reports 9002
// and "refused", the next 500 and an empty message. An empty id reports -1 and uses up no code.
void AccountService::StartCheck(const std::string& object_id) {
  int code = kMayPlay;
  if (object_id.empty()) {
    code = kInternalError;
  } else if (!answers.check_codes.empty()) {
    code = answers.check_codes.front();
    answers.check_codes.pop_front();
  }
  pending_.After(0, [this, code] { on_check_result_(code, code == kMayPlay ? "" : "refused"); });
}

}  // namespace oneroom
