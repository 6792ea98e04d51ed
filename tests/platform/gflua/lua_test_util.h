#pragma once
// Helpers shared by the gflua suites.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "gflua/gflua.h"

namespace gflua_test {

// The LuaError message that running code raises; a test failure when it raises none.
inline std::string LuaErrorOf(gflua::Env& env, std::string_view code) {
  try {
    env.DoString(code);
  } catch (const gflua::LuaError& e) {
    return e.what();
  }
  ADD_FAILURE() << "no Lua error from: " << code;
  return {};
}

// The first result of code.
inline gflua::Value Eval(gflua::Env& env, std::string_view code) {
  auto results = env.DoString(code);
  return results.empty() ? gflua::Value() : results.front();
}

}  // namespace gflua_test
