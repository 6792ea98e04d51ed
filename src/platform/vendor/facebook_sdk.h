#pragma once
// The Facebook client library as the host meets it: initialisation with its completion and hide/show
// handlers, the initialised and logged-in queries, app activation, login with read permissions, and
// the current access token. Headless there is no Facebook app to talk to, so what the library would
// answer is chosen up front (Configure): how initialisation completes and how each login ends.
// Answers arrive on later frames, in the Services stage, as the library's do.
//
//   vendor::FB::Init([] { if (vendor::FB::IsInitialized()) vendor::FB::ActivateApp(); },
//                    [](bool shown) { scenix::Time::set_timeScale(shown ? 1 : 0); });
//   vendor::FB::LogInWithReadPermissions({"public_profile", "email"}, [](const vendor::ILoginResult& r) {
//     if (vendor::FB::IsLoggedIn()) Use(vendor::AccessToken::CurrentAccessToken()->UserId);
//   });

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vendor {

enum class FacebookInit { Immediate, Delayed, Fails };
enum class LoginOutcome { Success, Cancel, Error, NeverAnswers };

struct FacebookBehaviour {
  FacebookInit init = FacebookInit::Immediate;
  int initDelayFrames = 2;  // FacebookInit::Delayed
  LoginOutcome login = LoginOutcome::Success;
  int loginDelayFrames = 1;
  std::string userId = "10000000000001";  // the account a successful login logs in as
};

class AccessToken {
 public:
  // The token of the logged-in user, or null.
  static std::shared_ptr<AccessToken> CurrentAccessToken();

  std::string TokenString;
  std::string UserId;
  std::vector<std::string> Permissions;
};

struct ILoginResult {
  bool Cancelled = false;
  std::string Error;  // "" unless the login failed
  std::shared_ptr<vendor::AccessToken> AccessToken;
  std::string RawResult;
};

class FB {
 public:
  using InitDelegate = std::function<void()>;
  using HideUnityDelegate = std::function<void(bool isGameShown)>;
  using LoginDelegate = std::function<void(const ILoginResult&)>;

  static bool IsInitialized();
  static bool IsLoggedIn();
  // A second Init while one is under way or done is ignored with a warning, as the library does.
  static void Init(InitDelegate onInitComplete, HideUnityDelegate onHideUnity);
  // The app-launch event; refused with an error before initialisation.
  static void ActivateApp();
  // The answer comes once, on a later frame (never, for LoginOutcome::NeverAnswers). Before
  // initialisation the library answers at once with an error.
  static void LogInWithReadPermissions(std::vector<std::string> permissions, LoginDelegate callback);
  static void LogOut();

  // The stand-in's side: what the library answers, and the library's interface covering (false) or
  // uncovering (true) the game, which it reports through the hide handler.
  static void Configure(FacebookBehaviour behaviour);
  static const FacebookBehaviour& Behaviour();
  static void SimulateInterfaceShown(bool isGameShown);
  // App-launch events sent so far, and the permissions the last login asked for.
  static int ActivationCount();
  static const std::vector<std::string>& LastPermissions();
  static void ResetForTests();
};

}  // namespace vendor
