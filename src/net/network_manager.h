#pragma once
// NetworkManager: a text fetched over HTTP(S) without blocking the frame. Get starts the request on the
// frame-routine manager; the callback receives the error text (none on success) and the body.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "scenix/routine.h"
#include "shell/singleton.h"

namespace GF::Utils {

class NetworkManager : public Singleton<NetworkManager>, public std::enable_shared_from_this<NetworkManager> {
 public:
  using Callback = std::function<void(std::optional<std::string>, std::string)>;

  // Seconds each request may take; a change applies to requests started afterwards.
  std::int32_t PostTimeout = 4;

  void Get(std::string url, Callback callback);
  scenix::Routine DoGet(std::string url, Callback callback);
};

}  // namespace GF::Utils
