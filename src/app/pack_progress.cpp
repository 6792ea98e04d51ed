/*
 * Draws the progress of a run as a bar or as plain lines, depending on whether the output is a
 * terminal.
 */
#include "app/pack_progress.h"

#include <unistd.h>

#include <algorithm>

namespace gfapp {
namespace {

constexpr int kBarWidth = 30;

}  // namespace

// A total below 1 is raised to 1, so that an empty run does not divide by zero in Show.
ProgressBar::ProgressBar(std::FILE* out, std::string title, int total)
    : out_(out), title_(std::move(title)), total_(std::max(total, 1)), terminal_(::isatty(::fileno(out)) == 1) {}

ProgressBar::~ProgressBar() { Finish(); }

void ProgressBar::Step(const std::string& label) { Show(done_ + 1, label); }

void ProgressBar::Show(int done, const std::string& label) {
  done_ = std::clamp(done, 0, total_);
  if (!terminal_) {
    std::fprintf(out_, "%s: [%d/%d] %s\n", title_.c_str(), done_, total_, label.c_str());
    return;
  }
  // Integer division rounds down: 3 of 4 gives 90 / 4 = 22 marks and 8 dots, and the bar is full
  // only at the total.
  const int filled = done_ * kBarWidth / total_;
  const std::string bar = std::string(filled, '#') + std::string(kBarWidth - filled, '.');
  // \033[K clears what a longer earlier label left on the line.
  std::fprintf(out_, "\r%s [%s] %d/%d %s\033[K", title_.c_str(), bar.c_str(), done_, total_, label.c_str());
  std::fflush(out_);
}

void ProgressBar::Finish() {
  // The destructor calls this again after an explicit Finish, and the flag keeps a second newline
  // from being printed.
  if (finished_) return;
  finished_ = true;
  if (terminal_ && done_ > 0) std::fputc('\n', out_);
}

}  // namespace gfapp
