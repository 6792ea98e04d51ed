#pragma once
// The Lua faces of the files folder's classes; the script host registers them in every environment.

namespace gflua {
class Env;
}

namespace GF::Utils {

void BindFileUtils(gflua::Env& env);
void BindCommon(gflua::Env& env);

}  // namespace GF::Utils

void BindResPathMgr(gflua::Env& env);
void BindCoreExtend(gflua::Env& env);
