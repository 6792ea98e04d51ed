// Transforms: parenting with and without keeping the world pose, rotations in the engine's conventions,
// point and direction conversions, hierarchy queries.

#include <functional>
#include <stdexcept>

#include "scenix_test.h"

namespace scenix_test {
namespace {

using scenix::GameObject;
using scenix::Quaternion;
using scenix::Space;
using scenix::Transform;
using scenix::Vector3;

// Approximate equality with a readable failure message.
::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  // The tolerance is the distance between the two points and not a limit per axis. A NaN in either
  // vector makes the comparison false, so it is reported as a failure.
  if ((actual - expected).magnitude() <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

class TransformTest : public EngineTest {
 protected:
  // Hands back the transform without its GameObject; tests that need the object ask the transform
  // for gameObjectPtr().
  std::shared_ptr<Transform> Make(const std::string& name) { return GameObject::Create(name)->transformPtr(); }
};

// One parent that is moved, turned and scaled takes two children: one keeps its world pose and the
// other keeps its local numbers.
TEST_F(TransformTest, ParentingKeepsTheWorldPoseOrTheLocalOne) {
  auto parent = Make("Parent");
  parent->set_position({10, 0, 0});
  parent->set_rotation(Quaternion::Euler(0, 90, 0));
  parent->set_localScale({2, 2, 2});

  auto kept = Make("Kept");
  kept->set_position({10, 0, 5});
  // Without a second argument SetParent keeps the world pose, so the local values have to be
  // recomputed to cancel the parent's.
  kept->SetParent(parent);
  EXPECT_TRUE(Near(kept->position(), {10, 0, 5}));
  EXPECT_TRUE(Near(kept->localPosition(), {-2.5f, 0, 0}));  // 5 along world Z is -2.5 along the parent's X
  // The parent's scale of 2 is cancelled by a local scale of 0.5, and its quarter turn by a local
  // turn of -90 degrees about Y.
  EXPECT_TRUE(Near(kept->lossyScale(), {1, 1, 1}));
  EXPECT_TRUE(kept->rotation() == Quaternion::identity);

  auto local = Make("Local");
  local->set_position({1, 0, 0});
  local->SetParent(parent, false);
  EXPECT_TRUE(Near(local->localPosition(), {1, 0, 0}));
  EXPECT_TRUE(Near(local->position(), {10, 0, -2}));  // the parent's X points along world -Z, scaled by 2
  EXPECT_TRUE(Near(local->lossyScale(), {2, 2, 2}));

  local->SetParent(nullptr);  // keeps the world pose again
  EXPECT_TRUE(Near(local->position(), {10, 0, -2}));
  EXPECT_EQ(local->parent(), nullptr);
  // Local has left, so Kept is the one child that remains.
  EXPECT_EQ(parent->childCount(), 1);
}

TEST_F(TransformTest, RotationsFollowTheEngineConventions) {
  // Y up, Z forward, left-handed: a quarter turn about up takes forward to right.
  EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right));
  // A positive pitch tips forward downwards, which is why looking up gives an angle of 315 further
  // down.
  EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down));
  EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up));
  EXPECT_TRUE(Near(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward));

  auto t = Make("T");
  t->set_position({1, 0, 0});
  // RotateAround moves the object around the point and turns it by the same angle: (1, 0, 0)
  // swings to (0, 0, -1), and its forward goes from Z to X.
  t->RotateAround(Vector3::zero, Vector3::up, 90);
  EXPECT_TRUE(Near(t->position(), {0, 0, -1}));
  EXPECT_TRUE(Near(t->forward(), Vector3::right));

  t->set_position({0, 0, 0});
  t->LookAt(Vector3{5, 0, 0});
  EXPECT_TRUE(Near(t->forward(), Vector3::right));
  EXPECT_TRUE(Near(t->eulerAngles(), {0, 90, 0}));
  // The target is as far up as it is ahead, so the pitch is -45 degrees, reported as 315 because
  // Euler angles are given from 0 up to 360.
  t->LookAt(Vector3{0, 5, 5});
  EXPECT_TRUE(Near(t->forward(), Vector3{0, 1, 1}.normalized()));
  EXPECT_TRUE(Near(t->eulerAngles(), {315, 0, 0}));
  const Quaternion before = t->rotation();
  // The direction from the object to its own position has zero length and cannot be normalized, so
  // the call must leave the rotation alone.
  t->LookAt(t->position());  // nowhere to look: unchanged
  EXPECT_TRUE(t->rotation() == before);
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
  // The list includes 89 degrees of pitch, close to the pole, and 270, which is straight up. At
  // the pole yaw and roll turn about the same axis, so many pairs of angles describe one rotation.
  const Vector3 cases[] = {{0, 0, 0}, {30, 45, 60}, {350, 10, 200}, {89, 270, 0}, {0, 180, 90}, {270, 30, 0}};
  for (const Vector3& euler : cases) {
    const Quaternion q = Quaternion::Euler(euler);
    // The rotations are compared and not the angles, since the angles read back may differ from
    // those put in and still mean the same rotation.
    EXPECT_TRUE(Quaternion::Euler(q.eulerAngles()) == q) << euler.x << " " << euler.y << " " << euler.z;
    const Vector3 e = q.eulerAngles();
    for (float angle : {e.x, e.y, e.z}) {
      EXPECT_GE(angle, 0.0f);
      // The range is half open: a full turn must read as 0 and not as 360.
      EXPECT_LT(angle, 360.0f);
    }
  }
}

