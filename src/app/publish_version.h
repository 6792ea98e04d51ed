#pragma once
// The version being published, and the latest/<Platform>.txt pointer that tells clients which version
// is the newest (a static file server cannot answer a version check, but it can serve this text).

#include <string>

namespace gfapp::publish {

// Checks that `version` names a version the client can parse and that it is safe as a file name and as
// a part of an address: three decimal numbers X.Y.Z, optionally followed by more "."-separated text made
// of letters, digits, "-", "_" and "+". Raises GF::Error with the reason.
void CheckPublishVersion(const std::string& version);

struct LatestOutcome {
  bool written = false;
  std::string newer;  // when not written: the newer version the file holds
};

// Writes `version` (the text exactly) to `path` unless the file holds a version newer than it. A file
// whose text is not a version is replaced. Raises GF::Error when the file cannot be read or written.
LatestOutcome UpdateLatest(const std::string& path, const std::string& version);

}  // namespace gfapp::publish
