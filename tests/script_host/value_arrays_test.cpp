// Engine values and enumerations in host arrays and fields, as the scripts see them: elements are
// copied both ways (changing what Lua read never changes the host's copy, and the reverse), indexes are
// checked against the length, and a value that does not convert is refused naming the element.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "hot_update/version.h"
#include "lua_host_fixture.h"
#include "script_host/values/bounds_convert.h"
#include "script_host/values/ray_convert.h"
#include "script_host/values/vector_convert.h"

namespace {

using ::testing::HasSubstr;

// What a host object might hold: one array per kind of element the scripts copy as values.
struct Holdings {
  std::vector<scenix::Vector2> points{{1, 2}, {3, 4}};
  std::vector<scenix::Vector3> positions{{1, 2, 3}};
  std::vector<scenix::Color> tints{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  std::vector<scenix::Quaternion> turns{scenix::Quaternion::identity, scenix::Quaternion::identity};
  std::vector<scenix::Ray> rays{scenix::Ray({0, 0, 0}, {0, 0, 1})};
  std::vector<scenix::Vector4> corners{{1, 2, 3, 4}};
  std::vector<scenix::Bounds> boxes{scenix::Bounds({0, 0, 0}, {2, 2, 2})};
  std::vector<HotUpdate::UpdateType> outcomes{HotUpdate::UpdateType::NoUpdate, HotUpdate::UpdateType::HotUpdate};
  scenix::Vector3 anchor{5, 5, 5};
};

struct ArrayCase {
  const char* field;
  int length;
  const char* element;  // a Lua value of the element type, different from element 0
  const char* mutate;   // changes the local `e` (a read element) in place
  const char* same;     // an expression true when `e` still equals element 0 of the field
  const char* wrong;    // a value that does not convert to the element type
  const char* refusal;  // what writing it raises
  const char* equal = "x == y";  // whether elements x and y are equal
};

const ArrayCase kCases[] = {
    {"points", 2, "Vector2(7, 8)", "e.x = 100", "e == Vector2(1, 2)", "'up'", "Vector2"},
    {"positions", 1, "Vector3(7, 8, 9)", "e.y = 100", "e == Vector3(1, 2, 3)", "true", "Vector3"},
    {"tints", 3, "Color(0.5, 0.5, 0.5, 1)", "e.g = 1", "e.g == 0 and e.r == 1", "7", "Color"},
    {"turns", 2, "Quaternion.Euler(0, 90, 0)", "e.w = 0", "e == Quaternion.identity", "false", "Quaternion"},
    {"rays", 1, "Ray(Vector3(1, 1, 1), Vector3(0, 1, 0))", "e.origin.x = 100", "e.origin == Vector3.zero",
     "{}", "direction", "x.origin == y.origin and x.direction == y.direction"},
    {"corners", 1, "Vector4(5, 6, 7, 8)", "e.w = 0", "e == Vector4(1, 2, 3, 4)", "'v'", "Vector4"},
    {"boxes", 1, "Bounds(Vector3(1, 1, 1), Vector3(4, 4, 4))", "e.center.x = 9", "e == Bounds(Vector3.zero, Vector3.one * 2)",
     "3", "Bounds"},
    {"outcomes", 2, "HotUpdate.UpdateType.ForceUpdate", "e = e + 1", "e == HotUpdate.UpdateType.NoUpdate", "'x'",
     "number expected, got string"},
};

class ValueArrays : public LuaHostTest {
 protected:
  void SetUp() override {
    LuaHostTest::SetUp();
    Launch("library");
    Env()
        .Class<Holdings>("Test.Holdings")
        .Constructor<>()
        .Field("points", &Holdings::points)
        .Field("positions", &Holdings::positions)
        .Field("tints", &Holdings::tints)
        .Field("turns", &Holdings::turns)
        .Field("rays", &Holdings::rays)
        .Field("corners", &Holdings::corners)
        .Field("boxes", &Holdings::boxes)
        .Field("outcomes", &Holdings::outcomes)
        .Field("anchor", &Holdings::anchor);
    Env().DoString("h = Test.Holdings()");
    holdings = Env().GetGlobal<std::shared_ptr<Holdings>>("h");
  }
  bool True(const std::string& code) { return Eval(code).As<bool>(); }
  std::shared_ptr<Holdings> holdings;
};

TEST_F(ValueArrays, ElementsAreCopiedBothWaysAndIndexesChecked) {
  for (const ArrayCase& c : kCases) {
    const std::string a = std::string("h.") + c.field;
    SCOPED_TRACE(a);
    EXPECT_TRUE(True("return " + a + ".Length == " + std::to_string(c.length)));
    // A read element is the script's own copy.
    EXPECT_TRUE(True("local e = " + a + "[0] " + c.mutate + " e = " + a + "[0] return " + c.same));
    // A written element is the host's own copy: changing the script's value afterwards changes nothing.
    const std::string last = a + "[" + std::to_string(c.length - 1) + "]";
    EXPECT_TRUE(True("local function equal(x, y) return " + std::string(c.equal) + " end local e = " + c.element +
                     " " + last + " = e " + c.mutate + " return equal(" + last + ", " + c.element + ")"));
    EXPECT_THAT(ErrorFrom([&] { Env().DoString("local _ = " + a + "[" + std::to_string(c.length) + "]"); }),
                HasSubstr("array index " + std::to_string(c.length) + " out of range (length " +
                          std::to_string(c.length) + ")"));
    EXPECT_THAT(ErrorFrom([&] { Env().DoString(a + "[-1] = " + c.element); }),
                HasSubstr("array index -1 out of range (length " + std::to_string(c.length) + ")"));
    EXPECT_THAT(ErrorFrom([&] { Env().DoString(a + "[0] = " + c.wrong); }),
                HasSubstr("cannot set array element 0"));
    EXPECT_THAT(ErrorFrom([&] { Env().DoString(a + "[0] = " + c.wrong); }), HasSubstr(c.refusal));
  }
  EXPECT_EQ(holdings->points[1], scenix::Vector2(7, 8));
  EXPECT_EQ(holdings->tints[2], scenix::Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(holdings->positions[0], scenix::Vector3(7, 8, 9));
  EXPECT_EQ(holdings->outcomes[1], HotUpdate::UpdateType::ForceUpdate);
  EXPECT_EQ(holdings->turns[1], scenix::Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(holdings->rays[0].origin, scenix::Vector3(1, 1, 1));
  EXPECT_EQ(holdings->corners[0], scenix::Vector4(5, 6, 7, 8));
  EXPECT_EQ(holdings->boxes[0], scenix::Bounds({1, 1, 1}, {4, 4, 4}));
}

TEST_F(ValueArrays, ValueFieldsAndArgumentsAreCopies) {
  Env().DoString(R"(
    local a = h.anchor
    a.x = 0                 -- the script's copy only
    unchanged = h.anchor == Vector3(5, 5, 5)
    local v = Vector3(1, 1, 1)
    h.anchor = v
    v.x = 9                 -- after the host took its copy
  )");
  EXPECT_TRUE(True("return unchanged"));
  EXPECT_EQ(holdings->anchor, scenix::Vector3(1, 1, 1));
}

TEST_F(ValueArrays, BoundsAnswerWithTheEnginesTests) {
  const char* const kCases[] = {
      "local b = Bounds(Vector3(1, 0, 0), Vector3(2, 4, 6)) return b.size == Vector3(2, 4, 6) and "
      "b.min == Vector3(0, -2, -3) and b.max == Vector3(2, 2, 3)",
      "local b = Bounds(Vector3.zero, Vector3.one * 2) return b:Contains(Vector3(0.5, 0, 0)) and "
      "not b:Contains(Vector3(2, 0, 0))",
      "return Bounds(Vector3.zero, Vector3.one * 2):Intersects(Bounds(Vector3(1.5, 0, 0), Vector3.one * 2))",
      "local hit, d = Bounds(Vector3(0, 0, 5), Vector3.one * 2):IntersectRay(Ray(Vector3.zero, Vector3.forward)) "
      "return hit and math.abs(d - 4) < 1e-4",
      "local b = Bounds(Vector3.zero, Vector3.zero):Encapsulate(Vector3(2, 0, 0)) return b.max == Vector3(2, 0, 0)",
      "local b = Bounds(Vector3.zero, Vector3.one):Encapsulate(Bounds(Vector3(3, 0, 0), Vector3.one)) "
      "return b.max.x == 3.5 and b.min.x == -0.5",
      "return Vector4(1, 2, 3, 4) + Vector4.one == Vector4(2, 3, 4, 5) and Vector4(0, 3, 0, 4):Magnitude() == 5",
  };
  for (const char* code : kCases) EXPECT_TRUE(True(code)) << code;
}

TEST_F(ValueArrays, UpdateTypeIsReachableWithItsValues) {
  struct Member {
    const char* name;
    int value;
  };
  for (const Member& m : {Member{"NoUpdate", 0}, Member{"ForceUpdate", 1}, Member{"HotUpdate", 2}}) {
    EXPECT_EQ(Eval(std::string("return HotUpdate.UpdateType.") + m.name).As<int>(), m.value) << m.name;
  }
}

}  // namespace
