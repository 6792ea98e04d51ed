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

// Registers the version classes by chained calls, each entry giving the name scripts use, the
// callable behind it and its help text. Scripts look entries up by these names, so renaming one
// breaks the scripts that use it, even though the C++ still compiles.
void BindVersion(gflua::Env& env) {
  // Makes a getter out of a constant. The inner lambda captures the pointer by value, because the
  // parameter is gone once the outer call returns, and builds a new string on each read. Only the
  // pointer is kept, not the characters, so pass it nothing but text that lives as long as the
  // environment, never the c_str() of a temporary.
  auto constant = [](const char* value) { return [value] { return std::string(value); }; };
  // The factory returns a shared pointer, the same form that NeedUpdate takes below, so a version
  // made by a script can be handed straight back to the comparisons. Parsing happens in the
  // constructor, so a bad text raises there and the script never gets a half-filled object.
  env.Class<Version>("HotUpdate.Version")
      .Factory([](const std::string& text) { return std::make_shared<Version>(text); },
          "text  a version parsed from Main.Sub.Fix (white space around the text and each number allowed; an empty "
          "number is 0); raises an error for fewer than three numbers or a number that is not decimal")
      .Field("String", &Version::String, "the version text, trimmed")
      .Field("Main", &Version::Main, "the main number")
      .Field("Sub", &Version::Sub, "the sub number")
      .Field("Fix", &Version::Fix, "the fix number")
      .Static("GetLocalVersion", &Version::GetLocalVersion, "-> HotUpdate.Version  the version of the client's current files: version.txt of the "
          "writable copy, else of the in-package copy; raises an error when neither reads")
      .Static("GetInAppVersion", &Version::GetInAppVersion, "-> HotUpdate.Version  the version in the in-package version.txt; raises an error "
          "when it does not read")
      .Static("NeedUpdate", [](const VersionPtr& local, const VersionPtr& remote) {
        // The wrapper settles the parameter types as two shared pointers, which can be null, so
        // that a version the script leaves out can be passed on. By the rule in the help text,
        // 2.5.1 to 2.6.0 is a hot update, while 2.5.1 to 3.0.0 is not, since the main number
        // differs.
        return Version::NeedUpdate(local, remote);
      }, "[localVersion [, remote]] -> boolean  whether a hot update leads from local to remote: same main "
          "number and a higher sub, or the same sub and a higher fix; false for a nil remote")
      // Both versions are required: nil is a Lua error, not a null the comparison would read.
      .Static("Less", &Version::Less, "a, b -> boolean  whether a is lower than b (main, then sub, then fix)")
      .Static("LessOrEqual", &Version::LessOrEqual, "a, b -> boolean  whether a is lower than b or is the very same object as b (two equal "
          "versions parsed apart give false)")
      .StaticProperty("VersionFileName", constant(Version::VersionFileName), "\"version.txt\", the version file's name")
      .StaticProperty("VersionListFileName", constant(Version::VersionListFileName), "\"version_list\", the file version list's name")
      .StaticProperty("DynamicresVersionListFileName", constant(Version::DynamicresVersionListFileName),
          "\"dynamicres_version_list\" (no host operation reads it)")
      .StaticProperty("TransferredVersionFileName", constant(Version::TransferredVersionFileName),
          "\"transfered_version.txt\", the file naming the package version the writable "
          "copy is based on")
      .StaticProperty("PreDownloadDir", constant(Version::PreDownloadDir), "\"PreDownload\" (no host operation uses it)")
      .StaticProperty("PreHotUpdateDir", constant(Version::PreHotUpdateDir), "\"PreHotUpdate\", the writable folder of files fetched ahead of an update");
  // These three change while the program runs, so each getter reads the static at the moment of
  // access. Passing the value at binding time, as is done for the constants above, would fix the
  // scripts to whatever it was when the environment was set up. A script that stored one has to
  // read the property again after starting another update.
  env.Class<VersionUtil>("HotUpdate.VersionUtil")
      .StaticProperty("LocalVersion", [] { return VersionUtil::LocalVersion; }, "the version of the client's files when the last update started (nil before)")
      .StaticProperty("InAppVersion", [] { return VersionUtil::InAppVersion; }, "the package version when the last update started (nil before)")
      .StaticProperty("RemoteVersion", [] { return VersionUtil::RemoteVersion; }, "the target version of the last update started (nil before)");
}

}  // namespace

