#pragma once
// Subscribers of the recognizer's events. Handlers of an event run in the order they subscribed; one may
// subscribe or unsubscribe others while it runs (one removed meanwhile does not run).

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "gesture/gesture_event.h"

namespace gesture {

class EventHub {
 public:
  using Handler = std::function<void(const Gesture&)>;

  int Subscribe(GestureEvent event, Handler handler);
  void Unsubscribe(int id);
  int HandlerCount(GestureEvent event) const;
  void Raise(GestureEvent event, const Gesture& record) const;

 private:
  struct Entry {
    int id;
    Handler handler;
    bool live = true;
  };
  std::array<std::vector<std::shared_ptr<Entry>>, kGestureEventCount> handlers_;
  int next_id_ = 1;
};

}  // namespace gesture
