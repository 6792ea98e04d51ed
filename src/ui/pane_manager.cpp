/*
 * Keeps windows in a map by key and moves them between shown, closed and disposed. Show loads and
 * retains the package, creates the window and puts its key at the front of the order list. Close
 * hides the window and stamps the time, and ExpireUI later disposes those whose stamp is old
 * enough. Disposal drops the window's hold on its package. Window callbacks run Lua that may call
 * back into these functions, so several of them work on copies of the shared containers.
 */
#include "ui/pane_manager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "assets/assets_mgr.h"
#include "files/errors.h"
#include "paneui/root.h"
#include "scenix/log.h"
#include "scenix/time.h"
#include "ui/pane_package.h"

namespace GF::Resource::UI {
namespace {

// A plain function pointer, so that IsExpiryHook can find it again inside a std::function; the
// target of a lambda would have another type and never match.
void (*const kExpiry)() = &PaneManager::ExpireUI;

bool IsExpiryHook(const std::function<void()>& hook) {
  auto* target = hook.target<void (*)()>();
  return target != nullptr && *target == kExpiry;
}

std::vector<std::string> KeysOf(const std::map<std::string, std::shared_ptr<PaneBase>>& windows) {
  std::vector<std::string> keys;
  for (const auto& [key, window] : windows) keys.push_back(key);
  return keys;
}

}  // namespace

// Rounds to the nearest second: 59.4 gives 59 and 59.5 gives 60.
std::int64_t PaneManager::Now() { return std::llround(scenix::Time::realtimeSinceStartupAsDouble()); }

void PaneManager::Init() {
  paneui::UIPackage::unloadBundlesOnRemove = false;
  auto& checks = AssetsMgr::AssetsExpireCheck;
  // The test keeps a repeated Init from adding a second hook.
  if (std::none_of(checks.begin(), checks.end(), IsExpiryHook)) checks.insert(checks.begin(), kExpiry);
}

// Takes the hook out first, so it is gone even when DisposeAll passes on a window's error.
void PaneManager::Release() {
  auto& checks = AssetsMgr::AssetsExpireCheck;
  checks.erase(std::remove_if(checks.begin(), checks.end(), IsExpiryHook), checks.end());
  DisposeAll();
}

void PaneManager::SetUICodePath(const std::string& codePath) {
  if (codePath.empty()) scenix::Log::Error("SetUICodePath string.IsNullOrEmpty: {0}", codePath);
  PaneBase::uiCodePath = codePath;
}

std::shared_ptr<PaneBase> PaneManager::Show(const std::string& pkgName, const std::string& uiName, gflua::Rest args) {
  const std::string key = pkgName + "_" + uiName;
  std::shared_ptr<PaneBase> window;
  if (auto found = _openedUIs.find(key); found != _openedUIs.end()) {
    window = found->second;
    window->SetArgs(std::move(args));
    // Without its closing stamp a reopened window can no longer expire.
    _closedAt.erase(key);
    // The key is inserted at the front below, so removing it here keeps it in the list once:
    // showing A, B, then A again leaves A, B.
    std::erase(_orderedUIs, key);
  } else {
    PanePackage::AddPackage(pkgName);
    // One hold per window, taken only on creation; Dispose gives it back.
    PanePackage::Retain(pkgName);
    window = PaneBase::Create(pkgName, uiName, std::move(args));
    // Stored before OnInit runs, so Lua called from there can already find the window with FindUI.
    _openedUIs[key] = window;
  }
  _orderedUIs.insert(_orderedUIs.begin(), key);
  window->OnInit();
  // The content exists only after OnInit, and it joins the root before "OnShow" runs.
  if (window->GetContentPane()) paneui::UIRoot::inst()->AddChild(window->GetContentPane());
  window->OnShow();
  return window;
}

void PaneManager::MoveToEnd(const std::string& key) {
  std::erase(_orderedUIs, key);
  _orderedUIs.push_back(key);
}

void PaneManager::Close(const std::string& key) {
  auto found = _openedUIs.find(key);
  if (found == _openedUIs.end()) return;
  // The copied pointer keeps the window alive if its "OnClose" disposes it and removes the map
  // entry.
  const auto window = found->second;
  window->OnHide();
  // The window stays in _openedUIs and its package stays retained, so showing it again reuses
  // both.
  _closedAt[key] = Now();
  MoveToEnd(key);
}

// Leaves _closedAt alone; Dispose has already erased the stamp by the time it calls this.
void PaneManager::Forget(const std::string& key) {
  _openedUIs.erase(key);
  std::erase(_orderedUIs, key);
}

void PaneManager::Dispose(const std::string& key) {
  auto found = _openedUIs.find(key);
  if (found == _openedUIs.end()) throw KeyNotFoundError("PaneManager.Dispose: no window " + key);
  const auto window = found->second;
  _closedAt.erase(key);
  const std::string pkgName = key.substr(0, key.find('_'));
  try {
    // The window goes before its package is released, since its content was created from that
    // package.
    window->Dispose();
  } catch (...) {
    // A window whose "OnRelease" raises is gone all the same, its package released.
    Forget(key);
    PanePackage::Release(pkgName);
    throw;
  }
  Forget(key);
  PanePackage::Release(pkgName);
}

// Does nothing for an unknown window, unlike the overload that takes a key, which raises.
void PaneManager::Dispose(const std::string& pkgName, const std::string& uiName) {
  const std::string key = pkgName + "_" + uiName;
  if (_openedUIs.count(key)) Dispose(key);
}

void PaneManager::DisposeAll() {
  const auto windows = _openedUIs;  // a window's OnRelease may call back here
  std::exception_ptr firstError;
  for (const auto& [key, window] : windows) {
    try {
      window->Dispose();
    } catch (...) {
      // Keeps going after a failure so that the remaining windows are disposed too; later errors
      // are dropped.
      if (!firstError) firstError = std::current_exception();
    }
  }
  _openedUIs.clear();
  _closedAt.clear();
  _orderedUIs.clear();
  PanePackage::Clear();
  // Every window is gone; the first error still reaches the caller.
  if (firstError) std::rethrow_exception(firstError);
}

void PaneManager::CloseByLayer(int layer) {
  // Closing runs Lua that may add or remove windows, so the loop walks a copy of the keys and
  // looks each one up again.
  for (const std::string& key : KeysOf(_openedUIs)) {
    auto found = _openedUIs.find(key);
    if (found != _openedUIs.end() && found->second->Layer == layer) Close(key);
  }
}

void PaneManager::CloseAllExcept(int layer) {
  for (const std::string& key : KeysOf(_openedUIs)) {
    auto found = _openedUIs.find(key);
    if (found != _openedUIs.end() && found->second->Layer != layer) Close(key);
  }
}

void PaneManager::CloseTop() {
  // The key is copied because Close takes a reference and MoveToEnd reorders the vector that holds
  // the string.
  if (!_orderedUIs.empty()) Close(std::string(_orderedUIs.front()));
}

// Matches part of the front key, so with "Bag_BagWindow" in front "BagWindow" also gives true.
bool PaneManager::CheckTopUI(const std::string& key) {
  return !_orderedUIs.empty() && _orderedUIs.front().find(key) != std::string::npos;
}

void PaneManager::ExpireUI() {
  _expireUIs.clear();
  const std::int64_t now = Now();
  for (const auto& [key, closedAt] : _closedAt) {
    // With an expiry time of 60, a window closed at 100 stays at 159 and is listed at 160.
    if (now - closedAt >= _uiExpireTime) _expireUIs.push_back(key);
  }
  // Disposing runs "OnRelease", which may start another pass that clears _expireUIs, so the loop
  // uses its own copy.
  const auto expired = _expireUIs;
  for (const std::string& key : expired) {
    // An earlier window's "OnRelease" may have disposed this one, and Dispose raises for a missing
    // key.
    if (_openedUIs.count(key)) Dispose(key);
  }
}

std::shared_ptr<PaneBase> PaneManager::FindUI(const std::string& pkgName, const std::string& uiName) {
  auto found = _openedUIs.find(pkgName + "_" + uiName);
  return found == _openedUIs.end() ? nullptr : found->second;
}

void PaneManager::CallFunc(const std::string& ui, const std::string& funcName, const gflua::Rest& args) {
  auto found = _openedUIs.find(ui);
  if (found == _openedUIs.end()) return;
  const auto window = found->second;
  window->CallUIFunc(funcName, args);
}

// Adds a reference on each call, even when the package is already loaded; each call needs its own
// ReleasePackage.
void PaneManager::AddPackage(const std::string& pkgName) {
  PanePackage::AddPackage(pkgName);
  PanePackage::Retain(pkgName);
}

void PaneManager::ReleasePackage(const std::string& pkgName) { PanePackage::Release(pkgName); }

std::shared_ptr<paneui::UIObject> PaneManager::AddChild(const std::shared_ptr<PaneBase>& uiBase,
                                                        const std::string& pkgName, const std::string& uiName) {
  if (!uiBase) throw ArgumentError("PaneManager.AddChild: the window is null");
  AddPackage(pkgName);
  auto child = paneui::UIPackage::CreateObject(pkgName, uiName);
  if (!child) scenix::Log::Error("添加子对象失败！{0}->{1}", pkgName, uiName);
  // For a child that could not be created this raises ArgumentError, so the caller gets an error
  // after the log entry and not a null object.
  uiBase->AddChild(child);
  return child;
}

std::string PaneManager::GetItemURL(const std::string& pkgName, const std::string& itemName) {
  // Retains only when it has to load the package, so repeated lookups do not raise the count.
  if (!PanePackage::IsExistPackage(pkgName)) AddPackage(pkgName);
  return paneui::UIPackage::GetItemURL(pkgName, itemName);
}

std::shared_ptr<paneui::PackageItem> PaneManager::GetItemByURL(const std::string& url) {
  return paneui::UIPackage::GetItemByURL(url);
}

// Neither loads nor retains the package, in contrast to AddChild.
std::shared_ptr<paneui::UIObject> PaneManager::CreatePackageItem(const std::string& pkgName,
                                                                 const std::string& itemName) {
  return paneui::UIPackage::CreateObject(pkgName, itemName);
}

}  // namespace GF::Resource::UI
