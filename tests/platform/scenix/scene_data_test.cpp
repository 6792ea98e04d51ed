// The scene as data: renderers and materials, particle systems, text, animators, and their fields in
// the component registry.

#include "scenix/animator.h"
#include "scenix/asset_types_decode.h"
#include "scenix/component_registry.h"
#include "scenix/light.h"
#include "scenix/line_renderer.h"
#include "scenix/object_template.h"
#include "scenix/particle_system.h"
#include "scenix/shader_property.h"
#include "scenix/text_mesh.h"
#include "scenix/trail_renderer.h"
#include "scenix_test.h"

namespace scenix_test {
namespace {

using scenix::Vector2;
using scenix::Vector3;

using scenix::GameObject;

class SceneDataTest : public EngineTest {};

// The same name gives the same number again, and an id can be turned back into its name. Zero is
// never handed out for a name here and is refused on lookup, as is a number far beyond those
// assigned.
TEST_F(SceneDataTest, PropertyIdsAreStableAndNameTheirProperty) {
  const int mainTex = scenix::Shader::PropertyToID("_MainTex");
  EXPECT_EQ(scenix::Shader::PropertyToID("_MainTex"), mainTex);
  EXPECT_NE(scenix::Shader::PropertyToID("_BumpMap"), mainTex);
  EXPECT_NE(mainTex, 0);
  EXPECT_EQ(scenix::Shader::PropertyName(mainTex), "_MainTex");
  EXPECT_THROW(scenix::Shader::PropertyName(0), std::out_of_range);
  EXPECT_THROW(scenix::Shader::PropertyName(1 << 30), std::out_of_range);
}

TEST_F(SceneDataTest, ARenderersOwnMaterialLeavesTheSharedOneAlone) {
  auto shared = std::make_shared<scenix::Material>();
  shared->set_name("Line");
  shared->SetTextureScale("_MainTex", {2, 1});
  auto a = GameObject::Create("A")->AddComponent<scenix::LineRenderer>();
  auto b = GameObject::Create("B")->AddComponent<scenix::LineRenderer>();
  a->sharedMaterial = shared;
  b->sharedMaterial = shared;

  // The first read copies the shared material and puts the copy in this renderer's
  // `sharedMaterial` slot. The copy starts with the original's values, here the scale (2, 1), and
  // later writes to it reach neither the original nor the other renderer.
  auto own = a->material();
  const int mainTex = scenix::Shader::PropertyToID("_MainTex");
  // Written by id here and read back by name below: both ways address the same property.
  own->SetTextureOffset(mainTex, {0.25f, 0});
  EXPECT_EQ(a->material(), own);  // made once
  EXPECT_EQ(a->sharedMaterial, own);
  EXPECT_EQ(own->name(), "Line (Instance)");
  EXPECT_EQ(own->GetTextureScale(mainTex), Vector2(2, 1));
  EXPECT_EQ(own->GetTextureOffset("_MainTex"), Vector2(0.25f, 0));
  EXPECT_EQ(shared->GetTextureOffset(mainTex), Vector2(0, 0));
  EXPECT_EQ(b->sharedMaterial, shared);
  // Assigning a new shared material makes the next read copy that one.
  b->sharedMaterial = own;
  a->sharedMaterial = shared;
  // `own` is still held by the test, so a different pointer really means a new copy and not a
  // reused address.
  EXPECT_NE(a->material(), own);
}

TEST_F(SceneDataTest, LinePointsGrowAtTheOriginAndRefuseBadIndices) {
  auto line = GameObject::Create("Line")->AddComponent<scenix::LineRenderer>();
  line->SetPositions({{1, 1, 1}, {2, 2, 2}});
  // Growing keeps the two points already set and adds the third at the origin.
  line->set_positionCount(3);
  EXPECT_EQ(line->GetPosition(1), Vector3(2, 2, 2));
  EXPECT_EQ(line->GetPosition(2), Vector3(0, 0, 0));
  line->SetPosition(2, {5, 0, 0});
  // A negative count is treated as zero instead of being refused. That empties the line, so
  // afterwards even index 0 is out of range for reading.
  line->set_positionCount(-1);
  EXPECT_EQ(line->positionCount(), 0);
  EXPECT_THROW(line->GetPosition(0), std::out_of_range);
  EXPECT_THROW(line->SetPosition(-1, {}), std::out_of_range);
}

TEST_F(SceneDataTest, TrailsDropOldPointsAndAnIdleTrailDestroysItsObject) {
  auto go = GameObject::Create("Missile");
  auto trail = go->AddComponent<scenix::TrailRenderer>();
  trail->time = 0.1f;
  trail->minVertexDistance = 0.5f;
  // One point is laid per frame, at x = 0, 1 and 2. Each move is longer than the minimum distance
  // of 0.5, so none is skipped.
  for (int i = 0; i < 3; ++i) {
    go->transform().set_position({static_cast<float>(i), 0, 0});
    Frames(1, 0.02);
  }
  go->transform().set_position({2.2f, 0, 0});  // too close to the last point
  Frames(1, 0.02);
  // The move of 0.2 adds no point, and after 0.08 s in all the oldest is still younger than the
  // 0.1 s limit, so three remain. Index 0 is the oldest.
  ASSERT_EQ(trail->positionCount(), 3);
  EXPECT_EQ(trail->GetPosition(0), Vector3(0, 0, 0));
  // Switched on only now, so that the object cannot disappear while the points are being counted.
  // The ten frames last 0.2 s, twice the lifetime of a point.
  trail->autodestruct = true;
  Frames(10, 0.02);  // standing still: the trail ages away
  EXPECT_TRUE(go->IsDestroyed());
}

TEST_F(SceneDataTest, AOneShotEffectStopsEmittingAtItsDurationAndDiesAfterItsLifetime) {
  auto ps = GameObject::Create("Hit")->AddComponent<scenix::ParticleSystem>();
  // The component is already playing once AddComponent returns, but no frame has advanced it yet,
  // so these settings apply from time zero.
  ps->loop = false;
  ps->duration = 1.0f;
  ps->startLifetime = 0.5f;
  ASSERT_TRUE(ps->isPlaying());  // playOnAwake
  Frames(5, 0.2);                // 1.0 s
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->IsAlive());
  // The last particles can be born at about 1.0 s and live 0.5 s. Three more frames lead to 1.6 s,
  // past the last possible death, and only then does the state change to stopped.
  Frames(3, 0.2);
  EXPECT_TRUE(ps->isStopped());
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(SceneDataTest, ParticleStatesFollowPlayPauseStopAndSimulate) {
  auto root = GameObject::Create("Fx");
  auto child = GameObject::Create("Spark");
  child->transform().SetParent(&root->transform());
  auto ps = root->AddComponent<scenix::ParticleSystem>();
  auto spark = child->AddComponent<scenix::ParticleSystem>();
  ps->duration = 1.0f;
  Frames(6, 0.25);  // looping: 1.5 s wraps to 0.5
  EXPECT_FLOAT_EQ(ps->time(), 0.5f);
  // Without an argument Pause reaches the effects on child objects too, whereas `Play(false)`
  // below resumes this one and leaves the child paused.
  ps->Pause();
  EXPECT_TRUE(spark->isPaused());
  Frames(1, 0.25);
  EXPECT_FLOAT_EQ(ps->time(), 0.5f);
  ps->Play(false);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_TRUE(spark->isPaused());
  ps->Stop(true, scenix::ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(ps->isStopped());
  EXPECT_TRUE(spark->isStopped());
  // Simulate advances the effect by the given time at once, without a frame, and leaves it paused
  // there.
  ps->Simulate(0.25f, false);
  EXPECT_TRUE(ps->isPaused());
  EXPECT_FLOAT_EQ(ps->time(), 0.25f);
  // The last argument keeps the simulation from starting over, so the new 0.25 s is added to the
  // earlier 0.25 s.
  ps->Simulate(0.25f, false, false);
  EXPECT_FLOAT_EQ(ps->time(), 0.5f);
  // Stop keeps it alive while its last particles live; Clear removes them.
  ps->Play(false);
  ps->Stop(false);
  EXPECT_TRUE(ps->IsAlive(false));
  ps->Clear(false);
  EXPECT_FALSE(ps->IsAlive(false));
  // Reactivating an object restarts an effect that plays on awake.
  spark->Stop();
  child->SetActive(false);
  child->SetActive(true);
  EXPECT_TRUE(spark->isPlaying());
}

TEST_F(SceneDataTest, TextsCountTheirChangesAndLabelsStripTheirMarkup) {
  auto label = GameObject::Create("Hud")->AddComponent<scenix::RichLabel>();
  // Mixes tags that are removed with text that merely looks like markup. "<3 " is no tag and
  // "<size=>" has no value, so both survive in the parsed text.
  label->set_text("<color=#ff0000>-12</color> <b>crit</b> <3 <size=>");
  EXPECT_EQ(label->textVersion(), 1);
  EXPECT_EQ(label->GetParsedText(), "-12 crit <3 <size=>");
  // With rich text off nothing is parsed, and the text comes back with its tags.
  label->richText = false;
  EXPECT_EQ(label->GetParsedText(), label->text());
  // An unknown tag such as "<x>" is kept as plain text rather than dropped.
  EXPECT_EQ(scenix::StripRichTextTags("<i>a</i><u>b</u><s>c</s><x>"), "abc<x>");
}

TEST_F(SceneDataTest, AnimatorParametersKeepTheirTypes) {
  scenix::LogCapture log;
  auto animator = GameObject::Create("Hero")->AddComponent<scenix::Animator>();
  // Parameters need no declaration: the first Set call creates one and fixes its type.
  animator->SetFloat("Speed", 2.5f);
  animator->SetBool("Dead", true);
  animator->SetTrigger("Attack");
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
  EXPECT_TRUE(animator->GetBool("Dead"));
  // A trigger can be read like a bool and stays set until it is reset.
  EXPECT_TRUE(animator->GetBool("Attack"));
  animator->ResetTrigger("Attack");
  EXPECT_FALSE(animator->GetBool("Attack"));
  // Reading an unknown name gives the default value instead of throwing.
  EXPECT_EQ(animator->GetInteger("Missing"), 0);
  animator->SetInteger("Speed", 4);  // wrong type: refused
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "Speed"));
  // Rebind forgets the parameters themselves, not just their values, so types fixed earlier no
  // longer bind.
  animator->Rebind();
  EXPECT_EQ(animator->parameterCount(), 0);
}

TEST_F(SceneDataTest, StatesRunOnGameTimeTimesSpeedAndOverridesSwapClips) {
  auto walk = std::make_shared<scenix::AnimationClip>();
  walk->set_name("Walk");
  walk->length = 2.0f;
  auto run = std::make_shared<scenix::AnimationClip>();
  run->set_name("Run");
  run->length = 4.0f;
  auto base = std::make_shared<scenix::RuntimeAnimatorController>();
  base->clips = {walk};
  auto overrides = std::make_shared<scenix::AnimatorOverrideController>();
  overrides->runtimeAnimatorController = base;

  auto animator = GameObject::Create("Hero")->AddComponent<scenix::Animator>();
  animator->runtimeAnimatorController = base;
  animator->speed = 2.0f;
  // The start point is a fraction of the clip: 0.25 of 2 s is 0.5 s. Two frames of 0.25 s at speed
  // 2 add 1 s, and 1.5 s of 2 s gives the normalized time 0.75.
  animator->Play("Walk", 0, 0.25f);
  Frames(2, 0.25);  // 0.5 s into the state, then 1 s more at speed 2
  auto info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Walk"));
  EXPECT_FLOAT_EQ(info.length, 2.0f);
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.75f);

