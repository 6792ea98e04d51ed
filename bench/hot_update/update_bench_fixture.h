#pragma once
// The world of the hot-update bench: an update server folder laid out as a real one (the target's gzip
// version list and every file under <base>/<M>/<name>.<md5>) served on loopback, and a game whose package
// lists older copies of the same files, so an update from an empty writable copy downloads them all. The
// same files can be fetched by `curl --parallel` as the baseline.
//
// A patched set instead packages random files and publishes them with about 1% of their bytes changed in
// four contiguous runs, with a binary patch from each packaged file and the patch index; without the index
// served, the same update downloads the whole files.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/scenix/web_request_test_server.h"

namespace gfbench {

class UpdateBenchSet {
 public:
  static constexpr const char* kPackageVersion = "1.0.0";
  static constexpr const char* kTargetVersion = "1.0.1";

  // `count` files of `size` bytes named "<label>/f<i>.bin", published below `serverRoot`/<label> and
  // packaged in a game below `root`/<label>.
  enum class Kind { Fresh, Patched };

  UpdateBenchSet(const TestHttpServer& server, const std::filesystem::path& serverRoot,
                 const std::filesystem::path& root, const std::string& label, int count, std::size_t size,
                 Kind kind = Kind::Fresh);

  // A patched set: whether the server offers the patch index (and so the patches).
  void ServePatches(bool served) const;

  // Points the engine's application at this game with an empty writable copy.
  void PrepareClient() const;
  // The address the scripts would pass to GameVersion.Update.
  const std::string& BaseAddress() const { return base_; }
  // Published files found in the writable copy with their published size.
  int DownloadedFiles() const;
  int FileCount() const { return static_cast<int>(files_.size()); }
  std::int64_t TotalBytes() const;

  // Fetches every published file with `curl --parallel --parallel-max <parallel>` into curl's own folder;
  // true when curl reported success. EmptyCurlFolder() lets each run write every file anew.
  bool FetchWithCurl(int parallel) const;
  void EmptyCurlFolder() const;
  // Published files found in curl's folder with their published size.
  int CurlFiles() const;

 private:
  struct Published {
    std::string name;
    std::string md5;
    std::size_t size;
  };

  int FilesIn(const std::filesystem::path& folder) const;
  void Publish(const std::filesystem::path& serverRoot, const std::string& label, int count, std::size_t size);
  void WritePackage() const;
  void PublishPatched(const std::filesystem::path& serverRoot, const std::string& label, int count, std::size_t size);
  void WriteCurlConfig() const;

  std::filesystem::path game_, data_, curlOut_, curlConfig_, patchIndex_;
  std::string base_;
  std::vector<Published> files_;
};

}  // namespace gfbench
