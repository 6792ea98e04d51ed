#pragma once
// The bytes of a text, as the byte-level file functions take and give them.

#include <string_view>

#include "files/file_utils.h"

namespace gftest {

inline GF::Utils::Bytes ToBytes(std::string_view text) { return GF::Utils::Bytes(text.begin(), text.end()); }

}  // namespace gftest
