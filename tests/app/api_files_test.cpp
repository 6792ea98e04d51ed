// The type definitions, the API reference and the lint standard in the repository are what the live
// bindings make: a binding added, renamed or documented differently without `gfhost types .` fails here.

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/api_files.h"
#include "app/api_model.h"
#include "gflua/env.h"
#include "script_host/lua_bindings.h"
#include "common/scratch_dir.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ApiFiles, TheCommittedFilesAreWhatTheBindingsMake) {
  for (const auto& [name, text] : gfapp::HostApiFiles()) {
    EXPECT_TRUE(ReadFile(std::string(GF_SOURCE_DIR) + "/" + name) == text) << name << " is out of step with the bindings; run `gfhost types .`";
  }
}

TEST(ApiFiles, TheFilesCarryMembersWithTheirDocs) {
  for (const auto& [name, text] : gfapp::HostApiFiles()) {
    EXPECT_NE(text.find("LoadSharedBytes"), std::string::npos) << name;
  }
  const auto files = gfapp::HostApiFiles();
  EXPECT_NE(files[0].second.find("---@param filePath string\n---@param extension? string|nil\n---@return string|nil\n"
                                 "function GF.Resource.ResourceManager.LoadSharedBytes(filePath, extension) end"),
            std::string::npos);
  EXPECT_NE(files[1].second.find("`GF.Resource.ResourceManager.LoadSharedBytes(filePath [, extension]) -> string|nil` — "
                                 "the bytes of a file below the shared scripts"),
            std::string::npos);
  EXPECT_NE(files[2].second.find("[\"LoadSharedBytes\"] = { },"), std::string::npos);
}

// A callback shows the types its shape passes, with the names its doc gives them.
TEST(ApiFiles, CallbacksShowTheirShapes) {
  const auto files = gfapp::HostApiFiles();
  EXPECT_NE(files[0].second.find("---@param fn? fun(x: number, y: number)\n"
                                 "function GF.Input.GestureListener:OnDoubleTapEvent(op, fn) end"),
            std::string::npos);
  EXPECT_NE(files[0].second.find("---@field ON_READ fun(id: integer, bytes: string|nil)"), std::string::npos);
  EXPECT_NE(files[1].second.find("`GF.SocketDriver.ON_READ`: `fun(integer, string|nil)`"), std::string::npos);
}

// The type text of an annotation line ("---@param name TYPE doc", "---@field name TYPE doc",
// "---@return TYPE"), parentheses kept whole.
std::string AnnotatedType(const std::string& line) {
  std::size_t at = line.find(' ');
  if (!line.starts_with("---@return")) at = line.find(' ', at + 1);
  if (at == std::string::npos) return {};
  std::string type;
  int depth = 0;
  for (char c : line.substr(at + 1)) {
    if (c == ' ' && depth == 0) break;
    depth += c == '(' ? 1 : c == ')' ? -1 : 0;
    type += c;
  }
  return type;
}

// Every class name a type annotation uses is defined by a ---@class or ---@enum of the file.
TEST(ApiFiles, EveryTypeAnAnnotationNamesIsDefined) {
  const std::string types = gfapp::HostApiFiles()[0].second;
  std::set<std::string> defined{"number", "integer", "string", "boolean", "any", "nil", "table", "function", "fun",
                                "self"};
  std::vector<std::string> annotations;
  std::istringstream lines(types);
  for (std::string line; std::getline(lines, line);) {
    for (const char* tag : {"---@class ", "---@enum "}) {
      if (line.starts_with(tag)) defined.insert(line.substr(std::strlen(tag), line.find(' ', std::strlen(tag)) -
                                                                                std::strlen(tag)));
    }
    if (line.starts_with("---@param ") || line.starts_with("---@field ") || line.starts_with("---@return ")) {
      annotations.push_back(AnnotatedType(line));
    }
  }
  std::set<std::string> undefined;
  for (const std::string& type : annotations) {
    for (std::size_t at = 0; at < type.size();) {
      if (!std::isalpha(static_cast<unsigned char>(type[at])) && type[at] != '_') {
        ++at;
        continue;
      }
      std::size_t end = at;
      while (end < type.size() && (std::isalnum(static_cast<unsigned char>(type[end])) || type[end] == '_' ||
                                   type[end] == '.')) {
        ++end;
      }
      const std::string name = type.substr(at, end - at);
      const bool parameterName = end < type.size() && (type[end] == ':' || type[end] == '?');
      if (!parameterName && !defined.contains(name)) undefined.insert(name);
      at = end;
    }
  }
  EXPECT_TRUE(undefined.empty()) << fmt::format("{}", fmt::join(undefined, ", "));
}

