#pragma once
// The version being published, and the latest/<Platform>.txt pointer that tells clients which version
// is the newest (a static file server cannot answer a version check, but it can serve this text).

#include <optional>
#include <string>

#include "app/publish_store.h"

namespace gfapp::publish {

// Checks that `version` is X.Y.Z, three decimal numbers the client can parse (the text becomes a file
// name and a part of an address). Raises GF::Error with the reason.
void CheckPublishVersion(const std::string& version);

// Checks that the in-package version.txt exists and names `version` (white space around it allowed);
// `force` accepts another version. Raises GF::Error saying what it holds.
void CheckPackageVersion(const std::string& inPackageRoot, const std::string& version, bool force);

struct LatestOutcome {
  bool written = false;
  std::string newer;  // when not written: the newer version the file holds
};

// Writes `version` (the text exactly) to `key` of the store unless it holds a version newer than it. A
// text that is not a version is replaced. Raises GF::Error when it cannot be read or written.
LatestOutcome UpdateLatest(PublishStore& store, const std::string& key, const std::string& version);

// The version a published latest text names; nullopt when it names none.
std::optional<std::string> PublishedVersion(const std::optional<std::string>& latestText);

}  // namespace gfapp::publish
