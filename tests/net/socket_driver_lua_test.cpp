// The scripts' face of the socket driver, driven from Lua against a loopback peer.

#include <gtest/gtest.h>

#include <string>

#include "gflua/gflua.h"
#include "net/net_lua.h"
#include "net/socket_driver.h"
#include "socket_test_support.h"

namespace gf_net_test {
namespace {

using GF::SocketDriver;

// The environment outlives the fixture's teardown, which lets go of the Lua callbacks first.
class SocketDriverLuaTest : public SocketDriverTest {
 protected:
  void SetUp() override {
    SocketDriverTest::SetUp();
    env.Class<scenix::MonoBehaviour>("MonoBehaviour");
    GF::BindSocketDriver(env);
  }

  // Puts "return" in front, so it takes an expression and not a statement. Callers turn booleans
  // into numbers with "and 1 or 0".
  int LuaInt(const std::string& expression) { return env.DoString("return " + expression).at(0).As<int>(); }

  gflua::Env env;
};

TEST_F(SocketDriverLuaTest, ScriptsListenConnectExchangeBytesAndSeeTheEnd) {
  // ON_ACCEPT stores the server id before it asks for a read, so ON_READ can tell the two ends
  // apart. The order of events is fixed, since the server answers only from inside its own read.
  env.DoString(R"(
    local S = GF.SocketDriver
    events = {}
    S.ON_ACCEPT = function(listenId, newId) server = newId S.recv(newId, 0) end
    S.ON_CONNECT = function(id, ok) connected = ok S.send(id, "ping\0with zero") S.recv(id, 0) end
    S.ON_READ = function(id, bytes)
      events[#events + 1] = {id = id, bytes = bytes}
      if id == server and bytes then S.send(id, "pong:" .. bytes) S.closefd(id) end
    end
    listener = S.listen("", 0)
  )");
  const int listener = LuaInt("listener");
  ASSERT_GT(listener, 0);
  // Listening on port 0 lets the system choose, so the real port has to be asked for.
  env.SetGlobal("port", SocketDriver::localport(listener));
  const int client = LuaInt("GF.SocketDriver.connect('127.0.0.1', port, 5)");
  ASSERT_GT(client, 0);

  ASSERT_TRUE(StepUntil([&] { return LuaInt("#events") >= 2; }));
  EXPECT_EQ(LuaInt("connected and 1 or 0"), 1);
  // The explicit length keeps the text after the zero byte: 4 + 1 + 9 = 14. The reply adds the 5
  // of "pong:" and makes 19.
  EXPECT_EQ(env.DoString("return events[1].bytes").at(0).As<std::string>(), std::string("ping\0with zero", 14));
  EXPECT_EQ(LuaInt("events[2].id"), client);
  EXPECT_EQ(env.DoString("return events[2].bytes").at(0).As<std::string>(),
            std::string("pong:ping\0with zero", 19));

  // The server end closed after answering: the next read ends with nil.
  env.DoString("GF.SocketDriver.recv(" + std::to_string(client) + ", 0)");
  // The script never asks for another client read, hence the recv above. The end still counts as
  // an event, because its table holds the id even when bytes is nil.
  ASSERT_TRUE(StepUntil([&] { return LuaInt("#events") >= 3; }));
  EXPECT_EQ(LuaInt("events[3].bytes == nil and 1 or 0"), 1);

  // Unknown ids answer false; Update is reachable through the instance.
  EXPECT_EQ(LuaInt("(GF.SocketDriver.send(999999, 'x') or GF.SocketDriver.recv(999999, 0)) and 1 or 0"), 0);
  env.DoString("GF.SocketDriver.Inst:Update()");
}

TEST_F(SocketDriverLuaTest, ScriptsBoundTheSendQueueAndAreToldWhyASendIsRefused) {
  PlainPeer peer;  // never reads
  env.SetGlobal("port", peer.port());
  const int id = LuaInt("GF.SocketDriver.connect('127.0.0.1', port, 5)");
  peer.Accept();
  ASSERT_TRUE(StepUntil([&] { return !connects.empty(); }));
  env.DoString(R"(
    local S = GF.SocketDriver
    id = )" + std::to_string(id) + R"(
    limitSet = S.setsendlimit(id, 65536)
    local chunk = string.rep("z", 16384)
    function FillUntilRefused()
      for _ = 1, 1000 do
        ok, why = S.send(id, chunk)
        if not ok then return end
      end
    end
  )");
  // The kernel's buffers fill first; then the queue holds what the limit allows, and no more.
  bool full = false;
  for (int round = 0; round < 100 && !full; ++round) {
    env.DoString("FillUntilRefused()");
    ASSERT_LE(LuaInt("GF.SocketDriver.queued(id)"), 65536);
    full = LuaInt("GF.SocketDriver.queued(id)") > 65536 - 16384;
    if (!full) StepFor(20ms);
  }
  EXPECT_TRUE(full);
  EXPECT_EQ(LuaInt("(limitSet and GF.SocketDriver.sendlimit(id) == 65536) and 1 or 0"), 1);
  EXPECT_EQ(LuaInt("ok and 1 or 0"), 0);
  EXPECT_NE(env.DoString("return why").at(0).As<std::string>().find("limit of 65536"), std::string::npos);
}

TEST_F(SocketDriverLuaTest, ACallbackErrorReachesTheFrameAndTheRestComesNextUpdate) {
  // Only ON_READ is replaced. ConnectPair still needs the fixture's own accept and connect
  // callbacks.
  env.DoString(R"(
    local S = GF.SocketDriver
    calls = 0
    S.ON_READ = function(id, bytes) calls = calls + 1 if calls == 1 then error("script failed") end end
  )");
  const DriverPair pair = ConnectPair();
  // Without a socket both reads below end at once and land in the same batch.
  SocketDriver::closefd(pair.clientId);
  ASSERT_TRUE(SocketDriver::recv(pair.clientId, 0));
  ASSERT_TRUE(SocketDriver::recv(pair.clientId, 0));
  auto driver = SocketDriver::Inst();
  EXPECT_THROW(driver->Update(), gflua::LuaError);
  driver->Update();
  // The counter goes up before the error, so 1 would mean a lost read and 3 a repeated one.
  EXPECT_EQ(LuaInt("calls"), 2);
}

}  // namespace
}  // namespace gf_net_test
