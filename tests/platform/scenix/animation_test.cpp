/*
 * Plays animation clips on a component and checks where each clip's time stands and when it counts
 * as playing. The fixture swaps in a fresh engine with a manual clock around each test, so the
 * expected times follow from the steps alone. The first test lets whole engine frames move the
 * clip, the second calls Advance on the component with no frame in between, and the third creates
 * and sets the component through the type registry.
 */
#include <gtest/gtest.h>

#include <memory>

#include "scenix/animation.h"
#include "scenix/component_registry.h"
#include "scenix/engine.h"
#include "scenix/game_object.h"

namespace {

using scenix::Animation;
using scenix::AnimationClip;
using scenix::WrapMode;

// The clip's own name matters when it is assigned to the component's clip field: the first test
// finds its state under "idle", which is given nowhere else.
std::shared_ptr<AnimationClip> Clip(const char* name, float length) {
  auto clip = std::make_shared<AnimationClip>();
  clip->set_name(name);
  clip->length = length;
  return clip;
}

class LegacyAnimation : public ::testing::Test {
 protected:
  void SetUp() override { clock = scenix::Engine::ResetForTests(); }
  void TearDown() override { scenix::Engine::ResetForTests(); }
  // The clock moves before the step, so the step sees dt as the time that has passed.
  void Frames(int n, double dt) {
    for (int i = 0; i < n; ++i) {
      clock->Advance(dt);
      scenix::Engine::Get().Step();
    }
  }
  std::shared_ptr<scenix::ManualClock> clock;
};

TEST_F(LegacyAnimation, TheDefaultClipPlaysAtStartAndStopsAtItsEnd) {
  auto go = scenix::GameObject::Create("unit");
  auto anim = go->AddComponent<Animation>();
  anim->clip = Clip("idle", 1.0f);
  Frames(1, 0.25);  // start step plays it, the update advances it
  ASSERT_TRUE(anim->IsPlaying("idle"));
  EXPECT_FLOAT_EQ(anim->GetState("idle")->time, 0.25f);
  EXPECT_FLOAT_EQ(anim->GetState("idle")->normalizedTime(), 0.25f);
  // 0.25 + 3 * 0.25 reaches the length of 1.0, and a clip with no wrap mode set then stops and
  // rewinds to 0.
  Frames(3, 0.25);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(anim->GetState("idle")->time, 0.0f);
}

TEST_F(LegacyAnimation, StatesByNameLoopClampAndSwitch) {
  auto go = scenix::GameObject::Create("unit");
  auto anim = go->AddComponent<Animation>();
  anim->playAutomatically = false;
  anim->AddClip(Clip("walk", 1.0f), "walk");
  anim->AddClip(Clip("die", 0.5f), "die");
  // A null clip is ignored, so the count stays at 2 and playing its name fails.
  anim->AddClip(nullptr, "none");
  EXPECT_EQ(anim->GetClipCount(), 2);
  EXPECT_FALSE(anim->Play("none"));
  anim->GetState("walk")->wrapMode = WrapMode::Loop;
  anim->GetState("die")->wrapMode = WrapMode::ClampForever;
  ASSERT_TRUE(anim->Play("walk"));
  anim->GetState("walk")->speed = 2.0f;
  // 0.75 s at speed 2 gives 1.5. A looping state's time is not folded back into the clip's length
  // of 1.0.
  anim->Advance(0.75f);
  EXPECT_FLOAT_EQ(anim->GetState("walk")->time, 1.5f);
  EXPECT_TRUE(anim->IsPlaying("walk"));
  anim->Play("die");
  EXPECT_FALSE(anim->IsPlaying("walk"));
  // ClampForever holds the time at the clip's end, 0.5, and the state still counts as playing
  // until Stop.
  anim->Advance(2.0f);
  EXPECT_FLOAT_EQ(anim->GetState("die")->time, 0.5f);
  EXPECT_TRUE(anim->IsPlaying("die"));
  anim->Stop();
  EXPECT_FALSE(anim->isPlaying());
  anim->RemoveClip("die");
  EXPECT_EQ(anim->GetState("die"), nullptr);
}

TEST_F(LegacyAnimation, TemplatesSetItThroughTheRegistry) {
  const scenix::ComponentType* type = scenix::ComponentRegistry::Find("Animation");
  ASSERT_NE(type, nullptr);
  auto go = scenix::GameObject::Create("unit");
  auto anim = std::dynamic_pointer_cast<Animation>(type->add(*go));
  ASSERT_NE(anim, nullptr);
  EXPECT_TRUE(type->FindField("playAutomatically")->set(*anim, false));
  EXPECT_FALSE(anim->playAutomatically);
  EXPECT_NE(type->FindField("clip"), nullptr);
}

}  // namespace
