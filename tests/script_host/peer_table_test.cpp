/*
 * Checks the wrappers that let C++ hold a Lua table and read, write and call into it, with the
 * same operations then repeated from scripts. Most tests go through host->CreatePeerTable, which
 * runs a class module's New for a target and wraps what it returns; GetPeerTable does the same
 * with an extension's Extend. The cases separate three outcomes: a quiet empty answer, a wrapper
 * that holds no table, and an exception. The Lua environment must outlive the calls made through a
 * wrapper, since calling after it is disposed throws.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "lua_host_fixture.h"
#include "shell/lua_peer_table.h"

namespace {

using ::testing::HasSubstr;

class PeerTables : public LuaHostTest {
 protected:
  // The base set-up comes first because Launch and the tests work on the host it prepares.
  void SetUp() override {
    LuaHostTest::SetUp();
    Launch("library");
  }
};

TEST_F(PeerTables, CreatePeerTableWrapsTheInstanceThatNewMadeForTheTarget) {
  auto peer = host->CreatePeerTable("Sample.Hero", std::string("the window"));
  ASSERT_FALSE(peer->IsDisposed());
  EXPECT_EQ(peer->Get<std::string>("target"), "the window");
  EXPECT_EQ(peer->Get<std::string>("name"), "hero");
  // A missing key answers nullopt, which a caller can tell apart from an empty string.
  EXPECT_EQ(peer->Get<std::string>("absent"), std::nullopt);

  // Functions found through the instance's class; arguments go as they are (no implicit self).
  auto results = peer->Call("Greet", peer->GetTable(), "you");
  // The optional tells whether a function was found, and the vector holds what it returned. Both
  // are asserted before indexing, so a miss stops the test instead of reading past the end.
  ASSERT_TRUE(results);
  ASSERT_EQ(results->size(), 2u);
  EXPECT_EQ((*results)[0].As<std::string>(), "hello you");
  EXPECT_EQ((*results)[1].As<std::string>(), "hero");

  peer->Set("name", "renamed");
  EXPECT_EQ(peer->Get<std::string>("name"), "renamed");
}

TEST_F(PeerTables, CallFollowsDottedPathsAndAnswersNoneWhereNoFunctionIs) {
  auto peer = host->CreatePeerTable("Sample.Hero", 1);
  // Each dot steps one table deeper, from nested to deeper to the function Twice, which turns 21
  // into 42.
  auto twice = peer->Call("nested.deeper.Twice", 21);
  ASSERT_TRUE(twice);
  EXPECT_EQ(twice->front().As<int>(), 42);
  // The four misses differ: a step that is absent, a path ending at a number, a path trying to go
  // through that number, and a path ending at a table. All answer without throwing.
  EXPECT_FALSE(peer->Call("nested.missing.Twice"));
  EXPECT_FALSE(peer->Call("nested.notAFunction"));
  EXPECT_FALSE(peer->Call("nested.notAFunction.deeper"));
  EXPECT_FALSE(peer->Call("nested.deeper"));
}

TEST_F(PeerTables, SubTablesBecomeTheirOwnPeers) {
  auto peer = host->CreatePeerTable("Sample.Hero", 1);
  auto nested = peer->GetAsPeerTable("nested");
  ASSERT_TRUE(nested);
  EXPECT_EQ(nested->Get<int>("notAFunction"), 5);
  // An absent key and a value that isn't a table (name is a string) both give a null pointer, not
  // a wrapper without a table.
  EXPECT_EQ(peer->GetAsPeerTable("absent"), nullptr);
  EXPECT_EQ(peer->GetAsPeerTable("name"), nullptr);
}

TEST_F(PeerTables, AWrapperWithoutATableAnswersQuietly) {
  // CreatePeerTable still returns a wrapper when New gives a number, so callers must ask
  // IsDisposed rather than test the pointer.
  auto peer = host->CreatePeerTable("Sample.NumberNew", 1);  // New returns 42
  EXPECT_TRUE(peer->IsDisposed());
  EXPECT_FALSE(peer->Call("anything"));
  EXPECT_EQ(peer->Get<int>("x"), std::nullopt);
  EXPECT_EQ(peer->GetAsPeerTable("x"), nullptr);
  // There is no expectation to check here; an exception from Set would fail the test.
  peer->Set("x", 1);
}

TEST_F(PeerTables, DisposingReleasesTheTableOnceAndADisposedEnvironmentFailsCalls) {
  auto peer = host->CreatePeerTable("Sample.Hero", 1);
  auto kept = host->CreatePeerTable("Sample.Hero", 2);
  peer->Dispose();
  EXPECT_TRUE(peer->IsDisposed());
  // A second Dispose must be harmless, and the wrapper then answers Call with none while the
  // environment lives.
  peer->Dispose();
  EXPECT_FALSE(peer->Call("Greet"));

  // DisposeLua runs as a coroutine over several frames, so the frames below must carry it to its
  // end before kept is examined. Unlike peer, kept was never disposed itself, and its Call throws
  // because the environment is gone.
  auto routine = host->StartCoroutine(std::make_shared<scenix::Routine>(host->DisposeLua()));
  Frames(13);
  EXPECT_TRUE(kept->IsDisposed());
  EXPECT_THROW(kept->Call("Greet"), gflua::DisposedError);
}

TEST_F(PeerTables, ClassModulesThatCannotMakeAnInstanceFail) {
  scenix::LogCapture log;
  EXPECT_THROW(host->CreateByNew("Sample.NotATable", 1), gflua::Error);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "LuaModule CreateByNew failed: Sample.NotATable"));
  EXPECT_THROW(host->CreateByNew("Sample.NoNew", 1), gflua::Error);
  EXPECT_THROW(host->CreateByNew("Sample.EmptyNew", 1), gflua::Error);
  // An error raised by the module's own code arrives as LuaError, while the earlier cases are only
  // required to throw the general Error.
  EXPECT_THROW(host->CreateByNew("Sample.Broken", 1), gflua::LuaError);
}

TEST_F(PeerTables, GetPeerTableRunsTheExtensionClassesExtend) {
  Env().DoString(R"(
    Extension = { Extend = function(component, url) return { component = component, url = url } end }
    NumberExtension = { Extend = function() return 7 end }
    SilentExtension = { Extend = function() end }
    NoExtend = {}
  )");
  // Extend receives the component and the url as its only two arguments, with no self in front,
  // and the table it returns is what gets wrapped.
  auto peer = host->GetPeerTable(Env().GetGlobal("Extension"), std::string("button"), "ui://pkg/item");
  ASSERT_TRUE(peer);
  EXPECT_EQ(peer->Get<std::string>("component"), "button");
  EXPECT_EQ(peer->Get<std::string>("url"), "ui://pkg/item");

  // Returning a number gives a wrapper without a table, but returning nothing, as SilentExtension
  // does below, is an error.
  auto holdsNone = host->GetPeerTable(Env().GetGlobal("NumberExtension"), 1, "u");
  ASSERT_TRUE(holdsNone);
  EXPECT_TRUE(holdsNone->IsDisposed());

  // A class value that is nil or a number yields a null pointer; a table that lacks Extend throws.
  EXPECT_EQ(host->GetPeerTable(gflua::Value(), 1, "u"), nullptr);
  EXPECT_EQ(host->GetPeerTable(gflua::Value(3), 1, "u"), nullptr);
  EXPECT_THROW(host->GetPeerTable(Env().GetGlobal("NoExtend"), 1, "u"), gflua::Error);
  EXPECT_THROW(host->GetPeerTable(Env().GetGlobal("SilentExtension"), 1, "u"), gflua::Error);
}

TEST_F(PeerTables, ScriptsReachTheHostsPeerTablesToo) {
  // What C++ sees as a null pointer or an empty optional reaches the script as nil. The script
  // passes peer:GetTable() itself, since Call adds no self here either.
  gflua::Value greeting = Eval(R"(
    local peer = GF.LuaModule.Inst:CreatePeerTable("Sample.Hero", "from lua")
    assert(peer:GetTable().target == "from lua")
    assert(peer:GetAsPeerTable("nested") ~= nil and peer:GetAsPeerTable("absent") == nil)
    assert(peer:Call("nested.nothing") == nil)
    return peer:Call("Greet", peer:GetTable(), "lua")
  )");
  EXPECT_EQ(greeting.As<std::string>(), "hello lua");
}

TEST_F(PeerTables, ScriptsGetSetAndReplaceThePeersTable) {
  Env().DoString(R"(
    peer = GF.LuaModule.Inst:CreatePeerTable("Sample.Hero", "from lua")
    empty = GF.LuaModule.Inst:CreatePeerTable("Sample.NumberNew", 1)
  )");
  struct Case {
    const char* code;  // a chunk returning true when the peer behaved
  };
  // The order matters, as all cases share the two global peers. The name must be read as 'hero'
  // before it is renamed and then removed, and empty ignores a Set until SetTable gives it a
  // table.
  const Case kCases[] = {
      {"return peer:Get('name') == 'hero' and peer:Get('absent') == nil"},
      {"peer:Set('name', 'renamed') return peer:GetTable().name == 'renamed'"},
      {"peer:Set('name', nil) return peer:Get('name') == nil"},
      {"peer:Set(1, 'first') return peer:Get(1) == 'first' and peer:GetTable()[1] == 'first'"},
      {"peer:Set('n', { 4 }) return peer:Get('n')[1] == 4"},
      {"return empty:Get('x') == nil and empty:IsDisposed()"},
      {"empty:Set('x', 1) return empty:GetTable() == nil"},
      {"local t = { x = 9 } empty:SetTable(t) return not empty:IsDisposed() and empty:Get('x') == 9 "
       "and empty:GetTable() == t"},
      {"empty:SetTable(nil) return empty:IsDisposed() and empty:Get('x') == nil"},
  };
  for (const Case& c : kCases) EXPECT_TRUE(Eval(c.code).As<bool>()) << c.code;
  // The number is #2 because the colon call passes the peer itself as the first argument.
  EXPECT_THAT(ErrorFrom([&] { Env().DoString("empty:SetTable(5)"); }),
              HasSubstr("bad argument #2 to 'LuaPeerTable.SetTable' (table expected, got number)"));
  // The host sees what the script set.
  auto peer = Env().GetGlobal<std::shared_ptr<LuaPeerTable>>("peer");
  // These read what the cases above left behind: 'first' under the integer key 1, and no name
  // since it was set to nil.
  EXPECT_EQ(peer->Get<std::string>(1), "first");
  EXPECT_EQ(peer->Get<std::string>("name"), std::nullopt);
}

}  // namespace
