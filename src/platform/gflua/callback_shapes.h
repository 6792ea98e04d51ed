#pragma once
// The host callback shapes a Lua function may stand in for; one line adds one. Value types of other
// libraries (vectors, colliders, UI objects) add theirs beside their conversions, which every file that
// binds such a callback includes: a Lua function handed for a shape not declared where the binding is
// compiled is refused at run time.

#include <cstdint>
#include <optional>
#include <string>

#include "gflua/callback.h"

GFLUA_CALLBACK_SHAPE(void());
GFLUA_CALLBACK_SHAPE(void(double));
GFLUA_CALLBACK_SHAPE(void(float));
GFLUA_CALLBACK_SHAPE(void(bool));
GFLUA_CALLBACK_SHAPE(void(std::int64_t));
GFLUA_CALLBACK_SHAPE(void(int));
GFLUA_CALLBACK_SHAPE(void(std::string));
GFLUA_CALLBACK_SHAPE(void(std::string, std::string));
GFLUA_CALLBACK_SHAPE(void(float, std::int64_t, std::int64_t));
GFLUA_CALLBACK_SHAPE(double());
GFLUA_CALLBACK_SHAPE(float());
GFLUA_CALLBACK_SHAPE(bool());
GFLUA_CALLBACK_SHAPE(std::int64_t());
GFLUA_CALLBACK_SHAPE(int());
GFLUA_CALLBACK_SHAPE(void(int, int));
GFLUA_CALLBACK_SHAPE(void(int, bool));
GFLUA_CALLBACK_SHAPE(void(int, std::optional<std::string>));  // a byte array (nil for none)
GFLUA_CALLBACK_SHAPE(void(float, float));
GFLUA_CALLBACK_SHAPE(void(float, float, float));
GFLUA_CALLBACK_SHAPE(void(float, float, float, float));
GFLUA_CALLBACK_SHAPE(void(gflua::Ref));  // a Lua table
GFLUA_CALLBACK_SHAPE(std::string(int));
