// GF.Utils.FileUtils: every operation under its own name. Byte arrays are Lua strings; GetFileText
// takes an optional `compress` flag (its two forms), Zip takes any string (text and bytes alike).
//
//   local FileUtils = GF.Utils.FileUtils
//   FileUtils.WriteFile(path, FileUtils.Zip("hello"), false)
//   print(FileUtils.Unzip(FileUtils.GetFileText(path)))     --> hello
//   FileUtils.DirectoryCopy(from, to, { ".meta" }, true)  -- ignores may be nil

#include <optional>
#include <string>
#include <vector>

#include "files/file_utils.h"
#include "files/files_lua.h"
#include "gflua/gflua.h"

namespace GF::Utils {
namespace {

using Strings = std::vector<std::string>;

Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
std::string FromBytes(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

void BindFileUtils(gflua::Env& env) {
  env.Class<FileUtils>("GF.Utils.FileUtils")
      .Static("md5", &FileUtils::md5)
      .Static("md5ForBytes", [](std::string_view data) { return FileUtils::md5ForBytes(ToBytes(data)); })
      .Static("MD5Path", &FileUtils::MD5Path)
      .Static("MD5ToPath", &FileUtils::MD5ToPath)
      .Static("md5file", &FileUtils::md5file)
      .Static("ComputeHash", [](std::string_view data) { return FileUtils::ComputeHash(ToBytes(data)); })
      .Static("GetFileText",
              [](const std::string& path, bool compress) { return FileUtils::GetFileText(path, compress); })
      .Static("EnsureHaveDir", &FileUtils::EnsureHaveDir)
      .Static("DeleteFile", &FileUtils::DeleteFile)
      .Static("DeleteDir", &FileUtils::DeleteDir)
      .Static("ClearDir", &FileUtils::ClearDir)
      .Static("EmptyDir", &FileUtils::EmptyDir)
      .Static("ClearFiles", &FileUtils::ClearFiles)
      .Static("fileSize", &FileUtils::fileSize)
      .Static("WriteFile", [](const std::string& path, std::string_view bytes,
                              bool compress) { FileUtils::WriteFile(path, ToBytes(bytes), compress); })
      .Static("WriteTextFile", &FileUtils::WriteTextFile)
      .Static("CopyFile", &FileUtils::CopyFile)
      .Static("CopyAndEncryptBundle", &FileUtils::CopyAndEncryptBundle)
      .Static("FileOffset", &FileUtils::FileOffset)
      .Static("CopyFiles", &FileUtils::CopyFiles)
      .Static("DirectoryCopy",
              [](const std::string& from, const std::string& to, std::optional<Strings> ignores, bool addMD5) {
                FileUtils::DirectoryCopy(from, to, ignores.value_or(Strings{}), addMD5);
              })
      .Static("CopyDir", [](const std::string& from, const std::string& to, std::optional<Strings> ignores,
                            bool addMD5) { FileUtils::CopyDir(from, to, ignores.value_or(Strings{}), addMD5); })
      .Static("IsIgnoreFile", &FileUtils::IsIgnoreFile)
      .Static("Zip", [](std::string_view data) { return FromBytes(FileUtils::Zip(ToBytes(data))); })
      .Static("Unzip", [](std::string_view bytes) { return FileUtils::Unzip(ToBytes(bytes)); })
      .Static("UnzipBytes", [](std::string_view bytes) { return FromBytes(FileUtils::UnzipBytes(ToBytes(bytes))); })
      .Static("PackZip", &FileUtils::PackZip)
      .Static("ZipFolder", &FileUtils::ZipFolder);
}

}  // namespace GF::Utils
