// The Lua faces of the component types against their declarations in the registry: every registered
// type has a face of its class name, base and fields (less the fields kept from the scripts), every
// bound class that derives from Component is a registered type, and the declared fields read and
// write through their kind's conversion.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "battlefield/line_fence_range.h"
#include "battlefield/move_root.h"
#include "input/screen_touch.h"
#include "lua_host_fixture.h"
#include "scenix/camera.h"
#include "scenix/component_registry.h"
#include "scenix/rect_transform.h"
#include "scenix/renderer.h"

namespace {

using gflua::MemberInfo;
using ::testing::HasSubstr;

// Indexes the registry once per test: the base of each bound class, and the instance properties
// under the class that lists them. The tests compare these maps with ComponentRegistry, and the
// helpers climb the base names until they reach an empty one.
class ComponentFaces : public LuaHostTest {
 protected:
  void SetUp() override {
    LuaHostTest::SetUp();
    Launch("library");
    for (const gflua::ClassInfo& info : Env().Classes()) baseOf[info.name] = info.base;
    for (const MemberInfo& member : Env().Members()) {
      // Methods, constructors and static properties are left out, because a declared field
      // corresponds to an instance property.
      if (member.kind == MemberInfo::Kind::Property) properties[member.className][member.name] = member;
    }
  }

  // The property on the class or the nearest base that has it.
  const MemberInfo* FindProperty(std::string className, const std::string& name) const {
    for (; !className.empty(); className = BaseOf(className)) {
      auto it = properties.find(className);
      // A class without properties of its own has no entry here; continue still steps to its base,
      // so the search goes on.
      if (it == properties.end()) continue;
      if (auto found = it->second.find(name); found != it->second.end()) return &found->second;
    }
    return nullptr;
  }
  std::string BaseOf(const std::string& className) const {
    // Uses find because operator[] is not available in a const method. An unknown class gives an
    // empty name, which ends the loops that climb through here.
    auto it = baseOf.find(className);
    return it == baseOf.end() ? "" : it->second;
  }
  bool DerivesFromComponent(std::string className) const {
    for (; !className.empty(); className = BaseOf(className)) {
      // Tested before the first step up, so Component itself counts as deriving from Component.
      if (className == "Component") return true;
    }
    return false;
  }

