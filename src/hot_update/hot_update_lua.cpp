// HotUpdate: versions and update-server addresses for the scripts.
//
// HotUpdate.UpdateType.NoUpdate | ForceUpdate | HotUpdate      0, 1, 2
// HotUpdate.Version(text) -> version      raises for fewer than three numbers or one that does not parse
//   v.String, v.Main, v.Sub, v.Fix
//   HotUpdate.Version.NeedUpdate(local, remote) -> boolean    (remote may be nil)
//   HotUpdate.Version.Less(a, b), HotUpdate.Version.LessOrEqual(a, b) -> boolean
//   HotUpdate.Version.GetLocalVersion(), HotUpdate.Version.GetInAppVersion() -> version
//   HotUpdate.Version.VersionFileName, ... the hot update's file and folder names
// HotUpdate.VersionUtil.LocalVersion | InAppVersion | RemoteVersion -> version or nil
// HotUpdate.GameVersion.VersionHost() -> string
// HotUpdate.GameVersion.VersionHostUrl(version), HotUpdate.GameVersion.VersionListUrl(version) -> string
// HotUpdate.GameVersion.CheckUpdate(url, json, function(err, body) end)   err is "" on success
// HotUpdate.GameVersion.Update(version, baseAddress, function(text) end)  "" selects the build setting
// HotUpdate.GameVersion.SetLocalVersion(text), .CleanHotUpdateStatus(), .CleanHotUpdateRes()
// HotUpdate.UpdateSettings.RunOverride -> string   the server given to `gfhost run --update-server`, or ""
//
//   local url = HotUpdate.GameVersion.VersionListUrl("2.5.1")   -- .../2/Bundles/Android/version_list.2.5.1
//   HotUpdate.GameVersion.Update("2.5.1", "", function(text) Debug.Log(text) end)

#include <memory>
#include <string>

#include "gflua/gflua.h"
#include "hot_update/game_version.h"
#include "hot_update/hot_update_lua.h"
#include "hot_update/update_settings.h"
#include "hot_update/version.h"

namespace HotUpdate {
namespace {

using VersionPtr = std::shared_ptr<Version>;

void BindVersion(gflua::Env& env) {
  auto constant = [](const char* value) { return [value] { return std::string(value); }; };
  env.Class<Version>("HotUpdate.Version")
      .Factory([](const std::string& text) { return std::make_shared<Version>(text); })
      .Field("String", &Version::String)
      .Field("Main", &Version::Main)
      .Field("Sub", &Version::Sub)
      .Field("Fix", &Version::Fix)
      .Static("GetLocalVersion", &Version::GetLocalVersion)
      .Static("GetInAppVersion", &Version::GetInAppVersion)
      .Static("NeedUpdate", [](const VersionPtr& local, const VersionPtr& remote) {
        return Version::NeedUpdate(local, remote);
      })
      // Both versions are required: nil is a Lua error, not a null the comparison would read.
      .Static("Less", &Version::Less)
      .Static("LessOrEqual", &Version::LessOrEqual)
      .StaticProperty("VersionFileName", constant(Version::VersionFileName))
      .StaticProperty("VersionListFileName", constant(Version::VersionListFileName))
      .StaticProperty("DynamicresVersionListFileName", constant(Version::DynamicresVersionListFileName))
      .StaticProperty("TransferredVersionFileName", constant(Version::TransferredVersionFileName))
      .StaticProperty("PreDownloadDir", constant(Version::PreDownloadDir))
      .StaticProperty("PreHotUpdateDir", constant(Version::PreHotUpdateDir));
  env.Class<VersionUtil>("HotUpdate.VersionUtil")
      .StaticProperty("LocalVersion", [] { return VersionUtil::LocalVersion; })
      .StaticProperty("InAppVersion", [] { return VersionUtil::InAppVersion; })
      .StaticProperty("RemoteVersion", [] { return VersionUtil::RemoteVersion; });
}

}  // namespace

void BindHotUpdate(gflua::Env& env) {
  env.Enum<UpdateType>("HotUpdate.UpdateType", {{"NoUpdate", UpdateType::NoUpdate},
                                                {"ForceUpdate", UpdateType::ForceUpdate},
                                                {"HotUpdate", UpdateType::HotUpdate}});
  BindVersion(env);
  env.Class<GameVersion>("HotUpdate.GameVersion")
      .Static("VersionHost", &GameVersion::VersionHost)
      .Static("VersionHostUrl", &GameVersion::VersionHostUrl)
      .Static("VersionListUrl", &GameVersion::VersionListUrl)
      .Static("CheckUpdate", &GameVersion::CheckUpdate)
      .Static("Update", &GameVersion::Update)
      .Static("SetLocalVersion", &GameVersion::SetLocalVersion)
      .Static("CleanHotUpdateStatus", &GameVersion::CleanHotUpdateStatus)
      .Static("CleanHotUpdateRes", &GameVersion::CleanHotUpdateRes);
  env.Class<UpdateSettings>("HotUpdate.UpdateSettings")
      .StaticProperty("RunOverride", [] { return UpdateSettings::RunOverride(); });
}

}  // namespace HotUpdate
