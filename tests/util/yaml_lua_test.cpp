#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/scratch_dir.h"
#include "util/util_lua.h"
#include "platform/gflua/lua_test_util.h"

namespace {

using ::testing::HasSubstr;

// GoogleTest builds a new fixture object for each test, so globals set by one test cannot leak
// into another.
class YamlLua : public ::testing::Test {
 protected:
  void SetUp() override { GF::Utils::BindYaml(env); }
  gflua::Env env;
};

TEST_F(YamlLua, NodesReadAsFieldsWithNoValueAsNil) {
  // The raw string leaves \n as two characters, and Lua turns them into line breaks. Children
  // counts from 0 and the header line is child 0, so GameObject is Children[1].
  EXPECT_TRUE(gflua_test::Eval(env, R"(
    local root = YAML.LoadFromString("--- !u!1 &7\nGameObject:\n  m_Name: Hero\n  m_Flag\n")
    assert(root.Parent == nil and root.Name == "" and root.depth == 0)
    local go = root.Children[1]
    assert(go.Name == "GameObject" and go.ClassId == "1" and go.RootFileID == "7")
    assert(go.Children.Length == 2 and go.Children[0].Value == " Hero")
    assert(go.Children[1].Value == nil and go.Children[1].Children == nil)
    assert(go.Children[0].Parent == go and go.Children[0].depth == 2)
    return root:Find(" m_Name ").Value == " Hero" and root:Find("nothing") == nil
  )").As<bool>());
}

TEST_F(YamlLua, ConstructorsFindsAndWriting) {
  // The table filled by Find is a plain Lua list counted from 1, unlike Children and Attribute. It
  // gets both m_Name nodes, while AttributeForGenerateCode skips the one whose value is nil, hence
  // 2 against 1.
  EXPECT_TRUE(gflua_test::Eval(env, R"(
    local root = YAML.Node()
    local a = root:AddNode("a", "", 0, "1", "")
    a:AddNode("m_Name", " x", 2, "1", "")
    a:AddNode("m_Name", nil, 2, "1", "")
    local list = {}
    root:Find("m_Name", list)
    assert(#list == 2 and list[2].Value == nil)
    local names = root:AttributeForGenerateCode()
    assert(names.Length == 1 and root.Attribute[0].Value == " x")
    local y = YAML.New()
    assert(y:Deserialize(root) == "a:\n  m_Name: x\n  m_Name\n" and y.outPut == y:Deserialize(root))
    assert(YAML():Deserialize(nil) == "")
    local map = YAML.DeserializeValue("{x: 1, y: 2}")
    assert(map.x.Value == " 1" and map[" y"].Name == " y")
    assert(YAML.GeneralString(2, "ab") == "abab" and YAML.Node.New().Children == nil)
    return YAMLClassIDReference.GetClassIDReference("212") == "SpriteRenderer"
       and YAMLClassIDReference.GetClassIDReference(nil) == "None"
  )").As<bool>());
}

// Scripts build trees as deep as a file can indent, and walking one takes no stack; deeper is refused.
TEST_F(YamlLua, ScriptBuiltChainsReachTheDeepestIndentAndNoFurther) {
  EXPECT_TRUE(gflua_test::Eval(env, R"(
    local root = YAML.Node()
    local node = root
    for depth = 0, 255 do node = node:AddNode("k" .. depth, " v", depth, "", "") end
    deepest = node
    local text = YAML.New():Deserialize(root)
    local lines = select(2, text:gsub("\n", ""))
    local again = YAML.LoadFromString(text)
    return lines == 256 and root:Find("k255") == node and again:Find("k255").depth == 255
  )").As<bool>());
  for (const char* code : {"deepest:AddNode('x', '', 256, '', '')", "YAML.Node():AddNode('x', '', -1, '', '')",
                           "deepest.depth = 1000000000"}) {
    EXPECT_THAT(gflua_test::LuaErrorOf(env, code), HasSubstr("not in 0..255")) << code;
  }
}

TEST_F(YamlLua, FilesAndFailuresReachLuaAsErrors) {
  gftest::ScratchDir dir;
  env.SetGlobal("dir", dir.Path());
  // A missing file gives nil rather than an error, so scripts must test the result of Load.
  EXPECT_TRUE(gflua_test::Eval(env, R"(
    YAML.Write(dir .. "/a.prefab", "k:'v'\n")
    return YAML.Load(dir .. "/a.prefab").Children[0].Value == "v" and YAML.Load(dir .. "/none") == nil
  )").As<bool>());
  EXPECT_THAT(gflua_test::LuaErrorOf(env, "YAML.LoadFromString('a & b')"), HasSubstr("header line"));
  EXPECT_THAT(gflua_test::LuaErrorOf(env, "YAML.DeserializeValue('{a}')"), HasSubstr("has no"));
  // This script and the next pass an argument of the wrong type, which must also come back as a
  // Lua error.
  EXPECT_THAT(gflua_test::LuaErrorOf(env, "YAML.LoadFromString(nil)"), HasSubstr("string expected"));
  EXPECT_THAT(gflua_test::LuaErrorOf(env, "YAML.Node():Find('x', 3)"), HasSubstr("table"));
}

TEST_F(YamlLua, ARealPrefabReadsWhole) {
  env.SetGlobal("path", std::string(GF_FIXTURES_DIR) + "/yaml/hero.prefab");
  // The second argument of assert is its failure message, so a mismatch shows the value that was
  // read.
  EXPECT_TRUE(gflua_test::Eval(env, R"(
    local root = YAML.Load(path)
    local names = root:AttributeForGenerateCode()
    assert(names.Length == 2 and names[0].Value == " Hero" and names[1].Value == "model")
    local title = root:Find("title")
    assert(title.Value == "'\nKnight of the\nRound Table", title.Value)
    local motto = root:Find("motto")
    assert(motto.Value == " 'Salt & Pepper'" and motto.RootFileID == "")
    local transform = root.Children[5]
    assert(transform.Name == "Transform" and transform.ClassId == "4", transform.Name)
    return YAMLClassIDReference.GetClassIDReference(root:Find("MonoBehaviour").ClassId)
  )").As<std::string>() == "MonoBehaviour");
}

}  // namespace
