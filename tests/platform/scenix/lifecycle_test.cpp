// The player loop: hook order within a frame, start timing, enabling, activation and deferred destruction.

#include <algorithm>
#include <stdexcept>

#include "scenix/coroutine.h"
#include "scenix/routine.h"
#include "scenix/time.h"
#include "scenix_test.h"

namespace scenix_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using scenix::Engine;
using scenix::GameObject;
using scenix::Object;

// Suspends on the given wait and records the label when it is resumed, so the label's place in the
// list shows where in the frame that kind of wait ends. The wait and label are copied into the
// coroutine, but the event list is a reference and must outlive it.
scenix::Routine MarkAfter(Events& events, scenix::YieldValue wait, std::string label) {
  co_yield wait;
  events.push_back(std::move(label));
}

TEST_F(EngineTest, OneFrameRunsEveryStepInOrder) {
  auto a = GameObject::Create("A")->AddComponent<Recorder>(events, "A");
  auto c = GameObject::Create("C")->AddComponent<Recorder>(events, "C");
  // Starting A and C here keeps their Start out of the measured frame. B is added afterwards, so
  // exactly one Start is pending then.
  Frames(1);  // both start
  auto b = GameObject::Create("B")->AddComponent<Recorder>(events, "B");
  Engine& engine = Engine::Get();
  // The physics hook is registered before the input hook; both stages still run in their fixed
  // order within the frame.
  engine.AddFrameHook(scenix::FrameStage::PhysicsStep, [&] { events.push_back("hook.Physics"); });
  engine.AddFrameHook(scenix::FrameStage::Input, [&] { events.push_back("hook.Input"); });
  int frameDuringServices = -1;
  engine.AddFrameService([&] {
    events.push_back("hook.Services");
    frameDuringServices = scenix::Time::frameCount();
  });
  // The three routines are started in one go and each waits for another point of the frame: after
  // the FixedUpdate hooks, after the Update hooks, and after OnGUI.
  a->StartCoroutine(MarkAfter(events, scenix::Wait::FixedUpdate(), "routine.Fixed"));
  a->StartCoroutine(MarkAfter(events, nullptr, "routine.NextFrame"));
  a->StartCoroutine(MarkAfter(events, scenix::Wait::EndOfFrame(), "routine.EndOfFrame"));
  // C is only marked here. It still gets the hooks of the coming frame, and its OnDisable and
  // OnDestroy come last, after the end-of-frame routine.
  Object::Destroy(c->gameObjectPtr());
  events.clear();

  Frames(1);

  // B has no FixedUpdate in this list because physics runs before the pending Start, and a
  // behaviour gets no frame hooks until it has started.
  EXPECT_THAT(events, ElementsAre("A.FixedUpdate", "C.FixedUpdate", "routine.Fixed", "hook.Physics", "hook.Input",
                                  "B.Start", "A.Update", "C.Update", "B.Update", "routine.NextFrame", "hook.Services",
                                  "A.LateUpdate", "C.LateUpdate", "B.LateUpdate", "A.OnGUI", "C.OnGUI", "B.OnGUI",
                                  "routine.EndOfFrame", "C.OnDisable", "C.OnDestroy"));
  // One frame was complete before this one, so a service sees 1. The counter moves to 2 after the
  // services have run.
  EXPECT_EQ(frameDuringServices, 1);
  EXPECT_EQ(scenix::Time::frameCount(), 2);
}

TEST_F(EngineTest, AwakeAndOnEnableRunInsideAddComponentAndStartBeforeTheFirstUpdate) {
  auto go = GameObject::Create("Go");
  go->AddComponent<Recorder>(events, "R");
  EXPECT_THAT(events, ElementsAre("R.Awake", "R.OnEnable"));
  events.clear();
  Frames(2);
  // The first FixedUpdate shows up in the second frame, since physics had already passed when
  // Start ran in the first.
  EXPECT_THAT(events, ElementsAre("R.Start", "R.Update", "R.LateUpdate", "R.OnGUI", "R.FixedUpdate", "R.Update",
                                  "R.LateUpdate", "R.OnGUI"));
}

