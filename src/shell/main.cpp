#include "shell/main.h"

#include <string>
#include <string_view>

#include "scenix/application.h"
#include "scenix/log.h"
#include "scenix/player_prefs.h"
#include "shell/global_config.h"
#include "shell/startup_seams.h"

namespace GF {
namespace {

template <class F, class... Args>
void CallIfWired(const F& seam, Args&&... args) {
  if (seam) seam(std::forward<Args>(args)...);
}

}  // namespace

void Main::Awake() {
  if (scenix::Application::isEditor()) {
    GlobalConfig::IsUsedBundle = IsUsedBundle;
    GlobalConfig::IsGameUpdate = IsGameUpdate;
  } else {
    // Outside the editor the component's own fields, false by default, are ignored and both
    // switches are on. This comes before the hooks, so one that reads a switch sees its final
    // value.
    GlobalConfig::IsUsedBundle = true;
    GlobalConfig::IsGameUpdate = true;
  }
  StartupSeams& seams = Seams();
  CallIfWired(seams.ensureLuaModule, gameObject());
  CallIfWired(seams.ensureAssetsMgr, gameObject());
  CallIfWired(seams.ensureSpriteAtlasMgr, gameObject());
  CallIfWired(seams.installPaneUtilsCallbacks);
  CallIfWired(seams.initPaneManager);
  scenix::Object::DontDestroyOnLoad(gameObjectPtr());
}

void Main::Start() {
  StartupSeams& seams = Seams();
  CallIfWired(seams.createResPathMgr);
  CallIfWired(seams.preloadManifest);
  Launch();
}

void Main::Launch() {
  struct LaunchScope {
    bool& flag;
    explicit LaunchScope(bool& launching) : flag(launching) { flag = true; }
    ~LaunchScope() { flag = false; }
  } scope(_launching);
  CallIfWired(Seams().launchLua);
}

void Main::OnApplicationQuit() { GlobalConfig::IsUsedBundle = false; }

// One re-entry at a time: a second call (twice in one frame, or from a hook while the first disposes)
// would launch a second environment beside the first.
void Main::ReEnterLua() {
  if (_reEntering) {
    scenix::Log::Warning("Main.ReEnterLua: a re-entry is already under way; this call is ignored");
    return;
  }
  // Set here and not inside the routine, so a second call is turned away whether or not the
  // routine has begun.
  _reEntering = true;
  StartCoroutine(std::make_shared<scenix::Routine>(CoReEnter()));
}

scenix::Routine Main::CoReEnter() {
  // The launch goes on with the environment after the main chunk returns: disposing it now would pull
  // it from under the launch. The next frame is the first safe point.
  if (_launching) co_yield nullptr;
  StartupSeams& seams = Seams();
  if (seams.disposeLua) co_yield StartCoroutine(seams.disposeLua());
  _reEntering = false;
  Launch();
}

void Main::FinishHotUpdate() { CallIfWired(Seams().finishHotUpdate); }

void Main::SetLoadingPercent(float percent, long finishedSize, long totalSize) {
  CallIfWired(Seams().setLoadingPercent, percent, finishedSize, totalSize);
}

void Main::RegisterFont() {
  StartupSeams& seams = Seams();
  std::string defaultFont = seams.defaultFontName ? seams.defaultFontName() : std::string();
  std::string fonts = scenix::PlayerPrefs::GetString("RegisterFont", defaultFont);
  // A missing preference yields the default name, which needs no registration.
  if (fonts == defaultFont || !seams.registerFont) return;
  std::string_view rest = fonts;
  while (true) {
    auto comma = rest.find(',');
    // Without a comma the length is npos and substr takes the whole rest: "A,B" registers "A",
    // then "B", and the loop ends. Spaces and empty parts are passed on as they are.
    seams.registerFont(std::string(rest.substr(0, comma)));
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
}

}  // namespace GF
