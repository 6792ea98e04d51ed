#pragma once
// What `gfhost run` was asked to do, and how those options become the emulated identity.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "paneui/root.h"
#include "scenix/application.h"

namespace gfapp {

struct RunOptions {
  std::string gameDir;
  std::string platform = "linux";
  bool editor = false;
  std::optional<bool> bundles;  // --bundles / --no-bundles; unset = development files
  std::optional<long> frames;
  std::optional<double> seconds;
  int fps = 60;
  bool unlimited = false;
  std::string dataDir;
  std::string buildTarget;
  std::string apkPath;
  std::string updateServer;  // base address of the update server, in place of the build setting
  bool gameUpdate = true;  // --no-game-update: the editor mode that skips the writable copy

  // Runs for tests and tools.
  std::optional<double> step;         // --step: game seconds per frame, whatever the wall clock
  std::optional<std::uint64_t> seed;  // --seed: the engine's random seed
  bool strict = false;                // --strict: a Lua error ends the run with exit 1
  std::string logLevel = "info";      // --log-level: the least level the console shows
  bool watch = false;                 // --watch: re-enter Lua when a script changes (project files only)
  std::string recordCallbacks;        // --record-callbacks FILE: the argument types of host callbacks into Lua

  // What the emulated device answers (the rest comes from ProjectSettings/host.json, see device_settings.h).
  std::string language;                      // --language: a system-language name; "" = the machine's locale
  std::optional<std::string> advertisingId;  // --advertising-id: the platform answers with this identifier
  std::optional<double> advertisingIdDelay;  // --advertising-id-delay: seconds of real time before it answers
  bool advertisingIdNever = false;           // --no-advertising-id: the platform never answers

  // Outside services' stand-ins.
  std::string facebookLogin = "success";  // --fb-login: how Facebook logins end (see FacebookLoginOutcomes)
  // Scripted input: --input timelines, merged by time; none given: the game's defaultInput.
  std::vector<std::string> inputs;
  // --record-input FILE (with --window): the input the run applied, as a timeline for --input.
  std::string recordInput;

  // Looking at the game (run_view.h): a window, or PNG snapshots of chosen frames without a display.
  bool window = false;                // --window
  int windowWidth = 0;                // --window-size WxH; 0 = the screen's size
  int windowHeight = 0;
  std::string snapshotDir;            // --snapshot DIR
  long snapshotEvery = 0;             // --snapshot-every N
  std::vector<long> snapshotAt;       // --snapshot-at F1,F2,...

  // Profiling (run_profile.h).
  std::string profileFile;            // --profile FILE: speedscope JSON, and FILE.folded
  long profileFirst = 1;              // --profile-frames A-B: the frames recorded, counted from 1
  long profileLast = 0;               // 0: to the end of the run
  bool profileGraph = false;          // --profile-graph: the frame-time graph in the overlay
};

// The --fb-login answers: success, cancel, error, never.
const std::vector<std::string>& FacebookLoginOutcomes();

// The seed under --step when none is given, so that a stepped run repeats exactly.
constexpr std::uint64_t kSteppedRunSeed = 1;

// The engine's random seed for the run: --seed, or the fixed one under --step; none lets the system seed it.
std::optional<std::uint64_t> RunSeed(const RunOptions& options);

// The identity a run emulates. Loose project files exist only in the editor, so a desktop platform
// without --bundles runs as its editor; Android and iOS have no editor of their own and run as
// players unless --editor asks for the desktop editor targeting them.
struct RunIdentity {
  scenix::RuntimePlatform platform;
  std::string buildTarget;
  bool useBundles;
};

// Throws std::invalid_argument with a one-line message for an unknown platform.
RunIdentity ResolveIdentity(const RunOptions& options);

// The default persistent data folder: XDG data home (or ~/.local/share) + "/gfhost/" + company +
// "/" + product, with the names from the game's ProjectSettings/host.json. Throws std::invalid_argument
// when either name is not one plain path segment.
std::string DefaultDataDir(const std::string& gameDir);

// The input timelines a run plays: --input, or else "defaultInput" of ProjectSettings/host.json (a file
// name or a list of them, relative to the game folder). Throws std::invalid_argument for a setting that
// is neither.
std::vector<std::string> InputTimelineFiles(const RunOptions& options);

// The UI root's design size and scale mode: "uiDesignResolution" ([width, height]) and "uiScaleMode"
// ("stretch", "fitWidth", "fitHeight" or "fitInside") of ProjectSettings/host.json, 1136 x 640 stretched
// by default. A malformed value raises std::invalid_argument.
struct UIScreen {
  float width = paneui::UIRoot::kDefaultWidth;
  float height = paneui::UIRoot::kDefaultHeight;
  paneui::ScaleMode mode = paneui::ScaleMode::Stretch;
};
UIScreen UIScreenSettings(const RunOptions& options);

}  // namespace gfapp
