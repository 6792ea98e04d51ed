#include "app/run_profile.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "diagnostics/profile_files.h"
#include "diagnostics/profile_summary.h"
#include "scenix/log.h"

namespace gfapp {
namespace {

std::int64_t SteadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool WriteFile(const std::string& path, const std::function<void(std::ostream&)>& write) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) write(out);
  out.close();
  if (out) return true;
  scenix::Log::Error("gfhost: --profile: cannot write {0}", path);
  return false;
}

}  // namespace

bool ParseFrameRange(const std::string& text, long& first, long& last) {
  const auto dash = text.find('-');
  if (dash == std::string::npos) return false;
  auto number = [](std::string_view part, long& out) {
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
    return error == std::errc() && end == part.data() + part.size() && out >= 1;
  };
  const std::string_view all(text);
  return number(all.substr(0, dash), first) && number(all.substr(dash + 1), last) && first <= last;
}

std::unique_ptr<RunProfiler> RunProfiler::Start(const RunOptions& options) {
  if (options.profileFile.empty()) return nullptr;
  return std::make_unique<RunProfiler>(options);
}

RunProfiler::RunProfiler(const RunOptions& options)
    : file_(options.profileFile),
      first_(options.profileFirst),
      last_(options.profileLast),
      budgetNs_(1'000'000'000LL / options.fps),
      profile_(SteadyNs) {
  sampler_ = std::make_unique<gflua::LuaSampler>(
      kSampleInterval, [this](const std::vector<gflua::SampledFrame>& stack, std::chrono::nanoseconds weight) {
        profile_.AddSample(stack, weight);
      });
}

RunProfiler::~RunProfiler() { scenix::SetPhaseRecorder(nullptr); }

void RunProfiler::BeginFrame(long number) {
  if (number < first_ || (last_ > 0 && number > last_)) return;
  profile_.BeginFrame(number);
  scenix::SetPhaseRecorder(&profile_);
}

void RunProfiler::EndFrame() {
  scenix::SetPhaseRecorder(nullptr);
  profile_.EndFrame();
}

bool RunProfiler::Finish() {
  scenix::SetPhaseRecorder(nullptr);
  profile_.EndFrame();
  sampler_.reset();
  const GF::Diagnostics::ProfileData& data = profile_.data();
  const std::string name = std::filesystem::path(file_).filename().string();
  const bool written =
      WriteFile(file_, [&](std::ostream& out) { GF::Diagnostics::WriteSpeedscope(data, name, out); }) &&
      WriteFile(file_ + ".folded", [&](std::ostream& out) { GF::Diagnostics::WriteFoldedStacks(data, out); });
  std::string summary = GF::Diagnostics::ProfileSummary(data, budgetNs_);
  if (written) summary += "profile: written to " + file_ + " (speedscope) and " + file_ + ".folded\n";
  std::fputs(summary.c_str(), stdout);
  std::fflush(stdout);
  return written;
}

}  // namespace gfapp
