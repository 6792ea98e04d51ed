/*
 * Checks the file, path and shared-resource functions that scripts call, largely by having Lua
 * write files in a scratch folder and read them back. SetUp hands the folder to Lua as the global
 * dir. The longer chunks chain asserts, so a failed step raises an error, and the final return
 * covers the rest. A missing file reads as empty text, which the tests use to tell that a file was
 * not copied or has been removed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/scratch_dir.h"
#include "lua_host_fixture.h"

namespace {

class FileBindings : public LuaHostTest {
 protected:
  void SetUp() override {
    LuaHostTest::SetUp();
    Launch("library");
    Env().SetGlobal("dir", dir.string());
  }
  // A folder of its own: the suites of other build trees run at the same time.
  gftest::ScratchDir scratch;
  // Has to follow scratch, since members are initialized in order of declaration and this reads
  // its path. The folder itself is not created here.
  std::filesystem::path dir = scratch.path() / "files";
};

TEST_F(FileBindings, ByteArraysAreLuaStringsWithEveryByteKept) {
  // The raw string leaves the escapes to Lua, giving the 5 bytes a, 0, b, 255, c. A binding that
  // treated them as C text would stop after the first.
  EXPECT_TRUE(Eval(R"(
    local F = GF.Utils.FileUtils
    local bytes = "a\0b\255c"
    F.WriteFile(dir .. "/sub/raw.bin", bytes, false)
    assert(F.fileSize(dir .. "/sub/raw.bin") == 5)
    assert(F.md5ForBytes(bytes) == F.md5file(dir .. "/sub/raw.bin"))
    F.WriteFile(dir .. "/packed.gz", bytes, true)
    assert(F.UnzipBytes(F.Zip(bytes)) == bytes)
    F.WriteTextFile(dir .. "/text.gz", "héllo", true)
    return F.GetFileText(dir .. "/text.gz", true) == "héllo" and F.GetFileText(dir .. "/missing") == ""
       and F.Unzip(F.Zip("text")) == "text" and F.Zip("") == ""
  )")
                  .As<bool>());
}

TEST_F(FileBindings, HashesCopiesAndFolders) {
  EXPECT_EQ(Eval("return GF.Utils.FileUtils.md5('')").As<std::string>(), "d41d8cd98f00b204e9800998ecf8427e");
  // The .meta file tells the copies apart: DirectoryCopy is given no filter and takes it, CopyDir
  // is told to leave it out, and CopyFiles takes just the listed names, passing over the absent
  // none.txt. MD5ToPath is asked about a path that MD5Path has just hashed, as a hash alone cannot
  // be turned back.
  EXPECT_TRUE(Eval(R"(
    local F = GF.Utils.FileUtils
    local hash = F.MD5Path("bundle/name")
    assert(F.MD5ToPath(hash) == "bundle/name")
    F.WriteTextFile(dir .. "/from/a.txt", "a", false)
    F.WriteTextFile(dir .. "/from/b.meta", "b", false)
    F.DirectoryCopy(dir .. "/from", dir .. "/to", nil, false)
    F.CopyDir(dir .. "/from", dir .. "/mirror", { ".meta" }, false)
    F.CopyFiles(dir .. "/from", dir .. "/list", { "a.txt", "none.txt" })
    assert(F.GetFileText(dir .. "/to/b.meta") == "b")
    assert(F.GetFileText(dir .. "/mirror/b.meta") == "")
    assert(F.GetFileText(dir .. "/list/a.txt") == "a")
    F.ClearFiles(dir .. "/to")
    return F.GetFileText(dir .. "/to/a.txt") == "" and F.IsIgnoreFile("x.meta") and F.ComputeHash("") ~= 0
  )")
                  .As<bool>());
  // Index 1 is the second result of pcall, the message, which has to name the file.
  EXPECT_THAT(Env().DoString("return pcall(GF.Utils.FileUtils.fileSize, dir .. '/none')")[1].As<std::string>(),
              ::testing::HasSubstr("none"));
}

TEST_F(FileBindings, CommonAndResourcePaths) {
  EXPECT_EQ(Eval("return GF.Utils.Common.GetBaseVersion('1.2.3')").As<std::string>(), "1");
  EXPECT_GT(Eval("return GF.Utils.Common.GetTimestamp()").As<double>(), 1.6e9);
  auto settings = scenix::Application::Settings();
  settings.persistentDataPath = dir.string();
  // Done before this test first uses ResPathMgr, so that document paths resolve under dir.
  scenix::Application::Configure(settings);
  std::filesystem::create_directories(dir);
  Env().DoString("GF.Utils.FileUtils.WriteTextFile(dir .. '/version.txt', '1.0.0', false)");
  auto found = Env().DoString("return ResPathMgr.TryGetDocumentResourcePath('version.txt', false)");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_TRUE(found[0].As<bool>());
  EXPECT_EQ(found[1].As<std::string>(), dir.string() + "/version.txt");
  EXPECT_EQ(Eval("return ResPathMgr.DocumentPath").As<std::string>(), dir.string() + "/");
  EXPECT_EQ(Eval("return ResPathMgr.ResourceFullPathType.InDocument").As<int>(), 2);
  EXPECT_EQ(Eval("return ResPathMgr.GetResourceFullPath('nowhere.txt')").As<std::string>(), "");
}

TEST_F(FileBindings, SharedFilesReachTheScriptsAsJson) {
  // Both files have to arrive as text that cjson accepts, since decode raises an error on anything
  // else.
  EXPECT_TRUE(Eval(R"(
    local cjson = require "cjson"
    local data = cjson.decode(GF.Resource.ResourceManager.LoadSharedText("Data/sample.json"))
    local bom = cjson.decode(GF.Resource.ResourceManager.LoadSharedText("Data/bom.json"))
    return data.greeting == "hi" and data.count == 3 and bom.bom == true
       and GF.Resource.ResourceManager.LoadSharedBytes("Data/sample.json", ".json") ~= nil
  )")
                  .As<bool>());
}

}  // namespace
