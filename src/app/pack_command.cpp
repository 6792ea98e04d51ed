// gfhost pack GAME_DIR: every bundle of a game for one platform, in two phases. The first reads and
// checks every input and lays out every file in memory; any problem ends the pack there, with nothing
// written. The second stages the files and moves the changed ones into place.

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/pack_inputs.h"
#include "app/exit_codes.h"
#include "app/pack_options.h"
#include "app/pack_output.h"
#include "app/pack_plan.h"
#include "app/pack_progress.h"
#include "app/pack_sources.h"
#include "app/pack_ui_packages.h"
#include "app/pack_version_list.h"
#include "app/platform_names.h"
#include "assets/bundle_config.h"
#include "files/errors.h"
#include "files/file_utils.h"
#include "files/res_path_mgr.h"
#include "gpuskin/gpu_skinning_json.h"
#include "hot_update/update_settings.h"
#include "scenix/application.h"
#include "scenix/log.h"
#include "shell/engine_init.h"
#include "shell/global_config.h"

namespace gfapp {
namespace {

namespace fs = std::filesystem;
using namespace gfapp::pack;
using GF::Resource::Bundle::BundleConfig;
using GF::Resource::Bundle::BundleDataItem;

// The packer reads the project as the editor does outside play mode, targeting the platform it packs
// for, so that the configuration comes from the file and the platform folder is the one the client of
// that platform asks for.
void ConfigureIdentity(const PackOptions& options) {
  auto settings = scenix::Application::ForGame(options.gameDir, scenix::RuntimePlatform::LinuxEditor, "");
  settings.buildTarget = BuildTargetOf(options.platform);
  scenix::Application::Configure(settings);
  scenix::Application::SetPlaying(false);
  GlobalConfig::IsUsedBundle = false;
  GlobalConfig::IsGameUpdate = true;
  BundleConfig::Reset();
}

// The configuration must be readable as a whole: a broken one would quietly pack everything into the
// default bundle.
std::string CheckedConfigText(const std::string& gameDir, Problems& problems) {
  const std::string shown = BundleDataItem::ConfigPath;
  const std::string text = GF::Utils::FileUtils::GetFileText(gameDir + "/" + shown);
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return text;
  const auto doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_array()) {
    problems.Add(shown, "is not a JSON array of entries");
    return text;
  }
  try {
    int number = 0;
    std::vector<std::string> rejected;
    const auto items = BundleDataItem::DeserializeResItem(text, &rejected);
    for (const std::string& reason : rejected) problems.Add(shown, reason);
    for (const auto& item : items) {
      ++number;
      const int strategy = static_cast<int>(item.Strategy);
      if (strategy < 0 || strategy > 3)
        problems.Add(shown, fmt::format("entry {0} ({1}): Strategy {2} is not a known strategy (0 SingleDir, 1 Dir, "
                                        "2 File, 3 NoBundle)",
                                        number, item.DirPath, strategy));
      if (!BundleConfig::IsValidDirPath(item.DirPath))
        problems.Add(shown, fmt::format("entry {0}: DirPath \"{1}\" does not begin with \"{2}/\"", number, item.DirPath,
                                        BundleConfig::BaseDir));
    }
  } catch (const GF::FormatError& e) {
    problems.Add(shown, e.what());
  }
  return text;
}

// Engine log lines would tear the progress bar; only warnings and errors are shown, on their own line.
class ToolLog {
 public:
  ToolLog() {
    scenix::Log::SetConsoleOutput(false);
    sink_ = scenix::Log::AddSink([](const scenix::LogEntry& entry) {
      if (entry.level != scenix::LogLevel::Info) std::fprintf(stderr, "\n%s\n", entry.text.c_str());
    });
  }
  ~ToolLog() {
    scenix::Log::RemoveSink(sink_);
    scenix::Log::SetConsoleOutput(true);
  }

 private:
  int sink_;
};

int Report(const Problems& problems) {
  for (const auto& problem : problems.list())
    std::fprintf(stderr, "gfhost pack: %s: %s\n", problem.file.c_str(), problem.reason.c_str());
  std::fprintf(stderr, "gfhost pack: failed with %zu problem(s); nothing was written\n", problems.list().size());
  return kExitFailure;
}

}  // namespace

int Pack(const PackOptions& options) {
  if (const std::string layout = GameLayoutProblem(options.gameDir); !layout.empty()) {
    std::fprintf(stderr, "gfhost pack: %s\n", layout.c_str());
    return kExitUsage;
  }
  ToolLog log;
  ConfigureIdentity(options);
  gpuskin::InstallSkinningAssetReader();
  const std::string platformName = ResPathMgr::GetPlatformName();
  const bool protectedFiles = EngineInit::Inst()->BundleEncrypt();

  Problems problems;
  BundleLayout layout{platformName, CheckedConfigText(options.gameDir, problems), protectedFiles};
  if (!problems.empty()) return Report(problems);
  PackPlan plan;
  CollectBundleAssets(options.gameDir, plan, problems);
  CollectUIPackages(options.gameDir, plan, problems);
  CollectScripts(options.gameDir, options.bytecode, plan, problems);
  std::vector<BundleFile> files = LayOutBundles(plan, layout, problems);
  const std::string inPackage = options.gameDir + "/Assets/StreamingAssets";
  std::vector<std::string> bundleNames;
  for (const BundleFile& file : files) bundleNames.push_back(file.name);
  CheckListableInPackage(inPackage, platformName, bundleNames, problems);
  if (!problems.empty()) return Report(problems);

  const std::string folder = inPackage + "/" + ResPathMgr::BundleDirName() + "/" + platformName;
  try {
    fs::create_directories(folder);
    WriteSummary summary;
    {
      BundleFolderWriter writer(folder, protectedFiles);
      ProgressBar progress(stderr, "pack " + platformName, static_cast<int>(files.size()));
      for (const BundleFile& file : files) {
        progress.Step(file.name);
        writer.Stage(file);
      }
      progress.Finish();
      summary = writer.Commit({kVersionListName});
    }
    const bool listWritten = WriteVersionList(inPackage, platformName);
    std::printf("gfhost pack: %zu bundles for %s in %s: %d written, %d unchanged, %d removed%s\n", files.size(),
                platformName.c_str(), folder.c_str(), summary.written, summary.unchanged, summary.removed,
                listWritten ? "; version list written" : "; version list unchanged");
    if (options.bytecode && HotUpdate::UpdateSettings::PublicKey().empty()) {
      std::printf("gfhost pack: note: the scripts are bytecode, which the client loads only from the in-package "
                  "copy while ProjectSettings/host.json has no \"updatePublicKey\"; a hot update shipping them is "
                  "refused (sign the version lists: gfhost keygen, publish --sign-key)\n");
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gfhost pack: %s\n", e.what());
    return kExitFailure;
  }
  return 0;
}

}  // namespace gfapp
