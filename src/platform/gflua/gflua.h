#pragma once
// The Lua binding layer: include this one header.
//
//   gflua::Env env;
//   env.Class<ResourceManager>("GF.Resource.ResourceManager")
//       .Static("LoadAsset", &ResourceManager::LoadAsset);
//   env.DoString("GF.Resource.ResourceManager.LoadAsset('ui/icons/hero')");
//
// Conversions: numbers, booleans, strings (byte arrays), enumerations (integers), std::optional
// (nil), std::vector (arrays indexed from 0), host objects of bound classes (std::shared_ptr owners),
// Ref, Value, Rest, StackValue and host callbacks (std::function of the shapes in callback_shapes.h).
// Other value types add a gflua::Convert specialisation.

#include "gflua/callback.h"
#include "gflua/class_builder.h"
#include "gflua/convert.h"
#include "gflua/enum.h"
#include "gflua/env.h"
#include "gflua/error.h"
#include "gflua/ref.h"
#include "gflua/sequence.h"
#include "gflua/util_module.h"
#include "gflua/value.h"
