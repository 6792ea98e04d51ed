// HotUpdate: versions and update-server addresses for the scripts.
//
//   local url = HotUpdate.GameVersion.VersionListUrl("2.5.1")   -- .../2/Bundles/Android/version_list.2.5.1
//   HotUpdate.GameVersion.FetchLatest("", function(err, version) ... end)
//   HotUpdate.GameVersion.Update("2.5.1", "", function(text) Debug.Log(text) end)

#include <memory>
#include <string>

#include "gflua/gflua.h"
#include "hot_update/game_version.h"
#include "hot_update/hot_update_lua.h"
#include "hot_update/latest_pointer.h"
#include "hot_update/update_settings.h"
#include "hot_update/version.h"

namespace HotUpdate {
namespace {

using VersionPtr = std::shared_ptr<Version>;

void BindVersion(gflua::Env& env) {
  auto constant = [](const char* value) { return [value] { return std::string(value); }; };
  env.Class<Version>("HotUpdate.Version")
      .Factory([](const std::string& text) { return std::make_shared<Version>(text); },
          "text  a version parsed from Main.Sub.Fix")
      .Field("String", &Version::String, "the version text")
      .Field("Main", &Version::Main, "the main number")
      .Field("Sub", &Version::Sub, "the sub number")
      .Field("Fix", &Version::Fix, "the fix number")
      .Static("GetLocalVersion", &Version::GetLocalVersion, "-> HotUpdate.Version  the version of the writable copy")
      .Static("GetInAppVersion", &Version::GetInAppVersion, "-> HotUpdate.Version  the version of the in-package copy")
      .Static("NeedUpdate", [](const VersionPtr& local, const VersionPtr& remote) {
        return Version::NeedUpdate(local, remote);
      }, "[localVersion [, remote]] -> boolean  whether the remote version is newer")
      // Both versions are required: nil is a Lua error, not a null the comparison would read.
      .Static("Less", &Version::Less, "a, b -> boolean  whether a is lower than b")
      .Static("LessOrEqual", &Version::LessOrEqual, "a, b -> boolean  whether a is lower than or equal to b")
      .StaticProperty("VersionFileName", constant(Version::VersionFileName), "the version file's name")
      .StaticProperty("VersionListFileName", constant(Version::VersionListFileName), "the version list's name")
      .StaticProperty("DynamicresVersionListFileName", constant(Version::DynamicresVersionListFileName),
          "the dynamic-resources version list's name")
      .StaticProperty("TransferredVersionFileName", constant(Version::TransferredVersionFileName),
          "the transferred version file's name")
      .StaticProperty("PreDownloadDir", constant(Version::PreDownloadDir), "the folder of downloads in advance")
      .StaticProperty("PreHotUpdateDir", constant(Version::PreHotUpdateDir), "the folder of a running update");
  env.Class<VersionUtil>("HotUpdate.VersionUtil")
      .StaticProperty("LocalVersion", [] { return VersionUtil::LocalVersion; }, "the local version")
      .StaticProperty("InAppVersion", [] { return VersionUtil::InAppVersion; }, "the in-package version")
      .StaticProperty("RemoteVersion", [] { return VersionUtil::RemoteVersion; }, "the target version");
}

}  // namespace

void BindHotUpdate(gflua::Env& env) {
  env.Enum<UpdateType>("HotUpdate.UpdateType", {{"NoUpdate", UpdateType::NoUpdate},
                                                {"ForceUpdate", UpdateType::ForceUpdate},
                                                {"HotUpdate", UpdateType::HotUpdate}});
  BindVersion(env);
  env.Class<GameVersion>("HotUpdate.GameVersion")
      .Static("VersionHost", &GameVersion::VersionHost, "-> string  the version server's address")
      .Static("VersionHostUrl", &GameVersion::VersionHostUrl,
          "remoteVersion -> string  the update server's address for a version")
      .Static("VersionListUrl", &GameVersion::VersionListUrl,
          "remoteVersion -> string  the version list's address for a version")
      .Static("CheckUpdate", &GameVersion::CheckUpdate,
          "url, json [, callback(err, body)]  posts the JSON to the update check; the callback receives \"\" or "
          "the error text, and the answer's body")
      .Static("Update", &GameVersion::Update,
          "targetVersion, updateHost [, callback(text)]  updates the files to a version; the callback receives each "
          "progress text")
      .Static("FetchLatest", &LatestPointer::Fetch,
          "updateHost [, callback(err, version)]  the server's newest version (signed games: verified, never older)")
      .Static("SetLocalVersion", &GameVersion::SetLocalVersion, "version  writes the local version as Main.Sub.Fix")
      .Static("CleanHotUpdateStatus", &GameVersion::CleanHotUpdateStatus, "forgets a broken update's state")
      .Static("CleanHotUpdateRes", &GameVersion::CleanHotUpdateRes, "removes a broken update's files");
  env.Class<UpdateSettings>("HotUpdate.UpdateSettings")
      .StaticProperty("RunOverride", [] { return UpdateSettings::RunOverride(); }, "the update settings' override");
}

}  // namespace HotUpdate
