#pragma once
// The host's error categories. Platform failures are raised with these so callers (and Lua, through the
// binding layer) can tell a missing file from a malformed number without parsing messages.

#include <stdexcept>

namespace GF {

// A general failure (I/O that went wrong for a reason other than a missing file, a failed hash, ...).
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file or directory that does not exist.
class NotFoundError : public Error {
 public:
  using Error::Error;
};

// Data that does not have the expected form: a number text that does not parse, data that is not gzip.
class FormatError : public Error {
 public:
  using Error::Error;
};

// An index outside the bounds of a sequence.
class IndexError : public Error {
 public:
  using Error::Error;
};

// A key that a table does not hold.
class KeyNotFoundError : public Error {
 public:
  using Error::Error;
};

// An argument the operation cannot accept (a required value that is missing).
class ArgumentError : public Error {
 public:
  using Error::Error;
};

}  // namespace GF
