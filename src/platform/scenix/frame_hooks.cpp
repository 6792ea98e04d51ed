/*
 * Keeps an ordered list of callbacks per frame stage and runs them on request. While a stage runs
 * its list is frozen: Add() parks new entries and Remove() only flags old ones, and Settle()
 * applies both once the run is over.
 */
#include "scenix/frame_hooks.h"

#include <algorithm>
#include <exception>

#include "scenix/exception_report.h"
#include "scenix/log.h"

namespace scenix::detail {

int FrameHooks::Add(FrameStage stage, std::function<void()> hook, int order) {
  if (!hook) return 0;
  Stage& s = stages_[static_cast<size_t>(stage)];
  Entry entry{next_id_++, order, std::move(hook), false};
  const int id = entry.id;
  if (s.running) {
    s.added.push_back(std::move(entry));
  } else {
    Insert(s.entries, std::move(entry));
  }
  return id;
}

void FrameHooks::Remove(int id) {
  for (Stage& s : stages_) {
    for (auto* list : {&s.entries, &s.added}) {
      for (Entry& e : *list) {
        // An entry is flagged rather than erased, so a hook can remove itself without destroying
        // the function being executed.
        if (e.id != id || e.removed) continue;
        e.removed = true;
        s.holes = true;
        if (!s.running) Settle(s);
        return;
      }
    }
  }
}

void FrameHooks::Run(FrameStage stage) {
  Stage& s = stages_[static_cast<size_t>(stage)];
  if (s.running || s.entries.empty()) return;  // a hook that steps its own stage again would recurse forever
  s.running = true;
  // Entries stay in place during the run (additions wait in `added`, removals only set a flag).
  for (Entry& entry : s.entries) {
    if (entry.removed) continue;
    try {
      entry.hook();
    } catch (...) {
      // Reported per hook, so one that throws does not keep the later ones from running.
      ReportException(std::current_exception());
    }
  }
  s.running = false;
  Settle(s);
}

void FrameHooks::Clear() {
  for (Stage& s : stages_) {
    s.entries.clear();
    s.added.clear();
    s.holes = false;
  }
}

void FrameHooks::Insert(std::vector<Entry>& entries, Entry entry) {
  // upper_bound places a newcomer behind its equals: order 5 added to 0, 5, 8 lands between 5 and
  // 8.
  const auto at = std::upper_bound(entries.begin(), entries.end(), entry.order,
                                   [](int order, const Entry& e) { return order < e.order; });
  entries.insert(at, std::move(entry));
}

void FrameHooks::Settle(Stage& s) {
  if (!s.holes && s.added.empty()) return;
  // Erasing first keeps a hook that was added and removed in the same run from entering the list.
  if (s.holes) {
    std::erase_if(s.entries, [](const Entry& e) { return e.removed; });
    std::erase_if(s.added, [](const Entry& e) { return e.removed; });
    s.holes = false;
  }
  for (Entry& e : s.added) Insert(s.entries, std::move(e));
  s.added.clear();
}

}  // namespace scenix::detail
