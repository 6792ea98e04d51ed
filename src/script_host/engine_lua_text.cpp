// Text in the world for the scripts: the plain 3D text mesh and the rich-text label.
//
// TextMesh (a Component): text, font, fontSize, characterSize, lineSpacing, color, anchor
//   (TextAnchor.UpperLeft ... LowerRight), alignment (TextAlignment.Left/Center/Right), richText
// RichLabel (a Behaviour): text, font, fontSize, color, alignment, richText, enableWordWrapping,
//   label:GetParsedText() -> the text without its markup
//
//   label.text = "<color=#ff0000>-120</color>"

#include <string>

#include "scenix/text_mesh.h"
#include "script_host/engine_lua.h"
#include "script_host/vector_convert.h"

namespace GF {
namespace {

using scenix::RichLabel;
using scenix::TextMesh;

void BindTextEnums(gflua::Env& env) {
  env.Enum<scenix::TextAnchor>("TextAnchor", {{"UpperLeft", 0},
                                              {"UpperCenter", 1},
                                              {"UpperRight", 2},
                                              {"MiddleLeft", 3},
                                              {"MiddleCenter", 4},
                                              {"MiddleRight", 5},
                                              {"LowerLeft", 6},
                                              {"LowerCenter", 7},
                                              {"LowerRight", 8}});
  env.Enum<scenix::TextAlignment>("TextAlignment", {{"Left", 0}, {"Center", 1}, {"Right", 2}});
}

}  // namespace

void BindEngineText(gflua::Env& env) {
  BindTextEnums(env);
  env.Class<scenix::Font>("Font").Base<scenix::Object>();
  env.Class<TextMesh>("TextMesh")
      .Base<scenix::Component>()
      .Property("text", &TextMesh::text, [](TextMesh& t, std::string text) { t.set_text(std::move(text)); })
      .Field("font", &TextMesh::font)
      .Field("fontSize", &TextMesh::fontSize)
      .Field("characterSize", &TextMesh::characterSize)
      .Field("lineSpacing", &TextMesh::lineSpacing)
      .Field("color", &TextMesh::color)
      .Field("anchor", &TextMesh::anchor)
      .Field("alignment", &TextMesh::alignment)
      .Field("richText", &TextMesh::richText);
  env.Class<RichLabel>("RichLabel")
      .Base<scenix::Behaviour>()
      .Property("text", &RichLabel::text, [](RichLabel& t, std::string text) { t.set_text(std::move(text)); })
      .Field("font", &RichLabel::font)
      .Field("fontSize", &RichLabel::fontSize)
      .Field("color", &RichLabel::color)
      .Field("alignment", &RichLabel::alignment)
      .Field("richText", &RichLabel::richText)
      .Field("enableWordWrapping", &RichLabel::enableWordWrapping)
      .Method("GetParsedText", &RichLabel::GetParsedText);
}

}  // namespace GF
