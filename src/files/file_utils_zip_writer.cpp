/*
 * Builds a ZIP archive through one libzip handle, which the constructor opens, AddFile queues
 * entries on, and Close writes out and gives up. A null handle means there is nothing left to
 * close, so the destructor acts only when Close was not reached. Source files must stay in place
 * until the archive is closed. Failures from libzip become Error with the archive's path in the
 * text.
 */
#include "files/file_utils_zip_writer.h"

#include <zip.h>

#include <cerrno>
#include <filesystem>

#include <fmt/format.h>

#include "files/errors.h"
#include "files/file_utils_fs.h"

namespace GF::Utils {
namespace {

// The end-of-central-directory record alone: the whole of an archive with no entries. libzip removes
// the file instead of writing it.
constexpr char kEmptyArchive[22] = {'P', 'K', 5, 6};

}  // namespace

ZipWriter::ZipWriter(std::string archivePath) : path_(std::move(archivePath)) {
  // libzip would only find out when writing, after the whole walk.
  const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
  // A bare file name has an empty parent and means the current folder, so it skips the check.
  if (!folder.empty() && !fsutil::DirectoryExists(folder.string())) {
    fsutil::ThrowIoError("cannot create", path_, ENOENT);
  }
  int error = 0;
  archive_ = zip_open(path_.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive_ == nullptr) {
    zip_error_t details;
    zip_error_init_with_code(&details, error);
    const std::string message =
        fmt::format("cannot create ZIP archive '{0}': {1}", path_, zip_error_strerror(&details));
    zip_error_fini(&details);
    throw Error(message);
  }
}

ZipWriter::~ZipWriter() {
  if (archive_ == nullptr) return;
  // A failed zip_close leaves the handle open, so it still has to be discarded.
  if (zip_close(archive_) != 0) zip_discard(archive_);
}

void ZipWriter::Fail(const std::string& action) const {
  throw Error(fmt::format("{0} ZIP archive '{1}': {2}", action, path_, zip_strerror(archive_)));
}

void ZipWriter::AddFile(const std::string& entryName, const std::string& filePath, const EntryOptions& options) {
  // Opening now reports a missing or unreadable file at the entry that names it.
  fsutil::OpenForReading(filePath);
  zip_source_t* source = zip_source_file(archive_, filePath.c_str(), 0, -1);
  if (source == nullptr) Fail("cannot read '" + filePath + "' for");
  // With the overwrite flag, a repeated entry name replaces the earlier entry instead of failing.
  const zip_int64_t index =
      zip_file_add(archive_, entryName.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    // libzip takes over the source only when the add succeeds; until then it is ours to free.
    zip_source_free(source);
    Fail("cannot add '" + entryName + "' to");
  }
  const auto entry = static_cast<zip_uint64_t>(index);
  // PackZip passes no options and skips both steps; ZipFolder passes level 6 and the current time.
  if (options.deflateLevel && zip_set_file_compression(archive_, entry, ZIP_CM_DEFLATE,
                                                      static_cast<zip_uint32_t>(*options.deflateLevel)) != 0) {
    Fail("cannot set the compression of '" + entryName + "' in");
  }
  if (options.modified && zip_file_set_mtime(archive_, entry, *options.modified, 0) != 0) {
    Fail("cannot set the time of '" + entryName + "' in");
  }
  empty_ = false;
}

void ZipWriter::Close() {
  zip* archive = archive_;
  if (zip_close(archive) != 0) {
    // The error text belongs to the handle, so it is copied before the discard frees it.
    const std::string message = fmt::format("cannot write ZIP archive '{0}': {1}", path_, zip_strerror(archive));
    zip_discard(archive);
    archive_ = nullptr;
    throw Error(message);
  }
  archive_ = nullptr;
  if (empty_) fsutil::WriteWholeFile(path_, kEmptyArchive, sizeof kEmptyArchive);
}

}  // namespace GF::Utils