TEST_F(TransformTest, TranslateAndRotateInSelfAndWorldSpace) {
  auto t = Make("T");
  t->set_rotation(Quaternion::Euler(0, 90, 0));
  t->Translate({0, 0, 1});  // own forward is world right
  EXPECT_TRUE(Near(t->position(), {1, 0, 0}));
  // World space ignores the object's own rotation, so this step adds 1 to Z, where the same
  // numbers in the line above moved it along X.
  t->Translate({0, 0, 1}, Space::World);
  EXPECT_TRUE(Near(t->position(), {1, 0, 1}));

  t->Rotate({90, 0, 0});  // pitch about its own right axis (world -Z)
  EXPECT_TRUE(Near(t->forward(), Vector3::down));
  t->set_rotation(Quaternion::identity);
  // The form with an axis and an angle, about the world's up. The rotation was reset first so that
  // the earlier pitch has no part in the result.
  t->Rotate(Vector3::up, 90, Space::World);
  EXPECT_TRUE(Near(t->forward(), Vector3::right));
}

// The parent is moved, turned and scaled unevenly, and the child has a pose and an uneven scale of
// its own, so a step left out of one direction of a conversion shows up.
TEST_F(TransformTest, PointsAndDirectionsConvertBothWays) {
  auto root = Make("Root");
  root->set_position({3, 1, 0});
  root->set_rotation(Quaternion::Euler(0, 90, 0));
  root->set_localScale({2, 1, 1});
  auto child = Make("Child");
  child->SetParent(root, false);
  child->set_localPosition({0, 2, 1});
  child->set_localRotation(Quaternion::Euler(30, 0, 0));
  child->set_localScale({1, 3, 1});

  const Vector3 p{0.5f, -1, 2};
  EXPECT_TRUE(Near(child->InverseTransformPoint(child->TransformPoint(p)), p));
  EXPECT_TRUE(Near(child->InverseTransformVector(child->TransformVector(p)), p));
  EXPECT_TRUE(Near(child->InverseTransformDirection(child->TransformDirection(p)), p));
  // The point's X of 1 is scaled to 2, turned by the yaw onto world -Z and added to the position:
  // (3, 1, 0) + (0, 0, -2) = (3, 1, -2). Fixed numbers are needed because a round trip would also
  // pass if both directions made the same mistake.
  EXPECT_TRUE(Near(root->TransformPoint({1, 0, 0}), {3, 1, -2}));
  // A direction is turned but neither scaled nor moved, so its length stays 1 in spite of the
  // scale of 2 along X.
  EXPECT_TRUE(Near(root->TransformDirection({1, 0, 0}), {0, 0, -1}));

  // The fourth component is 1 so that the matrix applies its translation too; with 0 the vector
  // would be treated as a direction.
  const glm::vec4 viaMatrix = child->localToWorldMatrix() * glm::vec4(p.ToGlm(), 1.0f);
  EXPECT_TRUE(Near(Vector3(glm::vec3(viaMatrix)), child->TransformPoint(p)));
  const glm::vec4 back = child->worldToLocalMatrix() * viaMatrix;
  EXPECT_TRUE(Near(Vector3(glm::vec3(back)), p));

  // A world position set under a turned and scaled parent has to be converted to a local one;
  // reading it back checks both ways through the chain.
  child->set_position({7, 7, 7});
  EXPECT_TRUE(Near(child->position(), {7, 7, 7}));
}

