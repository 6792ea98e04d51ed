#pragma once
// Enumerations shared by the socket driver and its contexts.

#include <cstdint>

namespace GF {

enum class ESocketType : int32_t {
  TCP = 1,
  UDP = 2,  // no operation creates such a context
};

enum class ESocketLimit : int32_t {
  ReadBufferMin = 1024,
  ReadBufferMax = 65536,
};

inline constexpr int32_t kReadBufferMin = static_cast<int32_t>(ESocketLimit::ReadBufferMin);
inline constexpr int32_t kReadBufferMax = static_cast<int32_t>(ESocketLimit::ReadBufferMax);

}  // namespace GF
