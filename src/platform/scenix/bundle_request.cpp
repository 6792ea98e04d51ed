#include "scenix/bundle_request.h"

#include <map>
#include <utility>

#include "scenix/bundle.h"
#include "scenix/engine.h"

namespace scenix {
namespace {

// Requests in flight by file key; a request leaves when it completes.
std::map<std::string, std::weak_ptr<AssetBundleCreateRequest>>& InFlight() {
  static std::map<std::string, std::weak_ptr<AssetBundleCreateRequest>> requests;
  return requests;
}

}  // namespace

AssetBundleCreateRequest::AssetBundleCreateRequest(Key, std::string path, std::uint32_t crc, std::uint64_t offset)
    : path_(std::move(path)), crc_(crc), offset_(offset), key_(detail::BundleFileKey(path_, offset_)) {}

AssetBundleCreateRequest::~AssetBundleCreateRequest() {
  auto& requests = InFlight();
  auto it = requests.find(key_);
  if (it != requests.end() && it->second.expired()) requests.erase(it);
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundleCreateRequest::Start(const std::string& path, std::uint32_t crc,
                                                                          std::uint64_t offset) {
  auto request = std::make_shared<AssetBundleCreateRequest>(Key(), path, crc, offset);
  InFlight()[request->key_] = request;
  // The frame service holds the request until it has completed, whoever else lets go of it.
  request->hook_ = Engine::Get().AddFrameService([request] { request->Complete(); });
  return request;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundleCreateRequest::Pending(const std::string& path,
                                                                            std::uint64_t offset) {
  auto& requests = InFlight();
  auto it = requests.find(detail::BundleFileKey(path, offset));
  if (it == requests.end()) return nullptr;
  return it->second.lock();
}

std::shared_ptr<AssetBundle> AssetBundleCreateRequest::assetBundle() {
  if (!done_) Complete();
  return bundle_;
}

void AssetBundleCreateRequest::Complete() {
  if (done_) return;
  done_ = true;
  InFlight().erase(key_);
  bundle_ = AssetBundle::Open(path_, crc_, offset_);
  // Removing the hook may release the last reference to this request: touch nothing after it.
  Engine::Get().RemoveFrameHook(std::exchange(hook_, 0));
}

}  // namespace scenix
