#pragma once
// The requests `gfhost publish --out s3://` makes of an S3-compatible store: one object at a time,
// signed with AWS Signature Version 4 by libcurl, retried with back-off while the store or the network
// fails in passing (no answer, 5xx, 429). Credentials come from the environment and never reach a log
// line or an error text.
//
//   AWS_ACCESS_KEY_ID, AWS_SECRET_ACCESS_KEY   required
//   AWS_SESSION_TOKEN                          for temporary credentials
//   AWS_REGION, else AWS_DEFAULT_REGION        default us-east-1

#include <map>
#include <string>
#include <vector>

namespace gfapp::publish {

struct S3Answer {
  long status = 0;  // 0: no answer
  std::string body;
  std::map<std::string, std::string> headers;  // names in lower case
  std::string failure;                         // why there was no answer
};

class S3Client {
 public:
  // `bucket` below `endpoint` (path style, for any S3-compatible store), or AWS's own address of the
  // region when `endpoint` is empty. Raises GF::Error when credentials are missing.
  S3Client(std::string endpoint, std::string bucket);

  // One request for the object `key` (the full key, prefix included), retried while it fails in
  // passing. `headers` are "Name: value" lines; a body goes with PUT.
  S3Answer Send(const std::string& method, const std::string& key, const std::vector<std::string>& headers = {},
                const std::string& body = "") const;

  // "403 AccessDenied: Access Denied" from an answer, or why none came.
  static std::string Describe(const S3Answer& answer);

 private:
  S3Answer SendOnce(const std::string& method, const std::string& url, const std::vector<std::string>& headers,
                    const std::string& body) const;

  std::string base_;  // the address the object keys follow, ending in "/"
  std::string region_;
  std::string accessKey_;
  std::string secretKey_;
  std::string sessionToken_;
};

}  // namespace gfapp::publish
