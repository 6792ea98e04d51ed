// Loaders for the scripts: a picture or component by address, placed by a fill mode.
//
//   local icon = paneui.UILoader()
//   icon:SetSize(96, 96)
//   icon.fill = paneui.LoaderFill.Fit
//   icon.align, icon.verticalAlign = paneui.AlignH.Center, paneui.AlignV.Middle
//   icon.url = "ui://Bag/sword"                    -- an image or component item
//   icon.url = "Icons/hero"                        -- a texture asset, through the resource facade
//   icon.texture = bundle:LoadAsset("ui/icons/hero")

#include <memory>
#include <string>

#include "gflua/gflua.h"
#include "paneui/loader.h"
#include "script_host/engine_lua.h"

namespace GF {
namespace {

using paneui::UILoader;

void BindLoaders(gflua::Env& env) {
  env.Enum<paneui::LoaderFill>("paneui.LoaderFill", {{"None", paneui::LoaderFill::None},
                                                     {"Fit", paneui::LoaderFill::Fit},
                                                     {"Fill", paneui::LoaderFill::Fill},
                                                     {"Stretch", paneui::LoaderFill::Stretch},
                                                     {"FitWidth", paneui::LoaderFill::FitWidth},
                                                     {"FitHeight", paneui::LoaderFill::FitHeight}});
  env.Enum<paneui::AlignH>("paneui.AlignH", {{"Left", paneui::AlignH::Left},
                                             {"Center", paneui::AlignH::Center},
                                             {"Right", paneui::AlignH::Right}});
  env.Enum<paneui::AlignV>("paneui.AlignV", {{"Top", paneui::AlignV::Top},
                                             {"Middle", paneui::AlignV::Middle},
                                             {"Bottom", paneui::AlignV::Bottom}});
  env.Class<UILoader>("paneui.UILoader")
      .Base<paneui::UIComponent>()
      .Constructor("a new, empty loader")
      .Property("url", &UILoader::url, &UILoader::SetUrl,
                "what it shows: a \"ui://\" item address or a texture's asset path (\"\" for nothing)")
      .Property("texture", &UILoader::texture, &UILoader::SetTexture, "the texture it shows, or nil")
      .Property("content", &UILoader::content, "the component it shows, or nil")
      .Property("fill", &UILoader::fill, &UILoader::SetFill, "None, Fit, Fill, Stretch, FitWidth or FitHeight")
      .Property("shrinkOnly", &UILoader::shrinkOnly, &UILoader::SetShrinkOnly,
                "whether the fill may only make the content smaller")
      .Property("align", &UILoader::align, &UILoader::SetAlign, "Left, Center or Right")
      .Property("verticalAlign", &UILoader::verticalAlign, &UILoader::SetVerticalAlign, "Top, Middle or Bottom")
      .Property("autoSize", &UILoader::autoSize, &UILoader::SetAutoSize, "whether it takes the content's own size")
      .Method(
          "GetContentRect",
          [](const UILoader& loader) {
            const auto r = loader.contentRect();
            return std::make_tuple(r.x, r.y, r.width, r.height);
          },
          "-> number, number, number, number  where the content lies in the loader: x, y, width and height");
}

}  // namespace

void BindEngineUIPickers(gflua::Env& env) { BindLoaders(env); }

}  // namespace GF
