// gfhost: runs Lua-scripted games headless and ships the tools that feed them.

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "app/api_files.h"
#include "app/new_command.h"
#include "app/pack_options.h"
#include "app/platform_names.h"
#include "app/publish_options.h"
#include "app/publish_signing.h"
#include "app/publish_store.h"
#include "app/run_command.h"
#include "app/run_profile.h"
#include "app/run_view.h"
#include "app/wiring.h"
#include "scenix/heap_policy.h"
#include "scenix/system_language.h"

#ifndef GF_HOST_VERSION
// Used only when the build does not define a version.
#define GF_HOST_VERSION "0.0.0"
#endif
#ifndef GF_DEFAULT_GAME_DIR
// Also a fallback for the build's own definition. Being relative, it is resolved against the
// working directory by Absolute when run is given no folder.
#define GF_DEFAULT_GAME_DIR "game"
#endif

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitFailure = 1;

// Works on the text of the path alone: in /w, "a/../b" becomes "/w/b", whether or not it exists,
// and symbolic links are not followed.
std::string Absolute(const std::string& path) { return std::filesystem::absolute(path).lexically_normal().string(); }

// Runs for tests and tools: stepped game time, a fixed random seed, Lua errors as failures, live reload.
void AddToolRunOptions(CLI::App& cmd, gfapp::RunOptions& run) {
  // The options write straight into run through references, here and in the other Add functions,
  // so the struct has to outlive the parse. The bounds keep a step from being zero or longer than
  // a third of a second.
  cmd.add_option("--step", run.step, "Game time per frame in seconds, whatever the wall clock (deterministic)")
      ->check(CLI::Range(0.0001, 1.0 / 3).description("between 0.0001 and 1/3 of a second"));
  // The help text takes the stepped default from the constant, so the two cannot drift apart.
  cmd.add_option("--seed", run.seed, "The engine's random seed (default: from the system; under --step " +
                                         std::to_string(gfapp::kSteppedRunSeed) + ")");
  cmd.add_flag("--strict", run.strict, "Any Lua error in a hook, callback or routine ends the run with exit 1");
  cmd.add_flag("--watch", run.watch,
               "Development identities: compile changed scripts and reload the game clean (a broken edit keeps the "
               "running one)");
  cmd.add_option("--log-level", run.logLevel, "The least level the console shows: info, warning or error (default info)")
      ->check(CLI::IsMember({"info", "warning", "error"}));
  cmd.add_option("--record-callbacks", run.recordCallbacks,
                 "Write to FILE the Lua types each host callback into the scripts was called with, one line per "
                 "binding, argument and shape (checked against the API reference by the tests)");
}

// CLI11's number checks let "nan" and "inf" through: every comparison with them is false.
const CLI::Validator kFinite(
    [](std::string& text) {
      // Follows CLI11's convention for checks: an empty string accepts the value, and any other
      // text is the complaint shown to the user.
      double value = 0;
      if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value)) return std::string("a finite number");
      return std::string();
    },
    "FINITE");

// What the emulated device answers.
void AddDeviceRunOptions(CLI::App& cmd, gfapp::RunOptions& run) {
  cmd.add_option("--language", run.language, "The system language, such as ChineseSimplified (default: the machine's locale)")
      ->check([](const std::string& name) {
        // The parsed language is used only as a yes or no here; run.language keeps the name as
        // typed.
        return scenix::ParseSystemLanguage(name) ? "" : "a system language name such as English or ChineseTraditional";
      });
  // The handle is kept because the identifier and the delay below both exclude this flag: a
  // platform that never answers has neither an identifier to give nor a time to give it.
  CLI::Option* never = cmd.add_flag("--no-advertising-id", run.advertisingIdNever,
                                    "The platform never answers the advertising-identifier request");
  cmd.add_option("--advertising-id", run.advertisingId,
                 "The advertising identifier the platform answers with (default: a zero one on Android and iOS)")
      ->excludes(never);
  // The delay has to pass both checks: a finite number, and between 0 and 3600 seconds, which is
  // one hour.
  cmd.add_option("--advertising-id-delay", run.advertisingIdDelay, "Seconds before the platform answers (default 0)")
      ->check(kFinite)
      ->check(CLI::Range(0.0, 3600.0))
      ->excludes(never);
}

// What the outside services' stand-ins answer in this run.
void AddServiceRunOptions(CLI::App& cmd, gfapp::RunOptions& run) {
  // The permitted words come from the function that defines the outcomes, so a new outcome needs
  // no change here.
  cmd.add_option("--fb-login", run.facebookLogin, "How Facebook logins end in this run (default: success)")
      ->check(CLI::IsMember(gfapp::FacebookLoginOutcomes()));
}

