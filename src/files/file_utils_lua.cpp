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

// Makes the FileUtils operations callable from Lua and adapts the signatures that do not fit as
// they stand. Functions that take text, paths or numbers are registered directly, while lambdas
// turn Lua strings into Bytes, pick one overload, or fill in a missing list. Binary data therefore
// crosses the border twice: ToBytes copies the argument in, the C++ function works on that copy,
// and FromBytes copies a Bytes result out. Both helpers go by length, so a zero byte does not end
// the data: the three characters "a\0b" become 97, 0, 98.
Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
// The inverse of ToBytes: values above 127 come back as the same chars, so data survives the round
// trip unchanged. Zip and UnzipBytes need it because they return Bytes, whereas Unzip already
// returns a std::string.
std::string FromBytes(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

// Each entry gives the Lua name, the callable and its usage text, so a changed signature or
// behaviour in FileUtils needs its text changed here too. SetBundleEncryptProvider and the
// size-limited Unzip have no entry, so scripts can neither replace the protection setting through
// this table nor pass a limit to Unzip.
void BindFileUtils(gflua::Env& env) {
  // GetFileText, Zip and Unzip are overloaded, so a bare `&FileUtils::Zip` would be ambiguous;
  // their lambdas settle the choice by argument types. Unzip passes its result through
  // SanitizeUtf8 and UnzipBytes does not, so binary content belongs in UnzipBytes.
  // CopyAndEncryptBundle and FileOffset must agree on the name: for "abcdef" the prefix is the
  // name plus its tail from unit 6 / 3 = 2, "abcdefcdef", and FileOffset("x/abcdef.ab") strips
  // folder and extension and answers the same 10 while protection is on.
  env.Class<FileUtils>("GF.Utils.FileUtils")
      .Static("md5", &FileUtils::md5, "text -> string  the MD5 of a string as 32 lower-case hex digits")
      .Static("md5ForBytes", [](std::string_view data) { return FileUtils::md5ForBytes(ToBytes(data)); },
          "data -> string  the MD5 of bytes as 32 lower-case hex digits")
      .Static("MD5Path", &FileUtils::MD5Path, "path -> string  md5(path), remembered so that MD5ToPath maps it back")
      .Static("MD5ToPath", &FileUtils::MD5ToPath, "md5 -> string  the text an earlier MD5Path hashed to md5; md5 itself when none did")
      .Static("md5file", &FileUtils::md5file, "file -> string  the MD5 of a file's content as hex digits; raises \"md5file() fail, error:...\" "
          "when it cannot be read")
      .Static("ComputeHash", [](std::string_view data) { return FileUtils::ComputeHash(ToBytes(data)); },
          "data -> integer  a signed 32-bit FNV-1a hash of bytes with a final mix, the same on every run")
      .Static("GetFileText",
              [](const std::string& path, bool compress) { return FileUtils::GetFileText(path, compress); },
          "path [, compress] -> string  a file's text (gzip unpacked first with compress); \"\" when the file "
          "does not exist; raises an error for compressed data that is not gzip")
      .Static("EnsureHaveDir", &FileUtils::EnsureHaveDir, "path  creates the folder that holds path, with missing parents (not path itself)")
      .Static("DeleteFile", &FileUtils::DeleteFile, "path  deletes a file; nothing when it does not exist")
      .Static("DeleteDir", &FileUtils::DeleteDir, "path  deletes a folder with everything in it; nothing when it does not exist")
      .Static("ClearDir", &FileUtils::ClearDir, "path  the same as DeleteDir: deletes the folder with everything in it")
      .Static("EmptyDir", &FileUtils::EmptyDir, "path  deletes the folder with its contents when it exists, then creates it empty")
      .Static("ClearFiles", &FileUtils::ClearFiles, "path  deletes everything inside a folder, logging each deletion, and keeps the folder; "
          "nothing when it does not exist")
      .Static("fileSize", &FileUtils::fileSize, "file -> integer  a file's size in bytes; raises an error for a missing file")
      .Static("WriteFile", [](const std::string& path, std::string_view bytes,
                              bool compress) { FileUtils::WriteFile(path, ToBytes(bytes), compress); },
          "path, bytes [, compress]  creates or replaces a file with the bytes (gzip of them with compress), "
          "making its folder")
      .Static("WriteTextFile", &FileUtils::WriteTextFile,
          "path, content [, compress]  creates or replaces a file with the text, no byte-order mark (gzip "
          "of it with compress), making its folder")
      .Static("CopyFile", &FileUtils::CopyFile, "from, to, name  copies from..name to to..name (both folders end with \"/\"); nothing when the "
          "source is missing")
      .Static("CopyAndEncryptBundle", &FileUtils::CopyAndEncryptBundle,
          "from, to, name  writes to..name as the protective name prefix followed by from..name's "
          "bytes (name: the bare bundle name); nothing when the source is missing")
      .Static("FileOffset", &FileUtils::FileOffset, "name -> integer  the length of the name prefix to skip when opening a bundle (folder and "
          "extension ignored); 0 when bundle protection is off")
      .Static("CopyFiles", &FileUtils::CopyFiles, "source, target, files  copies each relative file of the list from source to target, making "
          "folders and replacing files; missing sources are skipped")
      .Static("DirectoryCopy",
              [](const std::string& from, const std::string& to, std::optional<Strings> ignores, bool addMD5) {
                // The C++ side takes a plain vector reference and has no notion of a null list, so
                // an absent `ignores` becomes an empty one, which skips nothing. CopyDir below
                // does the same, but its entries match differently: "tmp" makes DirectoryCopy skip
                // "a/tmp/x.txt" because the path contains it, while CopyDir compares it with the
                // file's extension or name and still copies that file.
                FileUtils::DirectoryCopy(from, to, ignores.value_or(Strings{}), addMD5);
              }, "from, to [, ignores [, addMD5]]  copies a folder recursively, skipping files whose path "
          "contains an entry of ignores; addMD5 appends \".\" and the MD5 to each name; raises an error when from "
          "does not exist")
      .Static("CopyDir", [](const std::string& from, const std::string& to, std::optional<Strings> ignores,
                            bool addMD5) { FileUtils::CopyDir(from, to, ignores.value_or(Strings{}), addMD5); },
          "from, to [, ignores [, addMD5]]  mirrors a folder: copies every file whose extension or name "
          "is not in ignores, then deletes the other files under to")
      .Static("IsIgnoreFile", &FileUtils::IsIgnoreFile, "path -> boolean  whether PackZip leaves the file out: dot paths, .idea, .meta, .vscode, .rb, "
          ".iml and hidden files")
      .Static("Zip", [](std::string_view data) { return FromBytes(FileUtils::Zip(ToBytes(data))); },
          "data -> string  the gzip of a string (level 6); \"\" for \"\"")
      .Static("Unzip", [](std::string_view bytes) { return FileUtils::Unzip(ToBytes(bytes)); },
          "bytes -> string  gzip data unpacked; \"\" for \"\"; raises an error for data that is not gzip")
      .Static("UnzipBytes", [](std::string_view bytes) { return FromBytes(FileUtils::UnzipBytes(ToBytes(bytes))); },
          "bytes -> string  gzip data unpacked as bytes; raises an error for data that is not gzip")
      .Static("PackZip", &FileUtils::PackZip, "source, target  replaces target with a ZIP of every file under source that IsIgnoreFile keeps, "
          "named relative to source")
      .Static("ZipFolder", &FileUtils::ZipFolder, "targetDir, zipFile  creates or replaces zipFile with every file under targetDir except "
          "release.zip and develop.zip, named relative to it");
}

}  // namespace GF::Utils
