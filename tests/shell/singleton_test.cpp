/*
 * Tests the two singleton templates. SingletonMono looks for a loaded component of its type,
 * creates one on a persistent object if there is none, and keeps it in a slot that the component's
 * destruction step empties. Singleton holds a plain object and makes a new one after Clear.
 * Destroy takes effect during a frame, so the tests step the engine once before they look at the
 * result.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "scenix/game_object.h"
#include "scenix/object.h"
#include "scenix/scene_manager.h"
#include "shell/singleton.h"
#include "shell/singleton_mono.h"

namespace {

class Radar : public SingletonMono<Radar> {};

// A type with its own destruction step keeps its slot when destroyed.
class Keeper : public SingletonMono<Keeper> {
 protected:
  // The override does not call the base step, so destruction leaves the slot filled until Clear is
  // called.
  void OnDestroy() override {}
};

struct Counter {
  int value = 0;
};

using SingletonMonoTest = EngineTest;

TEST_F(SingletonMonoTest, CreatesOnePersistentObjectNamedAfterTheType) {
  EXPECT_TRUE(Radar::IsNull());
  auto first = Radar::Inst();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->gameObject().name(), "Radar");
  EXPECT_TRUE(first->gameObject().scene().IsPersistent());
  EXPECT_EQ(Radar::Inst(), first);
  EXPECT_TRUE(Radar::ExistInstance());
  EXPECT_EQ(scenix::Object::FindObjectsOfType<Radar>().size(), 1u);
}

TEST_F(SingletonMonoTest, FindsAnExistingComponentWithoutMakingItPersistent) {
  auto holder = scenix::GameObject::Create("Placed");
  auto placed = holder->AddComponent<Radar>();
  EXPECT_EQ(Radar::Inst(), placed);
  // Persistence is given to an object that Inst creates itself; a component found in a scene stays
  // in that scene.
  EXPECT_FALSE(holder->scene().IsPersistent());
}

TEST_F(SingletonMonoTest, DestroyingTheComponentEmptiesTheSlot) {
  auto first = Radar::Inst();
  scenix::Object::Destroy(first->gameObjectPtr());
  Frames(1);
  EXPECT_TRUE(first->IsDestroyed());
  EXPECT_TRUE(Radar::IsNull());
  auto second = Radar::Inst();
  EXPECT_NE(second, first);
  EXPECT_FALSE(second->IsDestroyed());
}

TEST_F(SingletonMonoTest, DestroyingAnotherComponentOfTheTypeAlsoEmptiesTheSlot) {
  auto stored = Radar::Inst();
  auto other = scenix::GameObject::Create("Other")->AddComponent<Radar>();
  scenix::Object::Destroy(other);
  Frames(1);
  EXPECT_FALSE(stored->IsDestroyed());
  // The clearing does not ask which component is being destroyed, so losing the other one empties
  // the slot although the stored one is alive.
  EXPECT_FALSE(Radar::ExistInstance());
  EXPECT_EQ(Radar::Inst(), stored);  // found again among the loaded objects
}

TEST_F(SingletonMonoTest, OwnDestructionStepReplacesTheClearing) {
  auto stored = Keeper::Inst();
  scenix::Object::Destroy(stored);
  Frames(1);
  EXPECT_TRUE(Keeper::IsNull());  // the slot holds a destroyed component
  Keeper::Clear();
}

TEST(SingletonTest, ClearThenInstMakesANewObject) {
  // No fixture resets this slot, so the test first drops whatever earlier use may have left.
  Singleton<Counter>::Clear();
  EXPECT_TRUE(Singleton<Counter>::IsNull());
  Singleton<Counter>::Inst().value = 7;
  EXPECT_TRUE(Singleton<Counter>::ExistInstance());
  EXPECT_EQ(Singleton<Counter>::Inst().value, 7);
  Singleton<Counter>::Clear();
  // The new Counter starts from its initialiser, 0, and not from the 7 stored above.
  EXPECT_EQ(Singleton<Counter>::Inst().value, 0);
}

}  // namespace
