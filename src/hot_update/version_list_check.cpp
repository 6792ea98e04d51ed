/*
 * Decides whether a fetched version list can be used, through checks that stop at the first
 * problem and return it as a sentence for the log. ProblemOfBody unpacks the bytes and hands the
 * text to ProblemOfText, which reads it line by line. An empty result means that no check failed.
 */
#include "hot_update/version_list_check.h"

#include <fmt/format.h>

#include <exception>
#include <string_view>
#include <unordered_set>

#include "files/file_utils.h"
#include "scenix/text.h"

namespace HotUpdate {
namespace {

bool IsCount(std::string_view size) {
  // Trimming lets a size with a trailing "\r" through, so "a=b=12\r" passes as 12.
  size = scenix::TrimWhiteSpace(size);
  return size.find_first_not_of("0123456789") == std::string_view::npos;  // empty reads as 0
}

// A line as it can be shown in one log line.
std::string Shown(std::string_view line) {
  constexpr size_t kLongest = 120;
  std::string shown(line.substr(0, kLongest));
  if (line.size() > kLongest) shown += "...";
  return shown;
}

}  // namespace

std::string VersionListCheck::ProblemOfBody(const std::vector<std::uint8_t>& body, std::string& text) {
  text.clear();
  if (body.empty()) return "the answer is empty";
  try {
    // A throw here leaves text empty, as it was cleared above.
    text = GF::Utils::FileUtils::Unzip(body, MaxTextSize);
  } catch (const std::exception& e) {
    return fmt::format("the answer is not gzip ({0})", e.what());
  }
  return ProblemOfText(text);
}

std::string VersionListCheck::ProblemOfText(const std::string& text) {
  std::unordered_set<std::string_view> names;
  int number = 0;
  for (std::string_view line : scenix::SplitText(text, '\n')) {
    // Blank lines count too, so the reported number is the line's place in the text.
    ++number;
    if (scenix::TrimWhiteSpace(line).empty()) continue;
    const std::vector<std::string_view> fields = scenix::SplitText(line, '=');
    if (fields.size() != 3)
      return fmt::format("line {0} (\"{1}\") has {2} field(s), not Name=MD5=Size", number, Shown(line), fields.size());
    if (fields[0].empty()) return fmt::format("line {0} (\"{1}\") has no name", number, Shown(line));
    if (!IsCount(fields[2]))
      return fmt::format("line {0} (\"{1}\"): the size \"{2}\" is not a number", number, Shown(line),
                         Shown(fields[2]));
    // Names match byte for byte, so "A" and "a" are two files.
    if (!names.insert(fields[0]).second)
      return fmt::format("line {0} (\"{1}\") names {2} a second time", number, Shown(line), Shown(fields[0]));
  }
  if (names.empty()) return "the list names no file";
  return "";
}

}  // namespace HotUpdate
