// FaceBookController and ThinkingAnalyicsInit for the scripts.
//
//   local fb = FaceBookController.Instance
//   fb.FBLoginSuc = function(userId) Game.OnLogin(userId) end
//   fb.FBLoginFail = function() Game.ShowLoginFailed() end
//   fb:Login()

#include "services/services_lua.h"

#include "gflua/gflua.h"
#include "services/face_book_controller.h"
#include "services/thinking_analyics_init.h"

namespace GF {

void BindServices(gflua::Env& env) {
  env.Class<FaceBookController>("FaceBookController")
      .Base<scenix::MonoBehaviour>()
      .StaticProperty(
          "Instance",
          [] { return scenix::IsAlive(FaceBookController::Instance) ? FaceBookController::Instance : nullptr; },
          "the one login controller")
      .Property(
          "FBLoginSuc", [](const FaceBookController& c) { return static_cast<bool>(c.FBLoginSuc); },
          [](FaceBookController& c, std::function<void(std::string)> callback) { c.FBLoginSuc = std::move(callback); },
          "called with the user id after a login succeeds")
      .Property(
          "FBLoginFail", [](const FaceBookController& c) { return static_cast<bool>(c.FBLoginFail); },
          [](FaceBookController& c, std::function<void()> callback) { c.FBLoginFail = std::move(callback); },
          "called, with no argument, after a login fails or is cancelled")
      .Method("Login", &FaceBookController::Login, "starts a login");
  env.Class<ThinkingAnalyicsInit>("ThinkingAnalyicsInit").Base<scenix::MonoBehaviour>();
}

}  // namespace GF
