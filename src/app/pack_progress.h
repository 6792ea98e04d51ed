#pragma once
// Progress of a long tool run: a bar redrawn in place on a terminal, one plain line per step otherwise.

#include <cstdio>
#include <string>

namespace gfapp {

class ProgressBar {
 public:
  // `out` is a terminal when isatty says so.
  ProgressBar(std::FILE* out, std::string title, int total);
  ~ProgressBar();
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  void Step(const std::string& label);
  // Shows `done` of the total (clamped) with the label, for work measured rather than counted.
  void Show(int done, const std::string& label);
  // Ends the bar's line so that other output starts on a fresh one.
  void Finish();

 private:
  std::FILE* out_;
  std::string title_;
  int total_;
  int done_ = 0;
  bool terminal_;
  bool finished_ = false;
};

}  // namespace gfapp
