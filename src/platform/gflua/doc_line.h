#pragma once
// The one-line docs of registrations, read back for tools and checks:
//   functions   "filePath [, extension] -> string|nil  the bytes of a shared file"
// A field or property's doc is its description alone: the registry knows its type.
// Two spaces end the signature (a function without parameters or results may have the description
// alone); optional parameters sit in brackets; "..." takes the remaining ones.

#include <string>
#include <string_view>
#include <vector>

#include "gflua/binding_info.h"

namespace gflua {

struct DocParam {
  std::string name;  // "filePath", "fn(bundle|nil)", "..."
  bool optional = false;
};

struct FunctionDoc {
  std::vector<DocParam> params;
  std::string result;  // empty when the function returns nothing
  std::string description;
};

// Throws gflua::Error naming what is malformed.
FunctionDoc ParseFunctionDoc(std::string_view doc);

// Where the doc's parameters disagree with the signature's (count, optionality, "..."); empty when they agree.
std::string DocMismatch(const FunctionDoc& doc, const std::vector<ParamInfo>& params);

}  // namespace gflua
