/*
 * Checks how a C++ std::vector appears to Lua scripts and how arrays and Lua tables become vectors
 * again. The fixture binds two small structs into a new environment, then the tests run script
 * snippets and compare their first result or the text of the error they raise. Vectors returned
 * from a static function and vectors that are fields of a bound object follow the same indexing,
 * but a field shares its storage with the host object.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "lua_test_util.h"

namespace {

using gflua_test::Eval;
using gflua_test::LuaErrorOf;
using ::testing::HasSubstr;

struct Node {
  std::string name;
};

struct Path {
  std::vector<float> points{0.5f, 1.5f, 2.5f};
  std::vector<Node> nodes{{"a"}, {"b"}};
  // Cuts at commas and then adds what follows the last one, so text without a comma gives one
  // part.
  static std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(',', start)) != std::string::npos; start = at + 1) {
      parts.push_back(text.substr(start, at - start));
    }
    parts.push_back(text.substr(start));
    return parts;
  }
  // The brackets keep element borders visible: two elements a and b give [a][b], which one element
  // ab could not.
  static std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (const auto& part : parts) joined += "[" + part + "]";
    return joined;
  }
};

class Arrays : public ::testing::Test {
 protected:
  void SetUp() override {
    env.Class<Node>("Node").Field("name", &Node::name);
    env.Class<Path>("Path")
        .Constructor<>()
        .Field("points", &Path::points)
        .Field("nodes", &Path::nodes)
        .Static("Split", &Path::Split)
        .Static("Join", &Path::Join);
  }
  gflua::Env env;
};

TEST_F(Arrays, ElementsAreIndexedFromZeroWithLength) {
  // Index 0 gives x, index 2 gives z, and both Length and # give 3, hence xz33.
  EXPECT_EQ(Eval(env, R"(
    local parts = Path.Split('x,y,z')
    return parts[0] .. parts[2] .. parts.Length .. #parts
  )")
                .As<std::string>(),
            "xz33");
}

TEST_F(Arrays, IndexesOutsideTheArrayNameIndexAndLength) {
  env.DoString("parts = Path.Split('x,y,z')");
  EXPECT_THAT(LuaErrorOf(env, "return parts[3]"), HasSubstr("array index 3 out of range (length 3)"));
  EXPECT_THAT(LuaErrorOf(env, "return parts[-1]"), HasSubstr("array index -1 out of range (length 3)"));
  EXPECT_THAT(LuaErrorOf(env, "parts[5] = 'w'"), HasSubstr("array index 5 out of range (length 3)"));
  EXPECT_THAT(LuaErrorOf(env, "return parts[0.5]"), HasSubstr("array index must be an integer"));
  EXPECT_THAT(LuaErrorOf(env, "parts[0] = {}"), HasSubstr("cannot set array element 0 (string expected, got table)"));
}

TEST_F(Arrays, VectorFieldsAreSharedWithTheHost) {
  env.DoString("p = Path() p.points[1] = 9 p.nodes[0].name = 'renamed'");
  auto path = env.GetGlobal<std::shared_ptr<Path>>("p");
  EXPECT_FLOAT_EQ(path->points[1], 9.0f);
  EXPECT_EQ(path->nodes[0].name, "renamed");
  // The host grows the vector after Lua has used it, so Length has to be read from the live
  // vector: 3 + 1 = 4.
  path->points.push_back(4.0f);
  EXPECT_EQ(Eval(env, "return p.points.Length").As<int>(), 4);

  // An element handed out keeps the owning object alive.
  std::weak_ptr<Path> watch = path;
  path.reset();
  // Once p is nil, the element is the last thing that can keep the Path alive. Without that hold,
  // node would refer to freed vector storage.
  env.DoString("node = p.nodes[1] p = nil");
  env.FullGc();
  EXPECT_FALSE(watch.expired());
  EXPECT_EQ(Eval(env, "return node.name").As<std::string>(), "b");
  env.DoString("node = nil");
  env.FullGc();
  EXPECT_TRUE(watch.expired());
}

TEST_F(Arrays, VectorArgumentsTakeArraysAndSequenceTables) {
  EXPECT_EQ(Eval(env, "return Path.Join({ 'a', 'b' })").As<std::string>(), "[a][b]");
  EXPECT_EQ(Eval(env, "return Path.Join(Path.Split('1,2'))").As<std::string>(), "[1][2]");
  // Element 2 is the position in the Lua table, which counts from one, unlike the zero-based
  // arrays above.
  EXPECT_THAT(LuaErrorOf(env, "Path.Join({ 'a', true })"),
              HasSubstr("bad argument #1 to 'Path.Join' (element 2: string expected, got boolean)"));
  EXPECT_THAT(LuaErrorOf(env, "Path.Join(5)"), HasSubstr("(string[] expected, got number)"));
  EXPECT_THAT(LuaErrorOf(env, "Path().points = Path.Split('a')"),
              HasSubstr("cannot set 'Path.points' (number[] expected, got string[])"));
}

TEST_F(Arrays, HostReadsVectorsBackFromLua) {
  EXPECT_EQ(Eval(env, "return { 3, 4 }").As<std::vector<int>>(), (std::vector<int>{3, 4}));
  EXPECT_EQ(Eval(env, "return Path.Split('p,q')").As<std::vector<std::string>>(), (std::vector<std::string>{"p", "q"}));
}

}  // namespace
