#pragma once
// Relative references between absolute URIs (RFC 3986), for relative paths between file-system paths.
// Paths are read as file URIs the way URI classes read them: "C:\a\b" is file:///C:/a/b, "/a/b" is
// file:///a/b, "\\host\share\x" is file://host/share/x; "\" counts as "/", characters outside the path
// alphabet are percent-encoded (as UTF-8), "." and ".." segments are resolved. Texts with a scheme of two or
// more letters ("http://...", "file:///...") are read as URIs.

#include <string>
#include <string_view>

namespace GF::Utils {

struct AbsoluteUri {
  std::string scheme;  // lower case
  bool hasAuthority = false;
  std::string authority;  // lower case
  std::string path;       // percent-encoded, dot segments removed
  std::string query;      // with its "?", or empty
  std::string fragment;   // with its "#", or empty
  bool caseInsensitivePath = false;  // a drive-letter path: Windows file names ignore case

  std::string ToString() const;
};

// Raises GF::FormatError for a text that is neither an absolute path nor an absolute URI.
AbsoluteUri ParseAbsoluteUri(std::string_view text);

// The relative reference that resolves against `base` to `target`; the whole target when scheme or
// authority differ.
std::string MakeRelativeReference(const AbsoluteUri& base, const AbsoluteUri& target);

}  // namespace GF::Utils