  std::map<std::string, std::string> baseOf;
  std::map<std::string, std::map<std::string, MemberInfo>> properties;
};

TEST_F(ComponentFaces, EveryRegisteredTypeHasAFaceOfItsNameBaseAndFields) {
  for (const std::string& name : scenix::ComponentRegistry::TypeNames()) {
    const scenix::ComponentType& type = *scenix::ComponentRegistry::Find(name);
    SCOPED_TRACE(type.luaName);
    // Stops the whole test when a face is missing, since the checks below would then only repeat
    // the same failure for each field.
    ASSERT_TRUE(baseOf.contains(type.luaName)) << "no face";
    if (const scenix::ComponentType* base = type.base()) {
      EXPECT_EQ(BaseOf(type.luaName), base->luaName);
    }
    for (const scenix::FieldInfo& field : type.fields) {
      SCOPED_TRACE(field.name);
      // Checked before the skip below, so a field kept from the scripts needs a doc as well.
      EXPECT_FALSE(field.doc.empty()) << "a declared field says what it does";
      if (field.keptFromScripts) continue;
      // Looks at the class's own properties and not at its bases, so a field declared on this type
      // must be listed on its own face. operator[] adds an empty map for a class without
      // properties, which makes the lookup fail cleanly in the assertion.
      const auto own = properties[type.luaName].find(field.name);
      ASSERT_NE(own, properties[type.luaName].end()) << "the face lacks a declared field";
      // The doc in the binding must be the same text as in the declaration, so the two cannot
      // drift apart.
      EXPECT_EQ(own->second.docs.front(), field.doc);
      EXPECT_TRUE(own->second.writable);
    }
  }
}

TEST_F(ComponentFaces, EveryFaceDerivingFromComponentIsARegisteredType) {
  // The opposite direction of the test above: it starts from the bound classes and asks for a
  // registered type behind each.
  for (const auto& [className, base] : baseOf) {
    if (!DerivesFromComponent(className)) continue;
    const scenix::ComponentType* type = scenix::ComponentRegistry::Find(className);
    // Finding a type is not enough: its Lua name must equal the bound name, so a type that Lua
    // knows under a different name also fails.
    EXPECT_TRUE(type != nullptr && type->luaName == className) << className << " is bound but not registered";
  }
}

TEST_F(ComponentFaces, FieldsKeptFromTheScriptsAreNotReachable) {
  // Remembers what the loop checked. Without the two names looked up after it, the test would pass
  // even if no field were marked as kept.
  std::set<std::string> kept;
  for (const std::string& name : scenix::ComponentRegistry::TypeNames()) {
    const scenix::ComponentType& type = *scenix::ComponentRegistry::Find(name);
    for (const scenix::FieldInfo& field : type.fields) {
      if (!field.keptFromScripts) continue;
      kept.insert(type.luaName + "." + field.name);
      // FindProperty climbs the bases, so a kept field must not show through an inherited property
      // either.
      EXPECT_EQ(FindProperty(type.luaName, field.name), nullptr) << type.luaName << "." << field.name;
    }
  }
  EXPECT_TRUE(kept.contains("ScreenTouch.zoomSpeed"));
  EXPECT_TRUE(kept.contains("MoveRoot._mainTowerFallSpeed"));

  Env().DoString("touch = GameObject('rig'):AddComponent(ScreenTouch)");
  // Writing and reading fail along separate paths with different words, "has no field" for a write
  // and "has no member" for a read, so both are tried.
  EXPECT_THAT(ErrorFrom([&] { Env().DoString("touch.zoomSpeed = 9"); }), HasSubstr("has no field 'zoomSpeed'"));
  EXPECT_THAT(ErrorFrom([&] { Env().DoString("local _ = touch.zoomSpeed"); }), HasSubstr("has no member 'zoomSpeed'"));
  // Another field of the same object still reads its default of 1000, which shows that the errors
  // concern zoomSpeed and not the whole component.
  EXPECT_TRUE(Eval("return touch.rayDistance == 1000").As<bool>());
}

// One field of each kind, written and read back from Lua and seen by the component.
TEST_F(ComponentFaces, DeclaredFieldsConvertByTheirKind) {
  // All seven components sit on one object, so the C++ checks further down can fetch each by type
  // from a single Find. The Lua variables are global because each case runs as its own chunk.
  Env().DoString(
      "go = GameObject('kinds') "
      "sprite = go:AddComponent(SpriteRenderer) camera = go:AddComponent(Camera) "
      "rect = go:AddComponent(RectTransform) move = go:AddComponent(MoveRoot) "
      "control = go:AddComponent(CameraControl) fence = go:AddComponent(LineFenceRange) "
      "touch = go:AddComponent(ScreenTouch)");
  struct Case {
    const char* assign;
    const char* readBack;
  };
  // The last row shows that list fields count from 0: the Lua table's second element, Vector2(2,
  // 2), reads back as points[1]. The sortingOrder row also asks math.type, because 7 == 7.0 is
  // true in Lua and a float would otherwise pass.
  const Case kCases[] = {
      {"sprite.flipX = true", "sprite.flipX == true"},
      {"sprite.sortingOrder = 7", "sprite.sortingOrder == 7 and math.type(sprite.sortingOrder) == 'integer'"},
      {"camera.depth = 2.5", "camera.depth == 2.5"},
      {"sprite.sortingLayerName = 'Units'", "sprite.sortingLayerName == 'Units'"},
      {"rect.pivot = Vector2(0.25, 0.75)", "rect.pivot == Vector2(0.25, 0.75)"},
      {"move.target = Vector3(1, 2, 3)", "move.target == Vector3(1, 2, 3)"},
      {"control._localRotation = Quaternion.Euler(0, 90, 0)",
       "control._localRotation == Quaternion.Euler(0, 90, 0)"},
      {"sprite.color = Color(1, 0, 0, 1)", "sprite.color == Color(1, 0, 0, 1)"},
      {"touch.cam = camera", "touch.cam == camera"},
      {"fence.points = {Vector2(1, 1), Vector2(2, 2)}", "#fence.points == 2 and fence.points[1] == Vector2(2, 2)"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.assign);
    Env().DoString(c.assign);
    EXPECT_TRUE(Eval(std::string("return ") + c.readBack).As<bool>());
  }
  // From here the same values are read in C++, so a face that merely remembered what Lua assigned,
  // without writing to the component, would fail.
  const auto go = scenix::GameObject::Find("kinds");
  ASSERT_TRUE(go);
  EXPECT_TRUE(go->GetComponent<scenix::SpriteRenderer>()->flipX);
  EXPECT_EQ(go->GetComponent<GF::MoveRoot>()->target, scenix::Vector3(1, 2, 3));
  // Compares pointers: the field must refer to the camera on this object, not to an equal one.
  EXPECT_EQ(go->GetComponent<ScreenTouch>()->cam, go->GetComponent<scenix::Camera>());

  // A list field is shared with the component: a write to one element reaches it.
  Env().DoString("fence.points[0] = Vector2(5, 6)");
  // Index 0 in Lua is the front element in C++, which changes from (1, 1) to (5, 6).
  EXPECT_EQ(go->GetComponent<GF::LineFenceRange>()->points.front(), scenix::Vector2(5, 6));
}

TEST_F(ComponentFaces, AValueOfTheWrongKindIsALuaErrorNamingTheField) {
  Env().DoString("go = GameObject('wrong') touch = go:AddComponent(ScreenTouch) sprite = go:AddComponent(SpriteRenderer)");
  struct Case {
    const char* assign;
    const char* expected;
  };
  const Case kCases[] = {
      {"touch.rayDistance = 'far'", "number expected, got string"},
      {"touch.lookAtPos = 3", "Vector3 expected"},
      {"touch.cam = sprite", "Camera expected, got SpriteRenderer"},
      {"sprite.sortingLayerName = {}", "string expected, got table"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.assign);
    const std::string message = ErrorFrom([&] { Env().DoString(c.assign); });
    // The message must carry both the reason, such as "number expected, got string", and the
    // "cannot set" part that comes with a failed assignment.
    EXPECT_THAT(message, HasSubstr(c.expected));
    EXPECT_THAT(message, HasSubstr("cannot set"));
  }
  // A refused assignment must not change anything: after the failed writes rayDistance still has
  // its default of 1000 and cam is still nil.
  EXPECT_TRUE(Eval("return touch.rayDistance == 1000 and touch.cam == nil").As<bool>());
}

}  // namespace
