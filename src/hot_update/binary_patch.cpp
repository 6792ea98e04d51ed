/*
 * Encodes a file against an older one with zstd, and rebuilds it chunk by chunk onto disk while
 * hashing the bytes written. Both directions pass the old bytes as a raw prefix and take the
 * window from the same function, so the reader must be given the same old file and the true size
 * of the new one. zstd results go through one check that turns failures into GF::Error, and the
 * owning pointers then free contexts and file.
 */
#include "hot_update/binary_patch.h"

#include <zstd.h>

#include <fmt/format.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "files/errors.h"
#include "files/md5_stream.h"

namespace HotUpdate {
namespace {

// Publishing runs once and every client downloads the result: spend the time on smaller patches.
constexpr int kPatchLevel = 19;

// The window that reaches from the end of the new file back to the start of the old one.
int PatchWindowLog(std::uint64_t fromSize, std::uint64_t toSize) {
  const ZSTD_bounds bounds = ZSTD_cParam_getBounds(ZSTD_c_windowLog);
  // The smallest power of two that holds both files, within zstd's bounds: 3 MiB and 2 MiB give 23
  // (8 MiB), as 22 reaches only 4 MiB.
  int log = bounds.lowerBound;
  while (log < bounds.upperBound && (std::uint64_t{1} << log) < fromSize + toSize) ++log;
  return log;
}

struct CContextFree {
  void operator()(ZSTD_CCtx* context) const { ZSTD_freeCCtx(context); }
};
struct DContextFree {
  void operator()(ZSTD_DCtx* context) const { ZSTD_freeDCtx(context); }
};
struct FileClose {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// zstd returns byte counts and error codes in the same size_t, so a result is usable as a count
// only after this.
void Check(size_t code, const char* what) {
  if (ZSTD_isError(code)) throw GF::Error(fmt::format("{0}: {1}", what, ZSTD_getErrorName(code)));
}

}  // namespace

std::string BinaryPatch::Make(std::string_view from, std::string_view to) {
  std::unique_ptr<ZSTD_CCtx, CContextFree> context(ZSTD_createCCtx());
  if (!context) throw GF::Error("zstd: no compression context");
  ZSTD_CCtx* c = context.get();
  Check(ZSTD_CCtx_setParameter(c, ZSTD_c_compressionLevel, kPatchLevel), "zstd level");
  Check(ZSTD_CCtx_setParameter(c, ZSTD_c_windowLog, PatchWindowLog(from.size(), to.size())), "zstd window");
  Check(ZSTD_CCtx_setParameter(c, ZSTD_c_enableLongDistanceMatching, 1), "zstd long-distance matching");
  // Apply compares this size with the listed one before decoding; a frame without it is refused
  // there.
  Check(ZSTD_CCtx_setParameter(c, ZSTD_c_contentSizeFlag, 1), "zstd content size");
  Check(ZSTD_CCtx_setParameter(c, ZSTD_c_checksumFlag, 1), "zstd checksum");
  // zstd keeps a reference, not a copy: `from` must stay valid until the compression below
  // returns.
  Check(ZSTD_CCtx_refPrefix(c, from.data(), from.size()), "zstd prefix");
  std::string patch(ZSTD_compressBound(to.size()), '\0');
  const size_t written = ZSTD_compress2(c, patch.data(), patch.size(), to.data(), to.size());
  Check(written, "zstd compression");
  patch.resize(written);
  return patch;
}

std::string BinaryPatch::Apply(std::string_view from, std::string_view patch, std::int64_t size,
                               const std::string& outPath) {
  const auto expected = static_cast<std::uint64_t>(size < 0 ? 0 : size);
  // Tested before the fopen below, which empties an existing file, so a patch of the wrong size
  // leaves `outPath` as it was.
  const unsigned long long announced = ZSTD_getFrameContentSize(patch.data(), patch.size());
  if (announced == ZSTD_CONTENTSIZE_ERROR) throw GF::Error("not a zstd frame");
  if (announced != expected)
    throw GF::Error(fmt::format("it makes {0} bytes, not the listed {1}",
                                announced == ZSTD_CONTENTSIZE_UNKNOWN ? std::string("an unknown number of")
                                                                      : std::to_string(announced),
                                expected));
  std::unique_ptr<ZSTD_DCtx, DContextFree> context(ZSTD_createDCtx());
  if (!context) throw GF::Error("zstd: no decompression context");
  ZSTD_DCtx* d = context.get();
  // Without this, zstd's default limit of 27 (128 MiB) would apply, too small for the windows of
  // large files.
  Check(ZSTD_DCtx_setParameter(d, ZSTD_d_windowLogMax, PatchWindowLog(from.size(), expected)), "zstd window");
  Check(ZSTD_DCtx_refPrefix(d, from.data(), from.size()), "zstd prefix");
  std::unique_ptr<std::FILE, FileClose> out(std::fopen(outPath.c_str(), "wb"));
  if (!out) throw GF::Error(fmt::format("{0}: cannot be created", outPath));

  GF::Utils::Md5Stream md5;
  std::vector<char> chunk(ZSTD_DStreamOutSize());
  ZSTD_inBuffer in{patch.data(), patch.size(), 0};
  std::uint64_t made = 0;
  // Any nonzero value enters the loop; zstd answers 0 once the frame is fully decoded and flushed.
  size_t left = 1;
  while (left != 0) {
    ZSTD_outBuffer piece{chunk.data(), chunk.size(), 0};
    left = ZSTD_decompressStream(d, &piece, &in);
    Check(left, "the patch does not apply");
    made += piece.pos;
    if (made > expected) throw GF::Error("it makes more bytes than listed");
    if (piece.pos > 0 && std::fwrite(chunk.data(), 1, piece.pos, out.get()) != piece.pos)
      throw GF::Error(fmt::format("{0}: cannot be written", outPath));
    md5.Update(chunk.data(), piece.pos);
    // A full piece may mean more output is waiting inside zstd, so only a partly filled one proves
    // the input ran out early.
    if (left != 0 && in.pos == in.size && piece.pos < piece.size) throw GF::Error("the patch is cut short");
  }
  if (in.pos != in.size) throw GF::Error("bytes follow the patch");
  if (made != expected) throw GF::Error(fmt::format("it makes {0} bytes, not the listed {1}", made, expected));
  // Buffered bytes may reach the disk only here, so the result counts. release() keeps the deleter
  // from closing twice.
  if (std::fclose(out.release()) != 0) throw GF::Error(fmt::format("{0}: cannot be written", outPath));
  return md5.Finish();
}

}  // namespace HotUpdate