// Looking at the game: a window, or PNG snapshots of chosen frames without a display.
void AddViewRunOptions(CLI::App& cmd, gfapp::RunOptions& run) {
  // Kept as a handle so that --snapshot can exclude it: a run either shows a window or renders
  // offscreen.
  CLI::Option* window = cmd.add_flag("--window", run.window, "Show the game in a window (vsync replaces --fps)");
  // The text is parsed twice: the check below decides whether it is valid, and this callback then
  // stores the width and height in run. That is why the callback can ignore the result of the
  // parse.
  cmd.add_option_function<std::string>(
         "--window-size",
         [&run](const std::string& size) { gfapp::ParseWindowSize(size, run.windowWidth, run.windowHeight); },
         "Size of the window or the snapshots, WxH (default: the screen's, 1280x720)")
      ->check([](const std::string& size) {
        // Throwaway targets, so that a rejected size leaves the run's own width and height
        // untouched.
        int w = 0, h = 0;
        return gfapp::ParseWindowSize(size, w, h) ? "" : "a size WxH such as 1280x720";
      });
  CLI::Option* snapshot = cmd.add_option("--snapshot", run.snapshotDir,
                                         "Render offscreen and write the chosen frames as PNG files to DIR")
                              ->excludes(window);
  // Choosing frames means nothing without a folder to write them to, so this option and the next
  // are refused unless --snapshot is given. They may be combined with each other.
  CLI::Option* every = cmd.add_option("--snapshot-every", run.snapshotEvery, "Keep every N-th frame (with --snapshot)")
                           ->check(CLI::PositiveNumber)
                           ->needs(snapshot);
  CLI::Option* at = cmd.add_option("--snapshot-at", run.snapshotAt, "Keep these frames, F1,F2,... (with --snapshot)")
                        ->delimiter(',')
                        ->check(CLI::PositiveNumber)
                        ->needs(snapshot);
  // Covers the opposite direction: --snapshot alone would select no frame. The check runs once the
  // whole command line has been read, so the selecting option may also stand after --snapshot. The
  // two handles are captured by value because these local variables are gone by then, while the
  // options themselves belong to the app.
  snapshot->check([every, at](const std::string&) {
    return every->count() + at->count() > 0 ? "" : "--snapshot needs --snapshot-every N or --snapshot-at F1,F2,...";
  });
}

// Where a frame's time goes: frame phases and sampled Lua stacks.
void AddProfileRunOptions(CLI::App& cmd, gfapp::RunOptions& run) {
  // The handle ties the two options below to this one; without a file to record to, a frame range
  // or a graph is refused.
  CLI::Option* profile = cmd.add_option("--profile", run.profileFile,
                                        "Record frame phases and sampled Lua stacks: speedscope JSON to FILE, folded "
                                        "stacks to FILE.folded, a summary at the end");
  cmd.add_option_function<std::string>(
         "--profile-frames",
         [&run](const std::string& range) { gfapp::ParseFrameRange(range, run.profileFirst, run.profileLast); },
         "Record only frames A to B, counted from 1 (default: all)")
      ->check([](const std::string& range) {
        // Only the validity matters at this point; the callback above parses the range again into
        // run.
        long first = 0, last = 0;
        return gfapp::ParseFrameRange(range, first, last) ? "" : "a frame range A-B such as 100-200";
      })
      ->needs(profile);
  cmd.add_flag("--profile-graph", run.profileGraph,
               "With --window or --snapshot: a stacked frame-time graph of the phases in the overlay")
      ->needs(profile);
}

