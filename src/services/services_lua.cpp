// FaceBookController and ThinkingAnalyicsInit for the scripts.
//
// go:AddComponent("FaceBookController"), go:AddComponent("ThinkingAnalyicsInit")   place them in a scene
// FaceBookController.Instance           the surviving controller (nil before one wakes)
// controller.FBLoginSuc = function(userId) end   once, after a successful login
// controller.FBLoginFail = function() end        once, after a login that did not end logged in
//                                                (both read as true while one is set)
// controller:Login()                    public_profile and email
//
//   local fb = FaceBookController.Instance
//   fb.FBLoginSuc = function(userId) Game.OnLogin(userId) end
//   fb.FBLoginFail = function() Game.ShowLoginFailed() end
//   fb:Login()

#include "services/services_lua.h"

#include "gflua/gflua.h"
#include "scenix/component_registry.h"
#include "services/face_book_controller.h"
#include "services/thinking_analyics_init.h"

namespace GF {

void BindServices(gflua::Env& env) {
  // Scenes, templates and go:AddComponent find them by name.
  scenix::ComponentRegistry::Register<FaceBookController>("FaceBookController");
  scenix::ComponentRegistry::Register<ThinkingAnalyicsInit>("ThinkingAnalyicsInit");

  env.Class<FaceBookController>("FaceBookController")
      .Base<scenix::MonoBehaviour>()
      .StaticProperty(
          "Instance",
          [] { return scenix::IsAlive(FaceBookController::Instance) ? FaceBookController::Instance : nullptr; })
      .Property(
          "FBLoginSuc", [](const FaceBookController& c) { return static_cast<bool>(c.FBLoginSuc); },
          [](FaceBookController& c, std::function<void(std::string)> callback) { c.FBLoginSuc = std::move(callback); })
      .Property(
          "FBLoginFail", [](const FaceBookController& c) { return static_cast<bool>(c.FBLoginFail); },
          [](FaceBookController& c, std::function<void()> callback) { c.FBLoginFail = std::move(callback); })
      .Method("Login", &FaceBookController::Login);
  env.Class<ThinkingAnalyicsInit>("ThinkingAnalyicsInit").Base<scenix::MonoBehaviour>();
}

}  // namespace GF
