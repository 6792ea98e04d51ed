/*
 * Parses number texts, cuts paths down to the part below a named folder, builds relative paths
 * through URIs and joins shared arrays. The integer parsers share ParseInteger, which reads an
 * unsigned magnitude and then checks it against the target type; ToFloat follows the same pattern
 * with its own checks. The file and folder overloads end in FileBelow and FolderBelow, and both
 * leave the upward walk to FoldersBelow. No state is kept between calls.
 */
#include "files/core_extend.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "files/errors.h"
#include "files/file_utils_fs.h"
#include "files/relative_uri.h"

namespace fs = std::filesystem;
using GF::Utils::fsutil::FullPath;

namespace {

std::string_view TrimWhiteSpace(std::string_view text) {
  constexpr std::string_view kWhite = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kWhite);
  if (first == std::string_view::npos) return {};
  // The result is a view into the caller's text, so it must not outlive that text.
  return text.substr(first, text.find_last_not_of(kWhite) - first + 1);
}

[[noreturn]] void ThrowNotANumber(std::string_view val) {
  throw GF::FormatError(fmt::format("Input string was not in a correct format: '{0}'", val));
}

[[noreturn]] void ThrowOutOfRange(std::string_view val, std::string_view type) {
  throw GF::FormatError(fmt::format("Value was either too large or too small for {0}: '{1}'", type, val));
}

template <class Integer>
Integer ParseInteger(std::string_view val, std::string_view type) {
  // Tested before trimming: an empty text gives 0, while a text of blanks alone reaches the digit
  // check and raises FormatError.
  if (val.empty()) return 0;
  std::string_view digits = TrimWhiteSpace(val);
  bool negative = false;
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
    negative = digits[0] == '-';
    digits.remove_prefix(1);
  }
  // from_chars alone would accept a partial number; every character must be a digit.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) ThrowNotANumber(val);
  uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  // This catches only magnitudes beyond 64 bits; smaller ones that still do not fit Integer are
  // caught by the limits below.
  if (error == std::errc::result_out_of_range) ThrowOutOfRange(val, type);
  if (error != std::errc() || end != digits.data() + digits.size()) ThrowNotANumber(val);
  using Limits = std::numeric_limits<Integer>;
  const auto largest = static_cast<uint64_t>(Limits::max());
  // The negative side reaches one further: for an Int32, "-2147483648" passes and "2147483648"
  // raises. For an unsigned type the limit is 0, so "-0" passes and "-1" raises.
  const uint64_t largestNegative = Limits::is_signed ? largest + 1 : 0;
  if (negative ? magnitude > largestNegative : magnitude > largest) ThrowOutOfRange(val, type);
  // Two's complement: negating the magnitude in unsigned arithmetic gives the value, INT_MIN included.
  return static_cast<Integer>(negative ? 0 - magnitude : magnitude);
}

// The name a folder is matched by: its last component, the root being named by itself ("/").
std::string FolderName(const fs::path& folder) {
  return folder.has_filename() ? folder.filename().string() : folder.string();
}

// The folders from the nearest one named `stopName` (excluded) down to `start` (included), each followed
// by "/", outermost first. The walk also ends at the top of the tree.
std::string FoldersBelow(fs::path folder, const std::string& stopName) {
  std::string names;
  for (;;) {
    const std::string name = FolderName(folder);
    if (name == stopName) break;
    // The walk goes from inner to outer, so each name is put in front. From /a/b/c with the stop
    // name "a", names grows from "c/" to "b/c/"; with no match it ends as "/a/b/c/", the root
    // adding no second slash.
    names.insert(0, name.ends_with('/') ? name : name + "/");
    const fs::path parent = folder.parent_path();
    // The root is its own parent, so without this test a walk that meets no matching name would
    // never end.
    if (parent == folder) break;
    folder = parent;
  }
  return names;
}

