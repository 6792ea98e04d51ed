/*
 * Puts a terminal progress bar in front of the handler that already receives the update's loading
 * progress. The wrapper draws the bar, then passes the same three values on, so that handler must
 * be set before the wrapping.
 */
#include "app/update_progress.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "app/pack_progress.h"
#include "shell/startup_seams.h"

namespace gfapp {
namespace {

constexpr int kSteps = 100;  // the bar then reads in percent

std::string Amount(long bytes) {
  if (bytes < 1024 * 1024) return fmt::format("{:.1f} KiB", static_cast<double>(bytes) / 1024.0);
  return fmt::format("{:.1f} MiB", static_cast<double>(bytes) / (1024.0 * 1024.0));
}

}  // namespace

void ShowUpdateProgressOnTerminal() {
  if (::isatty(::fileno(stderr)) != 1) return;
  GF::StartupSeams& seams = GF::Seams();
  auto toScripts = std::move(seams.setLoadingPercent);
  // std::function needs copyable captures, so the unique_ptr sits inside a shared_ptr, and copies
  // of the closure share one bar.
  auto bar = std::make_shared<std::unique_ptr<ProgressBar>>();
  seams.setLoadingPercent = [toScripts, bar](float percent, long finishedSize, long totalSize) {
    // percent arrives as a fraction, so 0.5 shows as step 50.
    if (!*bar) *bar = std::make_unique<ProgressBar>(stderr, "update", kSteps);
    (*bar)->Show(static_cast<int>(percent * kSteps),
                 Amount(finishedSize) + " of " + Amount(totalSize));
    if (totalSize > 0 && finishedSize >= totalSize) bar->reset();  // ends the bar's line
    if (toScripts) toScripts(percent, finishedSize, totalSize);
  };
}

}  // namespace gfapp
