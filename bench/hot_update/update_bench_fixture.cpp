/*
 * Builds on disk both sides of an update and counts what arrives. The constructor clears the set's
 * old folders, points the engine at its game, publishes the files and package, and ends with
 * curl's config. The publishing step fills files_, which the package list, the curl config and the
 * counts then read, so it has to come before them. Before a timed run, PrepareClient empties the
 * host's writable folder and EmptyCurlFolder empties curl's; afterwards both folders are checked
 * against files_ by the same size test.
 */
#include "update_bench_fixture.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <fstream>
#include <random>
#include <stdexcept>

#include "files/file_utils.h"
#include "files/res_path_mgr.h"
#include "hot_update/binary_patch.h"
#include "hot_update/patch_index.h"
#include "scenix/application.h"

// POSIX leaves it to the program to declare environ; FetchWithCurl hands it to curl so that the
// child gets this process's environment.
extern char** environ;

namespace gfbench {
namespace {

namespace fs = std::filesystem;

void WriteBytes(const fs::path& path, const std::string& bytes) {
  // An ofstream creates no folders, and published names hold one themselves, as in small/f0.bin.
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Content that differs from file to file (so every MD5 differs) and is cheap to make.
std::string ContentOf(int index, std::size_t size) {
  // The fill letter repeats after 26 files, so f0 and f26 are both made of 'a'; the stamp with the
  // index tells them apart. A 64 KiB file gets 16 stamps, one at the start of each 4096-byte
  // block.
  std::string content(size, static_cast<char>('a' + index % 26));
  const std::string stamp = "file " + std::to_string(index) + ";";
  for (std::size_t at = 0; at + stamp.size() <= size; at += 4096) content.replace(at, stamp.size(), stamp);
  return content;
}

// The same seed gives the same bytes on each run. Only whole 8-byte words are drawn, so a size
// that is no multiple of 8 ends in up to seven zero bytes.
std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937_64 random(seed);
  std::string bytes(size, '\0');
  for (std::size_t at = 0; at + 8 <= size; at += 8) {
    const std::uint64_t word = random();
    std::memcpy(bytes.data() + at, &word, 8);
  }
  return bytes;
}

std::string ListLine(const std::string& name, const std::string& md5, std::size_t size) {
  return name + "=" + md5 + "=" + std::to_string(size) + "\n";
}

std::string Gzip(const std::string& text) {
  GF::Utils::Bytes zipped = GF::Utils::FileUtils::Zip(text);
  return {zipped.begin(), zipped.end()};
}

// The server keeps a version's files below its base version ("1" for "1.0.1").
std::string BaseVersionOf(const std::string& version) { return version.substr(0, version.find('.')); }

}  // namespace

UpdateBenchSet::UpdateBenchSet(const TestHttpServer& server, const fs::path& serverRoot, const fs::path& root,
                               const std::string& label, int count, std::size_t size, Kind kind)
    : game_(root / label / "game"),
      data_(root / label / "data"),
      curlOut_(root / label / "curl"),
      curlConfig_(root / label / "curl.cfg"),
      base_(server.Url("/" + label)) {
  // Leftovers of an earlier run must go first, since everything written from here on lands below
  // these two folders.
  fs::remove_all(root / label);
  fs::remove_all(serverRoot / label);
  PrepareClient();  // the bundle folder of the list's address follows the emulated platform
  if (kind == Kind::Patched) {
    PublishPatched(serverRoot, label, count, size);
  } else {
    Publish(serverRoot, label, count, size);
    WritePackage();
  }
  // Needs files_ filled, and the folder that PrepareClient created above the writable copy,
  // because the config is opened without creating folders.
  WriteCurlConfig();
}

void UpdateBenchSet::PrepareClient() const {
  fs::remove_all(data_);
  fs::create_directories(data_);
  scenix::Application::Configure(
      scenix::Application::ForGame(game_.string(), scenix::RuntimePlatform::LinuxPlayer, data_.string()));
  // Follows Configure so that the path manager is set up again under this game's folders and not
  // those of a set prepared before it.
  ResPathMgr::ResetForTests();
  ResPathMgr::Instance();
}

void UpdateBenchSet::Publish(const fs::path& serverRoot, const std::string& label, int count, std::size_t size) {
  const fs::path versionFolder = serverRoot / label / BaseVersionOf(kTargetVersion);
  std::string list;
  for (int i = 0; i < count; ++i) {
    const std::string content = ContentOf(i, size);
    Published file{label + "/f" + std::to_string(i) + ".bin", GF::Utils::FileUtils::md5(content), size};
    WriteBytes(versionFolder / (file.name + "." + file.md5), content);
    list += ListLine(file.name, file.md5, file.size);
    files_.push_back(std::move(file));
  }
  WriteBytes(versionFolder / (ResPathMgr::BundlePathRelative() + "version_list." + kTargetVersion), Gzip(list));
}

// The package lists every file with the hash of an older copy: none of them is current.
void UpdateBenchSet::WritePackage() const {
  const fs::path streaming = game_ / "Assets" / "StreamingAssets";
  std::string list;
  // Only the list is packaged, not the files: hashing "old " plus the name gives a value that
  // differs from the published MD5.
  for (const Published& file : files_) list += ListLine(file.name, GF::Utils::FileUtils::md5("old " + file.name), file.size);
  WriteBytes(streaming / "version.txt", kPackageVersion);
  WriteBytes(streaming / (ResPathMgr::BundlePathRelative() + "version_list"), Gzip(list));
}

void UpdateBenchSet::PublishPatched(const fs::path& serverRoot, const std::string& label, int count,
                                    std::size_t size) {
  const fs::path versionFolder = serverRoot / label / BaseVersionOf(kTargetVersion);
  const fs::path streaming = game_ / "Assets" / "StreamingAssets";
  std::string list, packageList;
  std::vector<HotUpdate::PatchIndex::Entry> patches;
  for (int i = 0; i < count; ++i) {
    const std::string older = RandomBytes(size, static_cast<unsigned>(i));
    std::string newer = older;
    // For 8 MiB a run is 8388608 / 400 = 20971 bytes, so four runs change 83884 bytes, about 1%.
    // They end at one to four fifths of the file, hence never overlap, and each replaces as many
    // bytes as it writes, so the size stays the same.
    const std::size_t run = size / 400;  // four runs of a quarter percent each
    for (int r = 0; r < 4; ++r)
      newer.replace(size / 5 * static_cast<std::size_t>(r + 1) - run, run, RandomBytes(run, static_cast<unsigned>(1000 + i * 4 + r)));
    Published file{label + "/f" + std::to_string(i) + ".bin", GF::Utils::FileUtils::md5(newer), size};
    const std::string olderMd5 = GF::Utils::FileUtils::md5(older);
    WriteBytes(versionFolder / (file.name + "." + file.md5), newer);
    // Unlike in WritePackage, the real older bytes are packaged, because the patch is made from
    // them. Their MD5 has to be the same in the package list, the patch's name and the index
    // entry.
    WriteBytes(streaming / file.name, older);
    const std::string patch = HotUpdate::BinaryPatch::Make(older, newer);
    WriteBytes(versionFolder / HotUpdate::PatchIndex::PatchName(file.name, olderMd5, file.md5), patch);
    patches.push_back({file.name, olderMd5, file.md5, GF::Utils::FileUtils::md5(patch),
                       static_cast<std::int64_t>(patch.size())});
    list += ListLine(file.name, file.md5, file.size);
    packageList += ListLine(file.name, olderMd5, file.size);
    files_.push_back(std::move(file));
  }
  const fs::path listFile = versionFolder / (ResPathMgr::BundlePathRelative() + "version_list." + kTargetVersion);
  WriteBytes(listFile, Gzip(list));
  // Kept because ServePatches later renames this file.
  patchIndex_ = listFile.string() + HotUpdate::PatchIndex::Suffix;
  WriteBytes(patchIndex_, HotUpdate::PatchIndex::Write(patches));
  WriteBytes(streaming / "version.txt", kPackageVersion);
  WriteBytes(streaming / (ResPathMgr::BundlePathRelative() + "version_list"), Gzip(packageList));
}

// Only the index moves; the patches, the whole files and the version list stay, so both cases
// update to the same content. Asking twice for the same state changes nothing, as the file to
// rename is then no longer there.
void UpdateBenchSet::ServePatches(bool served) const {
  const fs::path hidden = patchIndex_.string() + ".hidden";
  std::error_code ignored;
  if (served && fs::exists(hidden)) fs::rename(hidden, patchIndex_, ignored);
  if (!served && fs::exists(patchIndex_)) fs::rename(patchIndex_, hidden, ignored);
}

void UpdateBenchSet::WriteCurlConfig() const {
  std::ofstream config(curlConfig_);
  const std::string versionAddress = base_ + "/" + BaseVersionOf(kTargetVersion) + "/";
  for (const Published& file : files_) {
    // The address ends in the MD5 but the output name drops it, so curl's folder has the same
    // layout as the writable copy and FilesIn can count either.
    config << "url = \"" << versionAddress << file.name << "." << file.md5 << "\"\n"
           << "output = \"" << (curlOut_ / file.name).string() << "\"\n";
  }
}

int UpdateBenchSet::FilesIn(const fs::path& folder) const {
  int found = 0;
  for (const Published& file : files_) {
    std::error_code error;
    // For a missing file the error is set instead of an exception thrown, and the file is not
    // counted. Only sizes are compared, not content.
    if (fs::file_size(folder / file.name, error) == file.size && !error) ++found;
  }
  return found;
}

int UpdateBenchSet::DownloadedFiles() const { return FilesIn(data_); }
int UpdateBenchSet::CurlFiles() const { return FilesIn(curlOut_); }

// Counts whole published files even where a patch was downloaded, 8388608 bytes for one 8 MiB
// bundle, which makes it the base for the share a patched update saves.
std::int64_t UpdateBenchSet::TotalBytes() const {
  std::int64_t total = 0;
  for (const Published& file : files_) total += static_cast<std::int64_t>(file.size);
  return total;
}

void UpdateBenchSet::EmptyCurlFolder() const { fs::remove_all(curlOut_); }

bool UpdateBenchSet::FetchWithCurl(int parallel) const {
  std::vector<std::string> args = {"curl",       "--silent",       "--no-progress-meter",    "--fail",
                                   "--parallel", "--parallel-max", std::to_string(parallel), "--create-dirs",
                                   "--config",   curlConfig_.string()};
  std::vector<char*> argv;
  // The pointers lead into the strings of args, which must stay alive and unchanged until the
  // spawn.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "curl", nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A curl ended by a signal counts as failed too, and --fail turns HTTP error answers into a
  // failure instead of saving their bodies.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace gfbench
