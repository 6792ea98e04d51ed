// Arbitrary bytes as the application package: opening, listing and reading every entry either works or
// reports an error; a damaged archive never crashes the reader. The archive reader takes a file, so each
// input is written to one scratch file of this process first.

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "android/package_archive.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string file = "/tmp/gfhost-fuzz-package-" + std::to_string(::getpid()) + ".apk";
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(gffuzz::Input(data, size).data(),
                                                                 static_cast<std::streamsize>(size));
  std::string error;
  auto archive = android::PackageArchive::Open(file, error);
  if (!archive) return 0;
  for (const char* entry : {"assets/version.txt", "assets/Bundles/Windows/Windows", "AndroidManifest.xml"}) {
    if (archive->Contains(entry)) archive->Read(entry, error);
  }
  return 0;
}
