#pragma once
// Reading typed values out of asset JSON with messages that name the key (engine-internal). Each raises
// AssetFormatError when the value is present but of the wrong form, and returns the fallback when the
// key is absent or null.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "scenix/asset_types.h"
#include "scenix/color.h"
#include "scenix/vector.h"

namespace scenix::detail {

// Parses a whole document; AssetFormatError with the parser's message when it is not JSON.
nlohmann::json ParseAssetJson(std::string_view text);
// The document must be a JSON object.
const nlohmann::json& RequireObject(const nlohmann::json& json, std::string_view what);

std::string JsonString(const nlohmann::json& object, const char* key, std::string fallback = "");
bool JsonBool(const nlohmann::json& object, const char* key, bool fallback);
int JsonInt(const nlohmann::json& object, const char* key, int fallback);
float JsonFloat(const nlohmann::json& object, const char* key, float fallback);
// [x, y] / [x, y, z] / [r, g, b] or [r, g, b, a] / [x, y, width, height].
Vector2 JsonVector2(const nlohmann::json& object, const char* key, Vector2 fallback);
Vector3 JsonVector3(const nlohmann::json& object, const char* key, Vector3 fallback);
Color JsonColor(const nlohmann::json& object, const char* key, Color fallback);
Rect JsonRect(const nlohmann::json& object, const char* key);
// An array (empty when absent).
const nlohmann::json& JsonArray(const nlohmann::json& object, const char* key);

// An array of minCount..maxCount numbers into out; false when the value has another form.
bool NumbersOf(const nlohmann::json& value, float* out, size_t minCount, size_t maxCount);

}  // namespace scenix::detail
