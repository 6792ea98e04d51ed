// The documented parameters of every host callback into Lua match what the host passes in a run: the
// sample game with its timelines and a small game that calls the callback-taking bindings the sample
// leaves out (against a loopback HTTP server) run with --record-callbacks, and each recorded call's
// argument count and Lua types are held against the callback type the reference and the type
// definitions show ("fun(err: string|nil, body: string)").

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/api_model.h"
#include "common/scratch_dir.h"
#include "gfhost_process.h"
#include "gflua/callback_recorder.h"
#include "gflua/env.h"
#include "platform/scenix/web_request_test_server.h"
#include "script_host/lua_bindings.h"

namespace {

// The parts of "a, b(c, d), e" split at its top-level commas, trimmed.
std::vector<std::string> TopLevelParts(const std::string& list, char separator) {
  std::vector<std::string> parts;
  std::string current;
  int depth = 0;
  for (char c : list) {
    depth += (c == '(') - (c == ')');
    if (c == separator && depth == 0) {
      parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) parts.push_back(current);
  for (std::string& part : parts) {
    part.erase(0, part.find_first_not_of(' '));
    part.erase(part.find_last_not_of(' ') + 1);
  }
  return parts;
}

// The argument types of "fun(err: string|nil, body: string): boolean": {"string|nil", "string"}.
std::vector<std::string> ArgumentTypes(const std::string& callback) {
  std::size_t close = 4;
  for (int depth = 1; close < callback.size(); ++close) {
    if (callback[close] == '(') ++depth;
    if (callback[close] == ')' && --depth == 0) break;
  }
  std::vector<std::string> types;
  for (const std::string& argument : TopLevelParts(callback.substr(4, close - 4), ',')) {
    const std::size_t colon = argument.find(": ");
    types.push_back(colon == std::string::npos ? argument : argument.substr(colon + 2));
  }
  return types;
}

class Documented {
 public:
  Documented() {
    GF::RegisterBindings(env_);
    model_ = gfapp::ReadApi(env_);
    for (const gfapp::ApiClass& c : model_.classes) classes_[c.name] = &c;
  }

  // Every callback type the reference shows for the site: one per overload that takes a callback there.
  std::vector<std::string> CallbackTypes(const gflua::CallbackSite& site) const {
    std::vector<std::string> types;
    for (const auto& [name, owner] : classes_) {
      if (!site.binding.starts_with(name)) continue;
      const std::string member = site.binding.size() == name.size() ? "" : site.binding.substr(name.size());
      for (const gfapp::ApiMember& m : owner->members) {
        if ((member.empty() ? "" : "." + m.info.name) != member) continue;
        for (std::size_t overload = 0; overload < std::max<std::size_t>(1, m.overloads.size()); ++overload) {
          const std::string type = gfapp::DocumentedCallbackType(m, overload, static_cast<std::size_t>(site.argument));
          if (!type.empty()) types.push_back(type);
        }
      }
    }
    return types;
  }

  // Whether a value of the Lua type a call passed ("integer", "paneui.UIButton", "RaycastHit[]") is one
  // of the documented type ("number", "paneui.UIObject|nil", "any").
  bool Admits(const std::string& documented, const std::string& passed) const {
    for (const std::string& option : TopLevelParts(documented, '|')) {
      if (option == "any" || option == passed) return true;
      if (option == "number" && passed == "integer") return true;
      if (option.starts_with("fun(") && passed == "function") return true;
      if (option.ends_with("[]") && passed == "table") return true;
      if (classes_.contains(option) && DerivesFrom(passed, option)) return true;
      // Value types (vectors, colours, ray-cast hits) are plain tables.
      if (!classes_.contains(option) && option != "nil" && passed == "table" && std::isupper(static_cast<unsigned char>(option[0]))) return true;
    }
    return false;
  }

 private:
  bool DerivesFrom(std::string type, const std::string& base) const {
    while (!type.empty()) {
      if (type == base) return true;
      auto it = classes_.find(type);
      type = it == classes_.end() ? "" : it->second->base;
    }
    return false;
  }

  gflua::Env env_;
  gfapp::ApiModel model_;
  std::map<std::string, const gfapp::ApiClass*> classes_;
};

// Where the recorded calls disagree with the docs, one line each.
std::vector<std::string> Mismatches(const gflua::CallbackRecorder::Shapes& shapes) {
  static const Documented documented;
  std::vector<std::string> mismatches;
  for (const auto& [site, calls] : shapes) {
    const std::vector<std::string> types = documented.CallbackTypes(site);
    for (const std::vector<std::string>& passed : calls) {
      const std::string call = fmt::format("{} argument {} called with ({})", site.binding, site.argument + 1,
                                           fmt::join(passed, ", "));
      bool matched = false;
      for (const std::string& type : types) {
        const std::vector<std::string> expected = ArgumentTypes(type);
        bool same = expected.size() == passed.size();
        for (std::size_t i = 0; same && i < passed.size(); ++i) same = documented.Admits(expected[i], passed[i]);
        matched = matched || same;
      }
      if (!matched) {
        mismatches.push_back(call + " but documented " +
                             (types.empty() ? std::string("as no callback") : fmt::format("{}", fmt::join(types, " or "))));
      }
    }
  }
  return mismatches;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

class CallbackDocsRunTest : public ::testing::Test {
 protected:
  // The shapes a run of `game` recorded.
  gflua::CallbackRecorder::Shapes Record(const std::string& game, const std::string& options) {
    const std::filesystem::path shapes = scratch.Path("shapes.txt");
    const gftest::GfhostOutcome run = gftest::RunGfhost(
        "run " + game + " --data-dir " + scratch.Path("data") + " --record-callbacks " + shapes.string() + options,
        scratch.Path("out.txt"));
    EXPECT_EQ(run.code, 0) << run.output;
    return gflua::CallbackRecorder::Parse(ReadFile(shapes));
  }

  static void ExpectSites(const gflua::CallbackRecorder::Shapes& shapes, const std::vector<std::string>& bindings) {
    std::set<std::string> seen;
    for (const auto& [site, calls] : shapes) seen.insert(site.binding);
    for (const std::string& binding : bindings) EXPECT_TRUE(seen.contains(binding)) << binding << " was not called back";
  }

  gftest::ScratchDir scratch;
};

TEST_F(CallbackDocsRunTest, TheSampleGamesCallbacksGetTheirDocumentedArguments) {
  const gflua::CallbackRecorder::Shapes shapes =
      Record(std::string(GF_SOURCE_DIR) + "/game", " --step 0.02 --unlimited --frames 400");
  // The run must reach the callbacks it is meant to check.
  ExpectSites(shapes, {"GF.SocketDriver.ON_READ", "GF.Input.GestureListener.OnSimpleTapEvent", "paneui.UIObject.OnClick",
                       "paneui.UIList.itemRenderer", "GF.Resource.ResourceManager.InstantiateAsync",
                       "ScreenTouch.RegisterHitEnemy", "tween.Tween.OnComplete"});
  const std::vector<std::string> mismatches = Mismatches(shapes);
  EXPECT_TRUE(mismatches.empty()) << fmt::format("{}", fmt::join(mismatches, "\n"));
}

// Each request ends once on success and once on failure; the game quits when every callback has come.
TEST_F(CallbackDocsRunTest, TheCallbacksOfRequestsTweensAndServicesGetTheirDocumentedArguments) {
  TestHttpServer server;
  server.Serve("/notice.txt", "today's notice");
  server.Serve("/check", "{\"update\": 0}");
  const gflua::CallbackRecorder::Shapes shapes =
      Record(std::string(GF_FIXTURES_DIR) + "/app/callbacks",
             " --seconds 30 --fb-login cancel --advertising-id ad-1 --update-server " + server.Url(""));
  ExpectSites(shapes, {"GF.Utils.NetworkManager.Get", "HotUpdate.GameVersion.CheckUpdate",
                       "HotUpdate.GameVersion.FetchLatest", "HotUpdate.GameVersion.Update",
                       "GF.Utils.DeviceUtils.GetDeviceAdId", "GF.CoUtil.DelayCall", "tween.Tween.OnKill",
                       "FaceBookController.FBLoginFail"});
  const std::vector<std::string> mismatches = Mismatches(shapes);
  EXPECT_TRUE(mismatches.empty()) << fmt::format("{}", fmt::join(mismatches, "\n"));
}

}  // namespace
