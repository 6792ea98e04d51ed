#include "files/relative_uri.h"

#include <algorithm>

#include <fmt/format.h>

#include "files/errors.h"

namespace GF::Utils {
namespace {

// ASCII only: the <cctype> tests follow the process locale, which could take bytes of UTF-8 for letters.
bool IsAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), ToLower);
  return out;
}

// pchar / "/" of RFC 3986 without "%": unreserved, sub-delims, ":" and "@".
bool IsPathChar(char c) {
  if (IsAlpha(c) || IsDigit(c)) return true;
  return std::string_view("-._~!$&'()*+,;=:@/").find(c) != std::string_view::npos;
}

// Percent-encodes what may not stand in a path. A URI keeps its existing escapes; a file path has none,
// so its "%" is a literal character.
std::string EncodePath(std::string_view text, bool keepEscapes) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool escape = c == '%' && keepEscapes && i + 2 < text.size() && IsHex(text[i + 1]) && IsHex(text[i + 2]);
    if (IsPathChar(c) || escape) {
      out.push_back(c);
    } else {
      out += fmt::format("%{0:02X}", static_cast<unsigned char>(c));
    }
  }
  return out;
}

// remove_dot_segments of RFC 3986 section 5.2.4, over whole segments.
std::string RemoveDotSegments(std::string_view path) {
  std::string out;
  size_t i = 0;
  while (i < path.size()) {
    const size_t next = path.find('/', i + 1);
    const std::string_view segment = path.substr(i, next == std::string_view::npos ? next : next - i);
    // `segment` includes its leading "/" (except for a relative first segment).
    const std::string_view name = segment.starts_with('/') ? segment.substr(1) : segment;
    const bool last = next == std::string_view::npos;
    if (name == "." || name == "..") {
      if (name == ".." && !out.empty()) {
        const size_t slash = out.rfind('/');
        out.erase(slash == std::string::npos ? 0 : slash);
      }
      if (last) out.push_back('/');  // "/a/." and "/a/b/.." name a folder
    } else {
      out += segment;
    }
    if (last) break;
    i = next;
  }
  return out;
}

std::string WithForwardSlashes(std::string_view text) {
  std::string out(text);
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

AbsoluteUri FileUri(std::string authority, std::string_view path, bool caseInsensitive) {
  AbsoluteUri uri;
  uri.scheme = "file";
  uri.hasAuthority = true;
  uri.authority = Lower(authority);
  uri.path = RemoveDotSegments(EncodePath(path, false));
  uri.caseInsensitivePath = caseInsensitive;
  return uri;
}

size_t SchemeLength(std::string_view text) {
  if (text.empty() || !IsAlpha(text[0])) return 0;
  size_t i = 1;
  while (i < text.size() && (IsAlpha(text[i]) || IsDigit(text[i]) || text[i] == '+' || text[i] == '-' ||
                             text[i] == '.')) {
    ++i;
  }
  return i < text.size() && text[i] == ':' ? i : 0;
}

// Splits a URI text as in RFC 3986 appendix B.
AbsoluteUri GenericUri(std::string_view text, size_t schemeLength) {
  AbsoluteUri uri;
  uri.scheme = Lower(text.substr(0, schemeLength));
  std::string_view rest = text.substr(schemeLength + 1);
  if (const size_t hash = rest.find('#'); hash != std::string_view::npos) {
    uri.fragment = rest.substr(hash);
    rest = rest.substr(0, hash);
  }
  if (const size_t question = rest.find('?'); question != std::string_view::npos) {
    uri.query = rest.substr(question);
    rest = rest.substr(0, question);
  }
  if (rest.starts_with("//")) {
    const size_t slash = rest.find('/', 2);
    uri.hasAuthority = true;
    uri.authority = Lower(rest.substr(2, slash == std::string_view::npos ? std::string_view::npos : slash - 2));
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
  }
  uri.path = RemoveDotSegments(EncodePath(rest, true));
  if (uri.hasAuthority && uri.path.empty()) uri.path = "/";
  // file:///C:/... names a Windows drive as a drive-letter path does.
  uri.caseInsensitivePath = uri.scheme == "file" && uri.path.size() >= 3 && uri.path[0] == '/' &&
                            IsAlpha(uri.path[1]) && uri.path[2] == ':';
  return uri;
}

bool SameChar(char a, char b, bool ignoreCase) { return ignoreCase ? ToLower(a) == ToLower(b) : a == b; }

}  // namespace

std::string AbsoluteUri::ToString() const {
  std::string text = scheme + ":";
  if (hasAuthority) text += "//" + authority;
  return text + path + query + fragment;
}

AbsoluteUri ParseAbsoluteUri(std::string_view text) {
  const std::string path = WithForwardSlashes(text);
  // A drive letter ("C:\", "C:/" or a bare "C:").
  if (path.size() >= 2 && IsAlpha(path[0]) && path[1] == ':' && (path.size() == 2 || path[2] == '/')) {
    return FileUri("", "/" + path, true);
  }
  // A network share: \\host\share\...
  if (path.starts_with("//")) {
    const size_t slash = path.find('/', 2);
    const std::string_view host = std::string_view(path).substr(2, slash == std::string::npos ? slash : slash - 2);
    if (!host.empty()) {
      return FileUri(std::string(host), slash == std::string::npos ? "/" : path.substr(slash), false);
    }
  }
  if (path.starts_with('/')) return FileUri("", path, false);
  if (const size_t scheme = SchemeLength(path); scheme >= 2) return GenericUri(path, scheme);
  throw FormatError(fmt::format("Invalid URI: The format of the URI could not be determined: '{0}'", text));
}

std::string MakeRelativeReference(const AbsoluteUri& base, const AbsoluteUri& target) {
  if (base.scheme != target.scheme || base.hasAuthority != target.hasAuthority || base.authority != target.authority) {
    return target.ToString();
  }
  const std::string& from = base.path;
  const std::string& to = target.path;
  const bool ignoreCase = base.caseInsensitivePath && target.caseInsensitivePath;
  // The longest common prefix that ends with a "/": the folder both paths lie in.
  size_t common = 0;
  for (size_t i = 0; i < from.size() && i < to.size() && SameChar(from[i], to[i], ignoreCase); ++i) {
    if (from[i] == '/') common = i + 1;
  }
  std::string relative;
  for (size_t i = common; i < from.size(); ++i) {
    if (from[i] == '/') relative += "../";
  }
  std::string rest = to.substr(common);
  // A first segment with ":" would read as a scheme, and an empty reference as the base itself.
  const std::string_view firstSegment = std::string_view(rest).substr(0, rest.find('/'));
  const bool readsAsScheme = firstSegment.find(':') != std::string_view::npos;
  const bool readsAsBase = rest.empty() && to.size() != from.size();
  if (relative.empty() && (readsAsScheme || readsAsBase)) relative = "./";
  return relative + rest + target.query + target.fragment;
}

}  // namespace GF::Utils
