/*
 * Drives libcurl transfers through one multi handle without blocking the frame. Add puts a request
 * in the table and makes sure a frame hook calls Step; Step performs the transfers, hands ended
 * ones back through OnTransferEnded, and takes the hook away once the table is empty. The table,
 * keyed by easy handle, holds a reference to each request until it ends or is removed.
 */
#include "scenix/web_request_driver.h"

#include <curl/curl.h>

#include <utility>
#include <vector>

#include "scenix/engine.h"
#include "scenix/frame_phases.h"
#include "scenix/web_request.h"

namespace scenix::detail {
namespace {

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }

}  // namespace

WebRequestDriver& WebRequestDriver::Get() {
  // Never destroyed: requests held by other statics may still free their transfers at exit.
  static WebRequestDriver* driver = new WebRequestDriver();
  return *driver;
}

WebRequestDriver::WebRequestDriver() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

void WebRequestDriver::Add(std::shared_ptr<WebRequest> request, void* easy) {
  requests_[easy] = std::move(request);
  curl_multi_add_handle(Multi(multi_), easy);
  EnsureService();
}

void WebRequestDriver::Remove(void* easy) {
  curl_multi_remove_handle(Multi(multi_), easy);
  auto it = requests_.find(easy);
  if (it == requests_.end()) return;
  // Released only after the table is consistent again: it may be the request's last reference.
  std::shared_ptr<WebRequest> keep = std::move(it->second);
  requests_.erase(it);
}

void WebRequestDriver::Step() {
  PhaseScope phase(phase::kWebRequests);
  if (!requests_.empty() && HasWork()) {
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    FinishCompleted();
  }
  if (requests_.empty() && !service_alive_.expired()) {
    Engine::Get().RemoveFrameHook(std::exchange(service_id_, 0));
    service_alive_.reset();
  }
}

// Asks libcurl without waiting: a timeout of 0 means a timer is due now, and the zero-length wait
// reports socket activity. A failed wait also counts as work, so the transfers are still
// performed.
bool WebRequestDriver::HasWork() {
  long dueIn = -1;
  curl_multi_timeout(Multi(multi_), &dueIn);
  if (dueIn == 0) return true;
  int ready = 0;
  return curl_multi_wait(Multi(multi_), nullptr, 0, 0, &ready) != CURLM_OK || ready > 0;
}

void WebRequestDriver::FinishCompleted() {
  // Gathered first because a CURLMsg does not outlive the removal of its handle, and a request's
  // end may change the table.
  std::vector<std::pair<CURL*, CURLcode>> ended;
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
    if (message->msg == CURLMSG_DONE) ended.emplace_back(message->easy_handle, message->data.result);
  }
  for (auto [easy, code] : ended) {
    auto it = requests_.find(easy);
    // Taken out by an earlier request's end in this same loop.
    if (it == requests_.end()) continue;
    std::shared_ptr<WebRequest> request = std::move(it->second);
    requests_.erase(it);
    curl_multi_remove_handle(Multi(multi_), easy);
    request->OnTransferEnded(code);
  }
}

void WebRequestDriver::EnsureService() {
  if (!service_alive_.expired()) return;
  auto alive = std::make_shared<int>(0);
  service_alive_ = alive;
  // Once this returns, the hook's lambda holds the strong reference, so service_alive_ expires
  // with the hook.
  service_id_ = Engine::Get().AddFrameService([alive] { Get().Step(); });
}

}  // namespace scenix::detail
