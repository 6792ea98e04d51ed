#include "scenix/heap_policy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace scenix {

void KeepFreedHeap() {
#if defined(__GLIBC__)
  ::mallopt(M_TRIM_THRESHOLD, static_cast<int>(kKeptHeapBytes));
  // Blocks below this come from the heap, so they are kept too; only very large ones are mapped alone.
  ::mallopt(M_MMAP_THRESHOLD, static_cast<int>(kKeptHeapBytes / 4));
#endif
}

}  // namespace scenix
