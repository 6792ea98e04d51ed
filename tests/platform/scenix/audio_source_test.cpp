// The sound player's state over frames: playing on enable, pausing, looping, stopping at the end, and
// its place advancing on unscaled time.

#include "scenix/audio_source.h"
#include "scenix/time.h"
#include "scenix_test.h"

namespace scenix_test {
namespace {

using scenix::AudioSource;
using scenix::GameObject;

class AudioSourceTest : public EngineTest {
 protected:
  std::shared_ptr<AudioSource> Source(float clipLength, bool playOnAwake) {
    auto clip = std::make_shared<scenix::AudioClip>();
    clip->length = clipLength;
    auto go = GameObject::Create("Speaker");
    go->SetActive(false);
    auto source = go->AddComponent<AudioSource>();
    source->clip = clip;
    source->playOnAwake = playOnAwake;
    go->SetActive(true);
    return source;
  }
};

TEST_F(AudioSourceTest, PlaysOnEnableAndStopsAtTheEndOfTheClip) {
  auto source = Source(1.0f, true);
  EXPECT_TRUE(source->isPlaying());
  Frames(2, 0.25);
  EXPECT_NEAR(source->time(), 0.5f, 1e-4);
  Frames(3, 0.25);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, LoopsPausesAndRunsOnUnscaledTimeTimesPitch) {
  auto source = Source(1.0f, false);
  EXPECT_FALSE(source->isPlaying());
  source->loop = true;
  source->pitch = 2.0f;
  scenix::Time::set_timeScale(0.0f);
  source->Play();
  Frames(3, 0.25);  // 1.5 s of clip: wrapped once
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.5f, 1e-4);
  source->Pause();
  Frames(2, 0.25);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.5f, 1e-4);
  source->UnPause();
  source->set_time(5.0f);  // held within the clip
  EXPECT_EQ(source->time(), 1.0f);
  source->Stop();
  EXPECT_EQ(source->time(), 0.0f);
  source->clip = nullptr;
  source->Play();
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace scenix_test
