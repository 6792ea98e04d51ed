#pragma once
// What `gfhost publish` was asked to do.

#include <string>
#include <vector>

namespace gfapp {

struct PublishOptions {
  std::string gameDir;
  std::string version;             // X.Y.Z; names the version list and goes into latest/<Platform>.txt
  std::string outDir;              // the update-server folder, or s3://BUCKET/PREFIX
  std::string s3Endpoint;          // with s3://: the store's address; empty for AWS's own
  std::string platform = "linux";  // linux|android|ios|windows|macos; linux publishes the "Windows" folder
  bool force = false;              // publish although the in-package version.txt names another version
  std::string signKey;             // secret key file (gfhost keygen): writes version_list.V.sig beside the list
  std::vector<std::string> deltaFrom;  // published versions (X.Y.Z in the output, or folders) to patch from
};

// Lays out the update-server folder for one version of one platform: the in-package files under
// <outDir>/<base version>/ with their MD5 appended to their names, the version list beside them and
// latest/<Platform>.txt. The game must have been packed, and its in-package version.txt must name the
// version (unless forced). Returns the process exit code: 0; 1 with one line on stderr naming the file
// and the reason; 2 for a version that is not X.Y.Z.
int Publish(const PublishOptions& options);

}  // namespace gfapp
