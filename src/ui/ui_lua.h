#pragma once
// The Lua faces of the UI windows; the toolkit's own classes (paneui.*) are bound before them.

namespace gflua {
class Env;
}

namespace GF::Resource::UI {

void BindPaneUtils(gflua::Env& env);
void BindPanePackage(gflua::Env& env);
void BindPaneBase(gflua::Env& env);
void BindPaneManager(gflua::Env& env);

inline void BindUI(gflua::Env& env) {
  BindPaneUtils(env);
  BindPanePackage(env);
  BindPaneBase(env);
  BindPaneManager(env);
}

}  // namespace GF::Resource::UI