// Declares the run command and everything it accepts. The options shared by theme are added by the
// helpers above, all on the same subcommand, so their names must not clash.
void AddRunCommand(CLI::App& app, gfapp::RunOptions& run) {
  CLI::App* cmd = app.add_subcommand("run", "Run a game (default: the sample game)");
  // Optional here, unlike in pack and publish: main fills in the default folder when it is left
  // out. The check for an existing directory covers only a folder given by the user.
  cmd->add_option("GAME_DIR", run.gameDir, "Game folder (default: the sample game)")->check(CLI::ExistingDirectory);
  cmd->add_option("--platform", run.platform, "Platform identity to emulate")
      ->check(CLI::IsMember(gfapp::PlatformOptions()));
  cmd->add_flag("--editor", run.editor, "Run as the editor of that platform (development identity)");
  // One field serves both spellings. The leading "!" makes --no-bundles store false, so a run can
  // state its choice either way.
  cmd->add_flag("--bundles,!--no-bundles", run.bundles,
                "Assets, scripts and UI from bundles, or loose project files (default: loose files)");
  // Kept as a handle because --seconds excludes it: a run has one limit, in frames or in game
  // time, or none.
  CLI::Option* frames = cmd->add_option("--frames", run.frames, "Stop after N frames (default: until the game quits)")->check(CLI::PositiveNumber);
  cmd->add_option("--seconds", run.seconds, "Stop after S seconds of game time")
      ->check(kFinite)
      ->check(CLI::PositiveNumber)
      ->excludes(frames);
  cmd->add_option("--fps", run.fps, "Frame pacing on the real clock")->check(CLI::Range(1, 1000));
  cmd->add_flag("--unlimited", run.unlimited, "Step frames as fast as possible");
  cmd->add_option("--data-dir", run.dataDir,
                 "The persistent data folder (writable copy; default: gfhost/<company>/<product> under XDG data home)");
  cmd->add_option("--build-target", run.buildTarget, "The editor's active build target (default: the platform's own)");
  cmd->add_option("--apk", run.apkPath, "Android package file holding the in-package copy")
      ->check(CLI::ExistingFile);
  // The "!" inverts the flag: giving it sets gameUpdate to false, so the field itself reads
  // positively.
  cmd->add_flag("!--no-game-update", run.gameUpdate,
                "Editor only: skip the writable hot-update copy (Main.IsGameUpdate off)");
  cmd->add_option("--update-server", run.updateServer,
                  "Base address of the update server for this run (a folder laid out by publish)")
      ->check(
          [](const std::string& url) {
            // Looks at the scheme only; whether a server answers at that address is not tested
            // while parsing.
            return url.starts_with("http://") || url.starts_with("https://") ? "" : "an http:// or https:// address";
          },
          "URL");
  AddToolRunOptions(*cmd, run);
  AddDeviceRunOptions(*cmd, run);
  AddServiceRunOptions(*cmd, run);
  AddViewRunOptions(*cmd, run);
  AddProfileRunOptions(*cmd, run);
  // Each --input takes exactly one file, and repeated ones add up. Without the limit of one, a
  // list option would go on taking the words after it, so "run --input a.json game" would lose its
  // game folder.
  cmd->add_option("--input", run.inputs, "A scripted input timeline (JSON); several merge by time")
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->check(CLI::ExistingFile);
  // Has to come after AddViewRunOptions, because get_option throws for an option that has not been
  // added yet.
  cmd->add_option("--record-input", run.recordInput,
                  "With --window: write the input of the run to FILE as a timeline that --input replays "
                  "frame by frame (under the same --step)")
      ->needs(cmd->get_option("--window"));
}

void AddPackCommand(CLI::App& app, gfapp::PackOptions& pack) {
  CLI::App* cmd = app.add_subcommand("pack", "Build bundles, manifest, compiled scripts and the package version list");
  // There is no default folder for packing, since the command writes its results for a particular
  // game.
  cmd->add_option("GAME_DIR", pack.gameDir, "Game folder")->required()->check(CLI::ExistingDirectory);
  cmd->add_option("--platform", pack.platform, "Platform whose bundle folder to build")
      ->check(CLI::IsMember(gfapp::PlatformOptions()));
  cmd->add_flag("--bytecode", pack.bytecode, "Store scripts as Lua bytecode instead of source text");
}

void AddNewCommand(CLI::App& app, std::string& dir) {
  CLI::App* cmd = app.add_subcommand("new", "Lay out the smallest complete game, commented, in a new or empty folder");
  // Not checked for existence, as the folder may be one that has still to be created.
  cmd->add_option("DIR", dir, "The folder of the new game")->required();
}

void AddTypesCommand(CLI::App& app, std::string& dir) {
  CLI::App* cmd = app.add_subcommand(
      "types", "Write the LuaLS type definitions, the API reference and the luacheck standard of the bindings");
  cmd->add_option("OUTDIR", dir, "Folder that receives types/, docs/api.md and lint/")->required();
}

