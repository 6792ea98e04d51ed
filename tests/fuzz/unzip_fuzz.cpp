// Arbitrary bytes as a gzip stream: Unzip gives the inflated bytes or raises GF::FormatError, whatever the
// stream claims about its size.

#include "files/errors.h"
#include "files/file_utils.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gffuzz::Input(data, 0);
  try {
    GF::Utils::FileUtils::UnzipBytes(GF::Utils::Bytes(data, data + size));
  } catch (const GF::FormatError&) {
  }
  return 0;
}
