// Text in the world for the scripts: the plain 3D text mesh and the rich-text label.
//
//   label.text = "<color=#ff0000>-120</color>"

#include <string>

#include "scenix/text_mesh.h"
#include "script_host/engine_lua.h"
#include "script_host/faces/component_face.h"
#include "script_host/values/vector_convert.h"

namespace GF {
namespace {

using scenix::RichLabel;
using scenix::TextMesh;

// Registers the text enums, the font class and the two world text components for scripts.
// BindEngineText is the entry point and calls this helper first, then binds the classes.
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
  // These numbers are written out by hand, as above, so they must stay in step with the values the
  // C++ side uses.
  env.Enum<scenix::TextAlignment>("TextAlignment", {{"Left", 0}, {"Center", 1}, {"Right", 2}});
}

}  // namespace

void BindEngineText(gflua::Env& env) {
  BindTextEnums(env);
  env.Class<scenix::Font>("Font").Base<scenix::Object>();
  ComponentFace<TextMesh>(env);
  // GetParsedText drops the markup: a label showing <color=#ff0000>-120</color> gives -120.
  ComponentFace<RichLabel>(env)
      .Method("GetParsedText", &RichLabel::GetParsedText, "-> string  the text without its tags");
}

}  // namespace GF
