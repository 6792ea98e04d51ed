// Arbitrary bytes as a downloaded version list: the check refuses what is not usable, and what it lets
// through parses into entries.

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "hot_update/file_version_list.h"
#include "hot_update/version_list_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gffuzz::Input(data, 0);
  const std::vector<std::uint8_t> body(data, data + size);
  std::string text;
  if (HotUpdate::VersionListCheck::ProblemOfBody(body, text).empty()) {
    HotUpdate::FileVersionList::Parse("http://127.0.0.1/1", text);
  }
  return 0;
}
