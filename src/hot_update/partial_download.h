#pragma once
// A listed file whose transfer broke off is kept where it was received (under ".hot_update/partial/"),
// with the validator its server gave for it (a strong ETag, else Last-Modified) in "<file>.validator".
// The next attempt asks only for the rest: "Range: bytes=N-" with "If-Range: <validator>", so a server
// whose file changed meanwhile sends the whole new one. The listed MD5 still decides over the result.

#include <cstdint>
#include <string>

namespace scenix {
class WebRequest;
}

namespace HotUpdate {

class PartialDownload {
 public:
  static constexpr const char* ValidatorSuffix = ".validator";

  // The bytes of `path` worth continuing for a file of `listedSize` (0: none), with their validator.
  // A partial file that cannot be continued (no validator, as long as the listed size or longer) is
  // removed.
  static std::int64_t Resumable(const std::string& path, std::int64_t listedSize, std::string& validator);
  // Asks `request` (not yet sent) for the bytes from `offset` on, guarded by `validator`.
  static void AskForTheRest(scenix::WebRequest& request, std::int64_t offset, const std::string& validator);
  // After a transfer broke off: keeps `path` for the next attempt with the validator of the answer, or
  // removes it when the answer gave none to resume against. A request that got no answer at all leaves
  // the file and its validator as they were.
  static void Keep(const std::string& path, const scenix::WebRequest& request);
  // Removes the partial file and its validator.
  static void Drop(const std::string& path);
};

}  // namespace HotUpdate
