// Arbitrary bytes as a downloaded patch index, or as a binary patch with the file it starts from: the
// readers refuse what does not fit, and a patch never makes more than the size it is listed with.
// Input: "i" and an index text; or "p", the older file's length and the listed size (two bytes each,
// high byte first), the older file, then the patch.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "files/errors.h"
#include "fuzz_support.h"
#include "hot_update/binary_patch.h"
#include "hot_update/patch_index.h"

namespace {

std::size_t TwoBytes(std::string_view text, std::size_t at) {
  return (static_cast<std::size_t>(static_cast<unsigned char>(text[at])) << 8) |
         static_cast<unsigned char>(text[at + 1]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = gffuzz::Input(data, size);
  if (input.empty()) return 0;
  const std::string_view rest = std::string_view(input).substr(1);
  if (input[0] == 'i') {
    std::string problem;
    if (auto index = HotUpdate::PatchIndex::Read(rest, problem)) index->Find("a", "b", "c");
    return 0;
  }
  if (input[0] != 'p' || rest.size() < 4) return 0;
  const std::size_t fromSize = TwoBytes(rest, 0);
  const std::size_t listedSize = TwoBytes(rest, 2);
  if (fromSize > rest.size() - 4) return 0;
  static const std::string outPath =
      (std::filesystem::temp_directory_path() / ("gf_fuzz_patch." + std::to_string(::getpid()))).string();
  try {
    HotUpdate::BinaryPatch::Apply(rest.substr(4, fromSize), rest.substr(4 + fromSize),
                                  static_cast<std::int64_t>(listedSize), outPath);
  } catch (const GF::Error&) {
    // Refused: the client then fetches the whole file.
  }
  return 0;
}
