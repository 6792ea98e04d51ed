#pragma once
// An asynchronous bundle open. Yield it from a routine to wait for it; it completes during a later
// frame, after the updates. Asking for the bundle before then completes the open at once.

#include <cstdint>
#include <memory>
#include <string>

#include "scenix/coroutine.h"

namespace scenix {

class AssetBundle;

class AssetBundleCreateRequest final : public CustomYieldInstruction {
  struct Key {
    explicit Key() = default;
  };

 public:
  AssetBundleCreateRequest(Key, std::string path, std::uint32_t crc, std::uint64_t offset);
  ~AssetBundleCreateRequest() override;

  bool isDone() const { return done_; }
  // 0 while the open is in flight, 1 once it is done.
  float progress() const { return done_ ? 1.0f : 0.0f; }
  // The opened bundle, or null when the open failed.
  std::shared_ptr<AssetBundle> assetBundle();
  bool keepWaiting() override { return !done_; }

  // The request in flight for this path and offset, if any.
  static std::shared_ptr<AssetBundleCreateRequest> Pending(const std::string& path, std::uint64_t offset);

 private:
  friend class AssetBundle;

  static std::shared_ptr<AssetBundleCreateRequest> Start(const std::string& path, std::uint32_t crc,
                                                         std::uint64_t offset);
  void Complete();

  std::string path_;
  std::uint32_t crc_;
  std::uint64_t offset_;
  std::string key_;
  int hook_ = 0;
  bool done_ = false;
  std::shared_ptr<AssetBundle> bundle_;
};

}  // namespace scenix
