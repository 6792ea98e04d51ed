#include "android/package_writer.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "android/package_archive.h"
#include "android/zip_error.h"
#include "scenix/log.h"

namespace android {
namespace fs = std::filesystem;
namespace {

// Sorted so that the same folder always gives the same package.
bool ListFiles(const fs::path& folder, std::vector<fs::path>& files, std::error_code& ec) {
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file() && it->path().extension() != ".meta") files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return !ec;
}

bool AddFile(zip_t* archive, const fs::path& file, const std::string& entry) {
  zip_source_t* source = zip_source_file(archive, file.c_str(), 0, -1);  // -1: to the end
  if (source == nullptr) return false;
  if (zip_file_add(archive, entry.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
    zip_source_free(source);
    return false;
  }
  return true;
}

bool Fail(const std::string& packageFile, const std::string& reason) {
  scenix::Log::Error("Android package cannot be built: {0} ({1})", packageFile, reason);
  return false;
}

}  // namespace

bool PackAssetsFolder(const std::string& folder, const std::string& packageFile) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return Fail(packageFile, "no folder " + folder);
  std::vector<fs::path> files;
  if (!ListFiles(folder, files, ec)) return Fail(packageFile, folder + ": " + ec.message());

  int code = 0;
  zip_t* archive = zip_open(packageFile.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (archive == nullptr) {
    return Fail(packageFile, ZipErrorText(code));
  }
  // The folder entry keeps an empty package a valid archive (libzip writes nothing for zero entries).
  bool ok = zip_dir_add(archive, "assets", ZIP_FL_ENC_UTF_8) >= 0;
  for (size_t i = 0; ok && i < files.size(); ++i) {
    ok = AddFile(archive, files[i], "assets/" + files[i].lexically_relative(folder).generic_string());
  }
  if (!ok) {
    std::string reason = zip_strerror(archive);
    zip_discard(archive);
    return Fail(packageFile, reason);
  }
  // The sources are read here; libzip writes a temporary file and renames it over the package.
  if (zip_close(archive) != 0) {
    std::string reason = zip_strerror(archive);
    zip_discard(archive);
    return Fail(packageFile, reason);
  }
  ClosePackageCache();
  return true;
}

}  // namespace android
