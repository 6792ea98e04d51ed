/*
 * Bounds the Lua collector from both sides: building a large table must not set off many
 * collections, and steady garbage must not let the heap grow far beyond what is live.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "lua_host_fixture.h"

namespace {

using LuaModuleCollector = LuaHostTest;

// A finaliser that re-arms itself on a fresh object counts the collections that reach young garbage.
constexpr const char* kCollectionCounter = R"(
  collections = 0
  local arm
  arm = function() setmetatable({}, { __gc = function() collections = collections + 1 arm() end }) end
  arm()
)";

TEST_F(LuaModuleCollector, LoadingALargeTableRunsFewCollections) {
  Launch("library");
  Env().DoString(kCollectionCounter);
  Env().DoString("rows = {} for i = 1, 20000 do rows[i] = { id = i, name = 'unit' .. i, tags = { i, i + 1 } } end");
  int collections = Env().GetGlobal<int>("collections");
  // With no collection at all the counter would prove nothing, so the upper bound needs this
  // check.
  EXPECT_GT(collections, 0);
  EXPECT_LT(collections, 60);
}

TEST_F(LuaModuleCollector, FrameGarbageKeepsTheHeapNearItsLiveSize) {
  Launch("library");
  Env().DoString("keep = {} for i = 1, 50000 do keep[i] = { i } end");
  // Leaves only reachable data, so live is a true base for the 1.5 times bound.
  Env().FullGc();
  int live = Env().HeapSizeKb();
  int peak = live;
  for (int frame = 0; frame < 300; ++frame) {
    Env().DoString("for i = 1, 1000 do local t = { i } local s = 'x' .. i end");
    peak = std::max(peak, Env().HeapSizeKb());
  }
  EXPECT_LT(peak, live * 3 / 2);
}

}  // namespace