// Adds everything to the given environment and keeps nothing itself, so it can run once for each
// environment. All environments then share the same C++ statics behind the bound names.
void BindHotUpdate(gflua::Env& env) {
  // The names are paired with their values by hand, so a new enumerator stays unknown to scripts
  // until it is added here.
  env.Enum<UpdateType>("HotUpdate.UpdateType", {{"NoUpdate", UpdateType::NoUpdate},
                                                {"ForceUpdate", UpdateType::ForceUpdate},
                                                {"HotUpdate", UpdateType::HotUpdate}});
  BindVersion(env);
  // Only statics are bound and there is no factory, so this class serves scripts as a set of
  // functions. FetchLatest comes from LatestPointer and starts no update itself: a script checks
  // that err is "" and then passes the version, say "2.5.1", on to Update. Its callback takes the
  // error first, while Update's takes a single text.
  env.Class<GameVersion>("HotUpdate.GameVersion")
      .Static("VersionHost", &GameVersion::VersionHost, "-> string  the update server's base address: the last Update's updateHost when not "
          "empty, else the run's --update-server, else the build settings' (\"\" and an error line when none)")
      .Static("VersionHostUrl", &GameVersion::VersionHostUrl,
          "remoteVersion -> string  the address of a version's main-number folder on the update "
          "server (base/2 for 2.5.1); raises an error for a text that is not a version")
      .Static("VersionListUrl", &GameVersion::VersionListUrl,
          "remoteVersion -> string  the address of a version's file version list; raises an error for "
          "a text that is not a version")
      .Static("CheckUpdate", &GameVersion::CheckUpdate,
          "url, json [, callback(err, body)]  posts the JSON (5 s time-out) and answers at once; the callback "
          "receives \"\" on success or the error text (\"http error: 500\" style), and the answer's body, "
          "possibly empty")
      .Static("Update", &GameVersion::Update,
          "targetVersion, updateHost [, callback(text)]  starts updating the writable copy to a version "
          "(updateHost \"\": the base address); the callback receives each progress text, ending with "
          "\"更新完成\" (\"update failed: ...\" when version.txt cannot be written); raises an error for a text that is not a version")
      .Static("FetchLatest", &LatestPointer::Fetch,
          "updateHost [, callback(err, version)]  fetches the server's newest version (updateHost \"\": the "
          "base address); the callback receives \"\" and Main.Sub.Fix, or the reason and \"\" (signed games: "
          "verified, and refused when older than one seen before)")
      .Static("SetLocalVersion", &GameVersion::SetLocalVersion, "version  writes version.txt of the writable copy as Main.Sub.Fix; raises an error for a text "
          "that is not a version")
      .Static("CleanHotUpdateStatus", &GameVersion::CleanHotUpdateStatus, "sets both version files of the writable copy back to the package version; downloaded files "
          "stay")
      .Static("CleanHotUpdateRes", &GameVersion::CleanHotUpdateRes, "deletes the writable Bundles and PreHotUpdate folders, then sets both version files back "
          "to the package version");
  // An empty text here does not mean that no server is known, since it covers only this run's
  // option. VersionHost also looks at the last updateHost and the build settings, so scripts that
  // need the address in use should call that instead.
  env.Class<UpdateSettings>("HotUpdate.UpdateSettings")
      .StaticProperty("RunOverride", [] { return UpdateSettings::RunOverride(); }, "the update server given by --update-server for this run; \"\" when none");
}

}  // namespace HotUpdate