// Adds a recorder to a new object during its first Update.
class Spawner : public scenix::MonoBehaviour {
 public:
  explicit Spawner(Events& events) : events_(events) {}
  void Update() override {
    // The stored pointer doubles as the flag that keeps later Updates from spawning again.
    if (!spawned_) spawned_ = GameObject::Create("Spawned")->AddComponent<Recorder>(events_, "S");
  }
  std::shared_ptr<Recorder> spawned_;

 private:
  Events& events_;
};

TEST_F(EngineTest, ComponentCreatedDuringUpdateStartsOnTheNextFrame) {
  GameObject::Create("Spawner")->AddComponent<Spawner>(events);
  Frames(1);
  // The new component wakes inside the Update that creates it, but the starts of this frame are
  // over. It therefore gets neither Update nor LateUpdate before the next frame.
  EXPECT_THAT(events, ElementsAre("S.Awake", "S.OnEnable"));
  events.clear();
  Frames(1);
  EXPECT_THAT(events, ElementsAre("S.Start", "S.Update", "S.LateUpdate", "S.OnGUI"));
}

TEST_F(EngineTest, StartWaitsUntilTheBehaviourIsEnabled) {
  auto r = GameObject::Create("Go")->AddComponent<Recorder>(events, "R");
  // The behaviour was enabled when it was added, so switching it off gives an OnDisable although
  // it has never started. Start stays pending through the three frames below.
  r->set_enabled(false);
  Frames(3);
  EXPECT_THAT(events, ElementsAre("R.Awake", "R.OnEnable", "R.OnDisable"));
  EXPECT_FALSE(r->started());
  events.clear();
  r->set_enabled(true);
  r->set_enabled(true);  // no change, no second OnEnable
  Frames(1);
  EXPECT_THAT(events, ElementsAre("R.OnEnable", "R.Start", "R.Update", "R.LateUpdate", "R.OnGUI"));
}

TEST_F(EngineTest, InactiveObjectWakesItsComponentsOnlyWhenActivated) {
  auto go = GameObject::Create("Go");
  go->SetActive(false);
  // On an inactive object AddComponent runs no hook at all; Awake is put off until the object is
  // activated.
  auto r = go->AddComponent<Recorder>(events, "R");
  Frames(2);
  EXPECT_THAT(events, IsEmpty());
  go->SetActive(true);
  EXPECT_THAT(events, ElementsAre("R.Awake", "R.OnEnable"));
  go->SetActive(false);
  go->SetActive(true);
  // The second activation repeats OnEnable but not Awake, which runs once in a component's life.
  EXPECT_THAT(events, ElementsAre("R.Awake", "R.OnEnable", "R.OnDisable", "R.OnEnable"));
}

TEST_F(EngineTest, NeverAwokenComponentGetsNoOnDestroy) {
  auto go = GameObject::Create("Go");
  go->SetActive(false);
  go->AddComponent<Recorder>(events, "R");
  // OnDestroy is the counterpart of Awake, so a component that never woke is removed without a
  // hook.
  Object::DestroyImmediate(go);
  EXPECT_THAT(events, IsEmpty());
  EXPECT_TRUE(go->IsDestroyed());
}

TEST_F(EngineTest, ParentActivationReachesTheWholeSubtree) {
  auto parent = GameObject::Create("P");
  auto child = GameObject::Create("Ch");
  child->transform().SetParent(parent->transformPtr());
  child->AddComponent<Recorder>(events, "Ch");
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // Deactivating the parent leaves the child's own flag alone. That is how the child comes back by
  // itself when the parent is activated again.
  EXPECT_TRUE(child->activeSelf());
  // The child is inactive through the parent in this frame, so its Start waits until the frame
  // after the activation.
  Frames(1);
  parent->SetActive(true);
  EXPECT_TRUE(child->activeInHierarchy());
  Frames(1);
  EXPECT_THAT(events, ElementsAre("Ch.Awake", "Ch.OnEnable", "Ch.OnDisable", "Ch.OnEnable", "Ch.Start", "Ch.Update",
                                  "Ch.LateUpdate", "Ch.OnGUI"));
}

