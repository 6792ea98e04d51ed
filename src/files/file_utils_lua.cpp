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

// Copies by iterator range, so the length comes from the view and a zero byte inside a Lua string
// does not cut it short: "a\0b" gives three elements. An empty view gives an empty buffer. The
// result owns its bytes and no longer depends on the Lua string.
Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
// The reverse trip, for byte results that go back to Lua. The range constructor keeps zero bytes,
// which gzip data commonly holds; building from a char pointer would stop at the first one. Zip
// and UnzipBytes need it, while Unzip passes its result on directly.
std::string FromBytes(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

// Registers the whole table on the given environment. The lambdas capture nothing, so the function
// can run once for each environment without tying them together.
void BindFileUtils(gflua::Env& env) {
  // Entries given as a plain function pointer expose the C++ signature as it is. A lambda stands
  // in where a byte buffer has to come from or go to a string, where an argument may be nil, or
  // where the two-argument form is picked, as for GetFileText. A ToBytes temporary lives until the
  // full call expression ends, so the callee can read it throughout, but a result must not point
  // into it. The quoted names are what scripts look up, so renaming one breaks its callers even
  // though the C++ still compiles.
  env.Class<FileUtils>("GF.Utils.FileUtils")
      .Static("md5", &FileUtils::md5, "text -> string  the MD5 text of a string")
      .Static("md5ForBytes", [](std::string_view data) { return FileUtils::md5ForBytes(ToBytes(data)); },
          "data -> string  the MD5 text of bytes")
      .Static("MD5Path", &FileUtils::MD5Path, "path -> string  the MD5 text of a path, as a file name")
      .Static("MD5ToPath", &FileUtils::MD5ToPath, "md5 -> string  a path made from an MD5 text")
      .Static("md5file", &FileUtils::md5file, "file -> string  the MD5 text of a file")
      .Static("ComputeHash", [](std::string_view data) { return FileUtils::ComputeHash(ToBytes(data)); },
          "data -> integer  a fast hash of bytes")
      .Static("GetFileText",
              [](const std::string& path, bool compress) { return FileUtils::GetFileText(path, compress); },
          "path [, compress] -> string  a file's text, unpacked when compressed")
      .Static("EnsureHaveDir", &FileUtils::EnsureHaveDir, "path  creates the folder of a file path")
      .Static("DeleteFile", &FileUtils::DeleteFile, "path  deletes a file")
      .Static("DeleteDir", &FileUtils::DeleteDir, "path  deletes a folder")
      .Static("ClearDir", &FileUtils::ClearDir, "path  deletes a folder's contents")
      .Static("EmptyDir", &FileUtils::EmptyDir, "path  empties a folder")
      .Static("ClearFiles", &FileUtils::ClearFiles, "path  deletes the files of a folder")
      .Static("fileSize", &FileUtils::fileSize, "file -> integer  a file's size in bytes")
      .Static("WriteFile", [](const std::string& path, std::string_view bytes,
                              bool compress) { FileUtils::WriteFile(path, ToBytes(bytes), compress); },
          "path, bytes [, compress]  writes bytes to a file, packed when asked")
      .Static("WriteTextFile", &FileUtils::WriteTextFile,
          "path, content [, compress]  writes text to a file, packed when asked")
      .Static("CopyFile", &FileUtils::CopyFile, "from, to, name  copies a file")
      .Static("CopyAndEncryptBundle", &FileUtils::CopyAndEncryptBundle,
          "from, to, name  copies a bundle file with its name prefix")
      .Static("FileOffset", &FileUtils::FileOffset, "name -> integer  the length of a bundle's name prefix")
      .Static("CopyFiles", &FileUtils::CopyFiles, "source, target, files  copies files between folders")
      .Static("DirectoryCopy",
              [](const std::string& from, const std::string& to, std::optional<Strings> ignores, bool addMD5) {
                // A nil list arrives as nullopt and becomes an empty vector; { ".meta" } arrives
                // as one element and goes through unchanged. CopyDir below does the same.
                FileUtils::DirectoryCopy(from, to, ignores.value_or(Strings{}), addMD5);
              }, "from, to [, ignores [, addMD5]]  copies a folder, skipping ignored files")
      .Static("CopyDir", [](const std::string& from, const std::string& to, std::optional<Strings> ignores,
                            bool addMD5) { FileUtils::CopyDir(from, to, ignores.value_or(Strings{}), addMD5); },
          "from, to [, ignores [, addMD5]]  copies a folder, skipping ignored files")
      .Static("IsIgnoreFile", &FileUtils::IsIgnoreFile, "path -> boolean  whether a file is skipped by copies")
      .Static("Zip", [](std::string_view data) { return FromBytes(FileUtils::Zip(ToBytes(data))); },
          "data -> string  gzip of a string")
      .Static("Unzip", [](std::string_view bytes) { return FileUtils::Unzip(ToBytes(bytes)); },
          "bytes -> string  a gzip string unpacked")
      .Static("UnzipBytes", [](std::string_view bytes) { return FromBytes(FileUtils::UnzipBytes(ToBytes(bytes))); },
          "bytes -> string  a gzip string unpacked as bytes")
      .Static("PackZip", &FileUtils::PackZip, "source, target  writes a ZIP of a folder")
      .Static("ZipFolder", &FileUtils::ZipFolder, "targetDir, zipFile  writes a ZIP of a folder");
}

}  // namespace GF::Utils
