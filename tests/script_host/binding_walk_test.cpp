// Every bound function, method and constructor, called from Lua with nil and with a value of the wrong
// type in each parameter in turn: a required parameter must raise a Lua error naming its position, and no
// call may crash the process (the suite runs under ASan). The registry says which parameters take nil or
// any value, so bindings added later are covered without a list of exceptions.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/scratch_dir.h"
#include "lua_host_fixture.h"

namespace {

using gflua::MemberInfo;
using gflua::ParamInfo;

// A Lua expression the parameter's type accepts, or "nil" when the walk cannot make one.
std::string SampleOf(const std::string& type) {
  static const std::map<std::string, std::string> kSamples = {
      {"number", "1"}, {"integer", "1"}, {"string", "'gfhost-walk'"}, {"boolean", "false"},
      {"function", "function() end"}, {"table", "{}"}, {"Vector2", "{x = 1, y = 2}"},
      {"Vector3", "{x = 1, y = 2, z = 3}"}, {"Color", "{r = 1, g = 1, b = 1, a = 1}"}};
  if (type.ends_with(" or nil")) return SampleOf(type.substr(0, type.size() - 7));
  if (type.ends_with("[]")) return "{}";
  if (type.starts_with("fun(")) return "function() end";
  if (auto it = kSamples.find(type); it != kSamples.end()) return it->second;
  return "walk_instances['" + type + "']";  // a host object made by a constructor earlier, if any
}

// A coroutine: no conversion but "any" takes one.
const char* const kWrongValue = "coroutine.create(function() end)";

std::string CalleeOf(const MemberInfo& member) {
  switch (member.kind) {
    case MemberInfo::Kind::Constructor:
      return member.className;
    case MemberInfo::Kind::Static:
      return member.className + "." + member.name;
    case MemberInfo::Kind::Method:
      return member.className + "." + member.name;  // Class.Method(object, ...)
    case MemberInfo::Kind::Property:
    case MemberInfo::Kind::StaticProperty:
      break;
  }
  return {};
}

class BindingWalk : public LuaHostTest {
 protected:
  void SetUp() override {
    LuaHostTest::SetUp();
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(scratch_.path());  // whatever a call writes lands in the scratch folder
    Launch("library");
    Env().DoString("walk_instances = {}");
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    LuaHostTest::TearDown();
  }

  // pcall of the member with these argument expressions: whether it succeeded, and the message.
  std::pair<bool, std::string> Call(const MemberInfo& member, const std::vector<std::string>& args) {
    std::string code = "local ok, result = pcall(" + CalleeOf(member);
    if (member.kind == MemberInfo::Kind::Method) code += ", walk_instances['" + member.className + "']";
    for (const std::string& arg : args) code += ", " + arg;
    code += ") return ok, tostring(result)";
    auto results = Env().DoString(code, "walk");
    return {results[0].As<bool>(), results[1].As<std::string>()};
  }

  // Constructors made with sample arguments give instances for the methods of their classes; a text
  // that reads as a version serves the classes that parse one.
  void MakeInstances(const std::vector<MemberInfo>& members) {
    for (const MemberInfo& member : members) {
      if (member.kind != MemberInfo::Kind::Constructor) continue;
      for (const auto& params : member.overloads) {
        for (const char* text : {"'gfhost-walk'", "'1.0.0'"}) {
          std::string code = "local ok, made = pcall(" + member.className;
          for (const ParamInfo& param : params) code += ", " + (param.type == "string" ? text : SampleOf(param.type));
          code += ") if ok and made ~= nil then walk_instances['" + member.className + "'] = made end";
          Env().DoString(code, "walk");
        }
      }
    }
  }

  bool HasSample(const ParamInfo& param) {
    return param.optional || Env().DoString("return " + SampleOf(param.type) + " ~= nil", "walk")[0].As<bool>();
  }

  gftest::ScratchDir scratch_;
  std::filesystem::path previous_;
};

TEST_F(BindingWalk, NilAndWrongTypesNeverCrashAndRequiredParametersAreChecked) {
  const std::vector<MemberInfo> members = Env().Members();
  ASSERT_FALSE(members.empty());
  MakeInstances(members);
  for (const MemberInfo& member : members) {
    if (member.overloads.empty()) continue;  // fields and properties take no arguments
    const bool single = member.overloads.size() == 1;
    // A method's object is argument #1 of Class.Method(object, ...).
    const int shift = member.kind == MemberInfo::Kind::Method ? 1 : 0;
    const bool hasObject = member.kind != MemberInfo::Kind::Method ||
                           Env().DoString("return walk_instances['" + member.className + "'] ~= nil")[0].As<bool>();
    for (const auto& params : member.overloads) {
      if (!hasObject && !params.empty()) continue;  // only its object could be tested, and that is
      std::vector<std::string> samples;
      for (const ParamInfo& param : params) samples.push_back(SampleOf(param.type));
      for (size_t k = 0; k < params.size(); ++k) {
        const ParamInfo& param = params[k];
        if (k > 0 && !HasSample(params[k - 1])) break;  // the calls stop at the earlier parameter
        if (param.anyType()) continue;
        const std::string where = CalleeOf(member) + " #" + std::to_string(k + 1 + shift) + " (" + param.type + ")";
        std::vector<std::string> args = samples;
        args[k] = "nil";
        auto [ok, message] = Call(member, args);
        if (single && !param.optional) {
          EXPECT_FALSE(ok) << where << " took nil";
          EXPECT_THAT(message, ::testing::HasSubstr("bad argument #" + std::to_string(k + 1 + shift))) << where;
        }
        args[k] = kWrongValue;
        std::tie(ok, message) = Call(member, args);
        if (single) {
          EXPECT_FALSE(ok) << where << " took a value of the wrong type";
          EXPECT_THAT(message, ::testing::HasSubstr("bad argument #" + std::to_string(k + 1 + shift))) << where;
        }
      }
    }
    if (member.kind == MemberInfo::Kind::Method) {
      EXPECT_FALSE(Env().DoString("return pcall(" + CalleeOf(member) + ", nil)", "walk")[0].As<bool>())
          << CalleeOf(member) << " ran without its object";
    }
  }
}

}  // namespace