TEST_F(EngineTest, DestroyIsDeferredToTheEndOfTheFrameAndTakesChildren) {
  auto parent = GameObject::Create("P");
  auto child = GameObject::Create("Ch");
  child->transform().SetParent(parent->transformPtr());
  auto p = parent->AddComponent<Recorder>(events, "P");
  auto c = child->AddComponent<Recorder>(events, "Ch");
  Frames(1);
  events.clear();

  // Destroy just marks the object, so it can still be used and searched until the end of the
  // frame.
  Object::Destroy(parent);
  EXPECT_FALSE(parent->IsDestroyed());
  EXPECT_EQ(parent->GetComponent<Recorder>(), p);
  Frames(1);

  // The teardown goes over the subtree twice: first OnDisable for parent and child, then OnDestroy
  // for both. An OnDisable hook therefore never meets a relative that has already had its
  // OnDestroy.
  EXPECT_THAT(events, ElementsAre("P.FixedUpdate", "Ch.FixedUpdate", "P.Update", "Ch.Update", "P.LateUpdate", "Ch.LateUpdate", "P.OnGUI", "Ch.OnGUI",
                                  "P.OnDisable", "Ch.OnDisable", "P.OnDestroy", "Ch.OnDestroy"));
  // Destroyed objects stay valid C++ objects while referenced, and test as destroyed.
  EXPECT_TRUE(parent->IsDestroyed());
  EXPECT_TRUE(child->IsDestroyed());
  EXPECT_TRUE(p->IsDestroyed());
  EXPECT_FALSE(scenix::IsAlive(c));
  EXPECT_EQ(parent->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(parent->name(), "P");
  EXPECT_EQ(scenix::SceneManager::GetActiveScene().rootCount(), 0);
  events.clear();
  Frames(2);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(EngineTest, DestroyingAComponentRemovesOnlyIt) {
  auto go = GameObject::Create("Go");
  auto first = go->AddComponent<Recorder>(events, "First");
  auto second = go->AddComponent<Recorder>(events, "Second");
  Frames(1);
  events.clear();
  Object::Destroy(first);
  Frames(1);
  EXPECT_THAT(events, ElementsAre("First.FixedUpdate", "Second.FixedUpdate", "First.Update", "Second.Update",
                                  "First.LateUpdate", "Second.LateUpdate", "First.OnGUI", "Second.OnGUI",
                                  "First.OnDisable", "First.OnDestroy"));
  EXPECT_FALSE(go->IsDestroyed());
  EXPECT_EQ(go->GetComponent<Recorder>(), second);
  EXPECT_EQ(go->components().size(), 2u);  // the transform and the second recorder
  // A destroyed component has lost its owner. The accessor that returns a reference has nothing to
  // refer to and throws, while the pointer form answers null.
  EXPECT_THROW(first->gameObject(), scenix::MissingReferenceError);
  EXPECT_EQ(first->gameObjectPtr(), nullptr);
}

TEST_F(EngineTest, TheTransformCannotBeDestroyedAlone) {
  auto go = GameObject::Create("Go");
  // The request has no effect: a game object keeps its transform for as long as it lives, so code
  // may use transform() without checking.
  Object::DestroyImmediate(go->transformPtr());
  EXPECT_FALSE(go->transformPtr()->IsDestroyed());
  EXPECT_EQ(&go->transform().gameObject(), go.get());
}

TEST_F(EngineTest, DelayedDestroyWaitsForGameTime) {
  auto go = GameObject::Create("Go");
  // The delay lies between two frame times, 0.08 and 0.10, so the outcome does not hang on
  // rounding in a float comparison.
  Object::Destroy(go, 0.09f);
  Frames(4);  // 0.08 s
  EXPECT_FALSE(go->IsDestroyed());
  Frames(1);
  EXPECT_TRUE(go->IsDestroyed());
}

// Destroys its own object from Update and then keeps using itself.
class SelfDestroyer : public scenix::MonoBehaviour {
 public:
  explicit SelfDestroyer(int& updates) : updates_(updates) {}
  // The counter is touched after the object has been destroyed, so the engine must keep the
  // behaviour's memory alive until the hook returns. The test holds no pointer of its own that
  // could do it.
  void Update() override {
    Object::DestroyImmediate(gameObjectPtr());
    ++updates_;
  }

 private:
  int& updates_;
};

TEST_F(EngineTest, BehaviourMayDestroyItsOwnObjectImmediatelyDuringUpdate) {
  int updates = 0;
  GameObject::Create("Doomed")->AddComponent<SelfDestroyer>(updates);  // the scene holds the only reference
  Frames(3);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(scenix::SceneManager::GetActiveScene().rootCount(), 0);
}

// During its Update, destroys a victim and adds a newcomer.
class Meddler : public scenix::MonoBehaviour {
 public:
  Meddler(Events& events, std::shared_ptr<GameObject> victim) : events_(events), victim_(std::move(victim)) {}
  // Dropping the pointer after the first run makes this happen once. Removing one component and
  // adding another in the middle of the walk is what would upset a plain iteration over the list.
  void Update() override {
    if (!victim_) return;
    Object::DestroyImmediate(victim_);
    victim_.reset();
    gameObject().AddComponent<Recorder>(events_, "Newcomer");
  }

 private:
  Events& events_;
  std::shared_ptr<GameObject> victim_;
};

TEST_F(EngineTest, UpdateWalkSurvivesComponentsDestroyedAndAddedDuringIt) {
  auto victim = GameObject::Create("Victim");
  auto meddlerObject = GameObject::Create("Meddler");
  // The meddler is added before the victim's recorder and updates first, although the victim's
  // object was created earlier: the walk follows the order in which components were added.
  meddlerObject->AddComponent<Meddler>(events, victim);
  victim->AddComponent<Recorder>(events, "Victim");
  Frames(1);  // both start; the meddler's Update runs first and destroys the victim before its Update
  // The victim has a Start because pending starts run before the first Update of the frame, but it
  // has no Update. The newcomer's Start falls into the next frame.
  EXPECT_THAT(events, ElementsAre("Victim.Awake", "Victim.OnEnable", "Victim.Start", "Victim.OnDisable",
                                  "Victim.OnDestroy", "Newcomer.Awake", "Newcomer.OnEnable"));
  events.clear();
  Frames(1);
  EXPECT_THAT(events, ElementsAre("Newcomer.Start", "Newcomer.Update", "Newcomer.LateUpdate", "Newcomer.OnGUI"));
}

// Turns another behaviour off and on again, or on and off, inside its own Update.
class Toggler : public scenix::MonoBehaviour {
 public:
  Toggler(std::shared_ptr<Recorder> back, std::shared_ptr<Recorder> gone) : back_(std::move(back)), gone_(std::move(gone)) {}
  // One recorder leaves the walk and joins it again, the other joins and leaves. Each ends in the
  // state it had before, so only the changes in between can disturb the walk. Clearing the first
  // pointer makes this run once.
  void Update() override {
    if (!back_) return;
    back_->set_enabled(false);
    back_->set_enabled(true);
    gone_->set_enabled(true);
    gone_->set_enabled(false);
    back_.reset();
  }

 private:
  std::shared_ptr<Recorder> back_, gone_;
};

TEST_F(EngineTest, BehavioursSwitchedDuringTheUpdateWalkUpdateOnceFromTheNextFrameOrNotAtAll) {
  auto object = GameObject::Create("Switched");
  auto back = object->AddComponent<Recorder>(events, "Back");
  auto gone = object->AddComponent<Recorder>(events, "Gone");
  // Switched off before its first frame, this recorder has a Start still pending when the toggler
  // turns it on for a moment.
  gone->set_enabled(false);
  Frames(1);
  object->AddComponent<Toggler>(back, gone);  // updates after both recorders
  Frames(1);
  events.clear();
  Frames(1);  // the toggler runs last: "Back" has updated when it leaves and joins again
  Frames(1);
  // Two frames were stepped since the list was cleared, so one Update in each. A second entry left
  // over from joining again would raise the count.
  EXPECT_EQ(std::count(events.begin(), events.end(), "Back.Update"), 2);
  EXPECT_EQ(std::count(events.begin(), events.end(), "Gone.Update"), 0);
  EXPECT_EQ(std::count(events.begin(), events.end(), "Gone.Start"), 0);
}

class Thrower : public scenix::MonoBehaviour {
 public:
  void Update() override { throw std::runtime_error("boom in update"); }
};

TEST_F(EngineTest, FailingHookIsLoggedAndTheFrameGoesOn) {
  scenix::LogCapture log;
  GameObject::Create("Bad")->AddComponent<Thrower>();
  GameObject::Create("Good")->AddComponent<Recorder>(events, "Good");
  Frames(2);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "boom in update"));
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "Thrower"));
  // One error for each of the two frames: a behaviour whose hook threw is called again in the next
  // frame and not switched off.
  EXPECT_EQ(log.Count(scenix::LogLevel::Error), 2);
  EXPECT_EQ(std::count(events.begin(), events.end(), "Good.Update"), 2);
}

