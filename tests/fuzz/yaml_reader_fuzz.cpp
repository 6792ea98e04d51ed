// Feeds arbitrary text to the YAML reader and walks what it builds: reading, finding, collecting names,
// writing back and splitting inline values must either work or raise GF::FormatError, never crash.
// Any other exception escapes and is reported as a crash.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "files/errors.h"
#include "fuzz_support.h"
#include "util/yaml.h"

namespace {

void SplitValues(const YAML::Node& node) {
  if (node.Value) {
    try {
      YAML::DeserializeValue(*node.Value);
    } catch (const GF::FormatError&) {
    }
  }
  for (const YAML::Node* child : node.Children()) SplitValues(*child);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = gffuzz::Input(data, size);
  YAML::NodePtr root;
  try {
    root = YAML::LoadFromString(text);
  } catch (const GF::FormatError&) {
    return 0;
  }
  root->Find("m_Name");
  std::vector<YAML::Node*> all;
  root->Find("m_Name", all);
  root->AttributeForGenerateCode();
  YAML writer;
  writer.Deserialize(root.get());
  try {
    YAML::LoadFromString(writer.outPut);
  } catch (const GF::FormatError&) {
  }
  SplitValues(*root);
  return 0;
}
