#pragma once
// The one libcurl multi handle behind every web request (engine-internal). Requests in flight are held
// here until they finish, so a request nobody references still completes and is freed. The driver steps
// the transfers from a frame service that it registers while requests are in flight. It lives for the
// whole process.

#include <map>
#include <memory>

namespace scenix {
class WebRequest;
}

namespace scenix::detail {

class WebRequestDriver {
 public:
  static WebRequestDriver& Get();

  WebRequestDriver(const WebRequestDriver&) = delete;
  WebRequestDriver& operator=(const WebRequestDriver&) = delete;

  // `easy` is the request's configured CURL handle.
  void Add(std::shared_ptr<WebRequest> request, void* easy);
  // Takes the handle out of the multi handle; the request is no longer stepped.
  void Remove(void* easy);
  // Runs the transfers as far as they go without waiting and finishes the completed ones.
  void Step();
  std::size_t InFlight() const { return requests_.size(); }

 private:
  WebRequestDriver();
  void EnsureService();
  void FinishCompleted();
  bool HasWork();

  void* multi_;  // CURLM*
  std::map<void*, std::shared_ptr<WebRequest>> requests_;
  // Alive while the frame service is registered; an engine reset drops the service and with it this.
  std::weak_ptr<int> service_alive_;
  int service_id_ = 0;
};

}  // namespace scenix::detail
