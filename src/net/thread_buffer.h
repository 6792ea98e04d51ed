#pragma once
// Large scratch buffers for reuse: every thread that asks owns one 5 MiB buffer, and further buffers go
// through a shared free list. Safe to call from any thread.
//
// A byte array is a std::vector<uint8_t> held by std::shared_ptr, so a buffer handed back keeps its
// identity (AllocBuffer after FreeBuffer(x) returns x itself).

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class ThreadBuffer {
 public:
  using Bytes = std::shared_ptr<std::vector<uint8_t>>;

  // One thread's assignment.
  struct Buffer {
    int32_t id;  // the owning thread's id
    Bytes data;
  };

  static constexpr size_t kBufferSize = 5242880;

  // The calling thread's own buffer, assigned on its first request and kept until ClearAllBuffer.
  static Bytes GetBuffer();
  // The most recently freed buffer (of whatever length), or a new one of kBufferSize bytes.
  static Bytes AllocBuffer();
  // Returns a buffer got from AllocBuffer to the free list; null is ignored.
  static void FreeBuffer(Bytes buffer);
  // Every thread's buffer goes to the free list; the next GetBuffer of any thread assigns afresh.
  // Call it only while no thread is using its buffer.
  static void ClearAllBuffer();
  // ClearAllBuffer, then the free list is emptied and its buffers are released.
  static void DestroyAllBuffer();

 private:
  static inline std::mutex lock_obj;
  static inline std::vector<Buffer> BufferList;      // in order of first request
  static inline std::vector<Bytes> BufferDataList;   // free list, last in first out
};
