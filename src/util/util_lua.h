#pragma once
// The Lua faces of the utilities folder; the script host registers them in every environment.

namespace gflua {
class Env;
}

namespace GF::Utils {

// YAML, YAML.Node, YAMLClassIDReference.
void BindYaml(gflua::Env& env);
// DeviceUtils, GraphicUtils.
void BindDevice(gflua::Env& env);
void BindScenixUtils(gflua::Env& env);
// ScenixExtend, and its operations as methods of the engine classes they extend (bind those first).
void BindScenixExtend(gflua::Env& env);

}  // namespace GF::Utils
