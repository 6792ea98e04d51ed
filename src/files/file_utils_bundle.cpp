// The protected bundle file: the bundle's bare name N followed by N from a third of its length on, then
// the bundle bytes. Readers skip the prefix by its length, computed from the name alone.

#include <scenix/log.h>

#include "files/file_utils.h"
#include "files/file_utils_fs.h"
#include "files/text_encoding.h"

namespace GF::Utils {
namespace {

// The cut point counts UTF-16 code units, as the bundle tools did; the prefix is stored as UTF-8. A cut
// inside a surrogate pair leaves a lone surrogate, which is stored as U+FFFD.
std::string NamePrefix(std::string_view name) {
  const std::u16string units = Utf8ToUtf16(name);
  const std::u16string_view tail = std::u16string_view(units).substr(units.size() / 3);
  return Utf16ToUtf8(units) + Utf16ToUtf8(tail);
}

std::function<bool()>& BundleEncryptProvider() {
  static std::function<bool()> provider;
  return provider;
}

bool BundlesAreProtected() {
  const auto& provider = BundleEncryptProvider();
  return provider ? provider() : true;
}

}  // namespace

void FileUtils::SetBundleEncryptProvider(std::function<bool()> provider) {
  BundleEncryptProvider() = std::move(provider);
}

void FileUtils::CopyAndEncryptBundle(const std::string& from, const std::string& to, const std::string& name) {
  const std::string source = from + name;
  if (!fsutil::FileExists(source)) return;
  const std::string prefix = NamePrefix(name);
  const Bytes data = fsutil::ReadFileBytes(source);
  Bytes all;
  all.reserve(prefix.size() + data.size());
  all.insert(all.end(), prefix.begin(), prefix.end());
  all.insert(all.end(), data.begin(), data.end());
  scenix::Log::Info("CopyAndEncryptBundle name:{0},nameByte:{1},data:{2}，allBytes：{3}", name, prefix.size(),
                    data.size(), all.size());
  WriteFile(to + name, all, false);
}

int32_t FileUtils::FileOffset(std::string_view name) {
  if (!BundlesAreProtected()) return 0;
  const std::string_view bare = fsutil::NameWithoutExtension(fsutil::FileNameOf(name));
  const auto length = static_cast<int32_t>(NamePrefix(bare).size());
  scenix::Log::Info("FileOffset name:{0},nameByte:{1}", bare, length);
  return length;
}

}  // namespace GF::Utils
