#pragma once
// The first bytes of a PNG file of a given size (signature and IHDR header): all a texture object needs
// besides its bytes, so tests can make images of any size without an encoder.

#include <cstdint>
#include <string>

namespace gftest {

inline std::string PngHeader(std::uint32_t width, std::uint32_t height) {
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (std::uint32_t value : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((value >> shift) & 0xff));
  return bytes + std::string(5, '\0');
}

}  // namespace gftest
