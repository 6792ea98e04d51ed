// PaneUtils: the UI layer's replaceable callbacks and two operations for scripts.
//
// PaneUtils.PlayClip = function(clip, volumeScale) end          every one-shot UI sound (read/write)
// PaneUtils.LoadAssetAtPath = function(path, typeName) end      development-mode package files
// PaneUtils.GetPeerTable = function(class, component, url) end  -> LuaPeerTable
// PaneUtils.CreatePeerTable = function(luaPath, window) end     -> LuaPeerTable
// PaneUtils.registerFont                                        the dynamic font RegisterFont fills
// PaneUtils.SetExtension(url, "UIComponent"|"UIButton", class)  objects of that item get class.Extend's peer
// PaneUtils.RegisterFont(name)                                  the font asset "Fonts/<name>", first one wins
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
      .StaticField("PlayClip", &PaneUtils::PlayClip)
      .StaticField("LoadAssetAtPath", &PaneUtils::LoadAssetAtPath)
      .StaticField("GetPeerTable", &PaneUtils::GetPeerTable)
      .StaticField("CreatePeerTable", &PaneUtils::CreatePeerTable)
      .StaticProperty("registerFont", [] { return PaneUtils::registerFont(); })
      .Static("SetExtension", &PaneUtils::SetExtension)
      .Static("RegisterFont", &PaneUtils::RegisterFont);
}

}  // namespace GF::Resource::UI
