/*
 * Collects inotify events into a set of changed .lua paths and turns that set into at most one
 * reload per frame. The constructor and WatchTree fill folders_, which ReadEvents needs to turn a
 * watch descriptor back into a path. Poll drains the events, holds the set while the game is busy,
 * and starts the reload once each changed file compiles.
 */
#include "app/script_watch.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/pack_lua.h"
#include "app/watch_reload.h"
#include "files/errors.h"
#include "scenix/engine.h"
#include "scenix/log.h"
#include "script_host/lua_module.h"
#include "shell/main.h"

namespace gfapp {
namespace {

namespace fs = std::filesystem;

// IN_CLOSE_WRITE reports a file when its writer closes it, so a half-written script is not
// compiled; IN_MOVED_TO catches editors that save by renaming a temporary file.
constexpr std::uint32_t kEvents = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_CREATE | IN_DELETE;

std::string ReadWatchedFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The path below its script root, as the host names the chunk.
std::string ChunkPath(const std::string& relative) {
  // The slash is part of the prefix: a root "a" turns "a/b/c.lua" into "b/c.lua" but leaves
  // "ab/c.lua" alone.
  for (std::string_view root : GF::LuaModule::vornFilePath) {
    std::string prefix = std::string(root) + "/";
    if (relative.starts_with(prefix)) return relative.substr(prefix.size());
  }
  return relative;
}

}  // namespace

ScriptWatch::ScriptWatch(std::string gameDir) : gameDir_(std::move(gameDir)) {
  // Non-blocking, because ReadEvents reads until nothing is left and would otherwise stall the
  // frame.
  fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ < 0) throw GF::Error(fmt::format("--watch: inotify is not available: {0}", std::strerror(errno)));
  for (std::string_view root : GF::LuaModule::vornFilePath) {
    std::error_code error;
    if (fs::is_directory(fs::path(gameDir_) / root, error)) WatchTree(std::string(root));
  }
}

ScriptWatch::~ScriptWatch() {
  if (fd_ >= 0) ::close(fd_);
}

void ScriptWatch::WatchTree(const std::string& folder) {
  int wd = inotify_add_watch(fd_, (fs::path(gameDir_) / folder).c_str(), kEvents);
  if (wd < 0) {
    scenix::Log::Warning("gfhost --watch: cannot watch {0}: {1}", folder, std::strerror(errno));
    return;
  }
  // inotify does not descend into subfolders, so each gets its own watch. A watched folder moved
  // within the tree keeps its descriptor, and this overwrites its old path.
  folders_[wd] = folder;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(fs::path(gameDir_) / folder, error)) {
    if (entry.is_directory(error)) WatchTree(folder + "/" + entry.path().filename().string());
  }
}

void ScriptWatch::ReadEvents() {
  alignas(inotify_event) std::array<char, 8192> buffer;
  for (;;) {
    ssize_t length = ::read(fd_, buffer.data(), buffer.size());
    if (length <= 0) return;  // EAGAIN: nothing more for now
    for (ssize_t at = 0; at < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
      // The name's length includes its padding: a 16-byte header with len 16 advances 32 bytes.
      // Advancing comes before the skip below, which would otherwise loop forever.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      auto folder = folders_.find(event->wd);
      if (folder == folders_.end() || event->len == 0) continue;
      std::string path = folder->second + "/" + event->name;
      if (event->mask & IN_ISDIR) {
        if (event->mask & (IN_CREATE | IN_MOVED_TO)) WatchTree(path);
      } else if (path.ends_with(".lua")) {
        changed_.insert(path);
      }
    }
  }
}

// Goes on after a failure so that one pass logs every broken file. A removed file counts as
// compiling, so a deletion also reloads.
bool ScriptWatch::CompileChanged() const {
  bool compiles = true;
  for (const std::string& relative : changed_) {
    fs::path file = fs::path(gameDir_) / relative;
    std::error_code error;
    if (!fs::is_regular_file(file, error)) continue;  // removed: nothing to compile
    std::string message;
    if (!pack::CompileLua(ReadWatchedFile(file), "@" + ChunkPath(relative), message)) {
      scenix::Log::Error("gfhost --watch: {0} does not compile; the running scripts stay:\n{1}", relative, message);
      compiles = false;
    }
  }
  return compiles;
}

void ScriptWatch::Poll() {
  ReadEvents();
  // Returning here keeps changed_, so changes made during a reload are handled in a later frame.
  if (changed_.empty() || GF::Main::Inst()->ReEntering() || WatchReload::Running()) return;
  if (CompileChanged()) {
    scenix::Log::Info("gfhost --watch: reloading the game for {0}", fmt::join(changed_, ", "));
    WatchReload::Start();
  }
  // Cleared after a failed compile too, or the same error would be logged every frame.
  changed_.clear();
}

std::shared_ptr<ScriptWatch> StartScriptWatch(const std::string& gameDir, const std::string& firstScene) {
  auto watch = std::make_shared<ScriptWatch>(gameDir);
  // Must precede the first Lua launch, whose wrapper records the host's objects before scripts add
  // their own.
  WatchReload::Install(firstScene);
  scenix::Engine::Get().AddFrameService([watch] { watch->Poll(); });
  return watch;
}

}  // namespace gfapp
