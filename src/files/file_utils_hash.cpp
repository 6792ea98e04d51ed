// MD5 texts (whole, streamed and of files), remembered name hashes and the fast 32-bit hash.

#include <fcntl.h>

#include <openssl/evp.h>

#include <memory>

#include "files/errors.h"
#include "files/file_utils.h"
#include "files/file_utils_fs.h"
#include "files/md5_stream.h"

namespace GF::Utils {
namespace {

// Lets unique_ptr release the context through OpenSSL's own function, also when an exception is
// thrown.
struct DigestContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using DigestContext = std::unique_ptr<EVP_MD_CTX, DigestContextFree>;

// Fetched once: an implicit fetch on every digest costs more than hashing a short name.
const EVP_MD* Md5Algorithm() {
  // The static is initialised on the first call and freed at exit. A failed fetch is remembered as
  // null, so every later call raises too.
  static const std::unique_ptr<EVP_MD, decltype(&EVP_MD_free)> algorithm(EVP_MD_fetch(nullptr, "MD5", nullptr),
                                                                          &EVP_MD_free);
  if (!algorithm) throw Error("MD5 is not available from libcrypto");
  return algorithm.get();
}

// Writes the high half of each byte first: 0x3a becomes "3a", and MD5's 16 bytes become 32
// characters.
std::string ToMd5Text(const unsigned char* digest, unsigned int length) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text(length * 2, '0');
  for (unsigned int i = 0; i < length; ++i) {
    text[2 * i] = kHex[digest[i] >> 4];
    text[2 * i + 1] = kHex[digest[i] & 0x0F];
  }
  return text;
}

// One-shot digest for data already in memory; Md5OfFile uses Md5Stream so that a file's size does
// not matter.
std::string Md5Of(const void* data, size_t size) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(data, size, digest, &length, Md5Algorithm(), nullptr) != 1) throw Error("MD5 digest failed");
  return ToMd5Text(digest, length);
}

// Streams the file through the digest in large reads; the kernel is told the access is sequential so it
// reads ahead.
std::string Md5OfFile(const std::string& path) {
  const fsutil::FileDescriptor file = fsutil::OpenForReading(path);
  ::posix_fadvise(file.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
  Md5Stream digest;
  // One mebibyte, kept on the heap because it is large for a thread's stack, and left
  // uninitialised since ReadSome fills what is hashed.
  constexpr size_t kChunk = 1 << 20;
  const std::unique_ptr<unsigned char[]> buffer(new unsigned char[kChunk]);
  while (const size_t n = fsutil::ReadSome(file, buffer.get(), kChunk, path)) digest.Update(buffer.get(), n);
  return digest.Finish();
}

}  // namespace

struct Md5Stream::Context {
  DigestContext digest{EVP_MD_CTX_new()};
};

Md5Stream::Md5Stream() : context_(std::make_unique<Context>()) {
  // Checked before Reset, which hands the context to OpenSSL and makes the new object ready for
  // Update.
  if (!context_->digest) throw Error("MD5 digest failed");
  Reset();
}

// Must stay below the definition of Context, because destroying it needs the complete type.
Md5Stream::~Md5Stream() = default;

void Md5Stream::Update(const void* data, std::size_t size) {
  if (EVP_DigestUpdate(context_->digest.get(), data, size) != 1) throw Error("MD5 digest failed");
}

void Md5Stream::Reset() {
  if (EVP_DigestInit_ex2(context_->digest.get(), Md5Algorithm(), nullptr) != 1) throw Error("MD5 digest failed");
}

std::string Md5Stream::Finish() {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(context_->digest.get(), digest, &length) != 1) throw Error("MD5 digest failed");
  // A finalised context accepts no more data until it is initialised again; this makes the object
  // reusable for a new text. The result is already in the local array.
  Reset();
  return ToMd5Text(digest, length);
}

// Hands out the live table, created on first use, so MD5Path's insertions persist between calls.
std::unordered_map<std::string, std::string>& FileUtils::cachedMD5() {
  static std::unordered_map<std::string, std::string> table;
  return table;
}

std::unordered_map<std::string, std::string>& FileUtils::md5ToPath() {
  static std::unordered_map<std::string, std::string> table;
  return table;
}

std::string FileUtils::md5(std::string_view source) { return Md5Of(source.data(), source.size()); }

std::string FileUtils::md5ForBytes(const Bytes& data) { return Md5Of(data.data(), data.size()); }

// A miss fills both tables, keeping the reverse lookup in step with the cache. emplace leaves an
// existing entry alone, so if two texts shared a hash, the first would stay the answer of
// MD5ToPath.
std::string FileUtils::MD5Path(const std::string& source) {
  auto& cache = cachedMD5();
  if (const auto found = cache.find(source); found != cache.end()) return found->second;
  std::string hash = md5(source);
  cache.emplace(source, hash);
  md5ToPath().emplace(hash, source);
  return hash;
}

// The parameter hides the method of the same name here. A hash made by md5() directly is not
// recorded and comes back unchanged.
std::string FileUtils::MD5ToPath(const std::string& md5) {
  const auto& table = md5ToPath();
  const auto found = table.find(md5);
  return found == table.end() ? md5 : found->second;
}

std::string FileUtils::md5file(const std::string& file) {
  try {
    return Md5OfFile(file);
  } catch (const std::exception& e) {
    // Any standard exception is replaced by a plain Error, so callers tell a missing file from
    // other failures only by the text.
    throw Error(std::string("md5file() fail, error:") + e.what());
  }
}

int32_t FileUtils::ComputeHash(const Bytes& data) {
  // Unsigned arithmetic wraps; the right shifts of the mix act on the signed value (sign-propagating).
  uint32_t h = 2166136261u;
  // XOR comes before the multiplication, which is what makes it FNV-1a. Empty data skips the loop
  // and still goes through the mix.
  for (const uint8_t b : data) h = (h ^ b) * 16777619u;
  // The sign matters: 0x80000000 shifted by 7 gives 0xFF000000 here, where an unsigned shift would
  // give 0x01000000.
  const auto arithmeticShiftRight = [](uint32_t v, int bits) {
    return static_cast<uint32_t>(static_cast<int32_t>(v) >> bits);
  };
  // Each step works on the result of the one before, so changing the order or a shift changes
  // every hash.
  h += h << 13;
  h ^= arithmeticShiftRight(h, 7);
  h += h << 3;
  h ^= arithmeticShiftRight(h, 17);
  h += h << 5;
  return static_cast<int32_t>(h);
}

}  // namespace GF::Utils