TEST_F(TransformTest, ParentingIntoItsOwnSubtreeIsRefused) {
  scenix::LogCapture log;
  auto a = Make("A");
  auto b = Make("B");
  b->SetParent(a);
  // A is already the parent of B, so this would close a loop, and the next call would make A its
  // own parent. Each is refused with one logged error and changes nothing, or walks up the parent
  // chain would never end.
  a->SetParent(b);
  a->SetParent(a);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), a);
  EXPECT_EQ(log.Count(scenix::LogLevel::Error), 2);
}

TEST_F(TransformTest, HierarchyQueries) {
  auto root = Make("Root");
  auto a = Make("A");
  auto b = Make("B");
  auto deep = Make("Deep");
  a->SetParent(root);
  b->SetParent(root);
  deep->SetParent(b);
  EXPECT_EQ(root->childCount(), 2);
  EXPECT_EQ(root->GetChild(1), b);
  // An index outside the children throws, whereas Find answers an unknown path with null. An empty
  // path also gives null and not the transform itself.
  EXPECT_THROW(root->GetChild(2), std::out_of_range);
  EXPECT_THROW(root->GetChild(-1), std::out_of_range);
  EXPECT_EQ(root->Find("B/Deep"), deep);
  EXPECT_EQ(root->Find("B/Nope"), nullptr);
  EXPECT_EQ(root->Find(""), nullptr);
  EXPECT_EQ(deep->root(), root);
  EXPECT_TRUE(deep->IsChildOf(*root));
  EXPECT_FALSE(root->IsChildOf(*deep));

  EXPECT_EQ(b->GetSiblingIndex(), 1);
  b->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), b);
  // An index past the end is clamped to the last place, which is 1 with two children.
  b->SetSiblingIndex(99);
  EXPECT_EQ(b->GetSiblingIndex(), 1);
}

// Removals leave the order of the remaining siblings, their indexes and the moves between them intact,
// for a parent's children and for a scene's roots alike.
TEST_F(TransformTest, SiblingsKeepTheirOrderThroughRemovalsAndMoves) {
  auto parent = Make("Parent");
  std::vector<std::shared_ptr<GameObject>> children, roots;
  for (int i = 0; i < 8; ++i) {
    children.push_back(GameObject::Create("c" + std::to_string(i)));
    children.back()->transform().SetParent(parent);
    roots.push_back(GameObject::Create("r" + std::to_string(i)));
  }
  for (int i = 0; i < 8; i += 2) {
    // Destroy takes effect in the frame stepped below, DestroyImmediate at once. The even-numbered
    // objects go in both lists, so the removals are spread through each list and not gathered at
    // one end.
    scenix::Object::Destroy(children[static_cast<size_t>(i)]);
    scenix::Object::DestroyImmediate(roots[static_cast<size_t>(i)]);
  }
  children[7]->transform().SetParent(static_cast<Transform*>(nullptr));  // leaves its parent for the scene's roots
  // This frame carries out the pending Destroy calls. By then c7 has already moved out, while the
  // children marked for removal were still waiting.
  Frames(1);

  auto names = [](const std::vector<std::shared_ptr<GameObject>>& objects) {
    std::string joined;
    for (const auto& o : objects) joined += o->name() + " ";
    return joined;
  };
  std::vector<std::shared_ptr<GameObject>> left;
  for (int i = 0; i < parent->childCount(); ++i) left.push_back(parent->GetChild(i)->gameObjectPtr());
  EXPECT_EQ(names(left), "c1 c3 c5 ");
  EXPECT_EQ(children[5]->transform().GetSiblingIndex(), 2);
  // From c1 c3 c5 the order becomes c5 c1 c3, so c3 moves from index 1 to index 2 without being
  // touched itself.
  children[5]->transform().SetAsFirstSibling();
  EXPECT_EQ(parent->GetChild(0)->name(), "c5");
  EXPECT_EQ(children[3]->transform().GetSiblingIndex(), 2);

  auto sceneRoots = scenix::SceneManager::GetActiveScene().GetRootGameObjects();
  // Parent comes first because it was created before the other roots, and c7 last because it
  // joined them after all the rest.
  EXPECT_EQ(names(sceneRoots), "Parent r1 r3 r5 r7 c7 ");
  EXPECT_EQ(roots[7]->transform().GetSiblingIndex(), 4);
  // The index is the place in the finished list: with r1 taken out the roots are Parent r3 r5 r7
  // c7, and inserting at 4 puts it between r7 and c7. The index of c7 therefore stays 5.
  roots[1]->transform().SetSiblingIndex(4);
  EXPECT_EQ(names(scenix::SceneManager::GetActiveScene().GetRootGameObjects()), "Parent r3 r5 r7 r1 c7 ");
  EXPECT_EQ(children[7]->transform().GetSiblingIndex(), 5);
}

