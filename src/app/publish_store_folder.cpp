// The update server's files in a local folder, each written durably (temporary file, flush, rename) and
// only when its bytes changed.

#include <filesystem>

#include "app/pack_output.h"
#include "app/publish_store.h"
#include "files/errors.h"
#include "files/file_utils.h"
#include "files/res_path_mgr.h"

namespace gfapp::publish {
namespace {

namespace fs = std::filesystem;

class FolderStore final : public PublishStore {
 public:
  explicit FolderStore(std::string folder) : folder_(std::move(folder)) {}

  std::string Where(const std::string& key) const override { return folder_ + "/" + key; }

  std::optional<std::string> Read(const std::string& key) override {
    std::error_code error;
    if (!fs::is_regular_file(Where(key), error)) return std::nullopt;
    return ResPathMgr::ReadAllBytes(Where(key));
  }

  // The name carries the content's MD5: a file there is the same file only when its bytes still hash to
  // it (a same-size change, a torn copy or a damaged disk would otherwise be served for good).
  bool Holds(const std::string& key, const std::string& md5) override {
    std::error_code error;
    if (!fs::is_regular_file(Where(key), error)) return false;
    try {
      return GF::Utils::FileUtils::md5file(Where(key)) == md5;
    } catch (const GF::Error&) {
      return false;
    }
  }

  bool Write(const std::string& key, const std::string& bytes, Caching) override {
    GF::Utils::FileUtils::EnsureHaveDir(Where(key));
    return pack::ReplaceFileIfChanged(Where(key), bytes);
  }

  void Remove(const std::string& key) override {
    std::error_code error;
    fs::remove(Where(key), error);
    if (error) throw GF::Error(Where(key) + ": cannot be removed: " + error.message());
  }

 private:
  std::string folder_;
};

}  // namespace

std::unique_ptr<PublishStore> OpenFolderStore(const std::string& folder) {
  return std::make_unique<FolderStore>(folder);
}

}  // namespace gfapp::publish
