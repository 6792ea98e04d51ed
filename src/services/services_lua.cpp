// FaceBookController and ThinkingAnalyicsInit for the scripts.
//
//   local fb = FaceBookController.Instance
//   fb.FBLoginSuc = function(userId) Game.OnLogin(userId) end
//   fb.FBLoginFail = function() Game.ShowLoginFailed() end
//   fb:Login()

#include "services/services_lua.h"

#include "gflua/gflua.h"
#include "script_host/faces/component_face.h"
#include "services/face_book_controller.h"
#include "services/thinking_analyics_init.h"

namespace GF {

// Instance is checked with IsAlive because the static pointer can outlast the destroyed scene
// object; scripts then get nil instead of a dead controller. Each callback property holds one
// function, so assigning replaces the earlier one. As an attempt clears only the callback it
// calls, a success leaves FBLoginFail set for the next Login unless the script assigns it again.
void BindServices(gflua::Env& env) {
  ComponentFace<FaceBookController>(env)
      .StaticProperty(
          "Instance",
          [] { return scenix::IsAlive(FaceBookController::Instance) ? FaceBookController::Instance : nullptr; },
          "the login controller that woke first (it keeps itself across scenes); nil before one exists")
      .Property(
          "FBLoginSuc", [](const FaceBookController& c) { return c.FBLoginSuc; },
          [](FaceBookController& c, std::function<void(std::string)> callback) { c.FBLoginSuc = std::move(callback); },
          "function(userId) called once with the user id after a login succeeds, then cleared")
      .Property(
          "FBLoginFail", [](const FaceBookController& c) { return c.FBLoginFail; },
          [](FaceBookController& c, std::function<void()> callback) { c.FBLoginFail = std::move(callback); },
          "function() called once, with no argument, after a login fails or is cancelled, then cleared")
      .Method("Login", &FaceBookController::Login,
          "asks the login library for a login with the public_profile and email permissions; FBLoginSuc or "
          "FBLoginFail follows");
  // Adds no members of its own: the component does its work in Start, so scripts have nothing
  // further to call here.
  ComponentFace<ThinkingAnalyicsInit>(env);
}

}  // namespace GF
