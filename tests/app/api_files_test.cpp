// The type definitions, the API reference and the lint standard in the repository are what the live
// bindings make: a binding added, renamed or documented differently without `gfhost types .` fails here.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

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