// The arguments inside the first parentheses of text: "fun(string, string): boolean" has 2, "cb()" 0.
std::size_t ArgumentCount(const std::string& text) {
  const std::size_t open = text.find('(');
  if (open == std::string::npos) return std::string::npos;
  std::size_t count = 0;
  int depth = 0;
  bool any = false;
  for (std::size_t at = open + 1; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '(') ++depth;
    if (c == ')' && depth-- == 0) break;
    if (c == ',' && depth == 0) ++count;
    if (c != ' ') any = true;
  }
  return any ? count + 1 : 0;
}

// A callback parameter's doc names each argument its shape passes, as callback(err, body) does for
// fun(string, string): the language server and the reference show those names.
TEST(ApiFiles, CallbackDocsNameEveryArgumentTheirShapePasses) {
  gflua::Env env;
  GF::RegisterBindings(env);
  std::vector<std::string> mismatches;
  for (const gfapp::ApiClass& c : gfapp::ReadApi(env).classes) {
    for (const gfapp::ApiMember& member : c.members) {
      for (const gfapp::ApiFunction& function : member.overloads) {
        for (std::size_t i = 0; i < function.params.size() && i < function.doc.params.size(); ++i) {
          const std::string& shape = function.params[i].type;
          if (!shape.starts_with("fun(")) continue;
          const std::string& doc = function.doc.params[i].name;
          // A callback that receives nothing may be documented by its name alone.
          const std::size_t named = ArgumentCount(doc);
          if (named != ArgumentCount(shape) && !(named == std::string::npos && ArgumentCount(shape) == 0)) {
            mismatches.push_back(c.name + "." + member.info.name + ": " + doc + " for " + shape);
          }
        }
      }
    }
  }
  EXPECT_TRUE(mismatches.empty()) << fmt::format("{}", fmt::join(mismatches, "\n"));
}

// The lint standard flags a misspelled host member and passes the right one (luacheck is part of the
// development setup, as in CI).
TEST(ApiFiles, LuacheckFlagsAMisspelledHostMember) {
  gftest::ScratchDir scratch;
  ASSERT_TRUE(gfapp::WriteHostApiFiles(scratch.Path()));
  scratch.Write("good.lua", "local dt = Time.deltaTime\nGF.Resource.ResourceManager.LoadSharedText(tostring(dt))\n"
                            "print(Camera.main.transform.position, Vector3.zero, Color.red)\n"
                            "GameObject.DontDestroyOnLoad(GameObject.Find('kept'))\n");
  scratch.Write("bad.lua", "local dt = Time.detlaTime\nGF.Resource.ResourceManager.LoadSharedTxt(tostring(dt))\n");
  auto lint = [&](const std::string& file) {
    const std::string command = "luacheck --no-color --formatter plain --config " + scratch.Path(gfapp::kLintFile) +
                                " " + scratch.Path(file) + " > " + scratch.Path(file + ".out") + " 2>&1";
    return std::system(command.c_str());
  };
  EXPECT_EQ(lint("good.lua"), 0) << ReadFile(scratch.Path("good.lua.out"));
  EXPECT_NE(lint("bad.lua"), 0);
  const std::string report = ReadFile(scratch.Path("bad.lua.out"));
  EXPECT_NE(report.find("detlaTime"), std::string::npos) << report;
  EXPECT_NE(report.find("LoadSharedTxt"), std::string::npos) << report;
}

}  // namespace
