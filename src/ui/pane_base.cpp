/*
 * Runs a UI window as a pair: toolkit content and a Lua instance that acts as its peer. Create
 * makes the instance and keeps the show arguments; OnInit makes the content and ties the two
 * together; OnShow and OnHide toggle visibility; Dispose takes both apart. The lifecycle steps
 * reach Lua through CallFunc, which needs superTable, so a window without _super fails there and
 * not in Create.
 */
#include "ui/pane_base.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <utility>

#include "files/errors.h"
#include "paneui/package.h"
#include "scenix/log.h"
#include "ui/component_peer.h"
#include "ui/pane_utils.h"

namespace GF::Resource::UI {
namespace {

// The module path for a window: uiCodePath with {0} the package and {1} the window; a format that
// does not take two arguments raises GF::FormatError.
std::string ModulePath(const std::string& pkgName, const std::string& uiName) {
  // uiCodePath can change at run time, so the format is checked only here. With the default
  // pattern, "Bag" and "BagWindow" give "Game/UI/Bag/BagWindow".
  try {
    return fmt::format(fmt::runtime(PaneBase::uiCodePath), pkgName, uiName);
  } catch (const fmt::format_error& e) {
    throw FormatError("PaneBase: the UI code path \"" + PaneBase::uiCodePath + "\" is no format: " + e.what());
  }
}

// A missing or empty table reads as an empty value, which CallFunc treats as "no such function".
gflua::Value FieldOf(const std::shared_ptr<LuaPeerTable>& table, const std::string& name) {
  if (!table || !table->peerTable) return {};
  return table->peerTable.Get<gflua::Value>(name);
}

// Compares by identity, without metamethods. Values that are not references, such as nil, never
// count as the same. Both values go on one Lua stack and are popped again, which leaves it
// balanced.
bool SameValue(const gflua::Value& a, const gflua::Value& b) {
  const gflua::Ref* left = a.AsRef();
  const gflua::Ref* right = b.AsRef();
  if (left == nullptr || right == nullptr) return false;
  lua_State* L = left->State();
  left->Push(L);
  right->Push(L);
  const bool same = lua_rawequal(L, -1, -2) != 0;
  lua_pop(L, 2);
  return same;
}

}  // namespace

PaneBase::PaneBase(Key, std::string pkgName, std::string uiName)
    : PkgName(std::move(pkgName)), UIName(std::move(uiName)) {}

std::shared_ptr<PaneBase> PaneBase::Create(const std::string& pkgName, const std::string& uiName, gflua::Rest args) {
  auto window = std::make_shared<PaneBase>(Key{}, pkgName, uiName);
  // The window must already be owned by a shared_ptr, because the module's New receives it.
  window->curTable = PaneUtils::CallCreatePeerTable(ModulePath(pkgName, uiName), window);
  window->SetArgs(std::move(args));
  if (window->curTable) window->superTable = window->curTable->GetAsPeerTable(std::string("_super"));
  if (!window->superTable) scenix::Log::Error("请使用UI管理器创建UI {0} -> {1}", pkgName, uiName);
  return window;
}

void PaneBase::SetArgs(gflua::Rest args) {
  if (!curTable) return;
  gflua::Rest all;
  all.reserve(args.size() + 1);
  // The instance goes first so that Lua functions get it as self: arguments 5, "x" are kept as
  // instance, 5, "x".
  all.emplace_back(curTable->GetTable());
  for (auto& arg : args) all.push_back(std::move(arg));
  lastOnShowArgs = std::move(all);
}

void PaneBase::SetSortingOrder(int order) {
  if (contentPane) contentPane->SetSortingOrder(order);
}

void PaneBase::MakeFullScreen() {
  if (contentPane) contentPane->MakeFullScreen();
}

void PaneBase::AddChild(const std::shared_ptr<paneui::UIObject>& child) {
  if (!contentPane) throw ArgumentError("PaneBase.AddChild: " + PkgName + " -> " + UIName + " has no content yet");
  if (!child) throw ArgumentError("PaneBase.AddChild: the child is null");
  contentPane->AddChild(child);
}

gflua::Rest PaneBase::InstanceOnly() const { return gflua::Rest{gflua::Value(curTable->GetTable())}; }

void PaneBase::OnInit() {
  if (!curTable) return;
  // Content is made once, but the steps below run on every call. The cast also gives null for an
  // item that exists and is no component.
  if (!contentPane) {
    contentPane = std::dynamic_pointer_cast<paneui::UIComponent>(paneui::UIPackage::CreateObject(PkgName, UIName));
    if (!contentPane)
      throw Error(fmt::format("PaneBase: the package {0} has no component named {1}", PkgName, UIName));
  }
  // The peer has to be set before LuaChildInit, which hands the children to it, and both come
  // before "OnInit" so that the script finds its child fields filled.
  ComponentPeer::Bind(*contentPane, curTable);
  contentPane->LuaChildInit();
  contentPane->SetVisible(true);
  CallFunc(onInit, InstanceOnly());
}

void PaneBase::OnShow() {
  if (contentPane && !contentPane->visible()) contentPane->SetVisible(true);
  CallFunc(onShow, lastOnShowArgs);
}

void PaneBase::OnHide() {
  if (contentPane) contentPane->SetVisible(false);
  if (curTable) CallFunc(onClose, InstanceOnly());
}

void PaneBase::Dispose() {
  // "OnRelease" runs first, while the instance and the content are both still there for the script
  // to use.
  try {
    if (curTable) CallFunc(onRelease, InstanceOnly());
  } catch (...) {
    // The window still goes, so a failing "OnRelease" leaks nothing; its error is the one reported.
    auto instance = std::exchange(curTable, nullptr);
    if (instance) instance->Dispose();  // no "Dtor" after a failed release
    // An error from the content is only logged, so that the rethrow below still reports the one
    // from "OnRelease".
    try {
      if (auto content = std::exchange(contentPane, nullptr)) content->Dispose();
    } catch (const std::exception& e) {
      scenix::Log::Error("PaneBase {0} -> {1}: disposing the content failed too: {2}", PkgName, UIName, e.what());
    }
    throw;
  }
  // Content goes before the instance, since its "Dtor" is called on that same table. The exchange
  // empties each member before its Dispose runs.
  if (auto content = std::exchange(contentPane, nullptr)) content->Dispose();
  if (auto instance = std::exchange(curTable, nullptr)) instance->Dispose();
}

void PaneBase::CallFunc(const std::string& funcName, const gflua::Rest& args) {
  if (!superTable)
    throw Error(fmt::format("PaneBase: {0} -> {1} has no _super; create UI windows through the UI manager", PkgName,
                            UIName));
  const gflua::Value base = FieldOf(superTable, funcName);
  const gflua::Value own = FieldOf(curTable, funcName);
  const bool baseHas = base.Type() == LUA_TFUNCTION;
  const bool ownHas = own.Type() == LUA_TFUNCTION;
  // A function the instance merely inherits is the same Lua function in both tables, so the base
  // call is skipped and it runs once, on the instance. An overriding one runs after the base's.
  if (baseHas && (!ownHas || !SameValue(base, own))) superTable->Call(funcName, args);
  if (ownHas) curTable->Call(funcName, args);
}

void PaneBase::CallUIFunc(const std::string& funcName, const gflua::Rest& args) {
  gflua::Rest all;
  all.reserve(args.size() + 1);
  // Without an instance a nil takes the first place, so the other arguments keep their positions.
  all.emplace_back(curTable ? gflua::Value(curTable->GetTable()) : gflua::Value());
  all.insert(all.end(), args.begin(), args.end());
  CallFunc(funcName, all);
}

}  // namespace GF::Resource::UI
