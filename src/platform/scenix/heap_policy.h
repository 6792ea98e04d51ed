#pragma once
// How the process heap treats freed memory. A game frees and makes the same things again and again (a
// window closed and opened, a level unloaded and loaded): the allocator's default of handing every
// freed stretch over 128 KiB back to the kernel makes each of those touch fresh pages again, which
// costs more per object the more objects there are. The host keeps freed memory (up to kKeptHeapBytes at
// the top of the heap) for the next allocation; ScenixUtils.MonoGc still hands it all back on request.

#include <cstddef>

namespace scenix {

inline constexpr std::size_t kKeptHeapBytes = std::size_t{64} << 20;

// Sets the policy for the whole process; call once, early in main (the host, and benchmarks that
// measure what the host does).
void KeepFreedHeap();

}  // namespace scenix
