// YAML.LoadFromString and YAML.Load: one pass over the lines, each non-empty line one node.

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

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

// The lines of a text one at a time, split at "\n" as a string split does (n separators give n + 1
// lines, the last one maybe empty), with the two after the current one in view for quoted values.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) { Fill(); }

  bool AtEnd() const { return count_ == 0; }
  std::size_t index() const { return index_; }
  // k = 0 is the current line; null past the end of the text.
  Line* Ahead(std::size_t k) { return k < count_ ? &window_[(head_ + k) % kWindow] : nullptr; }
  void Advance() {
    head_ = (head_ + 1) % kWindow;
    --count_;
    ++index_;
    Fill();
  }

 private:
  static constexpr std::size_t kWindow = 3;

  void Fill() {
    while (count_ < kWindow && !done_) window_[(head_ + count_++) % kWindow] = Read();
  }
  Line Read() {
    std::size_t end = text_.find('\n', pos_);
    std::string_view line = text_.substr(pos_, end == std::string_view::npos ? end : end - pos_);
    done_ = end == std::string_view::npos;
    pos_ = done_ ? text_.size() : end + 1;
    std::size_t indent = 0;
    while (indent < line.size() && line[indent] == ' ') ++indent;
    return {line.substr(indent), static_cast<int>(static_cast<uint8_t>(indent))};
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  bool done_ = false;
  std::array<Line, kWindow> window_{};
  std::size_t head_ = 0, count_ = 0, index_ = 0;
};

bool EndsWithQuote(std::string_view text) { return !text.empty() && text.back() == '\''; }

class Reader {
 public:
  explicit Reader(std::string_view content) : lines_(content), root_(YAML::Node::Create()) {}

  YAML::NodePtr Run() {
    YAML::Node* last = root_.get();
    for (; !lines_.AtEnd(); lines_.Advance()) {
      const std::size_t i = lines_.index();
      const Line current = *lines_.Ahead(0);
      const std::string_view line = current.text;
      if (line.empty()) continue;
      std::string_view key = line;
      std::optional<std::string_view> value;
      if (std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        key = line.substr(0, colon);
        value = Unquote(i, key, line.substr(colon + 1));
      }
      if (line.find('&') != std::string_view::npos) {
        ReadHeader(i, line);
        last = &last->AddNode(key, value, current.depth, {}, {});
      } else {
        last = &last->AddNode(key, value, current.depth, file_id_, class_id_);
        class_id_.clear();
      }
    }
    return root_;
  }

 private:
  // Values quoted directly after the colon lose their quotes; a lone quote opens a value that goes on
  // over the next line or two, which are then consumed. The result points into the text, or into
  // joined_ for a value made of several lines.
  std::string_view Unquote(std::size_t i, std::string_view key, std::string_view value) {
    if (value.empty() || value.front() != '\'' || value.back() != '\'') return value;
    if (value.size() == 2) {
      scenix::Log::Error("YAML val.Length <= 2{0} line = {1} content={2}", key, i, lines_.Ahead(0)->text);
      return {};
    }
    if (value.size() > 2) return value.substr(1, value.size() - 2);
    Line* nextLine = lines_.Ahead(1);
    if (!nextLine) return {};
    std::string_view next = nextLine->text;
    if (EndsWithQuote(next)) {
      joined_.assign("'\n").append(next.substr(0, next.size() - 1));
      nextLine->text = {};  // consumed: read as an empty line later
      return joined_;
    }
    Line* secondLine = lines_.Ahead(2);
    if (!secondLine) {
      throw GF::FormatError("YAML line " + std::to_string(i) + ": the quoted value of '" + std::string(key) +
                            "' is not closed by the line after the next");
    }
    std::string_view second = secondLine->text;
    if (!EndsWithQuote(second)) return {};
    joined_.assign("'\n").append(next).append("\n").append(second.substr(0, second.size() - 1));
    nextLine->text = {};
    secondLine->text = {};
    return joined_;
  }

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

  Lines lines_;
  YAML::NodePtr root_;
  std::string class_id_;
  std::string file_id_;
  std::string joined_;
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
