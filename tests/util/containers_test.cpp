/*
 * Checks two containers: a dictionary stored as parallel Keys and Values lists, and a list whose
 * storage grows by a fixed step. The dictionary tests rest on one rule, that position i of both
 * lists forms a pair, through adding, removing and a JSON round trip. The list tests keep apart
 * size, the number of elements in use, and Capacity(), the number of slots that exist and can be
 * indexed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "files/errors.h"
#include "util/gpu_skinning_better_list.h"
#include "util/serializable_dictionary.h"

namespace {

// Add appends without looking for the key, and lookups stop at the first match. Remove drops that
// first pair only, so the later value 2 becomes readable.
TEST(SerializableDictionary, AddKeepsDuplicatesAndReadsReachTheFirst) {
  SerializableDictionary<std::string, int> d;
  d.Add("a", 1);
  d.Add("a", 2);
  EXPECT_EQ(d.Count(), 2);
  EXPECT_EQ(d.Length(), 2);
  EXPECT_EQ(d["a"], 1);
  d.Remove("a");
  EXPECT_EQ(d.Count(), 1);
  EXPECT_EQ(d.GetValue("a"), 2);
  EXPECT_EQ(d.Keys.size(), d.Values.size());
}

// Set overwrites the value in place when the key exists and appends otherwise. Key 3 therefore
// keeps index 0 and key 4 lands at index 1.
TEST(SerializableDictionary, SetNeverDuplicates) {
  SerializableDictionary<int, std::string> d;
  d.Set(3, "x");
  d.Set(3, "y");
  d.Set(4, "z");
  EXPECT_EQ(d.Count(), 2);
  EXPECT_EQ(d[3], "y");
  EXPECT_EQ(d.FindIndex(4), 1);
  EXPECT_EQ(d.FindIndex(5), -1);
  EXPECT_TRUE(d.ContainsKey(3));
  EXPECT_TRUE(d.ContainsValue("z"));
  EXPECT_FALSE(d.ContainsValue("x"));
  d.Clear();
  EXPECT_EQ(d.Count(), 0);
  EXPECT_TRUE(d.Values.empty());
}

TEST(SerializableDictionary, MissingKeysAreKeyNotFoundErrorsNamingTheKey) {
  SerializableDictionary<int, int> d;
  d.Add(1, 10);
  try {
    d.GetValue(42);
    ADD_FAILURE() << "no error";
  } catch (const GF::KeyNotFoundError& e) {
    EXPECT_STREQ(e.what(), "42");
  }
  EXPECT_THROW(d.Remove(7), GF::KeyNotFoundError);
  // A failed Remove leaves the lists untouched.
  EXPECT_EQ(d.Count(), 1);
  int value = -1;
  EXPECT_FALSE(d.TryGetValue(7, value));
  // A miss resets the output to the type's default, so the caller's -1 does not survive.
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(d.TryGetValue(1, value));
  EXPECT_EQ(value, 10);
}

// Duplicate keys and insertion order survive the round trip because the lists are written as they
// are. Reading refuses lists of unequal length and input that lacks one of them.
TEST(SerializableDictionary, SerialisesAsTwoListsAndBack) {
  SerializableDictionary<std::string, float> d;
  d.Add("speed", 1.5f);
  d.Add("range", 3.0f);
  d.Add("speed", 2.0f);
  nlohmann::json json = d;
  EXPECT_EQ(json.dump(), R"({"Keys":["speed","range","speed"],"Values":[1.5,3.0,2.0]})");
  auto back = json.get<SerializableDictionary<std::string, float>>();
  EXPECT_EQ(back.Keys, d.Keys);
  EXPECT_EQ(back.Values, d.Values);
  EXPECT_THROW((nlohmann::json::parse(R"({"Keys":["a"],"Values":[]})").get<SerializableDictionary<std::string, int>>()),
               GF::FormatError);
  EXPECT_THROW((nlohmann::json::parse(R"({"Keys":[]})").get<SerializableDictionary<std::string, int>>()),
               GF::FormatError);
}

// A culling sphere: position and radius.
struct Sphere {
  float x = 0, y = 0, z = 0, radius = 0;
  // Compares all four members, which lets a test recognise an emptied slot as equal to Sphere{}.
  bool operator==(const Sphere&) const = default;
};

// With step 3 the capacity goes 0, 3, 6, the second growth coming at the fourth add. Steps 0 and
// -4 are treated as 1, so each add grows the list by one slot.
TEST(BetterList, AddGrowsByTheStepAndAStepBelowOneIsOne) {
  struct Case {
    int increment;
    std::vector<int> capacities;  // after each of five adds
  };
  for (const Case& c : {Case{3, {3, 3, 3, 6, 6}}, Case{0, {1, 2, 3, 4, 5}}, Case{-4, {1, 2, 3, 4, 5}}}) {
    GPUSkinningBetterList<int> list(c.increment);
    EXPECT_EQ(list.Capacity(), 0);
    for (int i = 0; i < 5; ++i) {
      list.Add(i * 10);
      EXPECT_EQ(list.Capacity(), c.capacities[static_cast<std::size_t>(i)]) << c.increment << " add " << i;
    }
    EXPECT_EQ(list.size, 5);
    EXPECT_EQ(list[4], 40);
  }
}

TEST(BetterList, ClearKeepsStaleSlotsUntilOverwrittenAndGrowthAtZeroDropsThem) {
  GPUSkinningBetterList<std::shared_ptr<int>> list(2);
  list.Add(std::make_shared<int>(1));
  list.Add(std::make_shared<int>(2));
  list.Clear();
  EXPECT_EQ(list.size, 0);
  // Clear only sets size to 0, so this add overwrites slot 0 and slot 1 still owns its old object.
  list.Add(std::make_shared<int>(3));
  EXPECT_EQ(*list[0], 3);
  ASSERT_NE(list[1], nullptr);
  EXPECT_EQ(*list[1], 2);  // past size, still there
  list.Clear();
  // Growth carries over just the first size elements. With size 0 nothing is carried, so the old
  // pointers are dropped while the capacity goes from 2 to 4.
  list.AllocateMore();
  EXPECT_EQ(list.Capacity(), 4);
  EXPECT_EQ(list[0], nullptr);
  EXPECT_EQ(list[1], nullptr);
  // Indexing is checked against the capacity, not size: slot 1 was readable past size, while 4 is
  // the first index refused.
  EXPECT_THROW(list[4], GF::IndexError);
  EXPECT_THROW(list[-1], GF::IndexError);
}

// The new capacity is the larger of old plus step and the exact need. For the fifth element that
// is max(4 + 4, 5) = 8; for ten more it is max(8 + 4, 15) = 15. An empty range allocates nothing.
TEST(BetterList, AddRangeGrowsToTheStepOrTheNeed) {
  GPUSkinningBetterList<int> list(4);
  list.AddRange({});
  EXPECT_EQ(list.Capacity(), 0);
  list.AddRange({1, 2});
  EXPECT_EQ(list.Capacity(), 4);
  list.AddRange({3, 4});
  EXPECT_EQ(list.Capacity(), 4);
  list.AddRange({5});
  EXPECT_EQ(list.Capacity(), 8);  // old + step
  list.AddRange(std::vector<int>(10, 9));
  EXPECT_EQ(list.Capacity(), 15);  // the exact need
  EXPECT_EQ(list.size, 15);
  EXPECT_EQ(list[4], 5);
  EXPECT_EQ(list[14], 9);
  GPUSkinningBetterList<int> big(2);
  big.AddRange({1, 2, 3, 4, 5});
  EXPECT_EQ(big.Capacity(), 5);
}

TEST(BetterList, RemoveAtShiftsDownAndEmptiesTheOldLastSlot) {
  GPUSkinningBetterList<Sphere> list(8);
  for (float r : {1.f, 2.f, 3.f}) list.Add(Sphere{r, 0, 0, r});
  // Indexes below 0 or at size and beyond are ignored, so these two calls change nothing.
  list.RemoveAt(-1);
  list.RemoveAt(3);
  EXPECT_EQ(list.size, 3);
  list.RemoveAt(0);
  EXPECT_EQ(list.size, 2);
  EXPECT_EQ(list[0].radius, 2.f);
  EXPECT_EQ(list[1].radius, 3.f);
  EXPECT_EQ(list[2], Sphere{});
  GPUSkinningBetterList<Sphere> none(1);
  none.RemoveAt(0);
  EXPECT_EQ(none.size, 0);
}

TEST(BetterList, PopAndPeekOnEmptyAndFullLists) {
  GPUSkinningBetterList<std::shared_ptr<int>> list(1);
  // Popping an empty list returns the element type's default, here a null pointer, and size must
  // not drop below 0.
  EXPECT_EQ(list.Pop(), nullptr);
  EXPECT_EQ(list.Peek(), nullptr);
  EXPECT_EQ(list.size, 0);
  list.Add(std::make_shared<int>(5));
  list.Add(std::make_shared<int>(6));
  EXPECT_EQ(*list.Peek(), 6);
  EXPECT_EQ(*list.Pop(), 6);
  EXPECT_EQ(list.size, 1);
  // Pop also resets the slot, so the list no longer shares ownership of the object it returned.
  EXPECT_EQ(list[1], nullptr);
  list.Release();
  EXPECT_EQ(list.Capacity(), 0);
  EXPECT_EQ(list.Pop(), nullptr);
}

}  // namespace
