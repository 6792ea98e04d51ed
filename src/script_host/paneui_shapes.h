#pragma once
// The UI toolkit's callbacks that a Lua function may stand in for. Include this header in every file
// that binds one of them.
//
//   list.itemRenderer = function(index, item) item.text = names[index + 1] end
//   list.itemProvider = function(index) return index == 0 and headerUrl or "" end
//   button:OnClick(function(context) print(context.sender.name) end)
//   tabs:OnChanged(function(controller) print(controller.selectedIndex) end)
//   paneui.UIPackage.CreateObjectAsync("Bag", "BagWindow", function(object) root:AddChild(object) end)
//   paneui.UIPackage.AddPackage("UI/Bag", function(name, extension, type)
//     return loadMyAsset(name .. extension, type), paneui.DestroyMethod.Unload
//   end, function(name, extension, type, item) pendingLoads[#pendingLoads + 1] = item end)

#include <memory>
#include <string>
#include <tuple>

#include "gflua/gflua.h"
#include "paneui/controller.h"
#include "paneui/event_context.h"
#include "paneui/object.h"
#include "paneui/package.h"
#include "scenix/asset_types.h"

GFLUA_CALLBACK_SHAPE(void(std::shared_ptr<paneui::UIObject>));
GFLUA_CALLBACK_SHAPE(void(int, std::shared_ptr<paneui::UIObject>));
GFLUA_CALLBACK_SHAPE(void(std::shared_ptr<paneui::EventContext>));
GFLUA_CALLBACK_SHAPE(std::tuple<std::shared_ptr<scenix::Object>, paneui::DestroyMethod>(std::string, std::string,
                                                                                       scenix::AssetType));
GFLUA_CALLBACK_SHAPE(void(std::string, std::string, scenix::AssetType, std::shared_ptr<paneui::PackageItem>));
GFLUA_CALLBACK_SHAPE(void(std::shared_ptr<paneui::Controller>));
