// Arbitrary text as "bundle.txt": entries are read or left out with a reason, values that do not parse
// raise GF::FormatError; nothing else may escape.

#include <string>
#include <vector>

#include "assets/bundle_config.h"
#include "assets/bundle_data_item.h"
#include "files/errors.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = gffuzz::Input(data, size);
  std::vector<std::string> rejected;
  try {
    for (const auto& item : GF::Resource::Bundle::BundleDataItem::DeserializeResItem(text, &rejected)) {
      GF::Resource::Bundle::BundleConfig::IsValidDirPath(item.DirPath);
    }
  } catch (const GF::FormatError&) {
  }
  return 0;
}
