// PaneUtils: the UI layer's replaceable callbacks and two operations for scripts.
//
//   PaneUtils.SetExtension(GF.Resource.UI.PaneManager.GetItemURL("Bag", "BagSlot"), "UIComponent", BagSlot)

#include "gflua/gflua.h"
#include "ui/pane_base.h"
#include "ui/pane_utils.h"
#include "ui/ui_lua.h"

// The four shapes repeat, in order, the signatures of PlayClip, LoadAssetAtPath, GetPeerTable and
// CreatePeerTable in PaneUtils. A change to one of those aliases has to be made here too.
GFLUA_CALLBACK_SHAPE(void(std::shared_ptr<scenix::AudioClip>, float));
GFLUA_CALLBACK_SHAPE(std::shared_ptr<scenix::Object>(std::string, std::string));
// The first argument is the script's own class table, passed on untouched from SetExtension.
GFLUA_CALLBACK_SHAPE(std::shared_ptr<LuaPeerTable>(gflua::Value, std::shared_ptr<paneui::UIComponent>, std::string));
GFLUA_CALLBACK_SHAPE(std::shared_ptr<LuaPeerTable>(std::string, std::shared_ptr<GF::Resource::UI::PaneBase>));

namespace GF::Resource::UI {

// The four hooks are bound by the address of the static slot, so a script's assignment changes the
// very object the Call functions read, and the next call uses it. SetExtension may therefore run
// before GetPeerTable is set, as long as the hook is there when the first object is built.
// registerFont goes through a lambda that returns the pointer by value: each read asks PaneUtils
// again and sees the current font.
void BindPaneUtils(gflua::Env& env) {
  env.Class<PaneUtils>("PaneUtils")
      .StaticField("PlayClip", &PaneUtils::PlayClip, "function(clip, volumeScale) the hook the toolkit plays every one-shot sound through (the "
                   "start-up sets PaneManager.PlaySound)")
      .StaticField("LoadAssetAtPath", &PaneUtils::LoadAssetAtPath,
                   "function(path, type) -> Object the hook the toolkit's development loader reads assets by "
                   "file path through; nil until set")
      .StaticField("GetPeerTable", &PaneUtils::GetPeerTable,
                   "function(table, component, url) -> LuaPeerTable the hook SetExtension asks for a new "
                   "component's peer (the start-up sets LuaModule.GetPeerTable)")
      .StaticField("CreatePeerTable", &PaneUtils::CreatePeerTable,
                   "function(luaPath, target) -> LuaPeerTable the hook windows and the UI sound manager "
                   "are made through (the start-up sets LuaModule.CreatePeerTable)")
      .StaticProperty("registerFont", [] { return PaneUtils::registerFont(); }, "the toolkit font RegisterFont fills: empty until a registration succeeds")
      .Static("SetExtension", &PaneUtils::SetExtension,
          "url, baseType [, luaClass]  from now on every object the toolkit makes for the item at url is a "
          "baseType whose peer comes from luaClass's Extend (its \"Ctor\" runs with the component)")
      .Static("RegisterFont", &PaneUtils::RegisterFont, "name  registers the font asset Fonts/name with the toolkit, once per run: later calls, and a name "
          "that does not load as a font, change nothing");
}

}  // namespace GF::Resource::UI
