// The update server's files as objects of an S3 bucket behind a CDN. An object is uploaded only when the
// bucket does not hold it with the same MD5 already (its ETag, or the MD5 kept in its metadata where the
// ETag is not one), so a second publish uploads what changed and nothing else. Hashed names are cached
// for a year; lists and pointers are revalidated on every read.

#include <fmt/format.h>

#include "app/publish_s3_client.h"
#include "app/publish_store.h"
#include "files/errors.h"
#include "files/file_utils.h"
#include "hot_update/list_signature.h"

namespace gfapp::publish {
namespace {

// Must stay in lower case: Holds looks it up among the answer's headers, whose names S3Client has
// lowered.
constexpr const char* kMd5Metadata = "x-amz-meta-content-md5";

std::string CacheControl(PublishStore::Caching caching) {
  // 31536000 seconds are 365 * 24 * 3600. "no-cache" still lets a cache keep its copy but makes it
  // ask the store before using it.
  return caching == PublishStore::Caching::Immutable ? "public, max-age=31536000, immutable" : "no-cache";
}

// The base64 of the 16 bytes an MD5 text spells: S3 checks the upload against it.
std::string ContentMd5(const std::string& md5Hex) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const auto bytes = HotUpdate::ListSignature::FromHex(md5Hex, 16);
  std::string text;
  // Sixteen bytes make five groups of three and one of a single byte: 5 * 4 + 4 = 24 characters,
  // the last two "==". When the hex text cannot be read, the loop does not run and the result is
  // empty.
  for (std::size_t at = 0; bytes && at < bytes->size(); at += 3) {
    const std::size_t left = bytes->size() - at;
    // Packs up to three bytes into 24 bits, with zeros for the missing ones. A last byte 0xFF
    // gives 0xFF0000, whose first two 6-bit values are 63 and 48: "/w==".
    const unsigned word = ((*bytes)[at] << 16) | (left > 1 ? (*bytes)[at + 1] << 8 : 0) | (left > 2 ? (*bytes)[at + 2] : 0);
    text += kDigits[(word >> 18) & 63];
    text += kDigits[(word >> 12) & 63];
    text += left > 1 ? kDigits[(word >> 6) & 63] : '=';
    text += left > 2 ? kDigits[word & 63] : '=';
  }
  return text;
}

// Maps store keys to objects below one prefix and turns unexpected statuses into GF::Error. Write
// asks Holds first, so a new object costs a HEAD before its PUT, and one more HEAD if the caller
// has already asked.
class S3Store final : public PublishStore {
 public:
  S3Store(const std::string& bucket, std::string prefix, const std::string& endpoint)
      : client_(endpoint, bucket), bucket_(bucket), prefix_(std::move(prefix)) {}

  // The figures count calls, not distinct objects: an object found twice by Holds adds two to the
  // second one.
  std::string Summary() const override {
    return fmt::format("s3://{0}/{1}: {2} object(s) uploaded, {3} already there", bucket_, prefix_, uploaded_,
                       skipped_);
  }

  std::string Where(const std::string& key) const override {
    return fmt::format("s3://{0}/{1}", bucket_, Key(key));
  }

  std::optional<std::string> Read(const std::string& key) override {
    const S3Answer answer = client_.Send("GET", Key(key));
    // Nothing but 404 means absent. A 403 or a failure that outlasted the retries raises, so it
    // cannot pass for a missing object.
    if (answer.status == 404) return std::nullopt;
    if (answer.status != 200) throw Failure("download", key, answer);
    return answer.body;
  }

  bool Holds(const std::string& key, const std::string& md5) override {
    const S3Answer answer = client_.Send("HEAD", Key(key));
    if (answer.status == 404) return false;
    if (answer.status != 200) throw Failure("lookup", key, answer);
    const auto header = [&answer](const std::string& name) {
      const auto found = answer.headers.find(name);
      return found == answer.headers.end() ? std::string() : found->second;
    };
    // An ETag comes in double quotes, hence the added ones. It is no plain MD5 for multipart
    // uploads or some kinds of encryption, where the metadata written by Write decides.
    const bool held = header(kMd5Metadata) == md5 || header("etag") == "\"" + md5 + "\"";
    if (held) ++skipped_;
    return held;
  }

  bool Write(const std::string& key, const std::string& bytes, Caching caching) override {
    const std::string md5 = GF::Utils::FileUtils::md5(bytes);
    if (Holds(key, md5)) return false;
    // The explicit Content-Type replaces the form type libcurl would send with a body set through
    // CURLOPT_POSTFIELDS.
    const S3Answer answer = client_.Send("PUT", Key(key),
                                         {"Content-Type: application/octet-stream",
                                          "Cache-Control: " + CacheControl(caching),
                                          "Content-MD5: " + ContentMd5(md5), std::string(kMd5Metadata) + ": " + md5},
                                         bytes);
    if (answer.status != 200) throw Failure("upload", key, answer);
    ++uploaded_;
    return true;
  }

  void Remove(const std::string& key) override {
    const S3Answer answer = client_.Send("DELETE", Key(key));
    // S3 answers 204 whether or not the object existed; 404 is accepted for stores that report a
    // missing one.
    if (answer.status != 200 && answer.status != 204 && answer.status != 404) throw Failure("removal", key, answer);
  }

 private:
  // Prefix "game" and key "latest/Android.txt" give "game/latest/Android.txt". The prefix has no
  // trailing slash, as OpenS3Store strips them.
  std::string Key(const std::string& key) const { return prefix_.empty() ? key : prefix_ + "/" + key; }

  // Returns the error instead of throwing it, so that the throw stays visible at the call.
  GF::Error Failure(const char* what, const std::string& key, const S3Answer& answer) const {
    return GF::Error(fmt::format("{0}: {1} failed: {2}", Where(key), what, S3Client::Describe(answer)));
  }

  S3Client client_;
  std::string bucket_;
  std::string prefix_;
  int uploaded_ = 0;
  int skipped_ = 0;
};

}  // namespace

std::unique_ptr<PublishStore> OpenS3Store(const std::string& url, const std::string& endpoint) {
  std::string_view rest(url);
  rest.remove_prefix(std::string_view(kS3Scheme).size());
  const std::size_t slash = rest.find('/');
  const std::string bucket(rest.substr(0, slash));
  std::string prefix(slash == std::string_view::npos ? "" : rest.substr(slash + 1));
  while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
  if (bucket.empty()) throw GF::Error(fmt::format("{0}: no bucket (s3://BUCKET/PREFIX)", url));
  return std::make_unique<S3Store>(bucket, std::move(prefix), endpoint);
}

}  // namespace gfapp::publish
