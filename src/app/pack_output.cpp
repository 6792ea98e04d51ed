/*
 * Puts finished bundle bytes on disk in two steps: Stage writes each file below a staging folder,
 * and Commit compares the staged files with the output folder, renames the different ones over and
 * deletes the rest. Stage must have run for every file before Commit, because Commit treats a name
 * that is neither staged nor kept as stale. The destructor drops the staging folder, so an
 * exception before Commit leaves the output folder's bundles as they were.
 */
#include "app/pack_output.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/pack_inputs.h"
#include "files/durable_file.h"
#include "files/errors.h"
#include "files/file_utils.h"

namespace gfapp::pack {
namespace {

namespace fs = std::filesystem;

// A missing file gives nullopt and an empty one gives "", so the two never compare equal.
// Streaming an empty file sets the fail bit of `bytes`, not of `in`, and therefore raises nothing.
std::optional<std::string> ReadIfPresent(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (!in) throw GF::Error("cannot read " + file.string());
  return bytes.str();
}

void WriteWhole(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a write that fails only then, as on a full disk, is still
  // caught by the test below.
  out.close();
  if (!out) throw GF::Error("cannot write " + file.string());
}

void Rename(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (error) throw GF::Error("cannot move " + from.string() + " to " + to.string() + ": " + error.message());
}

}  // namespace

BundleFolderWriter::BundleFolderWriter(std::string folder, bool protectedFiles)
    : folder_(std::move(folder)), protected_(protectedFiles) {
  // Staging inside the output folder lets Commit move files by a plain rename.
  staging_ = folder_ + "/.pack-staging-" + std::to_string(::getpid());
  RemoveStaleLeftovers(folder_, false);
  std::error_code error;
  // The stale check spares this process's own id because it is alive, so a folder left under a
  // reused id has to go here.
  fs::remove_all(staging_, error);
  fs::create_directories(fs::path(staging_) / "plain", error);
  if (!error) fs::create_directories(fs::path(staging_) / "final", error);
  if (error) throw GF::Error("cannot prepare " + staging_ + ": " + error.message());
}

BundleFolderWriter::~BundleFolderWriter() {
  std::error_code ignored;
  fs::remove_all(staging_, ignored);
}

void BundleFolderWriter::Stage(const BundleFile& file) {
  const std::string plain = staging_ + "/plain/";
  const std::string final = staging_ + "/final/";
  if (protected_) {
    WriteWhole(plain + file.name, file.bytes);
    GF::Utils::FileUtils::CopyAndEncryptBundle(plain, final, file.name);
    // Success is judged by the protected copy having appeared in final/, the only folder Commit
    // reads.
    if (!fs::is_regular_file(final + file.name)) throw GF::Error("cannot protect the bundle " + file.name);
  } else {
    WriteWhole(final + file.name, file.bytes);
  }
  staged_.push_back(file.name);
}

WriteSummary BundleFolderWriter::Commit(const std::vector<std::string>& keep) {
  WriteSummary summary;
  for (const std::string& name : staged_) {
    const fs::path staged = fs::path(staging_) / "final" / name;
    const fs::path target = fs::path(folder_) / name;
    // A target that does not exist yet reads as nullopt, differs from the staged bytes and is
    // moved in.
    if (ReadIfPresent(target) == ReadIfPresent(staged)) {
      ++summary.unchanged;
      continue;
    }
    Rename(staged, target);
    ++summary.written;
  }
  // Removal comes after all renames, so a failed rename leaves the old files in place. With a
  // unchanged, b changed and c no longer staged, the summary counts one of each.
  for (const auto& entry : fs::directory_iterator(folder_)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || name.starts_with(".")) continue;
    if (std::find(staged_.begin(), staged_.end(), name) != staged_.end()) continue;
    if (std::find(keep.begin(), keep.end(), name) != keep.end()) continue;
    std::error_code error;
    fs::remove(entry.path(), error);
    if (error) throw GF::Error("cannot remove the stale file " + entry.path().string() + ": " + error.message());
    ++summary.removed;
  }
  return summary;
}

bool ReplaceFileIfChanged(const std::string& path, const std::string& bytes) {
  if (ReadIfPresent(path) == bytes) return false;
  GF::Utils::WriteFileDurably(path, bytes);
  return true;
}

}  // namespace gfapp::pack
