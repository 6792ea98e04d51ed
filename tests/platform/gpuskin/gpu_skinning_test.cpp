// Baked animation records from their JSON form, their cached inverses and event order, and the player.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <iterator>
#include <string>
#include <vector>

#include "gpuskin/gpu_skinning_json.h"
#include "gpuskin/gpu_skinning_player.h"
#include "scenix/asset_types_decode.h"
#include "scenix/engine.h"
#include "scenix/game_object.h"
#include "scenix/log.h"
#include "scenix/renderer.h"

namespace {

using gpuskin::GPUSkinningAnimation;
using ::testing::ElementsAre;
using nlohmann::json;

// A bake with one bone and two clips: "walk" loops over 4 frames at 4 fps with events on frames 3 and 1
// (listed out of order), "die" plays 2 frames once.
json Bake() {
  // Sixteen numbers, one row after the other. The 5 is the fourth number, so it sits in row 0,
  // column 3, as the translation x.
  json frame = {{"matrices", {{1, 0, 0, 5, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}}}};
  // The bind pose scales by 2, so its inverse holds 0.5. "die" leaves out wrapMode and events, and
  // the record leaves out bone parents and the sphere radius, so the tests can check what the
  // reader fills in.
  return {{"guid", "hero"},
          {"bones", {{{"name", "root"}, {"bindpose", {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1}}}}},
          {"clips",
           {{{"name", "walk"},
             {"length", 1},
             {"fps", 4},
             {"wrapMode", 1},
             {"frames", {frame, frame, frame, frame}},
             {"events", {{{"frameIndex", 3}, {"eventId", 30}}, {{"frameIndex", 1}, {"eventId", 10}}}}},
            {{"name", "die"}, {"length", 0.5}, {"fps", 4}, {"frames", {frame, frame}}}}},
          {"bounds", {{"center", {0, 1, 0}}, {"size", {2, 2, 2}}}}};
}

class GpuSkinningTest : public ::testing::Test {
 protected:
  // The engine is process-wide state, so it is reset both before and after each test to keep
  // objects of one test out of the next.
  void SetUp() override {
    scenix::Log::SetConsoleOutput(false);
    scenix::Engine::ResetForTests();
  }
  void TearDown() override { scenix::Engine::ResetForTests(); }
};

TEST_F(GpuSkinningTest, RecordsReadFromJsonWithRowMajorMatricesAndLaterEventsFirst) {
  auto anim = gpuskin::ReadSkinningAnimation(Bake());
  ASSERT_EQ(anim->clips.size(), 2u);
  const auto& walk = anim->clips[0];
  EXPECT_EQ(walk.wrapMode, gpuskin::GPUSkinningWrapMode::Loop);
  // glm indexes the column first, so [3][0] is column 3, row 0. Reading the numbers in glm's own
  // memory order would put the 5 at [0][3].
  EXPECT_FLOAT_EQ(walk.frames[0].matrices[0][3][0], 5.0f);  // translation x: row 0, column 3
  ASSERT_EQ(walk.events.size(), 2u);
  EXPECT_EQ(walk.events[0].frameIndex, 3);
  EXPECT_EQ(anim->bones[0].parentBoneIndex, -1);
  // Extents are half the size, so a size of 2 gives 1.
  EXPECT_FLOAT_EQ(anim->bounds.extents.y, 1.0f);
  EXPECT_FLOAT_EQ(anim->sphereRadius, 1.0f);
  EXPECT_EQ(anim->clips[1].wrapMode, gpuskin::GPUSkinningWrapMode::Once);
}

// A baker's file with a three-bone chain, a looping clip and a root-motion clip.
std::string SoldierBake() {
  // Binary mode keeps the bytes as they are on disk, without newline translation.
  std::ifstream in(std::string(GF_FIXTURES_DIR) + "/gpuskin/soldier.gpuskin.json", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(GpuSkinningTest, ABakersFileDecodesEveryRecord) {
  // The reader has to be installed before the decode, since it is what teaches DecodeAsset this
  // asset type. The cast gives null if some other kind of object comes back.
  gpuskin::InstallSkinningAssetReader();
  auto anim = std::dynamic_pointer_cast<GPUSkinningAnimation>(
      scenix::DecodeAsset(scenix::AssetType::SkinningAnimation, SoldierBake(), "soldier"));
  ASSERT_TRUE(anim);
  EXPECT_EQ(anim->textureWidth, 64);
  EXPECT_EQ(anim->textureHeight, 32);
  EXPECT_THAT(anim->lodDistances, ElementsAre(10.0f, 25.0f));
  EXPECT_THAT(anim->lodMeshes, ElementsAre("soldier_lod1", "soldier_lod2"));
  ASSERT_EQ(anim->bones.size(), 3u);
  EXPECT_THAT(anim->bones[1].childrenBonesIndices, ElementsAre(2));
  EXPECT_TRUE(anim->bones[0].isExposed);
  EXPECT_FLOAT_EQ(anim->bones[2].BindposeInv()[3][1], 1.6f);  // undoes the bind translation y of -1.6

  const auto* walk = anim->FindClip("walk");
  ASSERT_TRUE(walk);
  EXPECT_TRUE(walk->individualDifferenceEnabled);
  ASSERT_EQ(walk->events.size(), 3u);  // later frames first, ties in the file's order
  EXPECT_EQ(walk->events[0].eventId, 2);
  EXPECT_EQ(walk->events[1].eventId, 3);
  EXPECT_EQ(walk->events[2].eventId, 1);

  const auto* attack = anim->FindClip("attack");
  ASSERT_TRUE(attack);
  EXPECT_TRUE(attack->rootMotionEnabled);
  EXPECT_EQ(attack->pixelSegmentation, 24);
  ASSERT_EQ(attack->frames.size(), 5u);
  // The frame has a full matrix for each of the three bones, while its small matrix list holds one
  // entry, paired with an index list of the same length.
  const auto& frame = attack->frames[2];
  EXPECT_EQ(frame.matrices.size(), 3u);
  EXPECT_EQ(frame.smallMatrices.size(), 1u);
  EXPECT_THAT(frame.smallMatricesIndex, ElementsAre(0));
  EXPECT_FLOAT_EQ(frame.rootMotionDeltaPositionL, 0.125f);
  EXPECT_FLOAT_EQ(frame.rootMotionDeltaPositionQ.y, 0.05f);
  EXPECT_FLOAT_EQ(frame.rootMotionDeltaRotation.z, 0.05f);
}

TEST_F(GpuSkinningTest, BadRecordsAreFormatErrors) {
  // Each case starts from a fresh valid bake and breaks one value, so the error can only come from
  // that value.
  json noName = Bake();
  noName["clips"][0].erase("name");
  EXPECT_THROW(gpuskin::ReadSkinningAnimation(noName), scenix::AssetFormatError);
  json shortMatrix = Bake();
  shortMatrix["bones"][0]["bindpose"] = {1, 2, 3};
  EXPECT_THROW(gpuskin::ReadSkinningAnimation(shortMatrix), scenix::AssetFormatError);
  json badRoot = Bake();
  // The bake has a single bone, so 0 is the only index that names one.
  badRoot["rootBoneIndex"] = 4;
  EXPECT_THROW(gpuskin::ReadSkinningAnimation(badRoot), scenix::AssetFormatError);
  json badWrap = Bake();
  badWrap["clips"][0]["wrapMode"] = 7;
  EXPECT_THROW(gpuskin::ReadSkinningAnimation(badWrap), scenix::AssetFormatError);
  // A rate in the billions would make one step of the player walk billions of frames.
  json tooFast = Bake();
  // This value still fits a 32-bit int, whose largest value is 2147483647, so it is a limit on the
  // rate that rejects it and not a number too big to read.
  tooFast["clips"][0]["fps"] = 2000000000;
  EXPECT_THROW(gpuskin::ReadSkinningAnimation(tooFast), scenix::AssetFormatError);
  tooFast["clips"][0]["fps"] = 1000;
  EXPECT_NO_THROW(gpuskin::ReadSkinningAnimation(tooFast));
}

TEST_F(GpuSkinningTest, BundlesDecodeTheTypeOnceTheReaderIsInstalled) {
  gpuskin::InstallSkinningAssetReader();
  auto object = scenix::DecodeAsset(scenix::AssetType::SkinningAnimation, Bake().dump(), "hero");
  auto anim = std::dynamic_pointer_cast<GPUSkinningAnimation>(object);
  ASSERT_TRUE(anim);
  EXPECT_EQ(anim->name(), "hero");
  // "[1]" is valid JSON but an array, not an object, and must end in the same error type as a bad
  // record.
  EXPECT_THROW(scenix::DecodeAsset(scenix::AssetType::SkinningAnimation, "[1]", "x"), scenix::AssetFormatError);
}

TEST_F(GpuSkinningTest, InversesAreCachedOnFirstUse) {
  auto anim = gpuskin::ReadSkinningAnimation(Bake());
  auto& bone = anim->bones[0];
  EXPECT_FLOAT_EQ(bone.BindposeInv()[0][0], 0.5f);
  // The new matrix would have the inverse 0.25. The old 0.5 comes back because the first call
  // stored it, so code that changes bindpose after that call keeps getting the inverse of the
  // former matrix.
  bone.bindpose = glm::mat4(4.0f);
  EXPECT_FLOAT_EQ(bone.BindposeInv()[0][0], 0.5f);

  gpuskin::GPUSkinningFrame frame;
  // Index 2 scales by 2 and index 3 by 4, so their inverses are 0.5 and 0.25 and the results tell
  // which matrix was used. The frame keeps one inverse whatever the index, and the first index
  // asked for decides it.
  frame.matrices = {glm::mat4(1.0f), glm::mat4(1.0f), glm::mat4(2.0f), glm::mat4(4.0f)};
  EXPECT_FLOAT_EQ(frame.RootMotionInv(2)[0][0], 0.5f);
  EXPECT_FLOAT_EQ(frame.RootMotionInv(3)[0][0], 0.5f);  // still the inverse for index 2
  gpuskin::GPUSkinningFrame empty;
  // A frame without matrices raises for index 0 instead of reading past the end of the vector.
  EXPECT_THROW(empty.RootMotionInv(0), std::out_of_range);
}

TEST_F(GpuSkinningTest, EventsCompareWithoutEverBeingEqual) {
  // A later frame compares as coming first, which gives the descending order of the stored events.
  const gpuskin::GPUSkinningAnimEvent early{1, 0}, late{5, 0};
  EXPECT_EQ(late.CompareTo(early), -1);
  EXPECT_EQ(early.CompareTo(late), 1);
  // An event compared with itself gives 1, never 0. A sort that asks whether the result is below
  // zero still works, since no event then comes before itself, but a test for 0 would never find a
  // match.
  EXPECT_EQ(early.CompareTo(early), 1);
}

TEST_F(GpuSkinningTest, TheFrameGateOpensOncePerFrame) {
  // The gate starts at -1, which no real frame number matches, so the first call passes. The
  // engine is not stepped between the two calls, so the second falls in the same frame and is
  // refused.
  gpuskin::GPUSkinningExecuteOncePerFrame gate;
  EXPECT_EQ(gate.frame, -1);
  EXPECT_TRUE(gate.CanBeExecute());
  EXPECT_FALSE(gate.CanBeExecute());
  // The test keeps its own reference, so it can still look at the material after the record has
  // destroyed it and let go of it.
  auto material = std::make_shared<scenix::Material>();
  gpuskin::GPUSkinningMaterial record{material, {}};
  record.Destroy();
  EXPECT_TRUE(material->IsDestroyed());
  EXPECT_EQ(record.material, nullptr);
}

TEST_F(GpuSkinningTest, ClipEventsFireInFrameOrderEveryRoundOfALoop) {
  // This second reset returns the clock that the test moves by hand. Step then sees exactly the
  // time advanced, 0.125 s a turn.
  auto clock = scenix::Engine::ResetForTests();
  auto go = scenix::GameObject::Create("Hero");
  auto mono = go->AddComponent<gpuskin::GPUSkinningPlayerMono>();
  mono->anim = gpuskin::ReadSkinningAnimation(Bake());
  auto player = mono->Player();
  ASSERT_TRUE(player);
  std::vector<int> events;
  player->onAnimEvent = [&](int id) { events.push_back(id); };
  player->Play("walk");
  for (int i = 0; i < 12; ++i) {  // 1.5 s at 4 fps: six frames, one wrap
    clock->Advance(0.125);
    scenix::Engine::Get().Step();
  }
  // The player passes frames 1, 2, 3, 0, 1 and 2. Frame 1 fires 10, frame 3 fires 30, and frame 1
  // of the second round fires 10 again; six frames modulo four leaves it on frame 2.
  EXPECT_THAT(events, ElementsAre(10, 30, 10));
  EXPECT_EQ(player->frameIndex(), 2);
  // Frames skipped by a long update still fire: one update across frames 3, 0 and 1.
  events.clear();
  // 0.75 s at 4 fps is three frames. The event of frame 3 belongs to the round that is ending, so
  // 30 comes before the 10 of the next round.
  player->Update(0.75f);
  EXPECT_THAT(events, ElementsAre(30, 10));
}

TEST_F(GpuSkinningTest, PlayKeepsTheRunningClipUnlessRestartedAndOnceHoldsTheLastFrame) {
  auto go = scenix::GameObject::Create("Hero");
  auto mono = go->AddComponent<gpuskin::GPUSkinningPlayerMono>();
  mono->anim = gpuskin::ReadSkinningAnimation(Bake());
  auto player = mono->Player();
  player->Play("walk");
  player->Update(0.5f);
  // Playing the clip that is already running changes nothing, so the time stays at 0.5. Only the
  // second argument below forces a restart.
  player->Play("walk");
  EXPECT_FLOAT_EQ(player->time(), 0.5f);
  player->Play("walk", true);
  EXPECT_FLOAT_EQ(player->time(), 0.0f);
  player->Play("die");
  // Five seconds at 4 fps would be frame 20, but "die" has two frames and plays once, so the index
  // stops at 1.
  player->Update(5.0f);
  EXPECT_EQ(player->frameIndex(), 1);
  // A billion seconds at 4 fps is four billion frames, above 2147483647, so the frame count must
  // be limited before it becomes an int.
  player->Update(1.0e9f);  // held there for decades: more frames than an int counts
  EXPECT_EQ(player->frameIndex(), 1);
  scenix::LogCapture log;
  // An unknown name is logged as an error and leaves the current clip playing.
  player->Play("fly");
  EXPECT_EQ(player->playingClipName(), "die");
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "fly"));
}

// Scripts reach the records of a playing bake: replacing its clips, even from an event listener, leaves
// the player reading the clip of the same name from the new records.
TEST_F(GpuSkinningTest, ClipsReplacedWhilePlayingAreReadAfresh) {
  auto anim = gpuskin::ReadSkinningAnimation(Bake());
  // The test and the player share one animation record, so a change made through anim reaches the
  // player at once. No component is involved here, and the test calls Update itself.
  gpuskin::GPUSkinningPlayer player(anim, nullptr);
  std::vector<int> events;
  // The listener replaces the clip vector while Update is still walking the frames. A reference or
  // iterator to the old clip held across this call would dangle, so the clip has to be looked up
  // again afterwards.
  player.onAnimEvent = [&](int id) {
    events.push_back(id);
    anim->clips = gpuskin::ReadSkinningAnimation(Bake())->clips;
  };
  player.Play("walk");
  anim->clips = gpuskin::ReadSkinningAnimation(Bake())->clips;
  player.Update(0.5f);  // frames 1 and 2
  EXPECT_THAT(events, ElementsAre(10));
  EXPECT_EQ(player.frameIndex(), 2);
  anim->clips.clear();
  player.Update(0.25f);
  EXPECT_EQ(player.frameIndex(), 2);  // nothing left to play: the player holds still
  EXPECT_EQ(player.playingClipName(), "walk");
}

TEST_F(GpuSkinningTest, AListenerThatPlaysAnotherClipEndsTheStep) {
  auto anim = gpuskin::ReadSkinningAnimation(Bake());
  gpuskin::GPUSkinningPlayer player(anim, nullptr);
  std::vector<int> events;
  // Play is called from inside Update. The rest of that step must not write its own frame and time
  // over the fresh start of "die", which is why both are expected to be 0 below.
  player.onAnimEvent = [&](int id) {
    events.push_back(id);
    player.Play("die");
  };
  player.Play("walk");
  player.Update(0.75f);  // frames 1 to 3: the first event switches clips, so frame 3's never fires
  EXPECT_THAT(events, ElementsAre(10));
  EXPECT_EQ(player.playingClipName(), "die");
  EXPECT_EQ(player.frameIndex(), 0);
  EXPECT_FLOAT_EQ(player.time(), 0.0f);
}

TEST_F(GpuSkinningTest, TintAndSortingOrderLiveOnTheMeshRenderer) {
  auto go = scenix::GameObject::Create("Tower");
  auto mono = go->AddComponent<gpuskin::GPUSkinningPlayerMono>();
  mono->anim = gpuskin::ReadSkinningAnimation(Bake());
  auto player = mono->Player();
  // The test adds no renderer itself: the object has one once the player has been made.
  auto renderer = go->GetComponent<scenix::MeshRenderer>();
  ASSERT_TRUE(renderer);
  player->set_sortingOrder(12);
  EXPECT_EQ(renderer->sortingOrder, 12);
  player->SetColor(scenix::Color::red, 0.5f);
  EXPECT_TRUE(player->isTinted());
  // The tint is kept as entries in the maps of the shared material. Resetting removes the colour
  // entry instead of storing a neutral colour, so the count below drops to 0.
  EXPECT_EQ(renderer->sharedMaterial->colors.at("_TintColor"), scenix::Color::red);
  EXPECT_FLOAT_EQ(renderer->sharedMaterial->floats.at("_TintStrength"), 0.5f);
  player->ResetColor();
  EXPECT_FALSE(player->isTinted());
  EXPECT_EQ(renderer->sharedMaterial->colors.count("_TintColor"), 0u);
}

}  // namespace
