#include "net/thread_buffer.h"

#include <unistd.h>

#include <algorithm>

namespace {

// The kernel's thread id: unique among live threads, and a thread that reuses a finished thread's id
// inherits its buffer instead of leaving it stranded.
int32_t CurrentThreadId() { return static_cast<int32_t>(::gettid()); }

}  // namespace

ThreadBuffer::Bytes ThreadBuffer::GetBuffer() {
  const int32_t id = CurrentThreadId();
  {
    std::lock_guard lock(lock_obj);
    auto found = std::find_if(BufferList.begin(), BufferList.end(), [id](const Buffer& b) { return b.id == id; });
    if (found != BufferList.end()) return found->data;
  }
  Bytes data = AllocBuffer();
  std::lock_guard lock(lock_obj);
  BufferList.push_back(Buffer{id, data});
  return data;
}

ThreadBuffer::Bytes ThreadBuffer::AllocBuffer() {
  {
    std::lock_guard lock(lock_obj);
    if (!BufferDataList.empty()) {
      Bytes last = std::move(BufferDataList.back());
      BufferDataList.pop_back();
      return last;
    }
  }
  return std::make_shared<std::vector<uint8_t>>(kBufferSize);
}

void ThreadBuffer::FreeBuffer(Bytes buffer) {
  if (!buffer) return;
  std::lock_guard lock(lock_obj);
  BufferDataList.push_back(std::move(buffer));
}

void ThreadBuffer::ClearAllBuffer() {
  std::lock_guard lock(lock_obj);
  for (Buffer& assignment : BufferList) BufferDataList.push_back(std::move(assignment.data));
  BufferList.clear();
}

void ThreadBuffer::DestroyAllBuffer() {
  ClearAllBuffer();
  std::vector<Bytes> released;
  {
    std::lock_guard lock(lock_obj);
    released.swap(BufferDataList);
  }
  // The memory goes back outside the lock, when `released` ends.
}
