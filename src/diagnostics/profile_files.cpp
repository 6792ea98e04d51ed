#include "diagnostics/profile_files.h"

#include <fmt/format.h>

#include <charconv>
#include <map>

#include <nlohmann/json.hpp>

namespace GF::Diagnostics {
namespace {

constexpr double kNsPerMicrosecond = 1000.0;

std::string JsonString(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The text goes out in pieces of about this size: one small buffer, reused, stays in the cache (one
// buffer for a whole profile would be megabytes of fresh pages).
constexpr std::size_t kPieceBytes = 32 * 1024;

void Spill(std::string& text, std::ostream& out, std::size_t atLeast = kPieceBytes) {
  if (text.size() < atLeast) return;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  text.clear();
}

void AppendInteger(std::string& out, std::uint64_t value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

// Nanoseconds as microseconds, written as the shortest decimal that reads back as the same double
// (fmt's "{}" of ns / 1000.0), without going through a double: a profile has tens of thousands of them.
void AppendMicros(std::string& out, std::int64_t ns) {
  constexpr std::int64_t kExact = 1'000'000'000'000'000;  // below this every ns / 1000.0 is exact to 1 ns
  if (ns < 0 || ns >= kExact) {
    out += fmt::format("{}", static_cast<double>(ns) / kNsPerMicrosecond);
    return;
  }
  AppendInteger(out, static_cast<std::uint64_t>(ns / 1000));
  int fraction = static_cast<int>(ns % 1000);
  if (fraction == 0) return;
  char digits[4] = {'.', static_cast<char>('0' + fraction / 100), static_cast<char>('0' + fraction / 10 % 10),
                    static_cast<char>('0' + fraction % 10)};
  std::size_t length = 4;
  while (digits[length - 1] == '0') --length;
  out.append(digits, length);
}

void WriteFrameTable(const ProfileData& data, std::string& out) {
  out += "\"shared\":{\"frames\":[";
  for (std::size_t i = 0; i < data.frames.size(); ++i) {
    const ProfileFrame& frame = data.frames[i];
    out += i ? ",{\"name\":" : "{\"name\":";
    out += JsonString(frame.name);
    if (!frame.IsPhase()) {
      out += ",\"file\":";
      out += JsonString(frame.file);
      out += ",\"line\":";
      out += std::to_string(frame.line);
    }
    out += '}';
  }
  out += "]}";
}

void WritePhaseProfile(const ProfileData& data, std::string& out, std::ostream& file) {
  out += R"({"type":"evented","name":"frame phases","unit":"microseconds","startValue":0,"endValue":)";
  AppendMicros(out, data.endNs);
  out += R"(,"events":[)";
  for (std::size_t i = 0; i < data.events.size(); ++i) {
    const PhaseEvent& event = data.events[i];
    if (i) out += ',';
    out += event.open ? R"({"type":"O","frame":)" : R"({"type":"C","frame":)";
    AppendInteger(out, event.frame);
    out += R"(,"at":)";
    AppendMicros(out, event.atNs);
    out += '}';
    Spill(out, file);
  }
  out += "]}";
}

void WriteSampleProfile(const ProfileData& data, std::string& out, std::ostream& file) {
  out += R"json({"type":"sampled","name":"Lua stacks (sampled)","unit":"microseconds","startValue":0,"endValue":)json";
  AppendMicros(out, data.endNs);
  out += R"(,"samples":[)";
  for (std::size_t i = 0; i < data.samples.size(); ++i) {
    out += i ? ",[" : "[";
    const auto& stack = data.samples[i].stack;
    for (std::size_t j = 0; j < stack.size(); ++j) {
      if (j) out += ',';
      AppendInteger(out, stack[j]);
    }
    out += ']';
    Spill(out, file);
  }
  out += "],\"weights\":[";
  for (std::size_t i = 0; i < data.samples.size(); ++i) {
    if (i) out += ',';
    AppendMicros(out, data.samples[i].weightNs);
    Spill(out, file);
  }
  out += "]}";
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
  std::string text = R"({"$schema":"https://www.speedscope.app/file-format-schema.json","exporter":"gfhost","name":)";
  text.reserve(kPieceBytes + 256);
  text += JsonString(name);
  text += ",\"activeProfileIndex\":0,";
  WriteFrameTable(data, text);
  text += ",\"profiles\":[";
  WritePhaseProfile(data, text, out);
  text += ',';
  WriteSampleProfile(data, text, out);
  text += "]}\n";
  Spill(text, out, 0);
}

void WriteFoldedStacks(const ProfileData& data, std::ostream& out) {
  // Phase time is summed by path number first; only the few distinct paths become map keys.
  std::vector<std::int64_t> pathSelfNs;
  std::vector<std::vector<std::uint32_t>> paths;
  VisitPhaseSpans(data, [&](const std::vector<std::uint32_t>& path, std::size_t pathId, std::int64_t,
                            std::int64_t self) {
    if (pathId >= paths.size()) {
      paths.resize(pathId + 1);
      pathSelfNs.resize(pathId + 1, 0);
    }
    if (paths[pathId].empty()) paths[pathId] = path;
    pathSelfNs[pathId] += self;
  });
  std::map<std::vector<std::uint32_t>, std::int64_t> selfNs;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (!paths[i].empty()) selfNs[std::move(paths[i])] += pathSelfNs[i];
  }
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
  std::string text;
  for (const auto& [stack, ns] : selfNs) {
    const auto micros = static_cast<long long>(static_cast<double>(ns) / kNsPerMicrosecond + 0.5);
    if (micros <= 0) continue;
    for (std::size_t i = 0; i < stack.size(); ++i) {
      if (i) text += ';';
      text += FoldedName(data.frames[stack[i]]);
    }
    text += ' ';
    text += std::to_string(micros);
    text += '\n';
    Spill(text, out);
  }
  Spill(text, out, 0);
}

}  // namespace GF::Diagnostics
