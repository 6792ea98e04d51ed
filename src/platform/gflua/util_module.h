#pragma once
// The binding layer's own Lua utility module, preloaded in every environment as "gflua.util":
//
//   local util = require "gflua.util"
//   GF.CoUtil.StartCoroutine(util.StepSequence(function()
//     coroutine.yield(WaitForSeconds(1))   -- each yield ends a step; its value is the step's Current
//   end))
//   GF.CoUtil.StartCoroutine(util.StepSequence(coroutine.create(f)))   -- a coroutine works the same way

#include <string_view>

#include "gflua/lua_api.h"
#include "gflua/ref.h"

namespace gflua {

inline constexpr std::string_view kUtilityModule = "gflua.util";
// The file path a loader would be asked for it; script loaders never serve it from game files.
inline constexpr std::string_view kUtilityScriptPath = "gflua/util.lua";

// A Lua function or coroutine as a step-sequence table: util.StepSequence(routine).
Ref StepSequenceOf(const Ref& routine);

namespace detail {
// Adds the module to package.preload of L.
void PreloadUtilityModule(lua_State* L);
}  // namespace detail

}  // namespace gflua
