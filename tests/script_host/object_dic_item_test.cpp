// The findable-object registry: registration by enabled state, the proximity query's keys, tags,
// facing and cut.

#include "script_host/object_dic_item.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lua_host_fixture.h"
#include "scenix/transform.h"

namespace {

using GF::ObjectDicItem;
using scenix::GameObject;
using scenix::Vector3;

// Places named, findable objects around a seeker at the origin and compares query results by name,
// in the order the query gives them.
class ObjectDicItemTest : public LuaHostTest {
 protected:
  std::shared_ptr<ObjectDicItem> Place(const std::string& name, Vector3 at, const std::string& tag = "Untagged") {
    auto go = GameObject::Create(name);
    go->set_tag(tag);
    go->transform().set_position(at);
    // The object is inactive while the component is added, so CanBeFound is already true when
    // activation enables the component and it registers. Registration follows enabling, so the
    // order of these steps matters.
    go->SetActive(false);
    auto item = go->AddComponent<ObjectDicItem>();
    item->CanBeFound = true;
    go->SetActive(true);
    return item;
  }

  static std::vector<std::string> Names(const std::vector<std::shared_ptr<scenix::Transform>>& found) {
    std::vector<std::string> names;
    for (const auto& t : found) names.push_back(t->gameObject().name());
    return names;
  }

  // No center transform is passed, so the seeker itself is the center; the facing test relies on
  // this when it turns the seeker.
  std::vector<std::string> Query(float range, int count, bool forward = false, bool sort = false,
                                 std::optional<std::string> except = std::nullopt,
                                 std::optional<std::string> include = std::nullopt) {
    return Names(seeker->Find(range, count, nullptr, forward, Vector3::zero, sort, except, include));
  }

  void SetUp() override {
    LuaHostTest::SetUp();
    // The seeker is findable like the others but never shows up in its own results.
    seeker = Place("Seeker", {0, 0, 0});
  }

