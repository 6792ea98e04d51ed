/*
 * Gathers the distinct argument-type lists seen at each callback site and turns them into
 * tab-separated text and back.
 */
#include "gflua/callback_recorder.h"

#include <sstream>

#include "gflua/convert.h"

namespace gflua {

void CallbackRecorder::Record(const CallbackSite& site, lua_State* L, int top) {
  std::vector<std::string> types;
  for (int index = top + 1; index <= lua_gettop(L); ++index) {
    // Tells Lua's number subtypes apart: 3 is recorded as "integer", while 3.0 gets its name from
    // TypeNameAt.
    types.push_back(lua_isinteger(L, index) ? "integer" : TypeNameAt(L, index));
  }
  shapes_[site].insert(std::move(types));
}

std::string CallbackRecorder::Text() const {
  std::string text;
  for (const auto& [site, shapes] : shapes_) {
    for (const std::vector<std::string>& types : shapes) {
      text += site.binding + "\t" + std::to_string(site.argument);
      for (const std::string& type : types) text += "\t" + type;
      text += "\n";
    }
  }
  return text;
}

CallbackRecorder::Shapes CallbackRecorder::Parse(const std::string& text) {
  Shapes shapes;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> fields;
    std::istringstream parts(line);
    for (std::string field; std::getline(parts, field, '\t');) fields.push_back(field);
    // A call without arguments leaves exactly two fields and yields an empty type list; stoi
    // throws if the second is not numeric.
    if (fields.size() < 2) continue;
    CallbackSite site{fields[0], std::stoi(fields[1])};
    shapes[site].insert(std::vector<std::string>(fields.begin() + 2, fields.end()));
  }
  return shapes;
}

void RecordCallbacks(CallbackRecorder* recorder) {
  // Also clears the binding and argument index, so nothing carries over from an earlier recording.
  detail::callbackProbe = {};
  detail::callbackProbe.recorder = recorder;
}

}  // namespace gflua
