// Arbitrary text as an input timeline: it parses, or the error names the line; nothing else escapes.

#include <stdexcept>

#include "fuzz_support.h"
#include "scenix/input_timeline.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    scenix::InputTimeline::Parse(gffuzz::Input(data, size), "fuzz.json");
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
