#pragma once
// Scripted input for headless runs: a JSON file of timed events (docs/input-timelines.md) replayed
// into the input source, deterministically in game time or frame numbers. Several timelines merge by
// time; within one frame, events given by frame number come before those given in seconds, and events
// due at the same moment keep the order of their files and lines. A timeline that names the screen it
// was made at (a recording) is played on another screen with its positions scaled to it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scenix/input_state.h"

namespace scenix {

class InputTimeline {
 public:
  struct Entry {
    double at = 0.0;  // game seconds, or a frame number
    bool byFrame = false;
    int source = 0;   // which merged file
    int line = 0;
    std::vector<detail::RawInputEvent> events;
  };

  // Throws std::invalid_argument "<name>:<line>: <what is wrong>" for a timeline that is not one.
  static InputTimeline Parse(std::string_view text, const std::string& name);
  static InputTimeline Load(const std::string& path);

  // Adds the other timeline's events after this one's at equal times.
  void Merge(InputTimeline other);

  // Posts every event due by this game time and frame to the input source, each once.
  void PostDue(double gameTime, int frame);
  // Scales the positions of the timelines made on another screen to this one (each named in a log line).
  void FitToScreen(int width, int height);
  bool Finished() const { return next_seconds_ >= by_seconds_.size() && next_frame_ >= by_frame_.size(); }
  size_t size() const { return by_seconds_.size() + by_frame_.size(); }

 private:
  void Sort();

  struct Source {
    std::string name;
    int width = 0;  // the screen it was made at; 0: not named
    int height = 0;
  };

  std::vector<Entry> by_seconds_;
  std::vector<Entry> by_frame_;
  size_t next_seconds_ = 0;
  size_t next_frame_ = 0;
  std::vector<Source> sources_;
};

// Replays the timeline through an input feed from the next frame on; returns the feed id
// (InputSource::RemoveFeed stops it).
int PlayInputTimeline(std::shared_ptr<InputTimeline> timeline);

}  // namespace scenix
