#pragma once
// The signed latest pointer: "latest/<Platform>.pointer" on the update server, a signed statement
//
//   kind=latest
//   platform=Android
//   version=1.0.3
//   published=1767441600        (whole seconds since 1970, UTC)
//
// beside the plain "latest/<Platform>.txt" that unsigned games read. A client of a signed game keeps
// the newest publishing time it has accepted in "latest_published.txt" of its writable copy and refuses
// a pointer published before it, so a mirror cannot hold it on an old version by serving an old pointer.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "scenix/routine.h"

namespace HotUpdate {

class LatestPointer {
 public:
  static constexpr const char* Kind = "latest";
  static constexpr const char* Suffix = ".pointer";
  static constexpr const char* SeenFileName = "latest_published.txt";

  struct Pointer {
    std::string version;  // Main.Sub.Fix
    std::int64_t published = 0;
  };

  static std::string Write(const std::string& platform, const Pointer& pointer, const std::string& secretKeyHex);
  // The pointer when `text` is signed by the game's key and names `platform`; nullopt with `problem`.
  static std::optional<Pointer> Read(std::string_view text, const std::string& platform,
                                     const std::string& publicKeyHex, std::string& problem);

  // The newest publishing time accepted on this device (0 before the first).
  static std::int64_t NewestSeen();
  // Records `published` durably when it is newer than what was seen. Raises GF::Error when it cannot.
  static void Remember(std::int64_t published);

  // callback(error text, version): "" and the newest version Main.Sub.Fix, or why there is none.
  using Callback = std::function<void(std::string error, std::string version)>;
  // Fetches the latest pointer below `host` ("" for the update server's base address): the signed one
  // where the game has "updatePublicKey" (verified, and refused when older than one seen before), else
  // the plain text.
  static void Fetch(const std::string& host, Callback callback);
  static scenix::Routine FetchRoutine(std::string host, Callback callback);
};

}  // namespace HotUpdate
