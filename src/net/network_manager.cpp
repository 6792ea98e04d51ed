/*
 * Runs an HTTP GET as a coroutine: Get hands the routine to CoUtil, and DoGet suspends on the
 * request, then reports through the callback.
 */
#include "net/network_manager.h"

#include <utility>

#include "scenix/log.h"
#include "scenix/web_request.h"
#include "shell/co_util.h"

namespace GF::Utils {

void NetworkManager::Get(std::string url, Callback callback) {
  CoUtil::StartCoroutine(std::make_shared<scenix::Routine>(DoGet(std::move(url), std::move(callback))));
}

// The parameters are taken by value because they must live in the coroutine's frame across the
// suspension.
scenix::Routine NetworkManager::DoGet(std::string url, Callback callback) {
  auto request = scenix::WebRequest::Get(std::move(url));
  request->timeout = PostTimeout;  // read once: the manager is not touched again
  co_yield request->SendWebRequest();
  std::optional<std::string> error;
  if (request->result() != scenix::WebRequest::Result::Success) {
    error = request->error();
    scenix::Log::Info("{0}", *error);
  }
  // Read before Dispose; after a failure the callback gets this text along with the error.
  std::string body = request->downloadHandler->text();
  request->Dispose();
  if (callback) callback(std::move(error), std::move(body));
}

}  // namespace GF::Utils
