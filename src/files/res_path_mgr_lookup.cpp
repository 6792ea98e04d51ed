/*
 * Finds resources in the writable document folder and in the copy shipped with the application,
 * and reads them as bytes. GetResourceFullPath runs both TryGet lookups and prefers the document
 * folder, so a file there hides the shipped one of the same name. On Android the shipped copy is
 * asked through AssetReader with the relative path; the other lookups go through res_path_fs,
 * which decides how letter case is treated. Reading from disk ends in ReadWholeFile, which turns
 * system errors into GF exceptions.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "android/asset_reader.h"
#include "files/errors.h"
#include "files/res_path_mgr.h"
#include "files/res_path_mgr_fs.h"
#include "scenix/application.h"
#include "scenix/log.h"

using scenix::Application;
using scenix::RuntimePlatform;

namespace {

bool OnAndroid() { return Application::platform() == RuntimePlatform::Android; }

// The platform's path-combine rule: an absolute second part stands on its own.
std::string CombinePath(const std::string& root, const std::string& path) {
  if (path.empty()) return root;
  if (root.empty() || path.front() == '/') return path;
  // Adds a slash only where the root lacks one: "a/b" and "c.txt" give "a/b/c.txt", and so do
  // "a/b/" and "c.txt".
  return root.back() == '/' ? root + path : root + "/" + path;
}

std::string StreamingAssetsFile(const std::string& path) {
  // Separators are unified after combining, so backslashes in the root and in `path` are both
  // converted.
  return res_path_fs::ReplaceBackslashes(CombinePath(Application::streamingAssetsPath(), path));
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same descriptor twice, the second time perhaps after the number had
  // been given to another file.
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

[[noreturn]] void ThrowOpenError(const std::string& path, int error) {
  if (error == ENOENT || error == ENOTDIR) throw GF::NotFoundError("Could not find file '" + path + "'.");
  throw GF::Error("Could not read file '" + path + "': " + std::strerror(error));
}

std::string ReadWholeFile(const std::string& path) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  // errno has to be read straight after the failed call, before another library call can overwrite
  // it.
  if (file.get() < 0) ThrowOpenError(path, errno);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) ThrowOpenError(path, errno);
  // Opening a directory read-only succeeds on Linux and macOS, so it is recognised here and
  // reported as EISDIR, which becomes a GF::Error and not a NotFoundError.
  if (S_ISDIR(info.st_mode)) ThrowOpenError(path, EISDIR);
  std::string bytes(static_cast<size_t>(info.st_size), '\0');
  size_t total = 0;
  // read may deliver less than was asked for, so the loop goes on from `total`. It stops at the
  // size taken by fstat; bytes appended later are left out.
  while (total < bytes.size()) {
    ssize_t got = ::read(file.get(), bytes.data() + total, bytes.size() - total);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ThrowOpenError(path, errno);
    if (got == 0) break;  // shortened since the size was taken: return what the file holds now
    total += static_cast<size_t>(got);
  }
  bytes.resize(total);
  return bytes;
}

}  // namespace

bool ResPathMgr::TryGetDocumentResourcePath(const std::string& path, bool isProtocol, std::string& fullPath) {
  // `fullPath` is filled in even when the answer is false, and GetResourceFullPath logs it then.
  // The test below uses the plain path, since a protocol prefix is not part of a file name.
  fullPath = (isProtocol ? DocumentPathProtocol() : DocumentPath()) + path;
  return res_path_fs::ResolveFile(DocumentPath() + path).has_value();
}

bool ResPathMgr::TryGetInAppStreamingPath(const std::string& path, bool isProtocol, std::string& fullPath) {
  fullPath = (isProtocol ? ProductPathWithProtocol() : ProductPath()) + path;
  // Packaged assets are not files on disk there, so this has to return before the file system
  // lookup.
  if (OnAndroid()) return android::AssetReader::Exists(path);
  std::string file = ProductPath() + path;
  if (!res_path_fs::ResolveFile(file)) return false;
  // The development machine found it whatever its case; a device would not.
  if (Application::isEditor() && !FileExistsWithCase(file)) {
    scenix::Log::Error("出现大小写敏感文件：{0},会造成设备无法读取，请修改", path);
  }
  return true;
}

bool ResPathMgr::FileExistsWithCase(const std::string& path) {
  if (!res_path_fs::FindIgnoringCase(path)) return false;
  size_t slash = path.rfind('/');
  // The root keeps its slash: "/a.txt" gives "/", "dir/a.txt" gives "dir", and "a.txt" gives "",
  // the current directory.
  std::string directory = slash == std::string::npos ? "" : path.substr(0, slash == 0 ? 1 : slash);
  std::string fileName = slash == std::string::npos ? path : path.substr(slash + 1);
  std::vector<std::string> stored = res_path_fs::ListFilesIgnoringCase(directory, fileName);
  // The file was found just above, so an empty list means that the directory could not be listed
  // or changed in between.
  if (stored.empty()) {
    scenix::Log::Error("大小写检测文件错误。文件路径：{0}，目录：{1}, 文件名：{2}", path, directory, fileName);
    return false;
  }
  std::string onDisk = CombinePath(directory, stored.front());
  return res_path_fs::ReplaceBackslashes(onDisk) == res_path_fs::ReplaceBackslashes(path);
}

ResPathMgr::ResourceFullPathType ResPathMgr::GetResourceFullPath(const std::string& path, bool isProtocol,
                                                                 std::optional<std::string>& fullPath) {
  if (path.empty()) scenix::Log::Error("尝试获取一个空的资源路径");
  std::string documentPath;
  std::string appPath;
  // Both lookups run, in this order; on Android the in-package answer is always the jar URL.
  bool inDocument = TryGetDocumentResourcePath(path, isProtocol, documentPath);
  // Not skipped when the document copy exists, because this call also logs names whose case is
  // wrong in the shipped copy.
  bool inApp = TryGetInAppStreamingPath(path, isProtocol || OnAndroid(), appPath);
  if (inDocument) {
    if (Application::isEditor()) scenix::Log::Warning("【PersistentDataPath】：{0}", documentPath);
    fullPath = documentPath;
    return ResourceFullPathType::InDocument;
  }
  if (inApp) {
    fullPath = appPath;
    return ResourceFullPathType::InApp;
  }
  scenix::Log::Warning("本地资源无效：{0}", documentPath);
  fullPath.reset();
  return ResourceFullPathType::Invalid;
}

std::string ResPathMgr::GetResourceFullPath(const std::string& filename) {
  std::optional<std::string> fullPath;
  GetResourceFullPath(filename, false, fullPath);
  return fullPath.value_or("");
}

std::string ResPathMgr::ReadAllBytes(const std::string& path) {
  std::optional<std::string> file = res_path_fs::ResolveFile(path);
  if (!file) scenix::Log::Error("ReadAllBytes 文件不存在:{0}", path);
  // A missing file is still passed on, so that the failed open raises the exception; callers never
  // get empty bytes in place of an error.
  return ReadWholeFile(file.value_or(path));
}

bool ResPathMgr::IsExistStreamingAssets(const std::string& path) {
  if (OnAndroid()) return android::AssetReader::Exists(path);
  return res_path_fs::ResolveFile(StreamingAssetsFile(path)).has_value();
}

// nullopt stands for a missing file, while an existing empty file read from disk gives an empty
// string. A disk file that goes away between the test and the read makes ReadAllBytes throw.
std::optional<std::string> ResPathMgr::LoadSyncStreamingAssets(const std::string& path) {
  if (IsExistStreamingAssets(path)) {
    if (OnAndroid()) return android::AssetReader::ReadBytes(path);
    return ReadAllBytes(StreamingAssetsFile(path));
  }
  scenix::Log::Error("StreamingAssets 文件不存在：{0}", path);
  return std::nullopt;
}
