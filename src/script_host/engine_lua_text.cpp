// Text in the world for the scripts: the plain 3D text mesh and the rich-text label.
//
//   label.text = "<color=#ff0000>-120</color>"

#include <string>

#include "scenix/text_mesh.h"
#include "script_host/engine_lua.h"
#include "script_host/values/vector_convert.h"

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
      .Property("text", &TextMesh::text, [](TextMesh& t, std::string text) { t.set_text(std::move(text)); },
          "the text shown")
      .Field("font", &TextMesh::font, "the font")
      .Field("fontSize", &TextMesh::fontSize, "the font size in points")
      .Field("characterSize", &TextMesh::characterSize, "the size of one character in world units")
      .Field("lineSpacing", &TextMesh::lineSpacing, "the distance between lines")
      .Field("color", &TextMesh::color, "the text colour")
      .Field("anchor", &TextMesh::anchor, "the anchor of the text")
      .Field("alignment", &TextMesh::alignment, "the alignment of the lines")
      .Field("richText", &TextMesh::richText, "whether rich-text tags apply");
  env.Class<RichLabel>("RichLabel")
      .Base<scenix::Behaviour>()
      .Property("text", &RichLabel::text, [](RichLabel& t, std::string text) { t.set_text(std::move(text)); },
          "the text with its tags")
      .Field("font", &RichLabel::font, "the font")
      .Field("fontSize", &RichLabel::fontSize, "the font size in points")
      .Field("color", &RichLabel::color, "the text colour")
      .Field("alignment", &RichLabel::alignment, "the alignment")
      .Field("richText", &RichLabel::richText, "whether rich-text tags apply")
      .Field("enableWordWrapping", &RichLabel::enableWordWrapping, "whether long lines wrap")
      .Method("GetParsedText", &RichLabel::GetParsedText, "-> string  the text without its tags");
}

}  // namespace GF