TEST_F(TransformTest, CachedWorldValuesFollowEveryChangeUpTheChain) {
  auto root = Make("Root");
  auto mid = Make("Mid");
  auto leaf = Make("Leaf");
  mid->SetParent(root, false);
  leaf->SetParent(mid, false);
  leaf->set_localPosition({1, 0, 0});
  EXPECT_TRUE(Near(leaf->position(), {1, 0, 0}));  // cached from here on

  root->set_position({0, 5, 0});
  // Nothing on Leaf or Mid was changed, so a world position cached on Leaf must be dropped because
  // of a change two levels up.
  EXPECT_TRUE(Near(leaf->position(), {1, 5, 0}));
  mid->set_localRotation(Quaternion::Euler(0, 90, 0));
  // Mid's quarter turn carries Leaf's offset (1, 0, 0) to (0, 0, -1), and the root adds 5 in Y.
  EXPECT_TRUE(Near(leaf->position(), {0, 5, -1}));
  EXPECT_TRUE(Near(leaf->forward(), {1, 0, 0}));
  root->set_localScale({2, 2, 2});
  // The root's scale doubles the offset below it, from -1 to -2 in Z, but not its own position, so
  // Y stays 5.
  EXPECT_TRUE(Near(leaf->position(), {0, 5, -2}));
  EXPECT_TRUE(Near(leaf->lossyScale(), {2, 2, 2}));
  // The origin through the matrix must be the world position, which checks that the matrix is
  // refreshed together with the position.
  const glm::vec4 origin = leaf->localToWorldMatrix() * glm::vec4(0, 0, 0, 1);
  EXPECT_TRUE(Near({origin.x, origin.y, origin.z}, {0, 5, -2}));
  // With the parent gone and the local values kept, the local position (1, 0, 0) becomes the world
  // position, so leaving a parent must refresh the cache too.
  leaf->SetParent(nullptr, false);
  EXPECT_TRUE(Near(leaf->position(), {1, 0, 0}));
}

TEST_F(TransformTest, ChangeCountMovesOnlyWhenTheWorldPoseMay) {
  auto root = Make("Root");
  auto child = Make("Child");
  auto other = Make("Other");
  child->SetParent(root, false);
  // One change to make and whether it must move the child's count. The steps build on one another
  // and must stay in this order: a change to Root stops counting once the child has moved to
  // Other.
  struct Step {
    const char* what;
    std::function<void()> change;
    bool moves;
  };
  const Step steps[] = {
      {"reading", [&] { (void)child->position(); (void)child->localToWorldMatrix(); }, false},
      {"its own position", [&] { child->set_localPosition({1, 2, 3}); }, true},
      {"its own rotation", [&] { child->Rotate({0, 10, 0}); }, true},
      {"its own scale", [&] { child->set_localScale({2, 1, 1}); }, true},
      {"the parent's position", [&] { root->set_position({4, 0, 0}); }, true},
      {"an unrelated object", [&] { other->set_position({9, 9, 9}); }, false},
      {"a new parent", [&] { child->SetParent(other, true); }, true},
      {"the sibling order", [&] { child->SetAsFirstSibling(); }, false},
      {"the old parent", [&] { root->set_position({0, 0, 0}); }, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const auto before = child->changeCount();
    step.change();
    // The test asks whether the count differs and not by how much, so one change may raise it by
    // more than one.
    EXPECT_EQ(child->changeCount() != before, step.moves);
  }
  // Two changes in a row, with no reading between, still count.
  const auto before = child->changeCount();
  // Other is the child's parent since the loop above, so these two changes reach the child through
  // it.
  other->set_position({1, 1, 1});
  other->set_position({2, 2, 2});
  EXPECT_NE(child->changeCount(), before);
}

TEST_F(TransformTest, DestroyedParentLeavesHeldChildrenWithoutADanglingLink) {
  auto parent = Make("Parent");
  auto child = Make("Child");
  child->SetParent(parent);
  // Destroying the parent destroys its children too. The test still holds a pointer to the child,
  // so the child's memory outlives the parent's.
  scenix::Object::DestroyImmediate(parent->gameObjectPtr());
  parent.reset();
  Frames(1);  // the frame's keep-alive list is emptied: the parent's memory is gone
  EXPECT_TRUE(child->IsDestroyed());
  EXPECT_EQ(child->parent(), nullptr);
  // Reading the position would follow the parent link; with the link cleared it falls back on the
  // child's own local position, which is zero.
  EXPECT_TRUE(Near(child->position(), Vector3::zero));
}

}  // namespace
}  // namespace scenix_test
