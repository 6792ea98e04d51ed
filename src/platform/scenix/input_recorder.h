#pragma once
// Records the input a run applies (touches, mouse, wheel, keys), each event under the frame that applied
// it, as an input timeline (docs/input-timelines.md) that names the screen size it was made at. Played
// back with --input and the same --step, its frames see exactly the input the recorded frames saw.

#include <string>
#include <vector>

#include "scenix/input_state.h"

namespace scenix {

class InputRecorder {
 public:
  // Records from now on; the screen size is taken now. One recorder at a time.
  InputRecorder();
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // The timeline's JSON text.
  std::string ToJson() const;
  // Writes it through a temporary file beside path; throws std::runtime_error when it cannot.
  void Save(const std::string& path) const;
  size_t size() const { return events_.size(); }

 private:
  struct Recorded {
    int frame;
    detail::RawInputEvent event;
  };
  std::vector<Recorded> events_;
  int width_;
  int height_;
};

}  // namespace scenix
