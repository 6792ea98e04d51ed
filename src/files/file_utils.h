#pragma once
// FileUtils: static toolbox for hashing, compressing, copying and clearing files, and the protected bundle
// file layout (a name-derived prefix in front of the bundle bytes).
//
// Paths are plain file-system paths (absolute or relative to the working directory). Text is UTF-8 in
// std::string; byte arrays are Bytes. Failures are raised as the errors of files/errors.h.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GF::Utils {

using Bytes = std::vector<uint8_t>;

class FileUtils {
 public:
  FileUtils() = delete;

  // --- hashes (MD5 texts are 32 lower-case hex digits)
  static std::string md5(std::string_view source);
  static std::string md5ForBytes(const Bytes& data);
  // md5(source), remembered so each distinct text is hashed once and can be mapped back by MD5ToPath.
  static std::string MD5Path(const std::string& source);
  // The text an earlier MD5Path hashed to `md5`, or `md5` itself when none did.
  static std::string MD5ToPath(const std::string& md5);
  // Streams the file through the digest. Raises GF::Error "md5file() fail, error:" + cause.
  static std::string md5file(const std::string& file);
  // FNV-1a over the bytes followed by a shift-add mix; stable across runs and platforms.
  static int32_t ComputeHash(const Bytes& data);

  // --- reading, writing and deleting
  // The whole file as text (UTF-8 unless a byte-order mark says otherwise); "" when it does not exist.
  static std::string GetFileText(const std::string& path);
  // With `compress` the file holds gzip data and is decompressed first.
  static std::string GetFileText(const std::string& path, bool compress);
  // Creates the folder that contains `path` (not `path` itself).
  static void EnsureHaveDir(const std::string& path);
  static void DeleteFile(const std::string& path);
  static void DeleteDir(const std::string& path);
  static void ClearDir(const std::string& path);
  // Deletes the folder with its contents when it exists, then creates it empty.
  static void EmptyDir(const std::string& path);
  // Deletes everything inside the folder (logging each deletion) but keeps the folder.
  static void ClearFiles(const std::string& path);
  // Raises GF::NotFoundError for a missing file.
  static int64_t fileSize(const std::string& file);
  static void WriteFile(const std::string& path, const Bytes& bytes, bool compress);
  static void WriteTextFile(const std::string& path, std::string_view content, bool compress);
  // Copies from + name to to + name (plain concatenation: both folders end with "/"); no source, no copy.
  static void CopyFile(const std::string& from, const std::string& to, const std::string& name);

  // --- protected bundle files
  // Writes to + name as the name prefix followed by the bytes of from + name. `name` is the bundle's bare
  // name (no folder, no extension).
  static void CopyAndEncryptBundle(const std::string& from, const std::string& to, const std::string& name);
  // The prefix length to skip when opening bundle `name` (folder and extension are ignored); 0 when bundle
  // protection is off.
  static int32_t FileOffset(std::string_view name);
  // Where FileOffset reads the "bundle files are protected" setting; an empty function restores the
  // default (protected).
  static void SetBundleEncryptProvider(std::function<bool()> provider);

  // --- copying folders
  // Copies source + "/" + f to target + "/" + f for each f, creating folders; missing sources are skipped.
  static void CopyFiles(const std::string& source, const std::string& target,
                        const std::vector<std::string>& files);
  // Recursive copy. A file is skipped when its full path contains an entry of `ignores`. With
  // `addMD5Extension` each copy's name gets "." + its MD5 and an identical existing copy is kept.
  // Raises GF::NotFoundError when the source folder does not exist.
  static void DirectoryCopy(const std::string& sourceDirName, const std::string& destDirName,
                            const std::vector<std::string>& ignores, bool addMD5Extension);
  // Mirror copy: copies every file under `source` whose extension or name is not in `ignores`, then deletes
  // every file under `target` that was not a destination of this copy.
  static void CopyDir(const std::string& source, const std::string& target,
                      const std::vector<std::string>& ignores, bool addMD5Extension);

  // --- gzip (one member, level 6). Empty input compresses to empty bytes.
  static Bytes Zip(std::string_view str);
  static Bytes Zip(const Bytes& bytes);
  // Empty input gives ""; data that is not gzip raises GF::FormatError.
  static std::string Unzip(const Bytes& bytes);
  // Unzip of outside input: a stream that inflates past `maxSize` bytes raises GF::FormatError.
  static std::string Unzip(const Bytes& bytes, size_t maxSize);
  static Bytes UnzipBytes(const Bytes& bytes);

  // --- ZIP archives
  // Whether PackZip leaves the file out: dot paths, editor and build leftovers, hidden files.
  static bool IsIgnoreFile(const std::string& path);
  // Archives every file under `source` not left out by IsIgnoreFile, named relative to `source`.
  static void PackZip(const std::string& source, const std::string& target);
  // Archives every file under `targetDir` (except release.zip / develop.zip) at level 6, named relative to
  // `targetDir`, stamped with the current time.
  static void ZipFolder(const std::string& targetDir, const std::string& zipFile);

 private:
  // Both tables only grow: the bundle configuration hashes every bundle name through MD5Path.
  static std::unordered_map<std::string, std::string>& cachedMD5();
  static std::unordered_map<std::string, std::string>& md5ToPath();
};

}  // namespace GF::Utils
