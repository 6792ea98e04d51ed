// The facade's loose-file reads over the two copies, and the version and stage markers.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

#include "assets/resource_manager.h"
#include "files/errors.h"
#include "files/file_utils.h"
#include "files/res_path_mgr.h"
#include "files/text_encoding.h"
#include "scenix/log.h"
#include "scenix/relative_name.h"
#include "scenix/text.h"
#include "shell/global_config.h"

namespace GF::Resource {
namespace {

using Utils::FileUtils;

// Copies byte for byte, zero bytes included, because the range comes from the string's own length.
Utils::Bytes ToBytes(const std::string& text) { return Utils::Bytes(text.begin(), text.end()); }

// Only absent bytes raise here. A marker file that exists but is empty passes the test and goes on
// to the decoder.
std::string Marker(const std::optional<std::string>& bytes, const char* name) {
  // No bytes decode to nothing: an argument error, as the decoding of a missing text raises.
  if (!bytes) throw ArgumentError(std::string("the marker file \"") + name + "\" is in neither copy asked");
  return Utils::DecodeTextWithByteOrderMark(*bytes);
}

// The part at `index` of a dotted version, parsed only when asked; 0 when the version has no such part.
std::int32_t VersionPart(const std::string& version, std::size_t index) {
  // Each pass moves begin just past the next dot. For "1.20.3" and index 1, the dot is found at 1,
  // begin becomes 2, the next dot is at 4, and the piece is "20".
  std::size_t begin = 0;
  for (std::size_t i = 0; i < index; ++i) {
    begin = version.find('.', begin);
    // Running out of dots means the part is absent: "1.2" asked for index 2 finds one dot, then
    // none, and answers 0. A trailing dot is different: "1." has an empty part 1, which raises
    // below.
    if (begin == std::string::npos) return 0;
    ++begin;
  }
  std::size_t end = version.find('.', begin);
  if (end == std::string::npos) end = version.size();
  // White space around a number is tolerated, as "version.txt" ends with a line end.
  const std::string_view piece = scenix::TrimWhiteSpace(std::string_view(version).substr(begin, end - begin));
  std::int32_t value = 0;
  const char* first = piece.data();
  const char* last = piece.data() + piece.size();
  auto [stop, error] = std::from_chars(first, last, value);
  // from_chars stops quietly at the first character it cannot use, so "3a" would pass as 3 without
  // the test on stop. The error code catches values beyond 32 bits.
  if (error != std::errc() || stop != last || first == last)
    throw FormatError("the version \"" + version + "\" has a part that is not a whole number");
  return value;
}

}  // namespace

// Callers run this before they join the path to a root, and give up when it answers false.
bool ResourceManager::StaysInRoot(const char* call, const std::string& path) {
  if (path.empty()) return true;  // the root itself: reads fail as for any missing file
  // The check runs on a copy with forward slashes, so "a\..\b" is judged as "a/../b". The caller
  // goes on with the path as it was given, and the log shows that form too.
  std::string slashed = path;
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  const std::string problem = scenix::RelativeNameProblem(slashed);
  if (problem.empty()) return true;
  scenix::Log::Error("ResourceManager.{0}: the path \"{1}\" is refused ({2}): it must stay inside its root", call,
                     path, problem);
  return false;
}

// With SkipsWritableCopy set, the path lookup is bypassed and only the in-package copy is read.
// Otherwise GetResourceFullPath decides which copy answers.
std::optional<std::string> ResourceManager::LoadFileBytes(const std::string& relPath) {
  if (!StaysInRoot("LoadFileBytes", relPath)) return std::nullopt;
  if (GlobalConfig::SkipsWritableCopy()) return ResPathMgr::LoadSyncStreamingAssets(relPath);
  std::optional<std::string> fullPath;
  switch (ResPathMgr::GetResourceFullPath(relPath, false, fullPath)) {
    case ResPathMgr::ResourceFullPathType::InDocument:
      // This case relies on the resolver having filled fullPath, since it is dereferenced without
      // a test. The in-package case reads by relPath and does not need it.
      return ResPathMgr::ReadAllBytes(*fullPath);
    case ResPathMgr::ResourceFullPathType::InApp:
      return ResPathMgr::LoadSyncStreamingAssets(relPath);
    case ResPathMgr::ResourceFullPathType::Invalid:
      break;
  }
  return std::nullopt;
}

std::optional<std::string> ResourceManager::LoadDocFileBytes(const std::string& relPath) {
  if (!StaysInRoot("LoadDocFileBytes", relPath)) return std::nullopt;
  // Under this setting the in-package copy stands in for the writable one, so a "doc" read can
  // still answer.
  if (GlobalConfig::SkipsWritableCopy()) return ResPathMgr::LoadSyncStreamingAssets(relPath);
  std::string fullPath;
  if (!ResPathMgr::TryGetDocumentResourcePath(relPath, false, fullPath)) return std::nullopt;
  return ResPathMgr::ReadAllBytes(fullPath);
}

std::optional<std::string> ResourceManager::LoadInAppFileBytes(const std::string& relPath) {
  if (!StaysInRoot("LoadInAppFileBytes", relPath)) return std::nullopt;
  return ResPathMgr::LoadSyncStreamingAssets(relPath);
}

void ResourceManager::CopyFiles(const std::string& relPath) {
  if (!StaysInRoot("CopyFiles", relPath)) return;
  // The two strings are joined with nothing between them, so DocumentPath has to end with its own
  // separator.
  const std::string target = ResPathMgr::DocumentPath() + relPath;
  if (auto bytes = ResPathMgr::LoadSyncStreamingAssets(relPath)) FileUtils::WriteFile(target, ToBytes(*bytes), false);
  scenix::Log::Error("CopyFiles:{0} -> {1}", relPath, target);
}

void ResourceManager::WriteDocFile(const std::string& relPath, const std::string& content) {
  if (!StaysInRoot("WriteDocFile", relPath)) return;
  FileUtils::WriteFile(ResPathMgr::DocumentPath() + relPath, ToBytes(content), false);
}

std::string ResourceManager::LoadAndUnzipFile(const std::string& relPath) {
  auto bytes = LoadFileBytes(relPath);
  // A missing or refused file becomes an empty buffer, so Unzip sees the same input as for an
  // empty file.
  return FileUtils::Unzip(bytes ? ToBytes(*bytes) : Utils::Bytes{});
}

std::string ResourceManager::LoadAndUnzipInAppFile(const std::string& relPath) {
  auto bytes = LoadInAppFileBytes(relPath);
  return FileUtils::Unzip(bytes ? ToBytes(*bytes) : Utils::Bytes{});
}

std::string ResourceManager::GetLocalVersion() { return Marker(LoadFileBytes(VersionFileName), VersionFileName); }

// Reads the in-package copy directly, so a writable version.txt cannot hide it as it can in
// GetLocalVersion.
std::string ResourceManager::GetPackageVersion() {
  return Marker(ResPathMgr::LoadSyncStreamingAssets(VersionFileName), VersionFileName);
}

std::string ResourceManager::GetLocalStage() { return Marker(LoadFileBytes(StageFileName), StageFileName); }

std::string ResourceManager::GetPackageStage() {
  return Marker(ResPathMgr::LoadSyncStreamingAssets(StageFileName), StageFileName);
}

// Parts compare as numbers, not as text: "1.10.x" against "1.9.5" is settled at 10 > 9, and the
// "x" is never parsed. Equal versions give false, and so does a difference in a fourth part, since
// only three are read.
bool ResourceManager::IsBiggerThan(const std::string& cur, const std::string& oth) {
  for (std::size_t part = 0; part < 3; ++part) {
    const std::int32_t mine = VersionPart(cur, part);
    const std::int32_t theirs = VersionPart(oth, part);
    if (mine != theirs) return mine > theirs;
  }
  return false;
}

}  // namespace GF::Resource
