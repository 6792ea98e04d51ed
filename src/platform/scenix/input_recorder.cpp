#include "scenix/input_recorder.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "scenix/screen.h"
#include "scenix/time.h"

namespace scenix {
namespace {

using Kind = detail::RawInputEvent::Kind;

nlohmann::ordered_json EventJson(int frame, const detail::RawInputEvent& event) {
  nlohmann::ordered_json out{{"frame", frame}};
  auto position = [&] {
    out["x"] = event.position.x;
    out["y"] = event.position.y;
  };
  switch (event.kind) {
    case Kind::TouchDown:
    case Kind::TouchMove:
      out["event"] = event.kind == Kind::TouchDown ? "touchDown" : "touchMove";
      out["finger"] = event.id;
      position();
      break;
    case Kind::TouchUp:
    case Kind::TouchCancel:
      out["event"] = event.kind == Kind::TouchUp ? "touchUp" : "touchCancel";
      out["finger"] = event.id;
      break;
    case Kind::MouseMove:
      out["event"] = "mouseMove";
      position();
      break;
    case Kind::MouseDown:
    case Kind::MouseUp:
      out["event"] = event.kind == Kind::MouseDown ? "mouseDown" : "mouseUp";
      out["button"] = event.id;
      break;
    case Kind::Scroll:
      out["event"] = "scroll";
      out["notches"] = event.value;
      break;
    case Kind::KeyDown:
    case Kind::KeyUp:
      out["event"] = event.kind == Kind::KeyDown ? "keyDown" : "keyUp";
      out["key"] = event.key;
      break;
    case Kind::Text:
      out["event"] = "text";
      out["text"] = event.key;
      break;
  }
  return out;
}

}  // namespace

InputRecorder::InputRecorder() : width_(Screen::width()), height_(Screen::height()) {
  auto& recorder = detail::InputState::Current().recorder;
  if (recorder) throw std::logic_error("InputRecorder: the input is already being recorded");
  recorder = [this](const detail::RawInputEvent& event) {
    events_.push_back({detail::FrameTime::Current().CurrentFrame(), event});
  };
}

InputRecorder::~InputRecorder() { detail::InputState::Current().recorder = nullptr; }

std::string InputRecorder::ToJson() const {
  // One event a line, so that a recording reads (and diffs) like a timeline written by hand.
  std::string text = "{\n  \"screen\": " +
                     nlohmann::ordered_json{{"width", width_}, {"height", height_}}.dump() + ",\n  \"events\": [";
  for (size_t i = 0; i < events_.size(); ++i) {
    text += (i ? ",\n    " : "\n    ") + EventJson(events_[i].frame, events_[i].event).dump();
  }
  text += events_.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return text;
}

void InputRecorder::Save(const std::string& path) const {
  const std::string temporary = path + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << ToJson();
    out.close();
    if (!out) throw std::runtime_error("cannot write the input recording " + path);
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) throw std::runtime_error("cannot write the input recording " + path + ": " + error.message());
}

}  // namespace scenix
