/*
 * Turns a JSON timeline into raw input events and feeds the due ones to the input queue. Parse
 * reads the text, finds the line of each array element, and has ReadEntry check it and build an
 * Entry. Entries live in two sorted lists, one by game seconds and one by frame number, each with
 * a cursor to its next unposted entry. Merging re-sorts the lists but leaves the cursors alone, so
 * merge before the first PostDue. PlayInputTimeline fits the positions to the screen, then
 * registers a feed that calls PostDue.
 */
#include "scenix/input_timeline.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "scenix/input_source.h"
#include "scenix/log.h"
#include "scenix/screen.h"
#include "scenix/time.h"

namespace scenix {
namespace {

using nlohmann::json;
using Kind = detail::RawInputEvent::Kind;

int LineAt(std::string_view text, size_t offset) {
  offset = std::min(offset, text.size());
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// The line on which each element of the events array starts (the top-level array, or the array at
// depth 2 of the object form); the JSON reader keeps no positions.
std::vector<int> ElementLines(std::string_view text, int arrayDepth) {
  std::vector<int> lines;
  std::string open;  // the brackets open at this point
  int line = 1;
  bool inString = false, escaped = false, expectElement = false;
  // Parse calls this only on text that has already parsed as JSON, so brackets, quotes and commas
  // outside strings can be taken as structure without error handling.
  for (char c : text) {
    if (c == '\n') ++line;
    if (inString) {
      // A backslash covers only the character after it: an escaped quote does not end the string,
      // and of two backslashes the second is used up before a following quote is looked at.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    // Tested before this character changes the depth, so commas inside an element, which sit
    // deeper, do not count. arrayDepth is at least 1, which also keeps back() off an empty string.
    const bool inEvents = static_cast<int>(open.size()) == arrayDepth && open.back() == '[';
    // The first non-blank character after the opening bracket or a comma starts an element; a
    // closing bracket there means the array is empty.
    if (inEvents && expectElement && c != ']') {
      lines.push_back(line);
      expectElement = false;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      open.push_back(c);
      if (static_cast<int>(open.size()) == arrayDepth && c == '[') expectElement = true;
    } else if ((c == ']' || c == '}') && !open.empty()) {
      open.pop_back();
    } else if (c == ',' && inEvents) {
      expectElement = true;
    }
  }
  return lines;
}

// Reads the fields of one JSON object and notes each key asked for, so that RejectUnknown can find
// the rest. It holds the object by reference, and Find returns pointers into it, so the object
// must outlive both.
class EventReader {
 public:
  EventReader(const json& object, const std::string& where) : object_(object), where_(where) {}

  [[noreturn]] void Fail(const std::string& what) const { throw std::invalid_argument(where_ + ": " + what); }

  // The key is noted even when it is absent, since asking for it is what makes it a permitted
  // field.
  const json* Find(const char* key) {
    used_.push_back(key);
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
  }
  float Number(const char* key) {
    const json* value = Find(key);
    if (!value) Fail(std::string("\"") + key + "\" is missing");
    if (!value->is_number() || !std::isfinite(value->get<double>()))
      Fail(std::string("\"") + key + "\" must be a number");
    return value->get<float>();
  }
  // The fallback is returned without a range check, so a caller can pass one outside min..max to
  // recognise a missing field. A value such as 2.0 is refused, because the JSON reader stores it
  // as floating point.
  int Integer(const char* key, int fallback, int min, int max) {
    const json* value = Find(key);
    if (!value) return fallback;
    if (!value->is_number_integer() || value->get<long long>() < min || value->get<long long>() > max)
      Fail(std::string("\"") + key + "\" must be a whole number from " + std::to_string(min) + " to " +
           std::to_string(max));
    return value->get<int>();
  }
  std::string Text(const char* key) {
    const json* value = Find(key);
    if (!value || !value->is_string() || value->get<std::string>().empty())
      Fail(std::string("\"") + key + "\" must be a non-empty text");
    return value->get<std::string>();
  }
  // Does not note the key. Callers test x or y with it and then read both through Position, so
  // giving only one of them fails as missing.
  bool Has(const char* key) const { return object_.contains(key); }
  Vector2 Position() { return {Number("x"), Number("y")}; }
  // Call it after the last read: a permitted field not yet asked for would be reported as unknown.
  void RejectUnknown() const {
    for (const auto& [key, value] : object_.items())
      if (std::find(used_.begin(), used_.end(), key) == used_.end()) Fail("unknown field \"" + key + "\"");
  }

 private:
  const json& object_;
  std::string where_;
  std::vector<std::string> used_;
};

InputTimeline::Entry ReadEntry(const json& element, const std::string& where, int line) {
  if (!element.is_object()) throw std::invalid_argument(where + ": an event must be an object");
  EventReader reader(element, where);
  InputTimeline::Entry entry;
  entry.line = line;
  // Asked for only to permit the field; its value is ignored.
  reader.Find("comment");
  const json* at = reader.Find("at");
  const json* frame = reader.Find("frame");
  // The two sides are equal when both fields are given or neither is.
  if ((at != nullptr) == (frame != nullptr)) reader.Fail("give either \"at\" (game seconds) or \"frame\"");
  if (at) {
    if (!at->is_number() || at->get<double>() < 0.0 || !std::isfinite(at->get<double>()))
      reader.Fail("\"at\" must be a number of seconds, 0 or more");
    entry.at = at->get<double>();
  } else {
    entry.byFrame = true;
    // The fallback cannot be reached here, as the field exists. Frame numbers up to 2^30 are exact
    // in a double, so both kinds of entry can share the same time field and ordering.
    entry.at = reader.Integer("frame", 0, 0, 1 << 30);
  }

  const std::string kind = reader.Text("event");
  auto add = [&](Kind k, int id = 0, Vector2 position = {}, float value = 0.0f, std::string key = {}) {
    entry.events.push_back({k, id, position, value, std::move(key)});
  };
  if (kind == "touchDown" || kind == "touchMove") {
    int finger = reader.Integer("finger", 0, 0, 9);
    add(kind == "touchDown" ? Kind::TouchDown : Kind::TouchMove, finger, reader.Position());
  } else if (kind == "touchUp" || kind == "touchCancel") {
    int finger = reader.Integer("finger", 0, 0, 9);
    // The release event carries no position, so a given one becomes a move ahead of it. A touchUp
    // of finger 1 at (5, 6) yields TouchMove then TouchUp in one Entry, which sorting cannot
    // separate.
    if (reader.Has("x") || reader.Has("y")) add(Kind::TouchMove, finger, reader.Position());
    add(kind == "touchUp" ? Kind::TouchUp : Kind::TouchCancel, finger);
  } else if (kind == "mouseMove") {
    add(Kind::MouseMove, 0, reader.Position());
  } else if (kind == "mouseDown" || kind == "mouseUp") {
    int button = reader.Integer("button", 0, 0, 2);
    // The pointer is moved first, so the button changes at the given position.
    if (reader.Has("x") || reader.Has("y")) add(Kind::MouseMove, 0, reader.Position());
    add(kind == "mouseDown" ? Kind::MouseDown : Kind::MouseUp, button);
  } else if (kind == "scroll") {
    add(Kind::Scroll, 0, {}, reader.Number("notches"));
  } else if (kind == "keyDown" || kind == "keyUp") {
    add(kind == "keyDown" ? Kind::KeyDown : Kind::KeyUp, 0, {}, 0.0f, reader.Text("key"));
  } else if (kind == "text") {
    add(Kind::Text, 0, {}, 0.0f, reader.Text("text"));
  } else {
    reader.Fail("unknown event \"" + kind +
                "\" (touchDown, touchMove, touchUp, touchCancel, mouseMove, mouseDown, mouseUp, scroll, keyDown, "
                "keyUp, text)");
  }
  reader.RejectUnknown();
  return entry;
}

// The object form: { "screen": { "width": W, "height": H }, "events": [ ... ] }.
void ReadRecordingHeader(const json& document, const std::string& name, int& width, int& height) {
  EventReader reader(document, name + ":1");
  const json* screen = reader.Find("screen");
  const json* events = reader.Find("events");
  reader.Find("comment");
  // Runs before the checks below, so a misspelt "events" is reported by the name that was written
  // rather than as missing.
  reader.RejectUnknown();
  if (!events || !events->is_array()) reader.Fail("\"events\" must be an array of events");
  if (!screen || !screen->is_object()) reader.Fail("\"screen\" must be an object with \"width\" and \"height\"");
  EventReader size(*screen, name + ":1: \"screen\"");
  width = size.Integer("width", 0, 1, 16384);
  height = size.Integer("height", 0, 1, 16384);
  size.RejectUnknown();
  // Integer accepts only 1 to 16384, so a 0 here can only be the fallback for a missing field.
  if (width == 0 || height == 0) size.Fail("needs \"width\" and \"height\"");
}

bool Earlier(const InputTimeline::Entry& a, const InputTimeline::Entry& b) {
  if (a.at != b.at) return a.at < b.at;
  if (a.source != b.source) return a.source < b.source;
  return a.line < b.line;
}

}  // namespace

InputTimeline InputTimeline::Parse(std::string_view text, const std::string& name) {
  json document;
  // parse_error derives from json::exception, so its handler must come first or its position would
  // be lost.
  try {
    document = json::parse(text);
  } catch (const json::parse_error& e) {
    // The reader's own message names a byte offset; the line is what an author can find.
    std::string what = e.what();
    if (auto colon = what.rfind(": "); colon != std::string::npos) what = what.substr(colon + 2);
    // The byte position is unsigned, so 0 is handled apart to keep the subtraction from wrapping.
    throw std::invalid_argument(name + ":" + std::to_string(LineAt(text, e.byte == 0 ? 0 : e.byte - 1)) +
                                ": not JSON (" + what + ")");
  } catch (const json::exception& e) {  // a number the reader cannot hold; it names no position
    throw std::invalid_argument(name + ": not JSON (" + e.what() + ")");
  }
  InputTimeline timeline;
  // A freshly parsed timeline has one source, index 0, which is the default in its entries.
  timeline.sources_.push_back({name, 0, 0});
  const json* events = &document;
  if (document.is_object()) {
    ReadRecordingHeader(document, name, timeline.sources_.back().width, timeline.sources_.back().height);
    // The header check has already required this array, so the lookup does not insert a new key.
    events = &document["events"];
  } else if (!document.is_array()) {
    throw std::invalid_argument(name + ":1: a timeline is a JSON array of events, or an object with \"screen\" and \"events\"");
  }
  std::vector<int> lines = ElementLines(text, document.is_object() ? 2 : 1);
  for (size_t i = 0; i < events->size(); ++i) {
    int line = i < lines.size() ? lines[i] : 1;
    Entry entry = ReadEntry((*events)[i], name + ":" + std::to_string(line), line);
    (entry.byFrame ? timeline.by_frame_ : timeline.by_seconds_).push_back(std::move(entry));
  }
  timeline.Sort();
  return timeline;
}

InputTimeline InputTimeline::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::invalid_argument("cannot read the input timeline " + path);
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

// The other timeline's source indices shift by the number of sources here, so they still match
// after the lists are joined. With two sources here, its source 0 becomes 2.
void InputTimeline::Merge(InputTimeline other) {
  const int offset = static_cast<int>(sources_.size());
  for (auto* list : {&other.by_seconds_, &other.by_frame_}) {
    for (Entry& entry : *list) {
      entry.source += offset;
      (entry.byFrame ? by_frame_ : by_seconds_).push_back(std::move(entry));
    }
  }
  sources_.insert(sources_.end(), other.sources_.begin(), other.sources_.end());
  Sort();
}

// Each axis scales on its own: (200, 100) from a 1000x500 screen becomes (100, 100) on 500x500.
void InputTimeline::FitToScreen(int width, int height) {
  for (size_t index = 0; index < sources_.size(); ++index) {
    Source& source = sources_[index];
    if (source.width == 0 || (source.width == width && source.height == height)) continue;
    const float sx = static_cast<float>(width) / static_cast<float>(source.width);
    const float sy = static_cast<float>(height) / static_cast<float>(source.height);
    Log::Warning("input: {0} was recorded on a {1}x{2} screen; its positions are scaled to {3}x{4}", source.name,
                 source.width, source.height, width, height);
    for (auto* list : {&by_seconds_, &by_frame_}) {
      for (Entry& entry : *list) {
        if (entry.source != static_cast<int>(index)) continue;
        for (auto& event : entry.events) event.position = {event.position.x * sx, event.position.y * sy};
      }
    }
    // Recording the new size makes a repeated call with the same screen do nothing, instead of
    // scaling twice.
    source.width = width;
    source.height = height;
  }
}

// Elements that start on the same line compare equal, so the sort must be stable to keep their
// array order.
void InputTimeline::Sort() {
  std::stable_sort(by_seconds_.begin(), by_seconds_.end(), Earlier);
  std::stable_sort(by_frame_.begin(), by_frame_.end(), Earlier);
}

// Posts everything overdue, not just exact matches: with entries at frames 3, 5 and 5, a first
// call at frame 4 posts one and a call at frame 5 posts the other two.
void InputTimeline::PostDue(double gameTime, int frame) {
  auto& queue = detail::InputState::Current().queue;
  for (; next_frame_ < by_frame_.size() && by_frame_[next_frame_].at <= frame; ++next_frame_)
    for (const auto& event : by_frame_[next_frame_].events) queue.push_back(event);
  for (; next_seconds_ < by_seconds_.size() && by_seconds_[next_seconds_].at <= gameTime; ++next_seconds_)
    for (const auto& event : by_seconds_[next_seconds_].events) queue.push_back(event);
}

int PlayInputTimeline(std::shared_ptr<InputTimeline> timeline) {
  timeline->FitToScreen(Screen::width(), Screen::height());
  // The feed shares ownership, so the timeline lives on if the caller drops it. It stays
  // registered after the last event and then posts nothing.
  return InputSource::AddFeed([timeline = std::move(timeline)] {
    timeline->PostDue(Time::timeAsDouble(), detail::FrameTime::Current().CurrentFrame());
  });
}

}  // namespace scenix
