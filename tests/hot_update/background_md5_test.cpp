// The background MD5 gives the same text as hashing the whole at once, whatever the pieces and however
// many streams share its thread.

#include "hot_update/background_md5.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "files/file_utils.h"

namespace {

using HotUpdate::BackgroundMd5;

std::string Body(int seed, size_t size) {
  std::string body(size, '\0');
  for (size_t i = 0; i < size; ++i) body[i] = static_cast<char>((i * 131 + seed * 7) % 251);
  return body;
}

TEST(BackgroundMd5Test, InterleavedStreamsMatchTheWholeHash) {
  std::vector<std::string> bodies;
  std::vector<std::unique_ptr<BackgroundMd5>> streams;
  for (int i = 0; i < 5; ++i) {
    bodies.push_back(Body(i, 100'000 + static_cast<size_t>(i) * 7'919));
    streams.push_back(std::make_unique<BackgroundMd5>());
  }
  for (size_t at = 0; at < 140'000; at += 4'096) {
    for (size_t i = 0; i < bodies.size(); ++i) {
      if (at < bodies[i].size()) streams[i]->Update(bodies[i].data() + at, std::min<size_t>(4'096, bodies[i].size() - at));
    }
  }
  for (size_t i = 0; i < bodies.size(); ++i) EXPECT_EQ(streams[i]->Finish(), GF::Utils::FileUtils::md5(bodies[i])) << i;
}

TEST(BackgroundMd5Test, ResetAndFinishStartOver) {
  // Stale bytes still gathered, and stale bytes already handed to the thread.
  for (size_t staleSize : {size_t{11}, size_t{600'000}}) {
    const std::string stale = Body(3, staleSize);
    BackgroundMd5 md5;
    md5.Update(stale.data(), stale.size());
    md5.Reset();
    md5.Update("hello", 5);
    EXPECT_EQ(md5.Finish(), GF::Utils::FileUtils::md5("hello")) << staleSize;
    EXPECT_EQ(md5.Finish(), GF::Utils::FileUtils::md5("")) << staleSize;
  }
}

TEST(BackgroundMd5Test, TurnsReadyOnceEverythingFedIsHashed) {
  const std::string body = Body(5, 100'000);  // less than one hand-over: gathered until asked
  BackgroundMd5 md5;
  EXPECT_TRUE(md5.IsReady());
  md5.Update(body.data(), body.size());
  while (!md5.IsReady()) {
  }
  EXPECT_EQ(md5.Finish(), GF::Utils::FileUtils::md5(body));
}

TEST(BackgroundMd5Test, AStreamDroppedWithBytesQueuedDoesNotDisturbOthers) {
  const std::string body = Body(9, 1 << 20);
  BackgroundMd5 kept;
  {
    BackgroundMd5 dropped;
    dropped.Update(body.data(), body.size());
  }
  kept.Update(body.data(), body.size());
  EXPECT_EQ(kept.Finish(), GF::Utils::FileUtils::md5(body));
}

}  // namespace
