/*
 * Keeps a list of handlers for each event and calls them with a gesture record. Ids come from one
 * counter shared by the events, so Unsubscribe needs no event.
 */
#include "gesture/event_hub.h"

#include <algorithm>

namespace gesture {

int EventHub::Subscribe(GestureEvent event, Handler handler) {
  int id = next_id_++;
  handlers_[static_cast<size_t>(event)].push_back(std::make_shared<Entry>(Entry{id, std::move(handler)}));
  return id;
}

void EventHub::Unsubscribe(int id) {
  for (auto& list : handlers_) {
    // A running Raise walks its own copy of the list; this flag stops the removed entry there.
    for (auto& entry : list)
      if (entry->id == id) entry->live = false;
    std::erase_if(list, [id](const std::shared_ptr<Entry>& e) { return e->id == id; });
  }
}

int EventHub::HandlerCount(GestureEvent event) const {
  return static_cast<int>(handlers_[static_cast<size_t>(event)].size());
}

void EventHub::Raise(GestureEvent event, const Gesture& record) const {
  const auto& list = handlers_[static_cast<size_t>(event)];
  if (list.empty()) return;
  // Copied because handlers may change the list; one added now waits for the next Raise.
  auto entries = list;
  for (const auto& entry : entries)
    if (entry->live) entry->handler(record);
}

}  // namespace gesture
