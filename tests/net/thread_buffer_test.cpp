// The per-thread buffers and the shared free list.

#include <gtest/gtest.h>

#include <latch>
#include <set>
#include <thread>
#include <vector>

#include "net/thread_buffer.h"

namespace {

// The buffers and the free list are static state shared by the whole process, so both are emptied
// before and after each test; otherwise the exact reuse order checked below would depend on
// earlier tests.
class ThreadBufferTest : public ::testing::Test {
 protected:
  void SetUp() override { ThreadBuffer::DestroyAllBuffer(); }
  void TearDown() override { ThreadBuffer::DestroyAllBuffer(); }
};

TEST_F(ThreadBufferTest, EachThreadKeepsItsOwnBuffer) {
  const ThreadBuffer::Bytes mine = ThreadBuffer::GetBuffer();
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->size(), ThreadBuffer::kBufferSize);
  EXPECT_EQ(ThreadBuffer::GetBuffer(), mine);
  (*mine)[0] = 42;

  // Declared outside the thread so that the handles keep the buffers alive after it ends; a
  // released buffer's address could be reused and spoil the comparisons.
  ThreadBuffer::Bytes theirs, theirsAgain;
  std::thread other([&] {
    theirs = ThreadBuffer::GetBuffer();
    theirsAgain = ThreadBuffer::GetBuffer();
  });
  other.join();
  EXPECT_NE(theirs, mine);
  EXPECT_EQ(theirsAgain, theirs);
  EXPECT_EQ(ThreadBuffer::GetBuffer(), mine);
  // The 42 written at the start is still there, so the other thread was not handed this buffer.
  EXPECT_EQ((*ThreadBuffer::GetBuffer())[0], 42);
}

TEST_F(ThreadBufferTest, FreedBuffersComeBackLastInFirstOut) {
  // Ten bytes of 7 make this buffer recognisable by size and content when it comes back.
  auto shortOne = std::make_shared<std::vector<uint8_t>>(10, uint8_t{7});
  auto longOne = ThreadBuffer::AllocBuffer();
  EXPECT_EQ(longOne->size(), ThreadBuffer::kBufferSize);
  ThreadBuffer::FreeBuffer(longOne);
  ThreadBuffer::FreeBuffer(shortOne);
  // Null must be ignored. Were it put on the list, the next AllocBuffer would return it instead of
  // shortOne.
  ThreadBuffer::FreeBuffer(nullptr);
  EXPECT_EQ(ThreadBuffer::AllocBuffer(), shortOne);
  // A freed buffer comes back as it was, so a caller can't count on kBufferSize for one that
  // someone else supplied.
  EXPECT_EQ(shortOne->size(), 10u);
  EXPECT_EQ((*shortOne)[9], 7) << "buffers are not cleared";
  EXPECT_EQ(ThreadBuffer::AllocBuffer(), longOne);
  // Both freed buffers have been taken out again, so the list is empty and a new buffer has to be
  // made.
  auto fresh = ThreadBuffer::AllocBuffer();
  EXPECT_NE(fresh, longOne);
  EXPECT_NE(fresh, shortOne);
  EXPECT_EQ(fresh->size(), ThreadBuffer::kBufferSize);
}

TEST_F(ThreadBufferTest, ClearHandsThreadBuffersOnAndDestroyForgetsThem) {
  const ThreadBuffer::Bytes mine = ThreadBuffer::GetBuffer();
  ThreadBuffer::Bytes theirs;
  std::thread other([&] { theirs = ThreadBuffer::GetBuffer(); });
  other.join();

  // Released in order of first request, so the other thread's buffer is on top.
  ThreadBuffer::ClearAllBuffer();
  // After clearing, this thread has no buffer and takes the top of the free list, which leaves
  // only its former one for AllocBuffer.
  EXPECT_EQ(ThreadBuffer::GetBuffer(), theirs);
  EXPECT_EQ(ThreadBuffer::AllocBuffer(), mine);

  // Puts one buffer on the free list while the other is assigned to this thread, so destroying has
  // to forget both kinds.
  ThreadBuffer::FreeBuffer(mine);
  ThreadBuffer::DestroyAllBuffer();
  const ThreadBuffer::Bytes next = ThreadBuffer::GetBuffer();
  EXPECT_NE(next, theirs);
  EXPECT_NE(next, mine);
  EXPECT_EQ(ThreadBuffer::AllocBuffer()->size(), ThreadBuffer::kBufferSize);
}

TEST_F(ThreadBufferTest, ManyThreadsAtOnce) {
  constexpr int kThreads = 8;
  std::vector<ThreadBuffer::Bytes> owned(kThreads);
  // Ints rather than bools, because vector<bool> packs neighbours into shared bytes and the
  // threads would race on them.
  std::vector<int> steady(kThreads, 1);
  std::latch allAssigned(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      owned[t] = ThreadBuffer::GetBuffer();
      for (int i = 0; i < 200; ++i) {
        // Works the shared free list from all threads while each also looks up its own buffer.
        ThreadBuffer::FreeBuffer(ThreadBuffer::AllocBuffer());
        if (ThreadBuffer::GetBuffer() != owned[t]) steady[t] = 0;
        (*owned[t])[static_cast<size_t>(i)] = static_cast<uint8_t>(t);
      }
      allAssigned.arrive_and_wait();  // all alive together, so no thread id is reused
    });
  }
  for (std::thread& thread : threads) thread.join();
  // The set compares pointers, so two threads given the same buffer would leave fewer than eight
  // entries.
  std::set<ThreadBuffer::Bytes> distinct(owned.begin(), owned.end());
  EXPECT_EQ(distinct.size(), static_cast<size_t>(kThreads));
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_TRUE(steady[t]) << t;
    // Index 199 is the last one written by the 200 rounds; in a shared buffer it could hold
    // another thread's number.
    EXPECT_EQ((*owned[t])[199], t);
  }
}

}  // namespace
