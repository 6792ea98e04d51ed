/*
 * Turns patch records into index text and back, and answers lookups in the index read. Write and
 * the lookup table share KeyOf, so a table key is exactly the first three fields of a written
 * line. Read is all or nothing: one malformed line drops the whole index, while Find simply gives
 * null for an unlisted triple.
 */
#include "hot_update/patch_index.h"

#include <fmt/format.h>

#include <charconv>

#include "scenix/text.h"

namespace HotUpdate {
namespace {

std::string KeyOf(std::string_view name, std::string_view from, std::string_view to) {
  return fmt::format("{0}={1}={2}", name, from, to);
}

// Upper-case digits are refused too, because Find compares keys as exact text.
bool IsMd5Text(std::string_view text) {
  return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::optional<std::int64_t> SizeOf(std::string_view text) {
  std::int64_t size = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  // Each test stops another input: the error code catches "" and overflow, the end pointer "12x",
  // and the sign "-5". A size of 0 passes.
  if (error != std::errc() || end != text.data() + text.size() || size < 0) return std::nullopt;
  return size;
}

}  // namespace

std::string PatchIndex::PatchName(const std::string& name, const std::string& from, const std::string& to) {
  return name + "." + from + "." + to + PatchSuffix;
}

std::string PatchIndex::Write(const std::vector<Entry>& entries) {
  std::string text;
  for (const Entry& e : entries) text += fmt::format("{0}={1}={2}\n", KeyOf(e.name, e.from, e.to), e.md5, e.size);
  return text;
}

std::optional<PatchIndex> PatchIndex::Read(std::string_view text, std::string& problem) {
  PatchIndex index;
  int number = 0;
  for (std::string_view line : scenix::SplitText(text, '\n')) {
    // Blank lines count as well, so the reported number matches the text as an editor shows it.
    ++number;
    if (scenix::TrimWhiteSpace(line).empty()) continue;
    const std::vector<std::string_view> fields = scenix::SplitText(line, '=');
    const std::optional<std::int64_t> size = fields.size() == 5 ? SizeOf(scenix::TrimWhiteSpace(fields[4])) : std::nullopt;
    // The size test must stay first: without exactly five fields there is no size, and the
    // indexing after it is skipped.
    if (!size || fields[0].empty() || !IsMd5Text(fields[1]) || !IsMd5Text(fields[2]) || !IsMd5Text(fields[3])) {
      problem = fmt::format("line {0} is not Name=FromMD5=ToMD5=PatchMD5=PatchSize", number);
      return std::nullopt;
    }
    Entry entry{std::string(fields[0]), std::string(fields[1]), std::string(fields[2]), std::string(fields[3]), *size};
    // A repeated triple replaces the earlier entry, so the last line wins.
    index.entries_.insert_or_assign(KeyOf(entry.name, entry.from, entry.to), std::move(entry));
  }
  return index;
}

const PatchIndex::Entry* PatchIndex::Find(const std::string& name, const std::string& from,
                                          const std::string& to) const {
  const auto found = entries_.find(KeyOf(name, from, to));
  return found == entries_.end() ? nullptr : &found->second;
}

}  // namespace HotUpdate
