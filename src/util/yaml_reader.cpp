// YAML.LoadFromString and YAML.Load: one pass over the lines, each non-empty line one node.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/errors.h"
#include "files/text_encoding.h"
#include "net/thread_buffer.h"
#include "scenix/log.h"
#include "util/yaml.h"

namespace {

// Header lines read "--- !u!<class id> &<file id>"; the class id starts after this prefix.
constexpr std::size_t kClassIdStart = 7;

struct Line {
  std::string_view text;  // without its leading spaces
  int depth;              // the indent, held in 8 bits as the engine's reader does
};

// Splits at "\n" as a string split does: n separators give n + 1 lines, the last one maybe empty.
std::vector<Line> SplitLines(std::string_view content) {
  std::vector<Line> lines;
  lines.reserve(content.size() / 24 + 1);
  std::size_t start = 0;
  while (true) {
    std::size_t end = content.find('\n', start);
    std::string_view line = content.substr(start, end == std::string_view::npos ? end : end - start);
    std::size_t indent = 0;
    while (indent < line.size() && line[indent] == ' ') ++indent;
    lines.push_back({line.substr(indent), static_cast<int>(static_cast<uint8_t>(indent))});
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

bool EndsWithQuote(std::string_view text) { return !text.empty() && text.back() == '\''; }

class Reader {
 public:
  explicit Reader(std::string_view content) : lines_(SplitLines(content)), root_(YAML::Node::Create()) {}

  YAML::NodePtr Run() {
    YAML::Node* last = root_.get();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      const std::string_view line = lines_[i].text;
      if (line.empty()) continue;
      std::string key;
      std::optional<std::string> value;
      if (std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        key.assign(line.substr(0, colon));
        value = Unquote(i, key, line.substr(colon + 1));
      } else {
        key.assign(line);
      }
      if (line.find('&') != std::string_view::npos) {
        ReadHeader(i, line);
        last = &last->AddNode(std::move(key), std::move(value), lines_[i].depth, {}, {});
      } else {
        last = &last->AddNode(std::move(key), std::move(value), lines_[i].depth, file_id_, std::move(class_id_));
        class_id_.clear();
      }
    }
    return root_;
  }

 private:
  // Values quoted directly after the colon lose their quotes; a lone quote opens a value that goes on
  // over the next line or two, which are then consumed.
  std::string Unquote(std::size_t i, const std::string& key, std::string_view value) {
    if (value.empty() || value.front() != '\'' || value.back() != '\'') return std::string(value);
    if (value.size() == 2) {
      scenix::Log::Error("YAML val.Length <= 2{0} line = {1} content={2}", key, i, lines_[i].text);
      return {};
    }
    if (value.size() > 2) return std::string(value.substr(1, value.size() - 2));
    if (i + 1 >= lines_.size()) return {};
    std::string_view next = lines_[i + 1].text;
    if (EndsWithQuote(next)) {
      Consume(i + 1);
      return "'\n" + std::string(next.substr(0, next.size() - 1));
    }
    if (i + 2 >= lines_.size()) {
      throw GF::FormatError("YAML line " + std::to_string(i) + ": the quoted value of '" + key +
                            "' is not closed by the line after the next");
    }
    std::string_view second = lines_[i + 2].text;
    if (!EndsWithQuote(second)) return {};
    Consume(i + 1);
    Consume(i + 2);
    return "'\n" + std::string(next) + "\n" + std::string(second.substr(0, second.size() - 1));
  }

  void Consume(std::size_t i) { lines_[i].text = {}; }

  // The class id joins the pending one (two headers in a row concatenate); the file id is the text
  // after the first "&" up to a second one.
  void ReadHeader(std::size_t i, std::string_view line) {
    std::size_t space = line.size() > kClassIdStart ? line.find(' ', kClassIdStart) : std::string_view::npos;
    if (space == std::string_view::npos) {
      throw GF::FormatError("YAML line " + std::to_string(i) + ": a header line with \"&\" needs a space after " +
                            "its class id: " + std::string(line));
    }
    class_id_.append(line.substr(kClassIdStart, space - kClassIdStart));
    std::string_view rest = line.substr(line.find('&') + 1);
    file_id_.assign(rest.substr(0, rest.find('&')));
  }

  std::vector<Line> lines_;
  YAML::NodePtr root_;
  std::string class_id_;
  std::string file_id_;
};

}  // namespace

YAML::NodePtr YAML::LoadFromString(std::string_view content) {
  std::string normalized;
  if (content.find("\r\n") != std::string_view::npos) {
    normalized.reserve(content.size());
    for (std::size_t i = 0; i < content.size(); ++i) {
      if (content[i] == '\r' && i + 1 < content.size() && content[i + 1] == '\n') continue;
      normalized.push_back(content[i]);
    }
    content = normalized;
  }
  return Reader(content).Run();
}

YAML::NodePtr YAML::Load(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return nullptr;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw GF::Error("YAML: cannot open " + path);
  in.seekg(0, std::ios::end);
  const auto length = static_cast<std::size_t>(in.tellg());
  if (length == 0) return nullptr;
  in.seekg(0);
  // The file is read into this thread's scratch buffer, so it must fit there.
  ThreadBuffer::Bytes buffer = ThreadBuffer::GetBuffer();
  if (length > buffer->size()) {
    throw GF::Error("YAML: " + path + " holds " + std::to_string(length) + " bytes, more than the " +
                    std::to_string(buffer->size()) + " of the thread buffer");
  }
  if (!in.read(reinterpret_cast<char*>(buffer->data()), static_cast<std::streamsize>(length))) {
    throw GF::Error("YAML: cannot read " + path);
  }
  std::string text = GF::Utils::SanitizeUtf8(std::string(reinterpret_cast<const char*>(buffer->data()), length));
  return LoadFromString(text);
}
