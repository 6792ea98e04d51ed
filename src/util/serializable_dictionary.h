#pragma once
// SerializableDictionary<K, V>: a key-value map kept as two parallel lists, so that a serialiser that
// stores lists but not maps can save it. Lookups are linear; Add does not test for an existing key (the
// first of equal keys is the one found), writes through Set never duplicate.
// Serialised as {"Keys": [...], "Values": [...]} (nlohmann::json, found by argument lookup).

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include <nlohmann/json.hpp>

#include "files/errors.h"

template <class K, class V>
class SerializableDictionary {
 public:
  std::vector<K> Keys;
  std::vector<V> Values;

  // this[key] (read)
  const V& operator[](const K& key) const { return GetValue(key); }
  // this[key] = value
  void Set(const K& key, V value) {
    int index = FindIndex(key);
    if (index < 0) {
      Add(key, std::move(value));
    } else {
      Values[static_cast<std::size_t>(index)] = std::move(value);
    }
  }

  int Length() const { return Count(); }
  int Count() const { return static_cast<int>(Keys.size()); }
  void Clear() {
    Keys.clear();
    Values.clear();
  }
  void Add(K key, V value) {
    Keys.push_back(std::move(key));
    Values.push_back(std::move(value));
  }
  // GF::KeyNotFoundError, with the key's text as its message, for a missing key.
  void Remove(const K& key) {
    auto index = static_cast<std::ptrdiff_t>(IndexOrThrow(key));
    Keys.erase(Keys.begin() + index);
    Values.erase(Values.begin() + index);
  }
  const V& GetValue(const K& key) const { return Values[IndexOrThrow(key)]; }
  bool ContainsKey(const K& key) const { return FindIndex(key) >= 0; }
  bool ContainsValue(const V& value) const { return std::find(Values.begin(), Values.end(), value) != Values.end(); }
  // False, with value set to V{}, when the key is missing.
  bool TryGetValue(const K& key, V& value) const {
    int index = FindIndex(key);
    value = index < 0 ? V{} : Values[static_cast<std::size_t>(index)];
    return index >= 0;
  }
  // The first equal key's index, or -1.
  int FindIndex(const K& key) const {
    auto it = std::find(Keys.begin(), Keys.end(), key);
    return it == Keys.end() ? -1 : static_cast<int>(std::distance(Keys.begin(), it));
  }

 private:
  std::size_t IndexOrThrow(const K& key) const {
    int index = FindIndex(key);
    if (index < 0) throw GF::KeyNotFoundError(fmt::format("{}", key));
    return static_cast<std::size_t>(index);
  }
};

template <class K, class V>
void to_json(nlohmann::json& json, const SerializableDictionary<K, V>& dictionary) {
  json = nlohmann::json{{"Keys", dictionary.Keys}, {"Values", dictionary.Values}};
}

// The two lists must be present and of one length; GF::FormatError otherwise.
template <class K, class V>
void from_json(const nlohmann::json& json, SerializableDictionary<K, V>& dictionary) {
  if (!json.is_object() || !json.contains("Keys") || !json.contains("Values")) {
    throw GF::FormatError("SerializableDictionary: \"Keys\" and \"Values\" lists expected");
  }
  auto keys = json.at("Keys").get<std::vector<K>>();
  auto values = json.at("Values").get<std::vector<V>>();
  if (keys.size() != values.size()) {
    throw GF::FormatError(fmt::format("SerializableDictionary: {0} keys but {1} values", keys.size(), values.size()));
  }
  dictionary.Keys = std::move(keys);
  dictionary.Values = std::move(values);
}
