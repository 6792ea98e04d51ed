// Lines and fences, and the unit display: arcs, marching ants, fences into edge colliders, scrolling
// textures, health colours, combat text, lights and the tower display.

#include <gmock/gmock.h>

#include "battlefield/hud_combat_text.h"
#include "battlefield/hud_lifebar.h"
#include "battlefield/line_fence_range.h"
#include "battlefield/line_renderer_util.h"
#include "battlefield/map_light_control.h"
#include "battlefield/particle_play.h"
#include "battlefield/tower_show_data.h"
#include "battlefield/uv_move.h"
#include "battlefield_test.h"
#include "gpuskin/gpu_skinning_player.h"
#include "physics/collider_2d.h"
#include "scenix/light.h"
#include "scenix/line_renderer.h"
#include "scenix/log.h"
#include "scenix/object_template.h"
#include "scenix/particle_system.h"
#include "scenix/text_mesh.h"

namespace battlefield_test {
namespace {

using scenix::Color;
using scenix::Vector2;
using scenix::Vector3;

// The base fixture is enough: the components work from references that a test assigns, or from
// what they find on their own object and its children.
class LinesHudTest : public BattlefieldTest {};

TEST_F(LinesHudTest, TheArcFollowsItsTargetAndTheAntsStepEveryDelay) {
  auto go = At("Aim", {});
  // While the object is inactive the util does not wake, so it first runs with the line renderer
  // present and `openMarchingAnts` already set.
  go->SetActive(false);
  auto line = go->AddComponent<scenix::LineRenderer>();
  auto util = go->AddComponent<GF::LineRendererUtil>();
  util->openMarchingAnts = true;
  go->SetActive(true);
  ASSERT_EQ(line->positionCount(), 3);
  // With no targets there is no length to derive the tiling from, so it still has its initial
  // value.
  EXPECT_EQ(util->_tiling, Vector2(20, 1));

  auto start = At("Tower", {0, 2, 0});
  auto target = At("Enemy", {4, 2, 0});
  util->SetStartTarget(start->transformPtr());
  EXPECT_EQ(line->GetPosition(2), Vector3(0, 2, 0));  // all at the start before a follow target
  Frames(1);
  EXPECT_EQ(line->GetPosition(2), Vector3(0, 2, 0));
  util->SetFollowTarget(target->transformPtr());
  Frames(1, 0.02);
  // Control point: the midpoint with its height doubled; t = 0.5 gives 0.25 s + 0.5 c + 0.25 e.
  EXPECT_EQ(util->centerPos, Vector3(2, 4, 0));
  // The midpoint (2, 2, 0) becomes the control point (2, 4, 0). Then x = 0 + 1 + 1 = 2 and y = 0.5
  // + 2 + 0.5 = 3.
  EXPECT_EQ(line->GetPosition(1), Vector3(2, 3, 0));
  EXPECT_EQ(line->GetPosition(2), Vector3(4, 2, 0));
  // The tiling follows the length of the line, so the dashes keep their size as the target moves.
  // Here two segments of about 2.236 add up to 4.472, and half of that is 2.236.
  EXPECT_NEAR(util->_tiling.x, util->CalculateTotalLen() * 0.5f, 1e-5f);
  EXPECT_EQ(util->_offset, Vector2(0, 0));  // 0.02 s < delay
  Frames(1, 0.02);
  // The second frame takes the waiting time past the delay, and the offset goes from 0 to 0.04 in
  // one step. The material must receive the same value as the field.
  EXPECT_NEAR(util->_offset.x, 0.04f, 1e-6f);
  EXPECT_NEAR(line->material()->GetTextureOffset("_MainTex").x, 0.04f, 1e-6f);

  // A destroyed target freezes the line and the ants.
  scenix::Object::Destroy(target);
  // Destroy is deferred, so one frame passes before the offset is sampled.
  Frames(1);
  const Vector2 frozen = util->_offset;
  Frames(5);
  EXPECT_EQ(util->_offset, frozen);
  EXPECT_EQ(line->GetPosition(2), Vector3(4, 2, 0));

  util->Clear();
  EXPECT_FALSE(util->enabled());
  EXPECT_FALSE(line->enabled());
  // The points are cleared as well as hidden, so enabling the line again would not show the old
  // arc.
  EXPECT_EQ(line->GetPosition(1), Vector3::zero);
}

TEST_F(LinesHudTest, BezierFormsExtrapolateAndLengthsSumTheSegments) {
  using U = GF::LineRendererUtil;
  // t is not clamped: 1.5 along a segment of length 2 ends at x = 3, beyond its end point.
  EXPECT_EQ(U::Bezier({0, 0, 0}, {2, 0, 0}, 1.5f), Vector3(3, 0, 0));
  EXPECT_EQ(U::Bezier({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 0.5f), Vector3(1, 1, 0));
  // The cubic weights at 0.5 are 1/8, 3/8, 3/8 and 1/8, so x = 9/8 + 3/8 = 1.5 and y = 9/8 + 9/8 =
  // 2.25.
  EXPECT_EQ(U::Bezier({0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 0}, 0.5f), Vector3(1.5f, 2.25f, 0));
  auto go = At("Line", {});
  auto line = go->AddComponent<scenix::LineRenderer>();
  auto util = go->AddComponent<GF::LineRendererUtil>();
  line->SetPositions({{0, 0, 0}, {3, 4, 0}, {3, 4, 1}});
  // The first segment is a 3-4-5 triangle's long side and the second goes 1 along z, so 5 + 1 = 6.
  EXPECT_FLOAT_EQ(util->CalculateTotalLen(), 6);
  line->SetPositions({{1, 1, 1}});
  // A single point has no segment, so the sum is 0.
  EXPECT_FLOAT_EQ(util->CalculateTotalLen(), 0);
}

TEST_F(LinesHudTest, FencesHandTheirLinePointsToTheEdgeCollider) {
  auto go = At("Fence", {});
  auto fence = go->AddComponent<GF::LineFenceRange>();
  fence->lineRenderer = go->AddComponent<scenix::LineRenderer>();
  auto edgeHolder = At("Edge", {});
  fence->edgeCollider2D = edgeHolder->AddComponent<scenix::EdgeCollider2D>();
  fence->lineRenderer->SetPositions({{0, 0, 5}, {4, 0, 5}, {4, 3, 5}});
  fence->SetEdgeColliderPoints();
  // The collider is flat: x and y are taken over and the z of 5 is dropped.
  EXPECT_THAT(fence->points, ::testing::ElementsAre(Vector2(0, 0), Vector2(4, 0), Vector2(4, 3)));
  EXPECT_EQ(fence->edgeCollider2D->edgeCount(), 2);
  fence->lineRenderer->SetPositions({{1, 1, 0}});
  fence->SetEdgeColliderPoints();
  // The list is rebuilt on each call. Appending would leave four points here.
  EXPECT_EQ(fence->points.size(), 1u);
  fence->ResetPoint();
  EXPECT_TRUE(fence->points.empty());
  EXPECT_EQ(fence->lineRenderer->positionCount(), 0);
  // The collider sits on another object, so both that one and the fence's own must be switched.
  fence->SetObjActive(false);
  EXPECT_FALSE(edgeHolder->activeSelf());
  EXPECT_FALSE(go->activeSelf());
}

TEST_F(LinesHudTest, UVMoveScrollsAndWrapsAndWarnsWithoutAMaterial) {
  auto go = At("Water", {});
  auto renderer = go->AddComponent<scenix::LineRenderer>();
  auto uv = go->AddComponent<GF::UVMove>();
  uv->USpeed = 2;
  uv->VCount = 3;
  Frames(5, 0.1);
  // Speed 2 over five frames of 0.1 s moves the offset by 2 * 0.5 = 1.
  EXPECT_NEAR(uv->mat->GetTextureOffset("_MainTex").x, 1.0f, 1e-5f);
  EXPECT_EQ(uv->mat->GetTextureScale("_MainTex"), Vector2(1, 3));
  // The next frame adds 0.2, which passes 100000 and comes back as about 0.1. Floats of this size
  // are almost 0.008 apart, hence the wide tolerance below.
  uv->mat->SetTextureOffset("_MainTex", {99999.9f, 0});
  Frames(1, 0.1);
  EXPECT_NEAR(uv->mat->GetTextureOffset("_MainTex").x, 0.1f, 0.02f);
  scenix::LogCapture log;
  // Without a material the component must warn and go on, not dereference null.
  uv->mat = nullptr;
  Frames(1);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Warning, "----没有mat"));
}

TEST_F(LinesHudTest, HealthBarsScaleAndTakeTheColourOfTheHighestStepReached) {
  auto go = At("Bar", {});
  auto bar = go->AddComponent<GF::HUDLifebar>();
  bar->hp = At("Hp", {})->AddComponent<scenix::SpriteRenderer>();
  bar->shield = At("Shield", {})->AddComponent<scenix::SpriteRenderer>();
  // The scale of a full bar; the health fraction multiplies its x.
  bar->scaleDef = {2, 1};
  bar->colorValue = {{0, Color::red}, {0.3f, Color::yellow}, {0.6f, Color::green}};
  // 0.45 reaches the step at 0.3 but not the one at 0.6, hence yellow, and the width is 2 * 0.45 =
  // 0.9.
  bar->OnHealthChanged(0.45f);
  EXPECT_EQ(bar->hp->color, Color::yellow);
  EXPECT_FLOAT_EQ(bar->hp->transform().localScale().x, 0.9f);
  // Values above 1 are clamped, so the bar does not grow beyond its full width of 2.
  bar->OnHealthChanged(1.5f);
  EXPECT_EQ(bar->hp->color, Color::green);
  EXPECT_FLOAT_EQ(bar->hp->transform().localScale().x, 2);
  // Clamped to 0, which still reaches the step at 0. An unclamped -0.2 would reach none and leave
  // the bar green.
  bar->OnHealthChanged(-0.2f);
  EXPECT_EQ(bar->hp->color, Color::red);
  EXPECT_FLOAT_EQ(bar->hp->transform().localScale().x, 0);
  // No step reached: the colour stays.
  bar->colorValue = {{0.5f, Color::blue}};
  bar->OnHealthChanged(0.1f);
  EXPECT_EQ(bar->hp->color, Color::red);
  // The shield sprite is scaled to 2 * 0.25 = 0.5, but the colour goes to the health sprite. The
  // comparison runs the other way here: the step at 0.5 counts because it is not below 0.25.
  bar->OnShieldChanged(0.25f);
  EXPECT_FLOAT_EQ(bar->shield->transform().localScale().x, 0.5f);
  EXPECT_EQ(bar->hp->color, Color::blue);  // steps at or above the shield percent

  auto parent = At("Unit", {5, 0, 0});
  bar->posOffset = {1, 2, 3};
  bar->SetParent(parent->transformPtr(), false);
  EXPECT_EQ(go->transform().parent(), parent->transformPtr());
  // The offset ends up as the world position. Taken relative to the parent at x = 5 it would give
  // (6, 2, 3).
  EXPECT_EQ(go->transform().position(), Vector3(1, 2, 3));
}

TEST_F(LinesHudTest, CombatTextUpdatesItsMeshOnlyForANewText) {
  auto go = At("Text", {});
  auto text = go->AddComponent<GF::HUDCombatText>();
  // No label is assigned yet, which reads as no value and not as an empty string.
  EXPECT_EQ(text->text(), std::nullopt);
  text->richLabel = go->AddComponent<scenix::RichLabel>();
  text->set_text("-120");
  text->set_text("-120");
  // The repeated text is not passed on, so the label is rebuilt once, not twice.
  EXPECT_EQ(text->richLabel->textVersion(), 1);
  EXPECT_EQ(text->text(), "-120");
  // The type selects which of the two components is read and written. The mesh is not assigned
  // yet, so there is no value again, although the label still holds its text.
  text->textType = static_cast<int>(GF::TextMeshType::Text3D);
  EXPECT_EQ(text->text(), std::nullopt);
  text->textMesh = go->AddComponent<scenix::TextMesh>();
  text->set_text("crit");
  EXPECT_EQ(text->textMesh->text(), "crit");
  EXPECT_EQ(text->richLabel->text(), "-120");
}

TEST_F(LinesHudTest, AFenceTemplateCarriesItsPoints) {
  const auto node = scenix::ParseTemplateNode(nlohmann::json::parse(R"({
    "name": "Fence",
    "components": [ { "type": "LineRenderer", "fields": { "positions": [[-4, 0, 1], [-4, 3, 1]] } },
                    { "type": "EdgeCollider2D", "fields": { "points": [[0, 0], [0, 2], [1, 2]] } },
                    { "type": "LineFenceRange", "fields": { "points": [[5, 5]] } } ]
  })"));
  auto fence = scenix::Instantiate(std::make_shared<scenix::ObjectTemplate>(node));
  ASSERT_NE(fence, nullptr);
  EXPECT_EQ(fence->GetComponent<scenix::EdgeCollider2D>()->edgeCount(), 2);
  auto range = fence->GetComponent<GF::LineFenceRange>();
  EXPECT_THAT(range->points, ::testing::ElementsAre(Vector2(5, 5)));
  // The template did not set these references, so they are assigned here before the points can be
  // handed over.
  range->lineRenderer = fence->GetComponent<scenix::LineRenderer>();
  range->edgeCollider2D = fence->GetComponent<scenix::EdgeCollider2D>();
  range->SetEdgeColliderPoints();
  // The line's points replace both the collider's own and the (5, 5) that the fence carried.
  EXPECT_THAT(range->edgeCollider2D->points(), ::testing::ElementsAre(Vector2(-4, 0), Vector2(-4, 3)));
}

TEST_F(LinesHudTest, MapLightsAreCollectedOnceAndEffectsPlayWhenShown) {
  auto root = At("Map", {});
  // The lights are collected when the control wakes, so the lamp has to be attached while the map
  // is still inactive.
  root->SetActive(false);
  auto lamp = At("Lamp", {});
  lamp->transform().SetParent(&root->transform());
  auto light = lamp->AddComponent<scenix::Light>();
  auto control = root->AddComponent<GF::MapLightControl>();
  auto editor = root->AddComponent<GF::EditorMapControl>();
  root->SetActive(true);
  auto later = At("Later", {});
  later->transform().SetParent(&root->transform());
  auto lateLight = later->AddComponent<scenix::Light>();
  control->Close();
  EXPECT_FALSE(light->enabled());
  // This light joined after the collecting, so Close does not reach it.
  EXPECT_TRUE(lateLight->enabled());
  control->Open();
  EXPECT_TRUE(light->enabled());
  editor->CloseLight();
  // The editor control switches the lamp's whole object, where the other control only switches the
  // light component.
  EXPECT_FALSE(lamp->activeSelf());
  editor->OpenLight();
  EXPECT_TRUE(lamp->activeSelf());

  auto fx = At("Fx", {});
  auto ps = fx->AddComponent<scenix::ParticleSystem>();
  // Stopped and cleared first, so that playing again can only be the doing of ParticlePlay.
  ps->Stop(true, scenix::ParticleSystemStopBehavior::StopEmittingAndClear);
  auto play = fx->AddComponent<GF::ParticlePlay>();
  EXPECT_EQ(play->particle, ps);
  EXPECT_TRUE(ps->isPlaying());
}

TEST_F(LinesHudTest, ATowerWithoutAPlayerStillSwitchesItsEffects) {
  auto tower = At("Tower", {});
  auto show = tower->AddComponent<GF::TowerShowData>();
  auto normal = At("Normal", {})->AddComponent<scenix::ParticleSystem>();
  auto tinted = At("Tinted", {})->AddComponent<scenix::ParticleSystem>();
  show->particleSystem1 = normal;
  show->particleSystem2 = tinted;
  show->SetSortingOrder(5);
  // Without a player the order has nowhere to go, so the 5 is dropped and 0 is read back.
  EXPECT_EQ(show->SortingOrder(), 0);
  show->PlaySkillAnim("attack");
  show->SetColor(Color::red, 1);
  // Tinting swaps the two effects: the first object goes off and the second comes on. ResetColor
  // swaps them back.
  EXPECT_FALSE(normal->gameObject().activeSelf());
  EXPECT_TRUE(tinted->gameObject().activeSelf());
  show->ResetColor();
  EXPECT_TRUE(normal->gameObject().activeSelf());
  EXPECT_FALSE(tinted->gameObject().activeSelf());

  // With a player: sorting order and tint go through it; destroying the display clears the sprite.
  show->gpuSkinMono = tower->AddComponent<gpuskin::GPUSkinningPlayerMono>();
  show->gpuSkinMono->anim = std::make_shared<gpuskin::GPUSkinningAnimation>();
  show->SetSortingOrder(5);
  EXPECT_EQ(show->SortingOrder(), 5);
  show->SetColor(Color::red, 0.5f);
  EXPECT_TRUE(show->gpuSkinMono->Player()->isTinted());
  show->spriteRenderer = tower->AddComponent<scenix::SpriteRenderer>();
  show->SetSprite(std::make_shared<scenix::Sprite>());
  EXPECT_TRUE(show->spriteRenderer->sprite);
  scenix::Object::Destroy(show);
  // The destruction takes effect during this frame. `show` remains readable afterwards because the
  // test still holds a shared pointer to it.
  Frames(1);
  EXPECT_FALSE(show->spriteRenderer->sprite);
}

}  // namespace
}  // namespace battlefield_test
