// Arbitrary bytes as a downloaded statement of a version list or latest pointer: refused with a reason
// unless signed by the key, never a crash. The key is a fixed one whose secret nobody holds.

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "hot_update/latest_pointer.h"
#include "hot_update/list_statement.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string key(64, '7');
  const std::string text = gffuzz::Input(data, size);
  const std::vector<std::uint8_t> bytes(data, data + size);
  std::string problem;
  HotUpdate::LatestPointer::Read(text, "Android", key, problem);
  HotUpdate::ListStatement::Problem(bytes, "Android", "1.0.2", bytes, key);
  return 0;
}