std::string FileBelow(const fs::path& file, const fs::path& ancestor) {
  if (file.empty() || ancestor.empty()) return "";
  const fs::path full = FullPath(file);
  // Starts at the parent folder, so a file that bears the ancestor's name does not stop the walk
  // itself.
  return FoldersBelow(full.parent_path(), FolderName(FullPath(ancestor))) + full.filename().string();
}

std::string FolderBelow(const fs::path& dir, const fs::path& ancestor) {
  if (dir.empty() || ancestor.empty()) return "";
  const fs::path full = FullPath(dir), fullAncestor = FullPath(ancestor);
  if (full.string().find(fullAncestor.string()) == std::string::npos) return "";
  // Starts at the folder itself, so asking for a folder relative to itself gives "".
  return FoldersBelow(full, FolderName(fullAncestor));
}

}  // namespace

uint8_t CoreExtend::ToByte(std::string_view val) { return ParseInteger<uint8_t>(val, "an unsigned byte"); }

int32_t CoreExtend::ToInt32(std::string_view val) { return ParseInteger<int32_t>(val, "an Int32"); }

int64_t CoreExtend::ToInt64(std::string_view val) { return ParseInteger<int64_t>(val, "an Int64"); }

float CoreExtend::ToFloat(std::string_view val) {
  if (val.empty()) return 0;
  std::string_view text = TrimWhiteSpace(val);
  const bool plus = text.starts_with('+');  // from_chars takes "-" only
  if (plus) text.remove_prefix(1);
  // After the plus is removed, "+-5" would read as -5; the second test rejects it.
  if (text.empty() || (plus && text.starts_with('-'))) ThrowNotANumber(val);
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) ThrowOutOfRange(val, "a Single");
  // from_chars stops at the first character it cannot use, so "1.5x" would give 1.5 without the
  // check on end.
  if (error != std::errc() || end != text.data() + text.size()) ThrowNotANumber(val);
  return value;
}

std::string CoreExtend::GetFileRelativePath(const fs::path& file, const fs::directory_entry& relativeDir) {
  return FileBelow(file, relativeDir.path());
}

std::string CoreExtend::GetFileRelativePath(const fs::path& file, std::string_view fullName) {
  return FileBelow(file, fs::path(fullName));
}

std::string CoreExtend::GetDirRelativePath(const fs::path& dir, const fs::directory_entry& relativeDir) {
  return FolderBelow(dir, relativeDir.path());
}

std::string CoreExtend::GetDirRelativePath(const fs::path& dir, std::string_view fullName) {
  return FolderBelow(dir, fs::path(fullName));
}

std::string CoreExtend::GetRelativePath(std::string_view fullPath, std::string_view rootPath) {
  std::string root(rootPath);
  // The root names a folder. A "/" ending counts too: appending "\" to "/a/b/" would add an empty segment.
  if (!root.ends_with('\\') && !root.ends_with('/')) root += '\\';
  // The base comes first here, the reverse of this function's own parameter order.
  std::string relative =
      GF::Utils::MakeRelativeReference(GF::Utils::ParseAbsoluteUri(root), GF::Utils::ParseAbsoluteUri(fullPath));
  std::replace(relative.begin(), relative.end(), '/', '\\');
  return relative;
}

StringArray CoreExtend::Connect(const StringArray& array, const StringArray& param) {
  if (!array) throw GF::ArgumentError("Connect: the first array is null");
  if (!param) return array;
  // Joining works on a copy, so neither input changes, and passing the same array twice is fine:
  // {a, b} with itself gives {a, b, a, b}.
  auto joined = std::make_shared<std::vector<std::string>>(*array);
  joined->insert(joined->end(), param->begin(), param->end());
  return joined;
}

bool CoreExtend::HaveAttr(const XmlAttributes& attr, std::string_view attrName) {
  // The map's transparent comparator lets find take the string_view without building a
  // std::string.
  return attr.find(attrName) != attr.end();
}
