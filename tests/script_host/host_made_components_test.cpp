// The components only the host makes are found by every lookup the scripts have: by the bound class,
// by its name and by the registered name.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "assets/scene_manager.h"
#include "diagnostics/fps.h"
#include "gesture/gesture_component.h"
#include "lua_host_fixture.h"
#include "net/socket_driver.h"
#include "scenix/component_registry.h"
#include "shell/co_util.h"
#include "shell/main.h"
#include "vendor/thinking_analytics.h"

namespace {

using HostMadeTest = LuaHostTest;

TEST_F(HostMadeTest, GetComponentFindsEachByClassAndByName) {
  // Added to an inactive object, so that none of them starts its work here.
  auto holder = scenix::GameObject::Create("HostMade");
  holder->SetActive(false);
  // Keyed by the registered name, which the loops below use to look up the type. A new host-made
  // component needs an entry here.
  const std::map<std::string, std::function<void()>> makers{
      {"GF.Main", [&] { holder->AddComponent<GF::Main>(); }},
      {"GF.CoUtil", [&] { holder->AddComponent<GF::CoUtil>(); }},
      {"GF.LuaModule", [&] { holder->AddComponent<GF::LuaModule>(); }},
      {"GF.Utils.FPS", [&] { holder->AddComponent<GF::Utils::FPS>(); }},
      {"ThinkingAnalyticsAPI", [&] { holder->AddComponent<vendor::ThinkingAnalyticsAPI>(); }},
      {"GestureComponent", [&] { holder->AddComponent<gesture::GestureComponent>(); }},
      {"GF.Resource.Scenes.SceneManager", [&] { holder->AddComponent<GF::Resource::Scenes::SceneManager>(); }},
      {"GF.SocketDriver", [&] { holder->AddComponent<GF::SocketDriver>(); }},
  };
  // Walks the whole registry, so a host-made type without a maker fails the test instead of being
  // passed over. Transform is left out because a game object has one without it being added.
  for (const std::string& name : scenix::ComponentRegistry::TypeNames()) {
    const scenix::ComponentType* type = scenix::ComponentRegistry::Find(name);
    if (type->role != scenix::ComponentRole::HostMade || name == "Transform") continue;
    ASSERT_TRUE(makers.contains(name)) << name << " is made by the host but not covered here";
  }
  // Runs before the launch, so the components were made by the host with no script involved.
  for (const auto& [name, make] : makers) make();

  Launch("library");
  Env().SetGlobal("holder", holder);
  for (const auto& [name, make] : makers) {
    const scenix::ComponentType* type = scenix::ComponentRegistry::Find(name);
    ASSERT_NE(type, nullptr) << name;
    const std::string className = type->luaName;
    // The Lua name is put in twice, bare as an expression and quoted as a string. For GF.Main the
    // chunk begins with "local class = GF.Main" and later asks for GetComponent("GF.Main"). All
    // lookups must give the same object, also through the transform, and the GetComponents result
    // is indexed from 0.
    const std::string check = "local class = " + className + R"(
      local byClass, byClassName, byName = holder:GetComponent(class), holder:GetComponent(")" + className +
                              R"("), holder:GetComponent(")" + name + R"(")
      return byClass ~= nil and byClass == byClassName and byClass == byName
          and holder:GetComponents(class)[0] == byClass and holder.transform:GetComponent(class) == byClass)";
    EXPECT_TRUE(Eval(check).As<bool>()) << name;
  }
}

// Scripts may find these components but not add them, whether they pass the bound class or a name.
TEST_F(HostMadeTest, AddComponentRefusesThemWithAnError) {
  Launch("library");
  EXPECT_NE(ErrorFrom([&] { Eval("return GameObject('x'):AddComponent(GF.Main)"); }).find("made by the host"),
            std::string::npos);
  EXPECT_NE(ErrorFrom([&] { Eval("return GameObject('x'):AddComponent('GF.Input.GestureRecognizer')"); })
                .find("made by the host"),
            std::string::npos);
}

}  // namespace
