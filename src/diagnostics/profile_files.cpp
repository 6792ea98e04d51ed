#include "diagnostics/profile_files.h"

#include <fmt/format.h>

#include <map>

#include <nlohmann/json.hpp>

namespace GF::Diagnostics {
namespace {

constexpr double kNsPerMicrosecond = 1000.0;

std::string JsonString(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void WriteFrameTable(const ProfileData& data, std::ostream& out) {
  out << "\"shared\":{\"frames\":[";
  for (std::size_t i = 0; i < data.frames.size(); ++i) {
    const ProfileFrame& frame = data.frames[i];
    out << (i ? "," : "") << "{\"name\":" << JsonString(frame.name);
    if (!frame.IsPhase()) out << ",\"file\":" << JsonString(frame.file) << ",\"line\":" << frame.line;
    out << "}";
  }
  out << "]}";
}

void WritePhaseProfile(const ProfileData& data, std::ostream& out) {
  out << fmt::format(R"({{"type":"evented","name":"frame phases","unit":"microseconds","startValue":0,"endValue":{0},"events":[)",
                     static_cast<double>(data.endNs) / kNsPerMicrosecond);
  for (std::size_t i = 0; i < data.events.size(); ++i) {
    const PhaseEvent& event = data.events[i];
    out << fmt::format(R"({0}{{"type":"{1}","frame":{2},"at":{3}}})", i ? "," : "", event.open ? 'O' : 'C',
                       event.frame, static_cast<double>(event.atNs) / kNsPerMicrosecond);
  }
  out << "]}";
}

void WriteSampleProfile(const ProfileData& data, std::ostream& out) {
  out << fmt::format(R"json({{"type":"sampled","name":"Lua stacks (sampled)","unit":"microseconds","startValue":0,"endValue":{0},"samples":[)json",
                     static_cast<double>(data.endNs) / kNsPerMicrosecond);
  for (std::size_t i = 0; i < data.samples.size(); ++i) {
    out << (i ? ",[" : "[");
    const auto& stack = data.samples[i].stack;
    for (std::size_t j = 0; j < stack.size(); ++j) out << (j ? "," : "") << stack[j];
    out << "]";
  }
  out << "],\"weights\":[";
  for (std::size_t i = 0; i < data.samples.size(); ++i) {
    out << (i ? "," : "") << static_cast<double>(data.samples[i].weightNs) / kNsPerMicrosecond;
  }
  out << "]}";
}

// The folded form keeps ';' for its own separator and the last space for the count.
std::string FoldedName(const ProfileFrame& frame) {
  std::string label = FrameLabel(frame);
  for (char& c : label) {
    if (c == ';' || c == '\n') c = ',';
  }
  return label;
}

}  // namespace

std::string FrameLabel(const ProfileFrame& frame) {
  if (frame.IsPhase()) return frame.name;
  if (frame.file == "[C]") return frame.name + " [C]";
  return fmt::format("{0} ({1}:{2})", frame.name, frame.file, frame.line);
}

void WriteSpeedscope(const ProfileData& data, const std::string& name, std::ostream& out) {
  out << R"({"$schema":"https://www.speedscope.app/file-format-schema.json","exporter":"gfhost","name":)"
      << JsonString(name) << ",\"activeProfileIndex\":0,";
  WriteFrameTable(data, out);
  out << ",\"profiles\":[";
  WritePhaseProfile(data, out);
  out << ",";
  WriteSampleProfile(data, out);
  out << "]}\n";
}

void WriteFoldedStacks(const ProfileData& data, std::ostream& out) {
  std::map<std::vector<std::uint32_t>, std::int64_t> selfNs;
  VisitPhaseSpans(data, [&](const std::vector<std::uint32_t>& path, std::int64_t, std::int64_t self) {
    selfNs[path] += self;
  });
  for (const StackSample& sample : data.samples) {
    std::vector<std::uint32_t> phases;
    for (std::uint32_t id : sample.stack) {
      if (!data.frames[id].IsPhase()) break;
      phases.push_back(id);
    }
    // The sampled time is part of its phase's own time: move it down to the Lua stack.
    if (auto phase = selfNs.find(phases); phase != selfNs.end()) phase->second -= sample.weightNs;
    selfNs[sample.stack] += sample.weightNs;
  }
  for (const auto& [stack, ns] : selfNs) {
    const auto micros = static_cast<long long>(static_cast<double>(ns) / kNsPerMicrosecond + 0.5);
    if (micros <= 0) continue;
    for (std::size_t i = 0; i < stack.size(); ++i) out << (i ? ";" : "") << FoldedName(data.frames[stack[i]]);
    out << ' ' << micros << '\n';
  }
}

}  // namespace GF::Diagnostics
