/*
 * Opens bundles, keeps the list of open ones and decodes their objects on demand. A path or a
 * block of bytes becomes a BundleSource, its table is read and checked, and only then does the
 * bundle join the list. loaded_ has one slot per table entry and serves as a cache, so repeated
 * loads share one object while it is alive. Unload takes the bundle off the list, empties the
 * slots, drops the source and marks the bundle destroyed, after which loads return nothing.
 */
#include "scenix/bundle.h"

#include <algorithm>
#include <filesystem>

#include "scenix/asset_types_decode.h"
#include "scenix/bundle_request.h"
#include "scenix/bundle_source.h"
#include "scenix/log.h"
#include "scenix/object_template.h"

namespace scenix {
namespace {

// Every open bundle, in opening order.
std::vector<std::shared_ptr<AssetBundle>>& OpenBundles() {
  static std::vector<std::shared_ptr<AssetBundle>> bundles;
  return bundles;
}

// "ui/icons/star" is shown as "star"; lookups still use the full name.
std::string DisplayName(const std::string& objectName) {
  const auto slash = objectName.rfind('/');
  return slash == std::string::npos ? objectName : objectName.substr(slash + 1);
}

std::string FileNameOf(const std::string& path) {
  const auto slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsOpen(const std::string& key) {
  const auto& open = OpenBundles();
  return std::any_of(open.begin(), open.end(),
                     [&](const auto& b) { return detail::BundleFileKey(b->path(), b->offset()) == key; });
}

}  // namespace

namespace detail {

// Identifies an open bundle by place, so "data/../a.bundle" and "a.bundle" at offset 64 give one
// key ending in "a.bundle@64". The offset is part of it because one file may hold several bundles.
// The path is tidied as text only, so two links to the same file keep different keys.
std::string BundleFileKey(const std::string& path, std::uint64_t offset) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  const std::string normal = error ? path : absolute.lexically_normal().string();
  return normal + "@" + std::to_string(offset);
}

}  // namespace detail

// The base is initialised first, so FileNameOf still sees the path before it is moved away.
// loaded_ takes its size from the member table_, not from the emptied parameter, so table_ has to
// be declared ahead of it.
AssetBundle::AssetBundle(Key, std::string path, std::uint64_t offset, std::unique_ptr<BundleSource> source,
                         BundleTable table)
    : Object(FileNameOf(path)),
      path_(std::move(path)),
      offset_(offset),
      source_(std::move(source)),
      table_(std::move(table)),
      loaded_(table_.objects.size()) {}

AssetBundle::~AssetBundle() = default;

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::uint32_t crc,
                                                       std::uint64_t offset) {
  // When a request for the same path and offset is pending, its bundle is the answer; opening
  // again would run into the already-loaded error. The crc given here is then not looked at.
  if (auto pending = AssetBundleCreateRequest::Pending(path, offset)) return pending->assetBundle();
  return Open(path, crc, offset);
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path, std::uint32_t crc,
                                                                         std::uint64_t offset) {
  if (auto pending = AssetBundleCreateRequest::Pending(path, offset)) return pending;
  return AssetBundleCreateRequest::Start(path, crc, offset);
}

// Does not go through Open, so the duplicate test is skipped and several memory bundles may share
// a name. The crc of 0 turns the checksum test off.
std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string bytes, const std::string& name) {
  std::string error;
  auto source = MemoryBundleSource(std::move(bytes), 0, error);
  return OpenSource(name, 0, 0, std::move(source));
}

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::string& path, std::uint32_t crc, std::uint64_t offset) {
  if (IsOpen(detail::BundleFileKey(path, offset))) {
    Log::Error(
        "The AssetBundle '{0}' can't be loaded because another AssetBundle with the same files is already loaded.",
        path);
    return nullptr;
  }
  std::string error;
  auto source = OpenBundleSource(path, offset, error);
  if (!source) {
    Log::Error("Unable to open the bundle {0} (offset {1}): {2}", path, offset, error);
    return nullptr;
  }
  return OpenSource(path, crc, offset, std::move(source));
}

std::shared_ptr<AssetBundle> AssetBundle::OpenSource(const std::string& path, std::uint32_t crc, std::uint64_t offset,
                                                     std::unique_ptr<BundleSource> source) {
  try {
    BundleTable table = ReadBundleTable(*source);
    // A crc of 0 means the caller expects no particular checksum.
    if (crc != 0 && crc != table.tableCrc)
      throw BundleFormatError(
          fmt::format("the checksum {0:08x} does not match the expected {1:08x}", table.tableCrc, crc));
    // The source is moved only after the table has been read from it, and the bundle is listed
    // last, so a failure above leaves the list as it was.
    auto bundle = std::make_shared<AssetBundle>(Key(), path, offset, std::move(source), std::move(table));
    OpenBundles().push_back(bundle);
    return bundle;
  } catch (const BundleFormatError& e) {
    Log::Error("Unable to open the bundle {0} (offset {1}): {2}", path, offset, e.what());
  } catch (const std::bad_alloc&) {
    Log::Error("Unable to open the bundle {0} (offset {1}): its table does not fit in memory", path, offset);
  }
  return nullptr;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() { return OpenBundles(); }

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
  // Unload removes each bundle from the list, so work on a copy.
  const auto open = OpenBundles();
  for (const auto& bundle : open) bundle->Unload(unloadAllObjects);
}

