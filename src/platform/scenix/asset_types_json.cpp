/*
 * Turns parsed asset JSON into engine values and reports a bad one by its key. ParseAssetJson
 * bounds the nesting of a document first, and the typed readers then look up one key at a time
 * through Find. They return the fallback when Find gives null, and otherwise convert the value or
 * throw through Wrong. The vector, colour and rectangle readers share Numbers, which puts the key
 * into the message when NumbersOf refuses the value.
 */
#include "scenix/asset_types_json.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace scenix::detail {
namespace {

// The pointer leads into the document and lasts only as long as it does. On a value that is not an
// object, find gives end(), so the caller sees a missing key, not an error; RequireObject is the
// check for that.
const nlohmann::json* Find(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}

[[noreturn]] void Wrong(const char* key, const char* expected) {
  throw AssetFormatError(fmt::format("\"{0}\" must be {1}", key, expected));
}

void Numbers(const nlohmann::json& object, const char* key, float* out, size_t minCount, size_t maxCount,
             const char* expected) {
  // at() throws the library's own exception for a missing key, so callers test with Find before
  // they come here.
  if (!NumbersOf(object.at(key), out, minCount, maxCount)) Wrong(key, expected);
}

// Documents nested deeper than this are refused: later steps (and the JSON writer) recurse.
constexpr size_t kMaxJsonDepth = 256;

// Walks with its own stack, since recursion could overflow on the very documents this is meant to
// refuse. The root is level 1 and plain values count too: [[1]] has depth 3.
size_t Depth(const nlohmann::json& root) {
  size_t deepest = 0;
  std::vector<std::pair<const nlohmann::json*, size_t>> pending{{&root, 1}};
  while (!pending.empty()) {
    auto [value, depth] = pending.back();
    pending.pop_back();
    deepest = std::max(deepest, depth);
    // One value past the limit settles the answer, so the rest is not visited and the result is
    // then 257, not the true depth.
    if (depth > kMaxJsonDepth) break;
    if (value->is_structured()) {
      for (const auto& child : *value) pending.emplace_back(&child, depth + 1);
    }
  }
  return deepest;
}

}  // namespace

nlohmann::json ParseAssetJson(std::string_view text) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {  // a syntax error, or a number out of range
    throw AssetFormatError(fmt::format("not JSON: {0}", e.what()));
  }
  if (Depth(doc) > kMaxJsonDepth) throw AssetFormatError(fmt::format("nested deeper than {0} levels", kMaxJsonDepth));
  return doc;
}

const nlohmann::json& RequireObject(const nlohmann::json& json, std::string_view what) {
  if (!json.is_object()) throw AssetFormatError(fmt::format("{0} must be a JSON object", what));
  return json;
}

std::string JsonString(const nlohmann::json& object, const char* key, std::string fallback) {
  const auto* value = Find(object, key);
  if (!value) return fallback;
  if (!value->is_string()) Wrong(key, "a string");
  return value->get<std::string>();
}

bool JsonBool(const nlohmann::json& object, const char* key, bool fallback) {
  const auto* value = Find(object, key);
  if (!value) return fallback;
  if (!value->is_boolean()) Wrong(key, "true or false");
  return value->get<bool>();
}

int JsonInt(const nlohmann::json& object, const char* key, int fallback) {
  const auto* value = Find(object, key);
  if (!value) return fallback;
  if (value->is_number_unsigned()) {
    // Compared while still unsigned: 18446744073709551615 read as int64_t would become -1 and pass
    // the range test below.
    if (value->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())) Wrong(key, "a 32-bit integer");
    return static_cast<int>(value->get<uint64_t>());
  }
  // A number written with a fraction or exponent is stored as floating point, so 3.0 is refused
  // although it is whole.
  if (!value->is_number_integer()) Wrong(key, "an integer");
  const int64_t v = value->get<int64_t>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) Wrong(key, "a 32-bit integer");
  return static_cast<int>(v);
}

float JsonFloat(const nlohmann::json& object, const char* key, float fallback) {
  const auto* value = Find(object, key);
  if (!value) return fallback;
  if (!value->is_number()) Wrong(key, "a number");
  return value->get<float>();
}

Vector2 JsonVector2(const nlohmann::json& object, const char* key, Vector2 fallback) {
  if (!Find(object, key)) return fallback;
  float v[2];
  Numbers(object, key, v, 2, 2, "[x, y]");
  return {v[0], v[1]};
}

Vector3 JsonVector3(const nlohmann::json& object, const char* key, Vector3 fallback) {
  if (!Find(object, key)) return fallback;
  float v[3];
  Numbers(object, key, v, 3, 3, "[x, y, z]");
  return {v[0], v[1], v[2]};
}

Color JsonColor(const nlohmann::json& object, const char* key, Color fallback) {
  if (!Find(object, key)) return fallback;
  // Alpha is preset to 1 and overwritten only by a fourth number, so [1, 0, 0] becomes an opaque
  // (1, 0, 0, 1).
  float v[4] = {0, 0, 0, 1};
  Numbers(object, key, v, 3, 4, "[r, g, b] or [r, g, b, a]");
  return {v[0], v[1], v[2], v[3]};
}

Rect JsonRect(const nlohmann::json& object, const char* key) {
  if (!Find(object, key)) return {};
  float v[4];
  Numbers(object, key, v, 4, 4, "[x, y, width, height]");
  return {v[0], v[1], v[2], v[3]};
}

const nlohmann::json& JsonArray(const nlohmann::json& object, const char* key) {
  // Static, so that the returned reference outlives the call. In the other case the reference
  // leads into the caller's document, which must stay alive while the array is used.
  static const nlohmann::json empty = nlohmann::json::array();
  const auto* value = Find(object, key);
  if (!value) return empty;
  if (!value->is_array()) Wrong(key, "an array");
  return *value;
}

bool NumbersOf(const nlohmann::json& value, float* out, size_t minCount, size_t maxCount) {
  // The size test also bounds the writes below, so out needs room for maxCount floats. After a
  // false result out may be partly filled: [1, "x"] leaves 1 in out[0].
  if (!value.is_array() || value.size() < minCount || value.size() > maxCount) return false;
  for (size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_number()) return false;
    out[i] = value[i].get<float>();
  }
  return true;
}

}  // namespace scenix::detail
