#pragma once
// The exceptions of the binding layer. Host code may derive its own (not found, format, ...) from Error.

#include <stdexcept>
#include <string>

namespace gflua {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An error raised inside a call into Lua; the message carries the Lua traceback.
class LuaError : public Error {
 public:
  using Error::Error;
};

// Any use of a value whose environment has been disposed.
class DisposedError : public LuaError {
 public:
  DisposedError();
};

// A value that does not convert to what the host asked for.
class ArgumentError : public Error {
 public:
  using Error::Error;
};

// A Lua stack slot that does not convert; the trampoline reports it as
// "bad argument #<position> to '<function>' (<detail>)".
class BadArgument : public ArgumentError {
 public:
  BadArgument(int position, std::string detail);
  int Position() const { return position_; }

 private:
  int position_;
};

}  // namespace gflua
