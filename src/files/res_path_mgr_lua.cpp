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

std::string PlatformName(const char* name) { return name; }

}  // namespace

void BindResPathMgr(gflua::Env& env) {
  env.Class<ResPathMgr>("ResPathMgr")
      .StaticProperty("PlatName_Mac", [] { return PlatformName(ResPathMgr::PlatName_Mac); })
      .StaticProperty("PlatName_Ios", [] { return PlatformName(ResPathMgr::PlatName_Ios); })
      .StaticProperty("PlatName_Android", [] { return PlatformName(ResPathMgr::PlatName_Android); })
      .StaticProperty("PlatName_Windows", [] { return PlatformName(ResPathMgr::PlatName_Windows); })
      .StaticProperty("ProductPathWithProtocol", &ResPathMgr::ProductPathWithProtocol,
                      &ResPathMgr::SetProductPathWithProtocol)
      .StaticProperty("ProductPath", &ResPathMgr::ProductPath, &ResPathMgr::SetProductPath)
      .StaticProperty("BundlePathRelative", &ResPathMgr::BundlePathRelative, &ResPathMgr::SetBundlePathRelative)
      .StaticProperty("ApplicationPath", &ResPathMgr::ApplicationPath, &ResPathMgr::SetApplicationPath)
      .StaticProperty("DocumentPathProtocol", &ResPathMgr::DocumentPathProtocol)
      .StaticProperty("DocumentPath", &ResPathMgr::DocumentPath)
      .StaticProperty("BundleDirName", &ResPathMgr::BundleDirName)
      .StaticProperty("BundleBuildOutPath", &ResPathMgr::BundleBuildOutPath)
      .StaticProperty("BundlePlatformName", &ResPathMgr::BundlePlatformName)
      .StaticProperty("BuildPlatformName", &ResPathMgr::BuildPlatformName)
      .Static("Instance", [] { ResPathMgr::Instance(); })
      .Static("InitResourcePath", &ResPathMgr::InitResourcePath)
      .Static("GetPlatformName", &ResPathMgr::GetPlatformName)
      .Static("GetFileProtocol", &ResPathMgr::GetFileProtocol)
      .Static("GetAppDataPath", &ResPathMgr::GetAppDataPath)
      .Static("TryGetDocumentResourcePath", &ResPathMgr::TryGetDocumentResourcePath)
      .Static("TryGetInAppStreamingPath", &ResPathMgr::TryGetInAppStreamingPath)
      .Static("FileExistsWithCase", &ResPathMgr::FileExistsWithCase)
      .Static("GetResourceFullPath", gflua::Select<std::string(const std::string&)>(&ResPathMgr::GetResourceFullPath))
      .Static("GetResourceFullPath", gflua::Select<Type(const std::string&, bool, std::optional<std::string>&)>(
                                         &ResPathMgr::GetResourceFullPath))
      .Static("ReadAllBytes", &ResPathMgr::ReadAllBytes)
      .Static("IsExistStreamingAssets", &ResPathMgr::IsExistStreamingAssets)
      .Static("LoadSyncStreamingAssets", &ResPathMgr::LoadSyncStreamingAssets);
  env.Enum<Type>("ResPathMgr.ResourceFullPathType",
                 {{"Invalid", Type::Invalid}, {"InApp", Type::InApp}, {"InDocument", Type::InDocument}});
}
