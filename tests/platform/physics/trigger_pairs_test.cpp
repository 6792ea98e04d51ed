/*
 * Checks how the collider pairs reported during a step become enters, stays and exits, with plain
 * numbers for colliders and no physics world. A step is a run of Add calls closed by EndStep,
 * which compares it with the step before and fills the caller's PairChanges.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "physics/trigger_pairs.h"

namespace {

using scenix::physics_detail::ColliderPair;
using scenix::physics_detail::PairChanges;
using scenix::physics_detail::TriggerPairs;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(TriggerPairs, EachStepDiffsAgainstTheLastWhateverTheOrderOrRepeats) {
  TriggerPairs pairs;
  PairChanges changes;
  pairs.Add(2, 1);
  pairs.Add(1, 2);
  pairs.Add(3, 4);
  pairs.Add(5, 5);  // a collider never pairs with itself
  pairs.EndStep(changes);
  EXPECT_THAT(changes.enters, ElementsAre(ColliderPair{1, 2}, ColliderPair{3, 4}));
  EXPECT_THAT(changes.exits, IsEmpty());
  EXPECT_THAT(changes.stays, IsEmpty());

  pairs.Add(4, 3);
  pairs.Add(1, 6);
  // The same PairChanges is passed again, so EndStep has to replace its old contents: {3, 4} moves
  // from enters to stays.
  pairs.EndStep(changes);
  EXPECT_THAT(changes.exits, ElementsAre(ColliderPair{1, 2}));
  EXPECT_THAT(changes.enters, ElementsAre(ColliderPair{1, 6}));
  EXPECT_THAT(changes.stays, ElementsAre(ColliderPair{3, 4}));

  pairs.EndStep(changes);
  EXPECT_THAT(changes.exits, ElementsAre(ColliderPair{1, 6}, ColliderPair{3, 4}));
  EXPECT_THAT(changes.enters, IsEmpty());
  EXPECT_THAT(pairs.current(), IsEmpty());
}

TEST(TriggerPairs, AForgottenColliderLeavesWithoutAnExit) {
  TriggerPairs pairs;
  PairChanges changes;
  pairs.Add(1, 2);
  pairs.Add(2, 3);
  pairs.EndStep(changes);
  pairs.Add(1, 2);  // seen this step, then the collider goes
  // Both records of 2 must go, last step's pairs and the one just added; otherwise {1, 2} would
  // stay and {2, 3} would exit.
  pairs.Forget(2);
  pairs.Add(3, 4);
  pairs.EndStep(changes);
  EXPECT_THAT(changes.exits, IsEmpty());
  EXPECT_THAT(changes.enters, ElementsAre(ColliderPair{3, 4}));
  EXPECT_THAT(pairs.current(), ElementsAre(ColliderPair{3, 4}));
}

}  // namespace
