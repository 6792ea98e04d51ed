#pragma once
// The binding layer's own Lua utility module, preloaded in every environment as "gflua.util":
//
//   local util = require "gflua.util"
//   GF.CoUtil.StartCoroutine(util.StepSequence(function()
//     coroutine.yield(WaitForSeconds(1))   -- each yield ends a step; its value is the step's Current
//   end))

#include <string_view>

#include "gflua/lua_api.h"

namespace gflua {

inline constexpr std::string_view kUtilityModule = "gflua.util";
// The file path a loader would be asked for it; script loaders never serve it from game files.
inline constexpr std::string_view kUtilityScriptPath = "gflua/util.lua";

namespace detail {
// Adds the module to package.preload of L.
void PreloadUtilityModule(lua_State* L);
}  // namespace detail

}  // namespace gflua
