/*
 * Parses three-part version texts and orders them by their numbers. The constructor screens the
 * characters of the whole text before converting any piece, and the comparisons use only the three
 * numbers, not the spelling kept in String.
 */
#include "hot_update/version.h"

#include <fmt/format.h>

#include <vector>

#include "assets/resource_manager.h"
#include "files/core_extend.h"
#include "files/errors.h"
#include "scenix/text.h"

namespace HotUpdate {

Version::Version(std::string_view version) : String(scenix::TrimWhiteSpace(version)) {
  constexpr std::string_view kAllowed = "0123456789.+- \t\r\n\v\f";
  if (version.find_first_not_of(kAllowed) != std::string_view::npos) {
    // The message quotes at most 64 bytes, so a long wrong answer does not flood it.
    throw GF::FormatError("Version \"" + std::string(version.substr(0, 64)) +
                          "\": only digits, \".\", signs and white space make a version");
  }
  // The untrimmed text is split: white space around a number is the number parser's to accept.
  std::vector<std::string_view> pieces = scenix::SplitText(version, '.');
  std::int32_t* numbers[] = {&Main, &Sub, &Fix};
  for (size_t i = 0; i < 3; ++i) {
    // Checked piece by piece, so a malformed early piece is reported before a missing later one:
    // "1-2" fails as a number, "1.2" for its count.
    if (i >= pieces.size()) {
      throw GF::IndexError("Version \"" + std::string(version) + "\": fewer than three numbers");
    }
    *numbers[i] = CoreExtend::ToInt32(pieces[i]);
  }
}

std::string Version::Canonical() const { return fmt::format("{0}.{1}.{2}", Main, Sub, Fix); }

std::shared_ptr<Version> Version::GetLocalVersion() {
  return std::make_shared<Version>(GF::Resource::ResourceManager::GetLocalVersion());
}

std::shared_ptr<Version> Version::GetInAppVersion() {
  return std::make_shared<Version>(GF::Resource::ResourceManager::GetPackageVersion());
}

bool Version::NeedUpdate(const std::shared_ptr<Version>& local, const std::shared_ptr<Version>& remote) {
  // Tested before local, so two null versions answer false instead of raising.
  if (!remote) return false;
  if (!local) throw GF::ArgumentError("NeedUpdate: no local version");
  if (local->Main != remote->Main) return false;
  if (local->Sub == remote->Sub) return local->Fix < remote->Fix;
  // Fix counts only within the same Sub: 1.2.9 to 1.3.0 is an update, 1.3.0 to 1.2.9 is not.
  return local->Sub < remote->Sub;
}

bool Version::Less(const Version& self, const Version& other) {
  if (self.Main != other.Main) return self.Main < other.Main;
  if (self.Sub != other.Sub) return self.Sub < other.Sub;
  return self.Fix < other.Fix;
}

bool Version::LessOrEqual(const Version& self, const Version& other) { return Less(self, other) || &self == &other; }

}  // namespace HotUpdate
