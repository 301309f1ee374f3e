#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/routine.h"

namespace oneroom {

struct AccountConfig {
  // From ONEROOM_CLIENT_ID, ONEROOM_CLIENT_TOKEN and ONEROOM_SERVER_URL.
  static AccountConfig FromEnvironment();

  std::string client_id;
  std::string client_token;  // a secret: never logged or shown
  std::string server_url;
  std::string region = "CN";
};

struct AccountError {
  int code = 0;
  std::string message;
};

// An account's object id, an error, or neither when nobody is signed in.
struct AccountReply {
  std::optional<std::string> object_id;
  std::optional<AccountError> error;
};

// Sign-in and the play-time check. The account is a local one that needs no network; like a remote service, it
// answers on a later frame.
class AccountService {
 public:
  static constexpr int kMayPlay = 500;
  static constexpr int kRegistrationStopped = 9002;
  static constexpr int kLoginCancelled = 80002;

  using ReplyHandler = std::function<void(const AccountReply&)>;
  using CheckHandler = std::function<void(int code, const std::string& message)>;

  // What the service will answer. As it stands, the player is signed in and may play.
  struct Answers {
    AccountReply current_user{"local", {}};
    AccountReply login{"local", {}};
    std::deque<int> check_codes;  // one for each check, and kMayPlay after them
  };

  void StartUp(AccountConfig config) { config_ = std::move(config); }
  const AccountConfig& config() const { return config_; }

  void CurrentUser(ReplyHandler reply);
  void Login(ReplyHandler reply);

  void InitCheck(CheckHandler handler) { on_check_result_ = std::move(handler); }
  void StartCheck(const std::string& object_id);

  // Play time counts between these two.
  void EnterGame() { playing_ = true; }
  void LeaveGame() { playing_ = false; }
  bool playing() const { return playing_; }

  Answers answers;

 private:
  AccountConfig config_;
  CheckHandler on_check_result_;
  bool playing_ = false;
  RoutineOwner pending_;
};

}  // namespace oneroom
