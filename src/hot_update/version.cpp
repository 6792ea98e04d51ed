#include "hot_update/version.h"

#include <vector>

#include "files/core_extend.h"
#include "files/errors.h"
#include "hot_update/version_files.h"

namespace HotUpdate {
namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> SplitAtDots(std::string_view text) {
  std::vector<std::string_view> pieces;
  while (true) {
    size_t dot = text.find('.');
    pieces.push_back(text.substr(0, dot));
    if (dot == std::string_view::npos) return pieces;
    text.remove_prefix(dot + 1);
  }
}

}  // namespace

Version::Version(std::string_view version) : String(Trim(version)) {
  // The untrimmed text is split: white space around a number is the number parser's to accept.
  std::vector<std::string_view> pieces = SplitAtDots(version);
  std::int32_t* numbers[] = {&Main, &Sub, &Fix};
  for (size_t i = 0; i < 3; ++i) {
    if (i >= pieces.size()) {
      throw GF::IndexError("Version \"" + std::string(version) + "\": fewer than three numbers");
    }
    *numbers[i] = CoreExtend::ToInt32(pieces[i]);
  }
}

std::shared_ptr<Version> Version::GetLocalVersion() {
  return std::make_shared<Version>(VersionFiles::LocalVersionText());
}

std::shared_ptr<Version> Version::GetInAppVersion() {
  return std::make_shared<Version>(VersionFiles::PackageVersionText());
}

bool Version::NeedUpdate(const std::shared_ptr<Version>& local, const std::shared_ptr<Version>& remote) {
  if (!remote) return false;
  if (!local) throw GF::ArgumentError("NeedUpdate: no local version");
  if (local->Main != remote->Main) return false;
  if (local->Sub == remote->Sub) return local->Fix < remote->Fix;
  return local->Sub < remote->Sub;
}

bool Version::Less(const Version& self, const Version& other) {
  if (self.Main != other.Main) return self.Main < other.Main;
  if (self.Sub != other.Sub) return self.Sub < other.Sub;
  return self.Fix < other.Fix;
}

bool Version::LessOrEqual(const Version& self, const Version& other) { return Less(self, other) || &self == &other; }

}  // namespace HotUpdate
