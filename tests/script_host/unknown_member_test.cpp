// A misspelled host member in the scripts: the editor identities stop at the read with the class and
// the member named; players read nil, as they always did, and keep the faster lookup.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "lua_host_fixture.h"

namespace {

using ::testing::HasSubstr;

const char* const kMisspelled[][2] = {
    {"Time.detlaTime", "'Time' has no member 'detlaTime'"},
    {"GF.Utils.FileUtil", "'GF.Utils' has no member 'FileUtil'"},
    {"HotUpdate.UpdateType.Hotupdate", "'HotUpdate.UpdateType' has no member 'Hotupdate'"},
    {"GF.LuaModule.Inst.TotalMemroy", "'GF.LuaModule' has no member 'TotalMemroy'"},
    {"GameObject.Find('Main').transfrom", "'GameObject' has no member 'transfrom'"},
};

class UnknownHostMembers : public LuaHostTest {
 protected:
  // The environment with the bindings, before any script runs.
  void CreateAs(scenix::RuntimePlatform platform) {
    auto settings = scenix::Application::Settings();
    settings.platform = platform;
    scenix::Application::Configure(settings);
    host->CreateLua();
  }
};

TEST_F(UnknownHostMembers, RaiseInTheEditor) {
  CreateAs(scenix::RuntimePlatform::WindowsEditor);
  for (const auto& [read, message] : kMisspelled) {
    EXPECT_THAT(ErrorFrom([&] { Env().DoString(std::string("local _ = ") + read); }), HasSubstr(message));
  }
  EXPECT_TRUE(Eval("return Time.deltaTime ~= nil and GF.Utils.FileUtils ~= nil").As<bool>());
}

TEST_F(UnknownHostMembers, ReadNilInPlayers) {
  CreateAs(scenix::RuntimePlatform::Android);
  for (const auto& [read, message] : kMisspelled) {
    EXPECT_TRUE(Eval(std::string("return ") + read + " == nil").As<bool>()) << read;
  }
}

}  // namespace
