#pragma once
// FaceBookController: initialises the Facebook library when the game starts, pauses the game while the
// library's interface covers it, and logs in with read permissions, reporting to the scripts' callbacks.
// One controller survives scene changes; a later one destroys its own object.

#include <functional>
#include <memory>
#include <string>

#include "scenix/component.h"
#include "vendor/facebook_sdk.h"

class FaceBookController : public scenix::MonoBehaviour {
 public:
  static inline std::shared_ptr<FaceBookController> Instance;

  // Each serves one login attempt: called once, then cleared (the other one stays).
  std::function<void(std::string)> FBLoginSuc;
  std::function<void()> FBLoginFail;

  void Awake() override;
  void OnDestroy() override;

  // Asks for "public_profile" and "email"; the answer goes to AuthCallback.
  void Login();
  void InitCallback();
  // Time scale 1 when the game is shown again, 0 while it is hidden.
  void OnHideScenix(bool isGameShown);
  void AuthCallback(const vendor::ILoginResult& result);
};
