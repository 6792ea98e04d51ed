#pragma once
// A Lua table standing in for a step sequence: MoveNext() calls the table's "MoveNext" with the
// table as self and takes its truth, Current() reads its field "Current", Reset() calls "Reset".
// A missing function raises LuaError "no such function MoveNext" (or Reset).

#include "gflua/value.h"

namespace gflua {

class TableSequence {
 public:
  explicit TableSequence(Ref table) : table_(std::move(table)) {}

  bool MoveNext() const;
  Value Current() const;
  void Reset() const;
  // True once the table's environment has been disposed: its functions can no longer run.
  bool IsDisposed() const { return table_.IsDisposed(); }

 private:
  // Calls the table's function name with the table; leaves one result on the stack.
  void CallOwn(lua_State* L, const char* name) const;

  Ref table_;
};

}  // namespace gflua