  std::shared_ptr<ObjectDicItem> seeker;
};

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(ObjectDicItemTest, RangeZeroFindsOnlyTheQueryPointAndNeverTheCallersObject) {
  Place("Here", {0, 0, 5});     // z does not count
  Place("Close", {0.004f, 0, 0});  // key 0.16 rounds to 0: at the point as far as keys go
  Place("Off", {0.02f, 0, 0});     // key 4
  // A second findable component on the seeker's own object. Leaving it out of the result shows
  // that the caller is excluded by object, not by component.
  auto sibling = seeker->gameObject().AddComponent<ObjectDicItem>();
  sibling->CanBeFound = true;
  // Off and on again, so that it registers with CanBeFound already true.
  sibling->set_enabled(false);
  sibling->set_enabled(true);
  EXPECT_THAT(Query(0, 0), ElementsAre("Here", "Close"));
  // Moving the query point to x = 0.02 puts Off at distance 0. Here is now at key 4 and Close at
  // 0.016 squared times 10000, about 2.56, which rounds to 3, so both drop out.
  EXPECT_THAT(Names(seeker->Find(0, 0, nullptr, false, {0.02f, 0, 0}, false, {}, {})), ElementsAre("Off"));
}

// Sorting serves only the cut. With 5 candidates and a count of 3 the nearest three are picked; a
// count of 10, or 0 for no limit, keeps the order of registration even though sorting was asked
// for. A negative count finds nothing.
TEST_F(ObjectDicItemTest, CountCutsNearestFirstOnlyWhenThereAreMoreCandidates) {
  for (float x : {5.0f, 1.0f, 4.0f, 2.0f, 3.0f}) Place("At" + std::to_string(static_cast<int>(x)), {x, 0, 0});
  EXPECT_THAT(Query(10, 3, false, true), ElementsAre("At1", "At2", "At3"));
  EXPECT_THAT(Query(10, 10, false, true), ElementsAre("At5", "At1", "At4", "At2", "At3"));
  EXPECT_THAT(Query(10, 0, false, true), ElementsAre("At5", "At1", "At4", "At2", "At3"));
  EXPECT_THAT(Query(10, 3, false, false), ElementsAre("At5", "At1", "At4"));
  EXPECT_THAT(Query(10, -1), IsEmpty());
  // Equal to the range is inside.
  EXPECT_THAT(Query(3, 0), ElementsAre("At1", "At2", "At3"));
}

// East, North and West lie at 0, 90 and 180 degrees, and both ends are inside; South at 270 is
// out. Adding 90 moves West to 270 and South round to 0.
TEST_F(ObjectDicItemTest, ForwardKeepsTheHalfPlaneFromZeroTo180Degrees) {
  Place("East", {1, 0, 0});
  Place("North", {0, 1, 0});
  Place("West", {-1, 0, 0});
  Place("South", {0, -1, 0});
  EXPECT_THAT(Query(5, 0, true), ElementsAre("East", "North", "West"));
  // The center's y Euler angle is added to each bearing: 90 turns West out and South in.
  seeker->transform().set_eulerAngles({0, 90, 0});
  EXPECT_THAT(Query(5, 0, true), ElementsAre("East", "North", "South"));
}

// The included tag only cancels an exclusion of the same name. Alone it filters nothing, so Tower
// is still found when just Enemy is included.
TEST_F(ObjectDicItemTest, TagsAreLeftOutUnlessIncludedByTheSameName) {
  Place("Tower", {1, 0, 0}, "Tower");
  Place("Unit", {2, 0, 0}, "Enemy");
  EXPECT_THAT(Query(5, 0, false, false, "Tower"), ElementsAre("Unit"));
  EXPECT_THAT(Query(5, 0, false, false, "Tower", "Enemy"), ElementsAre("Unit"));
  EXPECT_THAT(Query(5, 0, false, false, "Tower", "Tower"), ElementsAre("Tower", "Unit"));
  EXPECT_THAT(Query(5, 0, false, false, std::nullopt, "Enemy"), ElementsAre("Tower", "Unit"));
}

TEST_F(ObjectDicItemTest, ReEnablingGivesANewIdAndDisablingLeavesTheRegistry) {
  auto item = Place("Unit", {1, 0, 0});
  const int first = item->id;
  item->enabled();
  item->set_enabled(false);
  EXPECT_THAT(Query(5, 0), IsEmpty());
  item->set_enabled(true);
  EXPECT_GT(item->id, first);
  EXPECT_THAT(Query(5, 0), ElementsAre("Unit"));
  // Switched off while registered, it still leaves on disabling (no stale entry).
  item->CanBeFound = false;
  // Counted after CanBeFound is cleared, which shows that clearing it removes nothing by itself
  // and that disabling then does.
  const auto before = ObjectDicItem::SceneNodeDic().size();
  item->set_enabled(false);
  EXPECT_EQ(ObjectDicItem::SceneNodeDic().size(), before - 1);
  // A disabled caller finds nothing.
  seeker->set_enabled(false);
  EXPECT_THAT(Query(5, 0), IsEmpty());
}

// The key is the squared distance times 10000. 400000 squared is 1.6e11, giving 1.6e15, far above
// a 32-bit int; a wrapped key could fall below the 1000000 that a range of 10 gives.
TEST_F(ObjectDicItemTest, FarKeysSaturateInsteadOfWrappingIntoRange) {
  EXPECT_EQ(ObjectDicItem::DistanceKey(0.5f / 10000.0f), 0);  // a tie rounds to even
  EXPECT_EQ(ObjectDicItem::DistanceKey(1.5f / 10000.0f), 2);
  Place("Far", {400000, 0, 0});
  EXPECT_THAT(Query(10, 0), IsEmpty());
  EXPECT_THAT(Query(1e6f, 0), ElementsAre("Far"));
}

TEST_F(ObjectDicItemTest, ScriptsAddFindAndReadAnArrayOfTransforms) {
  // The seeker also stands at the origin and would be the nearest hit for Me, taking the single
  // place in the result from A.
  seeker->set_enabled(false);
  Launch("library");
  Env().DoString(R"(
    local function place(name, x)
      local go = GameObject(name)
      go.transform.position = Vector3(x, 0, 0)
      go:SetActive(false)
      go:AddComponent(GF.ObjectDicItem).CanBeFound = true
      go:SetActive(true)
      return go
    end
    place("A", 1) place("B", 2)
    local me = place("Me", 0)
    found = me:GetComponent("GF.ObjectDicItem"):Find(5, 1, nil, false, Vector3.zero, true, nil, nil)
  )");
  EXPECT_EQ(Eval("return found.Length").As<int>(), 1);
  EXPECT_EQ(Eval("return found[0].gameObject.name").As<std::string>(), "A");
  // The array counts from 0 as the host's arrays do, so index 1 is past the end of a length of 1
  // and raises an error naming it.
  EXPECT_THAT(Eval("local ok, e = pcall(function() return found[1] end) return e").As<std::string>(),
              ::testing::HasSubstr("1"));
}

}  // namespace