  // An override is accepted only for a clip that the base controller has. "Jump" is not among its
  // clips, so the call returns false and does not count as an override.
  EXPECT_FALSE(overrides->Set("Jump", run));
  EXPECT_TRUE(overrides->Set("Walk", run));
  EXPECT_EQ(overrides->Get("Walk"), run);
  EXPECT_EQ(overrides->overridesCount(), 1);
  animator->runtimeAnimatorController = overrides;
  animator->Play("Walk");
  // Lookup goes by the name of the clip in use after the override. "Walk" no longer matches any
  // and reports a length of zero, while "Run" is found with its 4 s.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 0.0f);  // the state now plays "Run"
  animator->Play("Run");
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 4.0f);
}

TEST_F(SceneDataTest, TemplatesSetTheSceneComponentsThroughTheRegistry) {
  // The decoder returns a general asset pointer, so the cast both gives access to `root` and
  // checks the kind; it yields null on a mismatch. The field names in the JSON are the ones the
  // registry must know for each component.
  auto templ = std::dynamic_pointer_cast<scenix::ObjectTemplate>(scenix::DecodeAsset(scenix::AssetType::ObjectTemplate, R"({
    "components": [
      {"type": "LineRenderer", "fields": {"startWidth": 0.2, "sortingOrder": 7, "loop": true}},
      {"type": "TextMesh", "fields": {"text": "Hello", "color": [1, 0, 0]}},
      {"type": "ParticleSystem", "fields": {"playOnAwake": false, "duration": 2}},
      {"type": "Light", "fields": {"type": 1, "intensity": 0.5}}
    ]})", "Unit"));
  ASSERT_TRUE(templ);
  std::vector<std::string> problems;
  // Problems are collected in the list rather than thrown, so an empty list means that the types
  // and fields named above were accepted.
  scenix::CheckTemplateNode(templ->root, problems);
  EXPECT_THAT(problems, ::testing::IsEmpty());
  auto go = scenix::Instantiate(templ);
  auto line = go->GetComponent<scenix::LineRenderer>();
  EXPECT_FLOAT_EQ(line->startWidth, 0.2f);
  EXPECT_EQ(line->sortingOrder, 7);
  EXPECT_TRUE(line->loop);
  auto text = go->GetComponent<scenix::TextMesh>();
  EXPECT_EQ(text->text(), "Hello");
  // The template gives three components, yet the result equals opaque red, so a missing alpha
  // counts as 1.
  EXPECT_EQ(text->color, scenix::Color::red);
  // Added directly, a particle system plays at once. That this one does not shows the template's
  // fields are in place before the component wakes.
  EXPECT_FALSE(go->GetComponent<scenix::ParticleSystem>()->isPlaying());
  // A copy carries the same values.
  auto copy = scenix::Instantiate(go);
  EXPECT_EQ(copy->GetComponent<scenix::TextMesh>()->text(), "Hello");
  EXPECT_FLOAT_EQ(copy->GetComponent<scenix::Light>()->intensity, 0.5f);
}

}  // namespace
}  // namespace scenix_test
