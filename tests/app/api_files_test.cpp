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
                                 "the bytes of a shared file"),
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