// Hooks declared protected, or inherited from an intermediate class, are still found and called.
class ProtectedUpdate : public scenix::MonoBehaviour {
 public:
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};
// Declares no hook of its own, so its Update has to be found through the base class.
class Inherited : public ProtectedUpdate {};

TEST_F(EngineTest, OverriddenHooksAreFoundWhateverTheirAccess) {
  auto a = GameObject::Create("A")->AddComponent<ProtectedUpdate>();
  auto b = GameObject::Create("B")->AddComponent<Inherited>();
  Frames(3);
  EXPECT_EQ(a->updates, 3);
  EXPECT_EQ(b->updates, 3);
}

TEST_F(EngineTest, FocusAndPauseReachEnabledBehavioursAndQuitReachesEveryWokenOne) {
  auto a = GameObject::Create("A")->AddComponent<Recorder>(events, "A");
  auto b = GameObject::Create("B")->AddComponent<Recorder>(events, "B");
  auto c = GameObject::Create("C")->AddComponent<Recorder>(events, "C");
  auto gone = GameObject::Create("Gone")->AddComponent<Recorder>(events, "Gone");
  // The three behaviours left out differ in kind: B is disabled by itself, C is inactive through
  // its object, and the last one is destroyed.
  b->set_enabled(false);
  c->gameObject().SetActive(false);
  Object::DestroyImmediate(gone->gameObjectPtr());
  events.clear();
  Engine& engine = Engine::Get();

  engine.SendApplicationFocus(false);
  engine.SendApplicationPause(true);
  EXPECT_THAT(events, ElementsAre("A.Focus(false)", "A.Pause(true)"));
  events.clear();

  // Quit only records the request. The hooks run when the quit message is sent, and sending it
  // twice still reaches each behaviour once.
  engine.Quit();
  EXPECT_TRUE(engine.QuitRequested());
  EXPECT_THAT(events, IsEmpty());
  engine.SendApplicationQuit();
  engine.SendApplicationQuit();
  // B and C are included here, unlike for focus and pause, because both woke before they were
  // switched off.
  EXPECT_THAT(events, ElementsAre("A.Quit", "B.Quit", "C.Quit"));
}

