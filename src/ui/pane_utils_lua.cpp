// PaneUtils: the UI layer's replaceable callbacks and two operations for scripts.
//
//   PaneUtils.SetExtension(GF.Resource.UI.PaneManager.GetItemURL("Bag", "BagSlot"), "UIComponent", BagSlot)

#include "gflua/gflua.h"
#include "ui/pane_base.h"
#include "ui/pane_utils.h"
#include "ui/ui_lua.h"

GFLUA_CALLBACK_SHAPE(void(std::shared_ptr<scenix::AudioClip>, float));
GFLUA_CALLBACK_SHAPE(std::shared_ptr<scenix::Object>(std::string, std::string));
GFLUA_CALLBACK_SHAPE(std::shared_ptr<LuaPeerTable>(gflua::Value, std::shared_ptr<paneui::UIComponent>, std::string));
GFLUA_CALLBACK_SHAPE(std::shared_ptr<LuaPeerTable>(std::string, std::shared_ptr<GF::Resource::UI::PaneBase>));

namespace GF::Resource::UI {

void BindPaneUtils(gflua::Env& env) {
  env.Class<PaneUtils>("PaneUtils")
      .StaticField("PlayClip", &PaneUtils::PlayClip, "function(clip, volumeScale) the hook that plays a toolkit sound")
      .StaticField("LoadAssetAtPath", &PaneUtils::LoadAssetAtPath,
                   "function(path, type) -> Object the hook that loads a toolkit asset by path")
      .StaticField("GetPeerTable", &PaneUtils::GetPeerTable,
                   "function(table, component, url) -> LuaPeerTable the hook that finds a component's peer table")
      .StaticField("CreatePeerTable", &PaneUtils::CreatePeerTable,
                   "function(luaPath, target) -> LuaPeerTable the hook that creates a component's peer table")
      .StaticProperty("registerFont", [] { return PaneUtils::registerFont(); }, "the hook that registers a font")
      .Static("SetExtension", &PaneUtils::SetExtension,
          "url, baseType [, luaClass]  binds a toolkit item to a Lua class as its extension")
      .Static("RegisterFont", &PaneUtils::RegisterFont, "name  registers a font for the toolkit and remembers it");
}

}  // namespace GF::Resource::UI
