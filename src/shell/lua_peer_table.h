#pragma once
// The host-side half of a Lua object: one Lua table that a host object keeps and calls into by name.
// A wrapper without a table answers every call quietly with none; once the table's environment is
// disposed the wrapper reports itself disposed and calls into it raise gflua::DisposedError.

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "gflua/gflua.h"

class LuaPeerTable {
 public:
  LuaPeerTable() = default;
  explicit LuaPeerTable(gflua::Ref table) : peerTable(std::move(table)) {}

  const gflua::Ref& GetTable() const { return peerTable; }
  // Replaces the table; a copy of the old reference held elsewhere keeps its table alive.
  void SetTable(gflua::Ref table) { peerTable = std::move(table); }
  bool IsDisposed() const { return !peerTable || peerTable.IsDisposed(); }
  // Releases the table reference; a second call does nothing.
  void Dispose() { peerTable = gflua::Ref(); }

  template <class K, class V>
  void Set(const K& key, V&& value) const {
    if (peerTable) peerTable.Set(key, std::forward<V>(value));
  }
  // The field converted to V; none when no table is wrapped or the field is nil.
  template <class V, class K>
  std::optional<V> Get(const K& key) const {
    if (!peerTable) return std::nullopt;
    return peerTable.Get<std::optional<V>>(key);
  }
  // A wrapper around the sub-table at key; null when there is no table there.
  template <class K>
  std::shared_ptr<LuaPeerTable> GetAsPeerTable(const K& key) const {
    if (!peerTable) return nullptr;
    auto field = peerTable.Get<gflua::Value>(key);
    const gflua::Ref* table = field.AsRef();
    if (table == nullptr || !table->IsTable()) return nullptr;
    return std::make_shared<LuaPeerTable>(*table);
  }

  // Calls the function at a dotted path ("a.b.f") with the arguments as they are (no implicit self)
  // and returns its results; none when no table is wrapped or no function is found there.
  template <class... A>
  std::optional<gflua::Rest> Call(std::string_view path, A&&... args) const {
    gflua::Ref function = FindFunction(path);
    if (!function) return std::nullopt;
    return function.Call<gflua::Rest>(std::forward<A>(args)...);
  }

  // The function at a dotted path, or an empty reference.
  gflua::Ref FindFunction(std::string_view path) const {
    if (!peerTable) return {};
    gflua::Ref current = peerTable;
    while (true) {
      std::size_t dot = path.find('.');
      gflua::Value field = current.Get<gflua::Value>(path.substr(0, dot));
      const gflua::Ref* ref = field.AsRef();
      if (ref == nullptr) return {};
      if (dot == std::string_view::npos) return ref->IsFunction() ? *ref : gflua::Ref();
      if (!ref->IsTable()) return {};
      current = *ref;
      path.remove_prefix(dot + 1);
    }
  }

  gflua::Ref peerTable;
};
