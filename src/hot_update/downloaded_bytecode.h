#pragma once
// Lua does not verify bytecode: a damaged or hostile chunk can crash the interpreter or worse. A script
// chunk in bytecode is therefore loaded only from the package's own bundles, unless the game signs its
// version lists (the build setting "updatePublicKey"), which makes every downloaded file one the
// publisher vouched for. Source text is always accepted: the compiler checks it.

#include <string>
#include <string_view>

namespace HotUpdate {

class DownloadedBytecode {
 public:
  // Why the chunk `bytes` of the script asset `assetPath` ("Luac/...") must not be loaded; "" when it may.
  static std::string Refusal(const std::string& assetPath, std::string_view bytes);
};

}  // namespace HotUpdate
