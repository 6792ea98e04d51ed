// Every host callback shape a Lua function may stand in for: the host makes the callback from a Lua
// function, calls it with the arguments it would pass, the function records what it saw, and its result
// comes back converted. A shape outside the list is refused with an error naming it.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "lua_host_fixture.h"
#include "physics/physics_service.h"
#include "script_host/paneui_shapes.h"
#include "script_host/values/physics_convert.h"
#include "script_host/values/vector_convert.h"

namespace {

using ::testing::HasSubstr;
using paneui::UIObject;
using scenix::Vector2;
using scenix::Vector3;

// What a result looks like in the expectations.
template <class T>
  requires std::is_arithmetic_v<T>
std::string Show(T value) {
  if constexpr (std::is_same_v<T, bool>) return value ? "true" : "false";
  // fmt prints the shortest text that reads back to the same value, so 2.25 gives "2.25" and a
  // whole float loses its fraction. Lua keeps it, which is why the result column has "(3, 4)"
  // where the seen column has "1.0,2.0".
  return fmt::format("{}", value);
}
std::string Show(const std::string& value) { return value; }
std::string Show(Vector2 v) { return fmt::format("({}, {})", v.x, v.y); }
std::string Show(Vector3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }

// Makes the callback of shape Sig from the Lua global `fn`, calls it with args and shows the result.
template <class Sig, class... A>
std::function<std::string(gflua::Env&)> Calls(A... args) {
  // The arguments are captured by copy because kShapes is built before any test runs, while the
  // call happens later, inside the test, once an Env exists.
  return [=](gflua::Env& env) -> std::string {
    // The conversion under test happens here: GetGlobal turns the Lua function into a
    // std::function of exactly this shape, and throws when the shape is not on the list, as the
    // last test of this file shows.
    auto callback = env.GetGlobal<std::function<Sig>>("fn");
    using R = typename std::function<Sig>::result_type;
    // A void call has no value to hand to Show, so it must be a separate compile-time branch. The
    // empty string it returns matches the empty result column of those rows.
    if constexpr (std::is_void_v<R>) {
      callback(args...);
      return "";
    } else {
      return Show(callback(args...));
    }
  };
}

// The host passes objects the scene holds; the fixture makes them as Lua globals.
template <class Sig, class Object>
std::function<std::string(gflua::Env&)> CallsWithGlobal(const char* global) {
  // Only the name of the global is captured. The object is looked up when the row runs, after
  // SetUp has created it.
  return [=](gflua::Env& env) {
    auto callback = env.GetGlobal<std::function<Sig>>("fn");
    // Object is the concrete type of the global and may be more derived than the parameter in Sig:
    // the BoxCollider2D pointer from "flat" converts to the Collider2D pointer the callback takes.
    // The Lua side then compares what it received with the global, so a callback that delivered a
    // different object would show "false".
    callback(env.GetGlobal<std::shared_ptr<Object>>(global));
    return std::string();
  };
}

// One row of the table. The test installs function as the global fn, runs call, then compares the
// returned text with result and the Lua global seen with the seen column. Both columns hold text,
// so one table can serve shapes of unrelated types.
struct ShapeCase {
  // Used just as the trace label when a row fails; the shape really tested is the Sig inside call.
  const char* shape;
  const char* function;  // Lua source of fn; it sets the global `seen`
  std::function<std::string(gflua::Env&)> call;
  // Compared after Lua's tostring, so the number 9 is expected as "9" and the float 1.5 as "1.5".
  const char* seen;
  const char* result;
};

// The values are picked so that a lossy conversion shows. 1 << 40 is 1099511627776, which does not
// fit in 32 bits; math.type tells an integer from a float; and the byte array "a\0c" is built with
// an explicit length of 3, so "7 3 0" proves that the zero in the middle neither ended the string
// nor was dropped. Rows that need a host object or several results write their own lambda instead
// of using Calls.
const ShapeCase kShapes[] = {
    {"none", "function(...) seen = 'called with ' .. select('#', ...) end", Calls<void()>(), "called with 0", ""},
    {"double", "function(d) seen = d end", Calls<void(double)>(1.5), "1.5", ""},
    {"float", "function(f) seen = f end", Calls<void(float)>(2.5f), "2.5", ""},
    {"bool", "function(b) seen = tostring(b) end", Calls<void(bool)>(true), "true", ""},
    {"long", "function(n) seen = math.type(n) .. ' ' .. n end", Calls<void(std::int64_t)>(std::int64_t{1} << 40),
     "integer 1099511627776", ""},
    {"int", "function(n) seen = math.type(n) .. ' ' .. n end", Calls<void(int)>(-3), "integer -3", ""},
    {"2-vector", "function(v) seen = tostring(getmetatable(v) == getmetatable(Vector2.zero)) .. ' ' .. v.x .. ',' .. v.y end",
     Calls<void(Vector2)>(Vector2{1, 2}), "true 1.0,2.0", ""},
    {"3-vector", "function(v) seen = tostring(v == Vector3(1, 2, 3)) end", Calls<void(Vector3)>(Vector3{1, 2, 3}),
     "true", ""},
    {"string, string", "function(a, b) seen = a .. '|' .. b end",
     Calls<void(std::string, std::string)>(std::string("key"), std::string("value")), "key|value", ""},
    {"float, long, long", "function(p, done, total) seen = p .. ' ' .. done .. '/' .. total end",
     Calls<void(float, std::int64_t, std::int64_t)>(0.25f, std::int64_t{10}, std::int64_t{40}), "0.25 10/40", ""},
    {"-> double", "function() seen = 'asked' return 2.25 end", Calls<double()>(), "asked", "2.25"},
    {"-> float", "function() seen = 'asked' return 0.5 end", Calls<float()>(), "asked", "0.5"},
    {"-> bool", "function() seen = 'asked' return true end", Calls<bool()>(), "asked", "true"},
    {"-> long", "function() seen = 'asked' return 1 << 40 end", Calls<std::int64_t()>(), "asked", "1099511627776"},
    {"-> int", "function() seen = 'asked' return -12 end", Calls<int()>(), "asked", "-12"},
    {"-> 2-vector", "function() seen = 'asked' return Vector2(3, 4) end", Calls<Vector2()>(), "asked", "(3, 4)"},
    {"-> 3-vector", "function() seen = 'asked' return { x = 5, y = 6, z = 7 } end", Calls<Vector3()>(), "asked",
     "(5, 6, 7)"},
    {"int, int", "function(a, b) seen = a + b end", Calls<void(int, int)>(4, 5), "9", ""},
    {"int, bool", "function(n, b) seen = n .. ' ' .. tostring(b) end", Calls<void(int, bool)>(6, false), "6 false",
     ""},
    {"int, byte array", "function(n, bytes) seen = n .. ' ' .. #bytes .. ' ' .. bytes:byte(2) end",
     Calls<void(int, std::optional<std::string>)>(7, std::optional<std::string>(std::string("a\0c", 3))), "7 3 0", ""},
    {"2D collider", "function(c) seen = c.gameObject.name .. ' ' .. tostring(c == flat) end",
     CallsWithGlobal<void(std::shared_ptr<scenix::Collider2D>), scenix::BoxCollider2D>("flat"), "Flat true", ""},
    {"3D collider", "function(c) seen = c.gameObject.name .. ' ' .. tostring(c == box) end",
     CallsWithGlobal<void(std::shared_ptr<scenix::Collider>), scenix::BoxCollider>("box"), "Box true", ""},
    {"Lua table", "function(t) seen = tostring(t == payload) .. ' ' .. t.tag end",
     [](gflua::Env& env) {
       // A Ref passes the table itself. Lua compares plain tables by identity, so t == payload
       // holds only if the function received the same table and not a copy with equal contents.
       env.GetGlobal<std::function<void(gflua::Ref)>>("fn")(env.GetGlobal<gflua::Ref>("payload"));
       return std::string();
     },
     "true parcel", ""},
    {"float, float", "function(x, y) seen = x .. ',' .. y end", Calls<void(float, float)>(1.5f, -2.0f), "1.5,-2.0", ""},
    {"float, float, float", "function(x, y, d) seen = x .. ',' .. y .. ',' .. d end",
     Calls<void(float, float, float)>(1.0f, 2.0f, 0.5f), "1.0,2.0,0.5", ""},
    {"float, float, float, float", "function(x, y, dx, dy) seen = x + y + dx + dy end",
     Calls<void(float, float, float, float)>(1.0f, 2.0f, 3.0f, 4.0f), "10.0", ""},
    {"int index -> string", "function(i) seen = i return 'ui://pkg/row' .. i end", Calls<std::string(int)>(3), "3",
     "ui://pkg/row3"},
    {"UI object", "function(o) seen = o.name .. ' ' .. tostring(o == row) end",
     CallsWithGlobal<void(std::shared_ptr<UIObject>), UIObject>("row"), "row true", ""},
    {"string name, string extension, type -> asset, destroy method",
     "function(name, ext, type) seen = name .. ext .. ' ' .. tostring(type == AssetType.Texture) "
     "return box.gameObject, paneui.DestroyMethod.Unload end",
     [](gflua::Env& env) {
       using Loader = std::tuple<std::shared_ptr<scenix::Object>, paneui::DestroyMethod>(std::string, std::string,
                                                                                         scenix::AssetType);
       // The two values returned by the Lua function fill the tuple in order: the game object of
       // box becomes the asset and DestroyMethod.Unload the second element.
       auto [asset, destroyMethod] =
           env.GetGlobal<std::function<Loader>>("fn")("UI/Bag/slot", ".png", scenix::AssetType::Texture);
       // Gives "Box 1": the name of the returned object, then the numeric value of the enum, since
       // an enum class does not convert to int by itself.
       return asset->name() + " " + std::to_string(static_cast<int>(destroyMethod));
     },
     "UI/Bag/slot.png true", "Box 1"},
    {"string name, string extension, type, package item",
     "function(name, ext, type, item) seen = name .. ext .. ' ' .. type .. ' ' .. item.name end",
     [](gflua::Env& env) {
       // The item is made by hand with an empty weak pointer for its package, because the Lua
       // function reads nothing but its name.
       scenix::UIPackageDescription::Item description;
       description.name = "slot";
       auto item = std::make_shared<paneui::PackageItem>(std::weak_ptr<paneui::UIPackage>(), description);
       env.GetGlobal<std::function<void(std::string, std::string, scenix::AssetType,
                                        std::shared_ptr<paneui::PackageItem>)>>("fn")(
           "UI/Bag/slot", ".png", scenix::AssetType::Texture, item);
       return std::string();
     },
     "UI/Bag/slot.png 11 slot", ""},
    {"int index, UI object", "function(i, o) seen = i .. ' ' .. o.name end",
     [](gflua::Env& env) {
       // The index and the object must arrive in this order; swapped, the Lua function would fail
       // on o.name or show other text than "2 row".
       env.GetGlobal<std::function<void(int, std::shared_ptr<UIObject>)>>("fn")(
           2, env.GetGlobal<std::shared_ptr<UIObject>>("row"));
       return std::string();
     },
     "2 row", ""},
    {"event context", "function(c) seen = c.type .. ' from ' .. c.sender.name c:StopPropagation() end",
     [](gflua::Env& env) {
       // The host keeps its own pointer to the context, so what Lua does to the context can be
       // read after the call.
       auto context = std::make_shared<paneui::EventContext>(env.GetGlobal<std::shared_ptr<UIObject>>("row"), "onClick");
       env.GetGlobal<std::function<void(std::shared_ptr<paneui::EventContext>)>>("fn")(context);
       // StopPropagation is called from Lua, and "stopped" appears here only if Lua worked on this
       // very context and not on a copy.
       return context->isPropagationStopped() ? std::string("stopped") : std::string("not stopped");
     },
     "onClick from row", "stopped"},
    {"3D ray-cast hit",
     "function(hit) seen = hit.collider.gameObject.name .. ' ' .. hit.distance .. ' ' .. tostring(hit.point) end",
     [](gflua::Env& env) {
       // The hit is filled in by hand, so no ray is cast and the expected numbers are exact. The
       // distance 9 reaches Lua as a float and reads "9.0", while tostring of the point gives two
       // decimals for each coordinate.
       scenix::RaycastHit hit;
       hit.collider = env.GetGlobal<std::shared_ptr<scenix::BoxCollider>>("box");
       hit.point = Vector3{0, 0, 9};
       hit.normal = Vector3{0, 0, -1};
       hit.distance = 9;
       env.GetGlobal<std::function<void(scenix::RaycastHit)>>("fn")(hit);
       return std::string();
     },
     "Box 9.0 (0.00, 0.00, 9.00)", ""},
};

// Adds a physics service and a few Lua globals to the host fixture. The rows of kShapes refer to
// these globals by name, so renaming one here means changing the rows too.
class CallbackShapes : public LuaHostTest {
 protected:
  void SetUp() override {
    LuaHostTest::SetUp();
    // Created before Launch and before the script below adds colliders, so the service already
    // exists when they are made.
    physics = std::make_unique<scenix::PhysicsService>();
    Launch("library");
    // The names "Box", "Flat" and "row" and the tag "parcel" are repeated in the expected columns
    // of kShapes. The variables are global on purpose: GetGlobal and the functions in the table
    // could not see locals of this chunk.
    Env().DoString(R"(
      box = GameObject("Box"):AddComponent(BoxCollider)
      flat = GameObject("Flat"):AddComponent(BoxCollider2D)
      payload = { tag = "parcel" }
      row = paneui.UIList()
      row.name = "row"
    )");
  }
  void TearDown() override {
    // The service goes before the base TearDown, the reverse of the order in SetUp.
    physics.reset();
    LuaHostTest::TearDown();
  }
  std::unique_ptr<scenix::PhysicsService> physics;
};

TEST_F(CallbackShapes, EachShapeCallsTheLuaFunctionAndConvertsItsResult) {
  for (const ShapeCase& c : kShapes) {
    SCOPED_TRACE(c.shape);
    // seen is cleared first, so a callback that never runs shows "nil" instead of passing on the
    // value left by the row before.
    Env().DoString(std::string("seen = nil fn = ") + c.function);
    // This must come before the check of seen, because the call is what sets it.
    EXPECT_EQ(c.call(Env()), c.result);
    EXPECT_EQ(Eval("return tostring(seen)").As<std::string>(), c.seen);
  }
  // Checked once after all the rows: a conversion or call that left a value on the Lua stack in
  // any of them would leave the height above its base.
  EXPECT_EQ(lua_gettop(Env().State()), gflua::Env::kBaseStackHeight);
}

// A binding compiled without the declaration of its callback's shape would refuse every Lua function;
// the registry names such a parameter plain "function".
TEST_F(CallbackShapes, EveryBoundCallbackParameterIsAShapeLuaCanMake) {
  // Collected into a list rather than checked one by one, so a failure prints every offending
  // member together.
  std::vector<std::string> refused;
  for (const gflua::MemberInfo& member : Env().Members()) {
    for (const auto& params : member.overloads) {
      for (const gflua::ParamInfo& param : params) {
        if (param.type == "function") refused.push_back(member.className + "." + member.name);
      }
    }
    // For a property the first result is its type. Only writable ones matter, since a read-only
    // property never has to turn a Lua function into a host callback.
    if (member.writable && member.results.front() == "function") refused.push_back(member.className + "." + member.name);
  }
  EXPECT_THAT(refused, ::testing::IsEmpty());
}

// A host class whose callback has a shape no Lua function may stand in for.
struct Odd {
  // Static, so the test can see from outside whether Hold was ever given a callback.
  static inline std::function<void(Vector3, Vector3, Vector3)> held;
  static void Hold(std::function<void(Vector3, Vector3, Vector3)> callback) { held = std::move(callback); }
};

TEST_F(CallbackShapes, AShapeOutsideTheListIsNotConvertibleAndTheErrorNamesIt) {
  // Bound into this test's Env only, so the walk over the bound members in the test above does not
  // meet it.
  Env().Class<Odd>("Odd").Static("Hold", &Odd::Hold, "[fn]  keeps a callback");
  auto results = Env().DoString("return pcall(Odd.Hold, function(a, b, c) end)");
  EXPECT_FALSE(results[0].As<bool>());
  EXPECT_THAT(results[1].As<std::string>(),
              HasSubstr("bad argument #1 to 'Odd.Hold' (cannot convert the function: callback shape "
                        "fun(Vector3, Vector3, Vector3) is not convertible)"));
  // The argument is refused before Hold runs, so nothing was stored, and the next line checks that
  // the failed conversion left no callback registered.
  EXPECT_FALSE(Odd::held);
  EXPECT_TRUE(Env().LiveCallbacks().empty());
  Env().DoString("Odd.Hold(nil)");  // nil still means no callback
  EXPECT_FALSE(Odd::held);

  // The same refusal through GetGlobal, where the message starts with the global's name instead of
  // an argument position. An int parameter with a string result is on the list, but a string
  // parameter with a string result is not.
  Env().DoString("fn = function() end");
  EXPECT_EQ(ErrorFrom([&] { Env().GetGlobal<std::function<std::string(std::string)>>("fn"); }),
            "global 'fn': cannot convert the function: callback shape fun(string): string is not convertible");
}

}  // namespace