void AddPublishCommand(CLI::App& app, gfapp::PublishOptions& publish) {
  CLI::App* cmd =
      app.add_subcommand("publish", "Lay out an update-server folder for a version (hashed file names + version list)");
  cmd->add_option("GAME_DIR", publish.gameDir, "Game folder")->required()->check(CLI::ExistingDirectory);
  cmd->add_option("--version", publish.version, "The version to publish, X.Y.Z")->required();
  cmd->add_option("--out", publish.outDir, "The update-server folder to lay out, or s3://BUCKET/PREFIX")->required();
  cmd->add_option("--s3-endpoint", publish.s3Endpoint,
                  "With --out s3://: the address of an S3-compatible store (default: AWS in AWS_REGION); "
                  "credentials from AWS_ACCESS_KEY_ID, AWS_SECRET_ACCESS_KEY and AWS_SESSION_TOKEN");
  cmd->add_option("--delta-from", publish.deltaFrom,
                  "Also write patches from this published version: X.Y.Z in the output, or an update-server "
                  "folder (its latest version); repeatable");
  cmd->add_option("--platform", publish.platform, "Platform whose in-package copy to publish")
      ->check(CLI::IsMember(gfapp::PlatformOptions()));
  cmd->add_flag("--force", publish.force, "Publish although the in-package version.txt names another version");
  // The file is checked only when the option is given; publishing without a key stays possible.
  cmd->add_option("--sign-key", publish.signKey, "Secret key file of gfhost keygen: signs the version list and the latest pointer")
      ->check(CLI::ExistingFile);
}

void AddKeygenCommand(CLI::App& app, gfapp::KeygenOptions& keygen) {
  CLI::App* cmd = app.add_subcommand("keygen", "Write an Ed25519 key pair for signed version lists");
  cmd->add_option("DIR", keygen.dir, "Folder for update-signing.key (secret) and update-signing.pub")->required();
}

}  // namespace

int main(int argc, char** argv) {
  scenix::KeepFreedHeap();
  CLI::App app{"gfhost: a native host for Lua-scripted games"};
  app.set_version_flag("--version", std::string("gfhost ") + GF_HOST_VERSION);
  // Has to be set before any subcommand is added: a subcommand copies these defaults when it is
  // created, and they make the help show the value each bound field starts with.
  app.option_defaults()->always_capture_default();
  // Exactly one command for each call, so the tests further down exclude one another and their
  // order does not matter.
  app.require_subcommand(1);
  // This and the other option holders live in main because the parser keeps references to them and
  // fills them only in app.parse.
  gfapp::RunOptions run;
  AddRunCommand(app, run);
  gfapp::PackOptions pack;
  AddPackCommand(app, pack);
  gfapp::PublishOptions publish;
  AddPublishCommand(app, publish);
  std::string newDir;
  AddNewCommand(app, newDir);
  std::string typesDir;
  AddTypesCommand(app, typesDir);
  gfapp::KeygenOptions keygen;
  AddKeygenCommand(app, keygen);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // Help and version requests arrive as exceptions derived from ParseError, so they have to be
    // caught before it. exit prints the text and returns success.
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    // Parse errors are reported here rather than through app.exit, so that they all end with the
    // usage code instead of CLI11's own numbers.
    std::fprintf(stderr, "gfhost: %s (see --help)\n", e.what());
    return kExitUsage;
  }

  // A second block, apart from the parse, because failures from here on come from the command
  // itself and are sorted into exit codes by exception type.
  try {
    // Every command reads or writes templates or faces of component types.
    gfapp::RegisterComponentTypes();
    if (app.got_subcommand("run")) {
      // The folder is empty only when none was given. The default goes through Absolute as well,
      // so Run receives an absolute path either way.
      if (run.gameDir.empty()) run.gameDir = GF_DEFAULT_GAME_DIR;
      run.gameDir = Absolute(run.gameDir);
      return gfapp::Run(run);
    }
    if (app.got_subcommand("pack")) {
      pack.gameDir = Absolute(pack.gameDir);
      return gfapp::Pack(pack);
    }
    if (app.got_subcommand("new")) return gfapp::NewGame(newDir);
    if (app.got_subcommand("types")) return gfapp::WriteApiFiles(typesDir);
    if (app.got_subcommand("publish")) {
      publish.gameDir = Absolute(publish.gameDir);
      if (!publish.outDir.starts_with(gfapp::publish::kS3Scheme)) publish.outDir = Absolute(publish.outDir);
      return gfapp::Publish(publish);
    }
    if (app.got_subcommand("keygen")) return gfapp::Keygen(keygen);
  } catch (const std::invalid_argument& e) {
    // An invalid argument found by a command counts as a usage error, like one found by the
    // parser. This handler has to stand before the general one, which would catch it too and
    // return 1.
    std::fprintf(stderr, "gfhost: %s\n", e.what());
    return kExitUsage;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gfhost: %s\n", e.what());
    return kExitFailure;
  }
  // Each of the six subcommands returns above, so this is reached only by one that is added to the
  // parser without a branch here.
  return kExitUsage;
}