std::shared_ptr<Object> AssetBundle::LoadFromOpenBundles(const std::string& name) {
  // A copy holds the bundles alive and keeps the loop valid should loading change the list. The
  // first opened bundle with the name decides: if its object fails to load, later bundles are not
  // tried.
  const auto open = OpenBundles();
  for (const auto& bundle : open) {
    if (bundle->Contains(name)) return bundle->LoadAsset(name);
  }
  return nullptr;
}

bool AssetBundle::Contains(const std::string& name) const { return !IsDestroyed() && table_.indexOf.count(name) != 0; }

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  for (const auto& entry : table_.objects) names.push_back(entry.name);
  return names;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
  std::vector<std::string> paths;
  for (const auto& [path, index] : table_.scenes) paths.push_back(path);
  return paths;
}

std::shared_ptr<Object> AssetBundle::LoadAsset(const std::string& name) {
  if (IsDestroyed()) {
    Log::Error("The bundle {0} has been unloaded; cannot load \"{1}\"", path_, name);
    return nullptr;
  }
  auto it = table_.indexOf.find(name);
  // An unknown name gives null without a log line, unlike an unloaded bundle or a damaged object.
  if (it == table_.indexOf.end()) return nullptr;
  return LoadEntry(it->second);
}

std::vector<std::shared_ptr<Object>> AssetBundle::LoadAllAssets() {
  std::vector<std::shared_ptr<Object>> objects;
  // Tested again on every pass because Unload drops the source that LoadEntry reads from. Objects
  // that fail to load are left out, so positions in the result need not match the table.
  for (std::size_t i = 0; i < table_.objects.size() && !IsDestroyed(); ++i) {
    if (auto object = LoadEntry(i)) objects.push_back(std::move(object));
  }
  return objects;
}

std::shared_ptr<SceneAsset> AssetBundle::LoadScene(const std::string& scenePath) {
  if (IsDestroyed()) return nullptr;
  for (const auto& [path, index] : table_.scenes) {
    // The cast gives null when the entry decodes to something other than a scene.
    if (path == scenePath) return std::dynamic_pointer_cast<SceneAsset>(LoadEntry(index));
  }
  return nullptr;
}

// Callers check IsDestroyed first, since source_ is null after Unload, and pass an index within
// the table. A living object comes straight from its slot; a destroyed one is read and decoded
// again.
std::shared_ptr<Object> AssetBundle::LoadEntry(std::size_t index) {
  if (IsAlive(loaded_[index])) return loaded_[index];
  const BundleEntry& entry = table_.objects[index];
  try {
    std::string bytes(static_cast<std::size_t>(entry.size), '\0');
    if (!source_->Read(entry.offset, bytes.size(), bytes.data()))
      throw AssetFormatError("its bytes cannot be read (the file changed or shrank)");
    // Checked before decoding, so damage is reported as such and not as some odd format error.
    if (PayloadChecksum(table_.version, bytes) != entry.checksum) throw AssetFormatError("damaged: its checksum does not match");
    // The slot is filled only when decoding succeeds; after an exception the next call starts over
    // from the stored bytes.
    loaded_[index] = DecodeAsset(entry.type, std::move(bytes), DisplayName(entry.name));
    return loaded_[index];
  } catch (const AssetFormatError& e) {
    Log::Error("The bundle {0} cannot load the {1} \"{2}\": {3}", path_, AssetTypeName(entry.type), entry.name,
               e.what());
  } catch (const std::bad_alloc&) {
    Log::Error("The bundle {0} cannot load \"{1}\": it does not fit in memory", path_, entry.name);
  }
  return nullptr;
}

namespace {

// Held by nothing but the bundle's own slot.
bool OnlyHeldByBundle(const std::shared_ptr<Object>& object) {
  // Works only because the parameter is a reference to the slot itself: a copy would raise the
  // count to 2 and nothing would ever be unloaded.
  if (object.use_count() != 1) return false;
  if (auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(object)) {
    // The cast above is a second owner for as long as it lives.
    for (const auto& sprite : atlas->GetSprites()) {
      // A sprite with a second owner keeps the whole atlas, even if nobody holds the atlas itself.
      if (sprite.use_count() > 1) return false;
    }
  }
  return true;
}

}  // namespace

int AssetBundle::UnloadUnusedObjects() {
  int unloaded = 0;
  for (auto& object : loaded_) {
    if (!object) continue;
    // Destroyed elsewhere already, so the slot is cleared but not counted as unloaded here.
    if (object->IsDestroyed()) {
      object.reset();
      continue;
    }
    if (!OnlyHeldByBundle(object)) continue;
    Object::DestroyImmediate(object);
    // An empty slot makes LoadEntry decode the object afresh the next time it is asked for.
    object.reset();
    ++unloaded;
  }
  return unloaded;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (IsDestroyed()) return;
  auto& open = OpenBundles();
  // Keep this object alive until the end of the call even when the list held its last reference.
  auto self = std::static_pointer_cast<AssetBundle>(shared_from_this());
  std::erase(open, self);
  if (unloadAllLoadedObjects) {
    // Without the flag the objects live on with whoever holds them, but the bundle forgets them,
    // so opening it again and loading the same name gives a second object.
    for (const auto& object : loaded_) Object::DestroyImmediate(object);
  }
  // Keeps the length and clears the contents, so table indexes still fit the slots.
  loaded_.assign(loaded_.size(), nullptr);
  source_.reset();
  // From here on a second Unload returns at once and Contains answers false.
  MarkDestroyed();
}

}  // namespace scenix
