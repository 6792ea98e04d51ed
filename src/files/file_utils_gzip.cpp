// gzip streams (RFC 1952) through zlib: one member at level 6 when compressing; when decompressing,
// consecutive members are read one after another as gzip(1) does.

#include <zlib.h>

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "files/errors.h"
#include "files/file_utils.h"
#include "files/text_encoding.h"

namespace GF::Utils {
namespace {

constexpr int kLevel = 6;
constexpr int kGzipWindowBits = 15 + 16;  // +16: gzip header and trailer, nothing else accepted
constexpr int kMemLevel = 8;
// zlib counts in 32-bit units; larger buffers are fed in slices.
constexpr size_t kMaxSlice = std::numeric_limits<uInt>::max();

uInt Slice(size_t remaining) { return static_cast<uInt>(std::min(remaining, kMaxSlice)); }

Bytes Compress(const void* data, size_t size) {
  if (size == 0) return {};
  z_stream stream{};
  if (deflateInit2(&stream, kLevel, Z_DEFLATED, kGzipWindowBits, kMemLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw Error("gzip: cannot start the compressor");
  }
  // One pass into a buffer of the bound's size: no output copies, no growth.
  Bytes out(deflateBound(&stream, size));
  const auto* in = static_cast<const Bytef*>(data);
  size_t consumed = 0, produced = 0;
  int result = Z_OK;
  while (result == Z_OK) {
    stream.next_in = const_cast<Bytef*>(in + consumed);
    stream.avail_in = Slice(size - consumed);
    stream.next_out = out.data() + produced;
    stream.avail_out = Slice(out.size() - produced);
    const uInt inBefore = stream.avail_in, outBefore = stream.avail_out;
    const bool last = size - consumed == stream.avail_in;
    result = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
    consumed += inBefore - stream.avail_in;
    produced += outBefore - stream.avail_out;
    if (result == Z_BUF_ERROR && produced == out.size()) {
      out.resize(out.size() * 2);  // the bound holds; kept for safety against a short bound
      result = Z_OK;
    }
  }
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw Error(fmt::format("gzip: compression failed ({0})", result));
  out.resize(produced);
  return out;
}

// Ends the inflater on every path out.
struct Inflater {
  z_stream stream{};
  Inflater() {
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw Error("gzip: cannot start the decompressor");
  }
  ~Inflater() { inflateEnd(&stream); }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;
};

// The trailer's size field (of the last member, modulo 2^32) sizes the output; a lying field only costs a
// reallocation, and the hint is capped at DEFLATE's largest possible expansion.
size_t OutputSizeHint(const uint8_t* data, size_t size) {
  if (size < 18) return 64;
  const uint8_t* t = data + size - 4;
  const size_t stated = t[0] | (t[1] << 8) | (t[2] << 16) | (static_cast<size_t>(t[3]) << 24);
  return std::clamp<size_t>(stated, 64, size * 1032);
}

// Inflates at most `maxSize` bytes: a stream that holds more is refused before it is all in memory.
template <class Buffer>
Buffer Decompress(const uint8_t* data, size_t size, size_t maxSize = std::numeric_limits<size_t>::max() - 1) {
  Buffer out;
  if (size == 0) return out;  // an empty stream holds no data
  Inflater inflater;
  z_stream& stream = inflater.stream;
  // One byte past the limit tells a stream of exactly maxSize bytes from a longer one.
  const size_t cap = maxSize + 1;
  out.resize(std::min(OutputSizeHint(data, size), cap));
  size_t consumed = 0, produced = 0;
  for (;;) {
    if (produced == out.size()) {
      if (out.size() == cap) throw FormatError(fmt::format("gzip: the data holds more than {0} bytes", maxSize));
      out.resize(out.size() > cap / 2 ? cap : out.size() * 2);
    }
    stream.next_in = const_cast<Bytef*>(data + consumed);
    stream.avail_in = Slice(size - consumed);
    stream.next_out = reinterpret_cast<Bytef*>(out.data()) + produced;
    stream.avail_out = Slice(out.size() - produced);
    const uInt inBefore = stream.avail_in, outBefore = stream.avail_out;
    const int result = inflate(&stream, Z_NO_FLUSH);
    consumed += inBefore - stream.avail_in;
    produced += outBefore - stream.avail_out;
    if (result == Z_STREAM_END) {
      if (consumed == size) break;
      inflateReset(&stream);  // another member follows
    } else if (result == Z_BUF_ERROR) {
      // No progress possible: either the output is full (grown above) or the input ended too early.
      if (consumed == size && produced < out.size()) throw FormatError("gzip: the compressed data is truncated");
    } else if (result != Z_OK) {
      throw FormatError(fmt::format("gzip: the data is not a valid gzip stream ({0})",
                                    stream.msg ? stream.msg : zError(result)));
    }
  }
  if (produced > maxSize) throw FormatError(fmt::format("gzip: the data holds more than {0} bytes", maxSize));
  out.resize(produced);
  return out;
}

}  // namespace

Bytes FileUtils::Zip(std::string_view str) { return Compress(str.data(), str.size()); }

Bytes FileUtils::Zip(const Bytes& bytes) { return Compress(bytes.data(), bytes.size()); }

std::string FileUtils::Unzip(const Bytes& bytes) {
  return SanitizeUtf8(Decompress<std::string>(bytes.data(), bytes.size()));
}

Bytes FileUtils::UnzipBytes(const Bytes& bytes) { return Decompress<Bytes>(bytes.data(), bytes.size()); }

std::string FileUtils::Unzip(const Bytes& bytes, size_t maxSize) {
  return SanitizeUtf8(Decompress<std::string>(bytes.data(), bytes.size(), maxSize));
}

}  // namespace GF::Utils
