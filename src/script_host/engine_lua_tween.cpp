// The tween library for the scripts: tweens of a transform's position made by Transform shortcuts, set
// up by chained calls, and the manager that ends them.
//
//   go.transform:DOMove(Vector3(3, 0, 0), 0.5):SetEase(tween.Ease.InOutQuad):OnComplete(function()
//     print("arrived")
//   end)
//   go.transform:DOKill()        -- ends the tweens of that transform

#include <functional>
#include <memory>
#include <optional>

#include "gflua/gflua.h"
#include "scenix/transform.h"
#include "script_host/engine_lua.h"
#include "script_host/faces/component_face.h"
#include "script_host/values/vector_convert.h"
#include "tween/position_tween.h"
#include "tween/tween_manager.h"

namespace GF {
namespace {

using tween::Tween;
using TweenPtr = std::shared_ptr<Tween>;
using TransformPtr = std::shared_ptr<scenix::Transform>;

// Lets scripts start, set up and end position tweens. Shortcuts on Transform create a tween
// through the tween library and return it; the setup methods then hand back the same tween, so
// calls can be chained. Ending works on three levels: Kill on one tween, DOKill on the tweens of
// one transform and TweenManager.KillAll on all of them. Each takes an optional complete flag that
// is false when left out.
void BindTweenClass(gflua::Env& env) {
  // The setup methods return shared_from_this, so the script holds another owner of the same tween
  // and not a copy. This requires the tween to be owned by a shared pointer already. Kill without
  // an argument calls OnKill but not OnComplete; Kill(true) jumps to the end and calls both.
  env.Class<Tween>("tween.Tween")
      .Method("SetEase", [](const TweenPtr& t, tween::Ease ease) { return t->SetEase(ease).shared_from_this(); },
              "ease -> tween.Tween  the easing curve (tween.Ease)")
      .Method("SetUpdate", [](const TweenPtr& t, bool unscaled) { return t->SetUpdate(unscaled).shared_from_this(); },
              "[unscaledTime] -> tween.Tween  true: runs on unscaled time, also while the game is paused")
      .Method("OnComplete",
              [](const TweenPtr& t, std::function<void()> callback) {
                // The callback is the wrapper's own copy, so it is moved on into the tween instead
                // of being copied again.
                return t->OnComplete(std::move(callback)).shared_from_this();
              },
              "[callback] -> tween.Tween  called once when it reaches its end")
      .Method("OnKill",
              [](const TweenPtr& t, std::function<void()> callback) {
                return t->OnKill(std::move(callback)).shared_from_this();
              },
              "[callback] -> tween.Tween  called once when it ends in any way")
      .Method("Kill", [](Tween& t, std::optional<bool> complete) { t.Kill(complete.value_or(false)); },
              "[complete]  ends it now (OnKill is called); with complete it first jumps to its end (OnComplete too)")
      .Method("IsActive", &Tween::IsActive, "-> boolean  whether it has not ended")
      .Method("IsComplete", &Tween::IsComplete, "-> boolean  whether it reached its end")
      .Method("Duration", &Tween::Duration, "-> number  its length in seconds")
      .Method("Elapsed", &Tween::Elapsed, "-> number  the seconds it has run");
  env.Enum<tween::Ease>("tween.Ease", {{"Linear", tween::Ease::Linear},
                                       {"InQuad", tween::Ease::InQuad},
                                       {"OutQuad", tween::Ease::OutQuad},
                                       {"InOutQuad", tween::Ease::InOutQuad},
                                       {"InCubic", tween::Ease::InCubic},
                                       {"OutCubic", tween::Ease::OutCubic},
                                       {"InOutCubic", tween::Ease::InOutCubic},
                                       {"InSine", tween::Ease::InSine},
                                       {"OutSine", tween::Ease::OutSine},
                                       {"InOutSine", tween::Ease::InOutSine}});
  // ActiveCount and KillAll cover the tweens of every transform, so KillAll in one script also
  // ends those started by others.
  env.Class<tween::TweenManager>("tween.TweenManager")
      .Static("ActiveCount", &tween::TweenManager::ActiveCount, "-> integer  the tweens that have not ended")
      .Static("KillAll", [](std::optional<bool> complete) { return tween::TweenManager::KillAll(complete.value_or(false)); },
              "[complete] -> integer  ends every tween; how many");
}

// A move along one axis; the others stay as they are at each step.
auto AxisMove(tween::Axis axis) {
  // The axis is captured by value because the returned function is stored by the binding and runs
  // long after AxisMove has returned.
  return [axis](const TransformPtr& t, float endValue, float duration, std::optional<bool> snapping) {
    // From (1, 3, 0), DOMoveX(5, 2) takes x from 1 to 5 in two seconds; y and z stay free for
    // other code or another axis tween to change meanwhile.
    return tween::MoveAxis(t, axis, endValue, duration, snapping.value_or(false));
  };
}

// Adds the shortcuts to the Transform class through ComponentFace, which is also used for the same
// type in the transform bindings, so the names here must not collide with members bound there.
void BindShortcuts(gflua::Env& env) {
  ComponentFace<scenix::Transform>(env)
      .Method("DOMove",
              [](const TransformPtr& t, const scenix::Vector3& endValue, float duration, std::optional<bool> snapping) {
                // The transform is passed as a shared pointer, not a reference, since the tween
                // goes on working with it after this call. Leaving out snapping gives a smooth
                // move.
                return tween::Move(t, endValue, duration, snapping.value_or(false));
              },
              "endValue, duration [, snapping] -> tween.Tween  moves the world position to endValue over duration "
              "seconds of game time with the default easing (snapping: whole units)")
      .Method("DOMoveX", AxisMove(tween::Axis::X),
          "endValue, duration [, snapping] -> tween.Tween  moves the world x to endValue over duration seconds")
      .Method("DOMoveY", AxisMove(tween::Axis::Y),
          "endValue, duration [, snapping] -> tween.Tween  moves the world y to endValue over duration seconds")
      .Method("DOMoveZ", AxisMove(tween::Axis::Z),
          "endValue, duration [, snapping] -> tween.Tween  moves the world z to endValue over duration seconds")
      .Method("DOKill",
              [](const scenix::Transform& t, std::optional<bool> complete) {
                // The address serves to pick out the tweens belonging to this transform. The
                // returned count is 0 when it has none, so calling DOKill before starting a new
                // move needs no check.
                return tween::TweenManager::Kill(&t, complete.value_or(false));
              },
              "[complete] -> integer  ends the tweens of this transform; how many");
}

}  // namespace

// Registers the tween classes first, then the shortcuts whose results are of those classes.
void BindEngineTweens(gflua::Env& env) {
  BindTweenClass(env);
  BindShortcuts(env);
}

}  // namespace GF
