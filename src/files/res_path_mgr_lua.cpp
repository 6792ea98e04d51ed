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

// Turns a platform name constant into a std::string, so the getters below all return an owned
// value of one type, whatever character type of constant they start from. The argument must not be
// null, since std::string cannot be built from a null pointer.
std::string PlatformName(const char* name) { return name; }

}  // namespace

// The first string of each entry is the name scripts use, so changing one breaks scripts although
// the C++ still builds. Entries with two accessors, such as ProductPath, can be assigned from a
// script; DocumentPath and DocumentPathProtocol are given a getter alone. GetResourceFullPath is
// overloaded, so its bare address would be ambiguous: gflua::Select spells out the signature
// wanted, which must follow the C++ declaration exactly, and both forms are registered under one
// name. The lambda around Instance drops its result, so a script can trigger the creation but gets
// no object back.
void BindResPathMgr(gflua::Env& env) {
  env.Class<ResPathMgr>("ResPathMgr")
      .StaticProperty("PlatName_Mac", [] { return PlatformName(ResPathMgr::PlatName_Mac); },
          "the platform name of macOS")
      .StaticProperty("PlatName_Ios", [] { return PlatformName(ResPathMgr::PlatName_Ios); }, "the platform name of iOS")
      .StaticProperty("PlatName_Android", [] { return PlatformName(ResPathMgr::PlatName_Android); },
          "the platform name of Android")
      .StaticProperty("PlatName_Windows", [] { return PlatformName(ResPathMgr::PlatName_Windows); },
          "the platform name of Windows")
      .StaticProperty("ProductPathWithProtocol", &ResPathMgr::ProductPathWithProtocol,
                      &ResPathMgr::SetProductPathWithProtocol, "the in-package copy as a file address")
      .StaticProperty("ProductPath", &ResPathMgr::ProductPath, &ResPathMgr::SetProductPath,
          "the in-package copy's folder")
      .StaticProperty("BundlePathRelative", &ResPathMgr::BundlePathRelative, &ResPathMgr::SetBundlePathRelative,
          "the bundle folder below a root")
      .StaticProperty("ApplicationPath", &ResPathMgr::ApplicationPath, &ResPathMgr::SetApplicationPath,
          "the application folder")
      .StaticProperty("DocumentPathProtocol", &ResPathMgr::DocumentPathProtocol, "the writable copy as a file address")
      .StaticProperty("DocumentPath", &ResPathMgr::DocumentPath, "the writable copy's folder")
      .StaticProperty("BundleDirName", &ResPathMgr::BundleDirName, "the name of the bundle folder")
      .StaticProperty("BundleBuildOutPath", &ResPathMgr::BundleBuildOutPath, "where built bundles go")
      .StaticProperty("BundlePlatformName", &ResPathMgr::BundlePlatformName, "the platform name in bundle paths")
      .StaticProperty("BuildPlatformName", &ResPathMgr::BuildPlatformName, "the platform name of the build")
      .Static("Instance", [] { ResPathMgr::Instance(); }, "creates the path resolver")
      .Static("InitResourcePath", &ResPathMgr::InitResourcePath, "works the resource roots out again")
      .Static("GetPlatformName", &ResPathMgr::GetPlatformName, "-> string  the platform's name")
      .Static("GetFileProtocol", &ResPathMgr::GetFileProtocol, "-> string  the file address prefix")
      .Static("GetAppDataPath", &ResPathMgr::GetAppDataPath, "-> string  the application data folder")
      .Static("TryGetDocumentResourcePath", &ResPathMgr::TryGetDocumentResourcePath,
          "relPath [, withProtocol] -> boolean, string  the path in the writable copy, when the file is there")
      .Static("TryGetInAppStreamingPath", &ResPathMgr::TryGetInAppStreamingPath,
          "relPath [, withProtocol] -> boolean, string  the path in the in-package copy, when the file is there")
      .Static("FileExistsWithCase", &ResPathMgr::FileExistsWithCase,
          "path -> boolean  whether a file exists with exactly this case")
      .Static("GetResourceFullPath", gflua::Select<std::string(const std::string&)>(&ResPathMgr::GetResourceFullPath),
          "relPath -> string  the full path, writable copy first")
      .Static("GetResourceFullPath", gflua::Select<Type(const std::string&, bool, std::optional<std::string>&)>(
                                         &ResPathMgr::GetResourceFullPath),
          "relPath [, withProtocol] -> string  the full path, as a file address when asked")
      .Static("ReadAllBytes", &ResPathMgr::ReadAllBytes, "path -> string  a file's bytes")
      .Static("IsExistStreamingAssets", &ResPathMgr::IsExistStreamingAssets,
          "path -> boolean  whether a file is in the in-package copy")
      .Static("LoadSyncStreamingAssets", &ResPathMgr::LoadSyncStreamingAssets,
          "path -> string|nil  a file of the in-package copy");
  // The dotted name places the enum below the class, where scripts compare against it. Values come
  // from the C++ enumerators, so renumbering those needs no change here, but a new one needs its
  // own entry before scripts can name it. The two-result lookup answers InDocument when the
  // writable copy has the file, even if the package has it too, InApp when only the package has
  // it, and Invalid when neither does.
  env.Enum<Type>("ResPathMgr.ResourceFullPathType",
                 {{"Invalid", Type::Invalid}, {"InApp", Type::InApp}, {"InDocument", Type::InDocument}});
}
