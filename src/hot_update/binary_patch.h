#pragma once
// BinaryPatch: one file made from an older one. A patch is a zstd frame compressed with the old file as
// its prefix dictionary and long-distance matching, so runs the two files share cost a few bytes each
// wherever they moved. Its window covers both files, which is also the most the reader allows: a frame
// asking for more memory than the two files justify is refused before anything is decoded.

#include <cstdint>
#include <string>
#include <string_view>

namespace HotUpdate {

class BinaryPatch {
 public:
  // The patch that turns `from` into `to`. Raises GF::Error when zstd fails.
  static std::string Make(std::string_view from, std::string_view to);

  // Writes the file `patch` makes of `from` to `outPath` (replaced) and answers its MD5 text. The file
  // must come out exactly `size` bytes long. Raises GF::Error saying why it does not apply; `outPath` may
  // then hold a part of the result.
  static std::string Apply(std::string_view from, std::string_view patch, std::int64_t size,
                           const std::string& outPath);
};

}  // namespace HotUpdate
