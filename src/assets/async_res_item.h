#pragma once
// The handle of one queued asset load: every request for the same path while it is queued joins it, and
// one load answers them all in request order.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scenix/object.h"

class AsyncResItem {
 public:
  using Callback = std::function<void(const std::shared_ptr<scenix::Object>&)>;

  bool IsDone = false;
  std::shared_ptr<scenix::Object> Result;
  std::string RelPath;  // lowercased; empty on handles answered from the cache
  std::vector<Callback> Callbacks;
  std::int64_t DownloadedBytes = 0;
  std::int64_t TotalBytes = 0;
  bool Success = false;  // set by the development-mode load only

  void AddCallback(Callback callback) {
    if (callback) Callbacks.push_back(std::move(callback));
  }
  // Marks the load finished and answers every waiting request.
  void Finish(const std::shared_ptr<scenix::Object>& result) {
    Result = result;
    IsDone = true;
    const auto waiting = Callbacks;  // a callback may queue more requests
    for (const auto& callback : waiting) callback(result);
  }
};