TEST_F(EngineTest, StepInsideAFrameIsRefused) {
  scenix::LogCapture log;
  int frames = 0;
  Engine::Get().AddFrameService([&] {
    ++frames;
    // Without the refusal this service would start a frame that runs the service again, and so on
    // without end. The refused call logs an error and the outer frame finishes.
    Engine::Get().Step();
  });
  Frames(1);
  EXPECT_EQ(frames, 1);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "inside a frame"));
}

TEST_F(EngineTest, FrameHooksRunByOrderAndMayBeRemovedWhileRunning) {
  Engine& engine = Engine::Get();
  int late = 0;
  // The id is known only after the hook has been added, so the lambda captures the variable by
  // reference and reads it when it runs.
  late = engine.AddFrameService([&] { events.push_back("late"); engine.RemoveFrameHook(late); }, 10);
  engine.AddFrameService([&] { events.push_back("early"); }, -5);
  engine.AddFrameService([&] {
    events.push_back("middle");
    // A hook added while hooks run waits for the next frame, so "added" is not in the first one.
    // There it follows "middle", which has the same order value but was registered earlier. The
    // list then holds five entries, so no second one is added.
    if (events.size() < 4) engine.AddFrameService([&] { events.push_back("added"); }, 0);
  });
  Frames(2);
  EXPECT_THAT(events, ElementsAre("early", "middle", "late", "early", "middle", "added"));
}

}  // namespace
}  // namespace scenix_test
