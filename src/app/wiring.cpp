#include "app/wiring.h"

#include "files/res_path_mgr.h"
#include "shell/startup_seams.h"

namespace gfapp {

void WireStartup() {
  GF::StartupSeams& seams = GF::Seams();
  seams.createResPathMgr = [] { ResPathMgr::Instance(); };
}

void ConfigurePackage(const RunOptions& options, scenix::ApplicationSettings& settings) {
  (void)options;
  (void)settings;
}

}  // namespace gfapp
