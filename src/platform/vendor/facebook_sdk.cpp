/*
 * Simulates the Facebook SDK inside the process: a configured behaviour decides how initialisation
 * and login turn out, and no service is contacted. Init must complete successfully before
 * ActivateApp counts or a login can succeed. Answers that come later go through Later, which
 * delays them by frames and drops them if the state was reset meanwhile. All calls share one
 * static state, where a successful login leaves its token for AccessToken and IsLoggedIn to read.
 */
#include "vendor/facebook_sdk.h"

#include <random>

#include "scenix/log.h"
#include "vendor/later_frame.h"

namespace vendor {
namespace {

struct FacebookState {
  FacebookBehaviour behaviour;
  bool initStarted = false;
  bool initialized = false;
  FB::HideUnityDelegate onHide;
  std::shared_ptr<AccessToken> token;
  int activations = 0;
  std::vector<std::string> permissions;
  int generation = 0;  // answers scheduled before a reset are dropped
};

FacebookState& FacebookStateOf() {
  static FacebookState state;
  return state;
}

std::string NewTokenString() {
  static const char kDigits[] = "0123456789abcdef";
  std::random_device random;
  std::string token = "EAAB";
  // Adds 60 random hex digits to the 4-letter prefix, 64 characters in all.
  for (int i = 0; i < 60; ++i) token += kDigits[random() % 16];
  return token;
}

// Builds the result for an outcome. Success also changes the shared state by storing the new
// token; the other outcomes leave a token from an earlier login in place.
ILoginResult Answer(LoginOutcome outcome, const std::vector<std::string>& permissions) {
  FacebookState& state = FacebookStateOf();
  ILoginResult result;
  switch (outcome) {
    case LoginOutcome::Success: {
      auto token = std::make_shared<AccessToken>();
      token->TokenString = NewTokenString();
      token->UserId = state.behaviour.userId;
      token->Permissions = permissions;
      state.token = token;
      result.AccessToken = token;
      result.RawResult = R"({"callback_id":"1","granted_permissions":"public_profile,email"})";
      break;
    }
    case LoginOutcome::Cancel:
      result.Cancelled = true;
      result.RawResult = R"({"callback_id":"1","cancelled":true})";
      break;
    case LoginOutcome::Error:
    // Shares the error answer to complete the switch; LogInWithReadPermissions returns before
    // asking for an answer in this case.
    case LoginOutcome::NeverAnswers:
      result.Error = "Login failed: the Facebook app reported an error";
      result.RawResult = R"({"callback_id":"1","error":"Login failed"})";
      break;
  }
  return result;
}

// Runs `action` later unless the library was reset in between.
void Later(int frames, std::function<void()> action) {
  // Taken when the action is scheduled. An action scheduled at generation 0 finds 1 after a reset
  // and does not run.
  const int generation = FacebookStateOf().generation;
  detail::CallAfterFrames(frames, [generation, action = std::move(action)] {
    if (FacebookStateOf().generation == generation) action();
  });
}

}  // namespace

std::shared_ptr<AccessToken> AccessToken::CurrentAccessToken() { return FacebookStateOf().token; }

bool FB::IsInitialized() { return FacebookStateOf().initialized; }
bool FB::IsLoggedIn() { return FacebookStateOf().token != nullptr; }

void FB::Init(InitDelegate onInitComplete, HideUnityDelegate onHideUnity) {
  FacebookState& state = FacebookStateOf();
  // Set when Init is called, not when it completes, so a second call is refused even while the
  // first is pending, and its callbacks are not kept.
  if (state.initStarted) {
    scenix::Log::Warning("FB.Init() has already been called. You only need to call this once and only once.");
    return;
  }
  state.initStarted = true;
  state.onHide = std::move(onHideUnity);
  auto complete = [onInitComplete = std::move(onInitComplete)] {
    // A failing initialisation still runs the callback, so callers have to ask IsInitialized() for
    // the outcome. The behaviour is read at this moment, so a Configure call made during the delay
    // counts.
    FacebookStateOf().initialized = FacebookStateOf().behaviour.init != FacebookInit::Fails;
    if (onInitComplete) onInitComplete();
  };
  if (state.behaviour.init == FacebookInit::Immediate) {
    // Runs the callback before Init returns.
    complete();
  } else {
    // A failing initialisation is reported after 1 frame; the configured delay applies to Delayed
    // alone.
    Later(state.behaviour.init == FacebookInit::Delayed ? state.behaviour.initDelayFrames : 1, std::move(complete));
  }
}

void FB::ActivateApp() {
  if (!IsInitialized()) {
    scenix::Log::Error("FB.ActivateApp: the Facebook SDK is not initialised");
    return;
  }
  ++FacebookStateOf().activations;
}

void FB::LogInWithReadPermissions(std::vector<std::string> permissions, LoginDelegate callback) {
  FacebookState& state = FacebookStateOf();
  // Recorded before the check below, so LastPermissions also shows a request that was refused.
  state.permissions = permissions;
  if (!state.initialized) {
    scenix::Log::Error("FB.LogInWithReadPermissions: FB.Init() has not been called or has not completed");
    // This refusal is answered before the call returns, unlike the answers below, which go through
    // Later.
    if (callback) callback(Answer(LoginOutcome::Error, permissions));
    return;
  }
  // The outcome is fixed at the time of the call, whereas Answer reads the user id when the delay
  // is over.
  const LoginOutcome outcome = state.behaviour.login;
  if (outcome == LoginOutcome::NeverAnswers) return;
  Later(state.behaviour.loginDelayFrames,
        [outcome, permissions = std::move(permissions), callback = std::move(callback)] {
          ILoginResult result = Answer(outcome, permissions);
          if (callback) callback(result);
        });
}

// Drops the state's reference only; a caller that holds the token object keeps it.
void FB::LogOut() { FacebookStateOf().token.reset(); }

void FB::Configure(FacebookBehaviour behaviour) { FacebookStateOf().behaviour = std::move(behaviour); }
const FacebookBehaviour& FB::Behaviour() { return FacebookStateOf().behaviour; }

void FB::SimulateInterfaceShown(bool isGameShown) {
  if (FacebookStateOf().onHide) FacebookStateOf().onHide(isGameShown);
}

int FB::ActivationCount() { return FacebookStateOf().activations; }
const std::vector<std::string>& FB::LastPermissions() { return FacebookStateOf().permissions; }

void FB::ResetForTests() {
  // The generation is carried across the reset and raised by one. Were it to restart at 0 with the
  // fresh state, answers scheduled at generation 0 would match again and run after the reset.
  const int generation = FacebookStateOf().generation + 1;
  FacebookStateOf() = FacebookState{};
  FacebookStateOf().generation = generation;
}

}  // namespace vendor
