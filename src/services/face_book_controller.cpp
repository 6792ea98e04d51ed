/*
 * Keeps one controller in Instance and routes the Facebook library's later answers back to the
 * controller that asked. Awake claims the slot and either activates the library or starts its
 * initialisation, which ends in InitCallback; Login ends in AuthCallback, which runs one of the
 * two script callbacks.
 */
#include "services/face_book_controller.h"

#include "scenix/game_object.h"
#include "scenix/log.h"
#include "scenix/time.h"

namespace {

// The library's answers may come after the controller is gone; they then go nowhere.
template <class F>
auto WhileAlive(const std::shared_ptr<FaceBookController>& controller, F call) {
  // The weak pointer keeps a pending library call from prolonging the controller's life. IsAlive
  // is tested as well as the lock, because an object the engine has destroyed can still be held by
  // a shared pointer.
  return [weak = std::weak_ptr<FaceBookController>(controller), call](auto&&... args) {
    if (auto self = weak.lock(); scenix::IsAlive(self)) call(*self, std::forward<decltype(args)>(args)...);
  };
}

}  // namespace

void FaceBookController::Awake() {
  auto self = std::static_pointer_cast<FaceBookController>(shared_from_this());
  if (!scenix::IsAlive(Instance)) {
    Instance = self;
    scenix::Object::DontDestroyOnLoad(gameObjectPtr());
  } else if (Instance != self) {
    scenix::Object::Destroy(gameObjectPtr());
  }
  if (vendor::FB::IsInitialized()) {
    vendor::FB::ActivateApp();
  } else {
    vendor::FB::Init(WhileAlive(self, [](FaceBookController& c) { c.InitCallback(); }),
                     WhileAlive(self, [](FaceBookController& c, bool shown) { c.OnHideScenix(shown); }));
  }
}

void FaceBookController::OnDestroy() {
  // A duplicate destroyed by Awake also comes through here; the comparison keeps it from emptying
  // the slot of the controller that stays.
  if (Instance.get() == this) Instance.reset();
}

void FaceBookController::Login() {
  auto self = std::static_pointer_cast<FaceBookController>(shared_from_this());
  vendor::FB::LogInWithReadPermissions(
      {"public_profile", "email"},
      WhileAlive(self, [](FaceBookController& c, const vendor::ILoginResult& result) { c.AuthCallback(result); }));
}

void FaceBookController::InitCallback() {
  if (!vendor::FB::IsInitialized()) {
    scenix::Log::Warning("Failed to Initialize the Facebook SDK");
    return;
  }
  scenix::Log::Info("FB Inited");
  vendor::FB::ActivateApp();
}

void FaceBookController::OnHideScenix(bool isGameShown) { scenix::Time::set_timeScale(isGameShown ? 1.0f : 0.0f); }

void FaceBookController::AuthCallback(const vendor::ILoginResult&) {
  // The library's login state decides, not the result passed in, so whatever leaves the user
  // logged out takes the failure path below.
  if (vendor::FB::IsLoggedIn()) {
    // Taken out before the call, so a callback that sets a new one for the next login keeps it.
    if (auto success = std::exchange(FBLoginSuc, nullptr)) success(vendor::AccessToken::CurrentAccessToken()->UserId);
    return;
  }
  scenix::Log::Info("User cancelled login");
  if (auto failure = std::exchange(FBLoginFail, nullptr)) failure();
}
