#pragma once
// gfhost run --watch: the script roots watched through inotify. When scripts change, the changed files
// are compiled first (not run); one that fails is logged and the running environment stays; otherwise
// the game is reloaded clean (watch_reload.h), and the changed files are logged. Checked once per frame.

#include <map>
#include <memory>
#include <set>
#include <string>

namespace gfapp {

class ScriptWatch {
 public:
  // Watches every folder below the game's script roots; throws GF::Error when inotify refuses.
  explicit ScriptWatch(std::string gameDir);
  ~ScriptWatch();
  ScriptWatch(const ScriptWatch&) = delete;
  ScriptWatch& operator=(const ScriptWatch&) = delete;

  // Reads what happened since the last frame and acts on it.
  void Poll();

 private:
  void WatchTree(const std::string& folder);
  void ReadEvents();
  bool CompileChanged() const;

  std::string gameDir_;
  int fd_ = -1;
  std::map<int, std::string> folders_;  // watch descriptor -> folder (relative to the game folder)
  std::set<std::string> changed_;       // files, relative to the game folder
};

// Starts the watch as a frame service for the life of the run; firstScene is the scene the run started in.
std::shared_ptr<ScriptWatch> StartScriptWatch(const std::string& gameDir, const std::string& firstScene);

}  // namespace gfapp
