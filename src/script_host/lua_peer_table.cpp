/*
 * Walks a dotted path from the wrapped table, one field per step, to the function that Call runs.
 */
#include "script_host/lua_peer_table.h"

gflua::Ref LuaPeerTable::FindFunction(std::string_view path) const {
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
    // "a.b.f" shrinks to "b.f", then to "f".
    path.remove_prefix(dot + 1);
  }
}
