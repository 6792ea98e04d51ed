// ResPathMgr: the roots of the writable and in-package copies and the lookups between them. The
// settable paths are properties; out parameters come back as extra results.
//
//   local found, fullPath = ResPathMgr.TryGetDocumentResourcePath("version.txt", false)
//   local kind, path = ResPathMgr.GetResourceFullPath("version.txt", false)
//   if kind == ResPathMgr.ResourceFullPathType.InDocument then ... end
//   local path = ResPathMgr.GetResourceFullPath("version.txt")  -- "" when in neither copy

#include <optional>
#include <string>

#include "files/files_lua.h"
#include "files/res_path_mgr.h"
#include "gflua/gflua.h"

namespace {

using Type = ResPathMgr::ResourceFullPathType;

// Gives the property lambdas a std::string of their own instead of a bare pointer to the constant.
// The name must not be null, since std::string cannot be built from a null pointer; the four
// constants passed below are string literals.
std::string PlatformName(const char* name) { return name; }

}  // namespace

// The quoted names are what scripts write, so renaming one here breaks the scripts that use it
// even when the C++ name stays. The stored roots, such as ProductPath and BundlePathRelative, read
// as "" until Instance or InitResourcePath has run, while DocumentPath and GetPlatformName are
// worked out per call and can be used earlier.
void BindResPathMgr(gflua::Env& env) {
  // Everything is bound as static, and the Instance lambda drops the reference, so a script gets
  // no object from it. A second Instance call changes nothing, but InitResourcePath replaces roots
  // a script has set: ProductPath set to "/x/" goes back to the platform's folder.
  // GetResourceFullPath has two C++ overloads, so its bare address is ambiguous and Select picks
  // each by its exact signature; a changed parameter list must be changed there too. In Lua ""
  // counts as true, so test the one-argument form with path ~= "" rather than by truth; the other
  // form gives nil for a missing file.
  env.Class<ResPathMgr>("ResPathMgr")
      .StaticProperty("PlatName_Mac", [] { return PlatformName(ResPathMgr::PlatName_Mac); },
          "\"MacOS\", the platform name of macOS")
      .StaticProperty("PlatName_Ios", [] { return PlatformName(ResPathMgr::PlatName_Ios); }, "\"IOS\", the platform name of iOS")
      .StaticProperty("PlatName_Android", [] { return PlatformName(ResPathMgr::PlatName_Android); },
          "\"Android\", the platform name of Android")
      .StaticProperty("PlatName_Windows", [] { return PlatformName(ResPathMgr::PlatName_Windows); },
          "\"Windows\", the platform name of Windows")
      .StaticProperty("ProductPathWithProtocol", &ResPathMgr::ProductPathWithProtocol,
                      &ResPathMgr::SetProductPathWithProtocol, "the in-package copy's root as a file address, ending in \"/\"")
      .StaticProperty("ProductPath", &ResPathMgr::ProductPath, &ResPathMgr::SetProductPath,
          "the in-package copy's root folder, ending in \"/\"")
      .StaticProperty("BundlePathRelative", &ResPathMgr::BundlePathRelative, &ResPathMgr::SetBundlePathRelative,
          "this platform's bundle folder below a root (\"Bundles/Android/\")")
      .StaticProperty("ApplicationPath", &ResPathMgr::ApplicationPath, &ResPathMgr::SetApplicationPath,
          "the application's root as a file address")
      .StaticProperty("DocumentPathProtocol", &ResPathMgr::DocumentPathProtocol, "the writable copy's root as a file address, ending in \"/\"")
      .StaticProperty("DocumentPath", &ResPathMgr::DocumentPath, "the writable copy's root folder (the data directory), ending in \"/\"")
      .StaticProperty("BundleDirName", &ResPathMgr::BundleDirName, "\"Bundles\", the name of the bundle folder")
      .StaticProperty("BundleBuildOutPath", &ResPathMgr::BundleBuildOutPath, "where bundle builds of development tools go (the data path and ../../GameOuts/Bundles)")
      .StaticProperty("BundlePlatformName", &ResPathMgr::BundlePlatformName, "the platform name in bundle paths (GetPlatformName)")
      .StaticProperty("BuildPlatformName", &ResPathMgr::BuildPlatformName, "the platform name of the build (GetPlatformName)")
      .Static("Instance", [] { ResPathMgr::Instance(); }, "creates the path resolver on first use, working out and logging every root")
      .Static("InitResourcePath", &ResPathMgr::InitResourcePath, "works every root out again for the current platform and data directory")
      .Static("GetPlatformName", &ResPathMgr::GetPlatformName, "-> string  the platform's folder name (\"Android\", \"IOS\", \"Windows\", \"MacOS\", ...)")
      .Static("GetFileProtocol", &ResPathMgr::GetFileProtocol, "-> string  \"file:///\" on Windows, else \"file://\"")
      .Static("GetAppDataPath", &ResPathMgr::GetAppDataPath, "-> string  the data directory, without a trailing \"/\"")
      .Static("TryGetDocumentResourcePath", &ResPathMgr::TryGetDocumentResourcePath,
          "relPath [, withProtocol] -> boolean, string  whether the file is in the writable copy, and its "
          "full path there either way (a file address with withProtocol)")
      .Static("TryGetInAppStreamingPath", &ResPathMgr::TryGetInAppStreamingPath,
          "relPath [, withProtocol] -> boolean, string  whether the file is in the in-package copy, and "
          "its full path there either way (a file address with withProtocol)")
      .Static("FileExistsWithCase", &ResPathMgr::FileExistsWithCase,
          "path -> boolean  whether a file exists with exactly the letter case given (false for another "
          "case or no file)")
      .Static("GetResourceFullPath", gflua::Select<std::string(const std::string&)>(&ResPathMgr::GetResourceFullPath),
          "relPath -> string  the full path of the file in the writable copy, else in the in-package copy; "
          "\"\" when in neither")
      .Static("GetResourceFullPath", gflua::Select<Type(const std::string&, bool, std::optional<std::string>&)>(
                                         &ResPathMgr::GetResourceFullPath),
          "relPath [, withProtocol] -> integer, string|nil  where the file is (ResourceFullPathType: "
          "InDocument, InApp or Invalid) and its full path, a file address with withProtocol; nil when in neither")
      .Static("ReadAllBytes", &ResPathMgr::ReadAllBytes, "path -> string  the bytes of a file by full path; raises an error when it does not exist")
      .Static("IsExistStreamingAssets", &ResPathMgr::IsExistStreamingAssets,
          "path -> boolean  whether a relative path is in the in-package copy (the package's assets on "
          "Android)")
      .Static("LoadSyncStreamingAssets", &ResPathMgr::LoadSyncStreamingAssets,
          "path -> string|nil  the bytes of a relative path of the in-package copy; nil, with an error "
          "line, when it is not there");
  // The numbers come from the C++ enum, so they follow the header, but the names are listed by
  // hand: a new enumerator stays unknown to scripts until it is added here. Invalid is 0, which
  // Lua treats as true, so "if kind then" passes even when the file is in neither copy; scripts
  // have to compare with a named value. A file present in both copies reports InDocument (2),
  // because the writable copy wins.
  env.Enum<Type>("ResPathMgr.ResourceFullPathType",
                 {{"Invalid", Type::Invalid}, {"InApp", Type::InApp}, {"InDocument", Type::InDocument}});
}
