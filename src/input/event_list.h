#pragma once
// A multicast callback list: handlers run in the order they were added; removing takes out the last
// occurrence of a handler, matched by the identity it was added with (a Lua function's identity, or
// any stable pointer a host caller chooses). A list with no handlers is not set.

#include <functional>
#include <memory>
#include <vector>

namespace GF::Input {

template <class... A>
class EventList {
 public:
  using Handler = std::function<void(A...)>;

  void Add(Handler handler, const void* identity) {
    handlers_.push_back(std::make_shared<Entry>(Entry{std::move(handler), identity}));
  }
  // False when no handler has that identity.
  bool Remove(const void* identity) {
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
      if ((*it)->identity != identity) continue;
      (*it)->live = false;
      handlers_.erase(std::next(it).base());
      return true;
    }
    return false;
  }
  bool IsSet() const { return !handlers_.empty(); }
  int Count() const { return static_cast<int>(handlers_.size()); }
  void Clear() { handlers_.clear(); }

  // Every handler in turn; a handler removed by an earlier one does not run, one added runs next time.
  void Raise(A... args) const {
    auto entries = handlers_;
    for (const auto& entry : entries)
      if (entry->live) entry->handler(args...);
  }

 private:
  struct Entry {
    Handler handler;
    const void* identity;
    bool live = true;
  };
  std::vector<std::shared_ptr<Entry>> handlers_;
};

}  // namespace GF::Input
