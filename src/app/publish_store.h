#pragma once
// Where `gfhost publish` puts the update server's files: a local folder that any static HTTP server can
// serve, or an S3 bucket behind a CDN (publish_store_s3.h). Keys are the files' paths below the update
// server's base address ("1/Bundles/Android/version_list.1.0.1", "latest/Android.txt").

#include <memory>
#include <optional>
#include <string>

namespace gfapp::publish {

class PublishStore {
 public:
  // How long a CDN may keep an object: hashed names never change their bytes; lists and pointers do.
  enum class Caching { Immutable, Revalidate };

  virtual ~PublishStore() = default;

  // The object as a person finds it (a path, an s3:// address).
  virtual std::string Where(const std::string& key) const = 0;
  // The object's bytes; nullopt when there is none. Raises GF::Error when the store cannot answer.
  virtual std::optional<std::string> Read(const std::string& key) = 0;
  // Whether the object is there with bytes whose MD5 is `md5`. Raises GF::Error when the store cannot
  // answer.
  virtual bool Holds(const std::string& key, const std::string& md5) = 0;
  // Puts `bytes` there unless the object already holds them; answers whether it wrote. Raises GF::Error.
  virtual bool Write(const std::string& key, const std::string& bytes, Caching caching) = 0;
  // Removes the object when there is one. Raises GF::Error.
  virtual void Remove(const std::string& key) = 0;
  // What the publish did to the store, for its last line ("" when the counts above say it all).
  virtual std::string Summary() const { return ""; }
};

inline constexpr const char* kS3Scheme = "s3://";

// The update-server folder `folder`.
std::unique_ptr<PublishStore> OpenFolderStore(const std::string& folder);
// The objects below s3://BUCKET/PREFIX of the store at `endpoint` (AWS's own when empty), with the
// credentials of the environment (publish_s3_client.h); its Summary counts the uploads. Raises
// GF::Error for an address without a bucket or missing credentials.
std::unique_ptr<PublishStore> OpenS3Store(const std::string& url, const std::string& endpoint);

}  // namespace gfapp::publish
