/*
 * Turns a method, an object key and header lines into a signed HTTP request and brings the reply
 * back as an S3Answer. The constructor settles credentials, region and base address once; Send
 * puts the encoded key below that address and calls SendOnce until the answer is no passing
 * failure or the attempts run out. SendOnce sets up a fresh libcurl handle and fills the answer
 * through the two Collect callbacks. An HTTP error is not raised here: the caller judges the
 * status and takes its wording from Describe.
 */
#include "app/publish_s3_client.h"

#include <curl/curl.h>

#include <fmt/format.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>

#include "files/errors.h"
#include "hot_update/signed_statement.h"
#include "scenix/text.h"

namespace gfapp::publish {
namespace {

// The wait doubles from 250 ms, so four attempts sleep at most 250 + 500 + 1000 = 1750 ms; there
// is no sleep after the last.
constexpr int kAttempts = 4;
constexpr auto kFirstBackOff = std::chrono::milliseconds(250);
// 64 * 1,048,576 = 67,108,864 bytes; a body of exactly that size still passes CollectBody.
constexpr std::size_t kMostBodyBytes = std::size_t{64} << 20;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Every byte but the unreserved ones and "/" percent-encoded, as SigV4 signs the path.
std::string EncodedKey(std::string_view key) {
  std::string encoded;
  for (const char c : key) {
    // std::isalnum is undefined for negative values, which a plain char can have for bytes above
    // 127. "a b+c" becomes "a%20b%2Bc".
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~' || c == '/') {
      encoded += c;
    } else {
      encoded += fmt::format("%{0:02X}", byte);
    }
  }
  return encoded;
}

// Status 0 covers every libcurl error, since SendOnce sets it for all of them. Answers such as 403
// or 404 would not change on a retry and go back to the caller at once.
bool PassingFailure(const S3Answer& answer) {
  return answer.status == 0 || answer.status == 429 || answer.status >= 500;
}

// The text between <tag> and </tag> of an S3 error body, "" when there is none.
std::string ErrorField(const std::string& body, const std::string& tag) {
  const std::size_t start = body.find("<" + tag + ">");
  if (start == std::string::npos) return "";
  // The 2 stands for the angle brackets: "<Code>" is 4 + 2 characters long.
  const std::size_t from = start + tag.size() + 2;
  const std::size_t end = body.find("</" + tag + ">", from);
  return end == std::string::npos ? "" : body.substr(from, end - from);
}

struct CurlFree {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListFree {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

std::size_t CollectBody(char* data, std::size_t size, std::size_t count, void* answer) {
  std::string& body = static_cast<S3Answer*>(answer)->body;
  // Taking fewer bytes than offered makes libcurl abort the transfer, so an oversized body ends as
  // an answer with status 0.
  if (body.size() + size * count > kMostBodyBytes) return 0;
  body.append(data, size * count);
  return size * count;
}

// libcurl calls this once per header line. The status line has no colon and is skipped; a repeated
// name keeps its last value. Lower-case names let callers look up "etag" however the store spells
// it.
std::size_t CollectHeader(char* data, std::size_t size, std::size_t count, void* answer) {
  const std::string_view line(data, size * count);
  const std::size_t colon = line.find(':');
  if (colon != std::string_view::npos) {
    std::string name(line.substr(0, colon));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static_cast<S3Answer*>(answer)->headers[name] = std::string(scenix::TrimWhiteSpace(line.substr(colon + 1)));
  }
  return size * count;
}

}  // namespace

S3Client::S3Client(std::string endpoint, std::string bucket)
    : accessKey_(Environment("AWS_ACCESS_KEY_ID")),
      secretKey_(Environment("AWS_SECRET_ACCESS_KEY")),
      sessionToken_(Environment("AWS_SESSION_TOKEN")) {
  if (accessKey_.empty() || secretKey_.empty())
    throw GF::Error("publishing to s3:// needs AWS_ACCESS_KEY_ID and AWS_SECRET_ACCESS_KEY in the environment");
  // A variable that is set but empty counts as unset, so the next choice applies.
  region_ = Environment("AWS_REGION");
  if (region_.empty()) region_ = Environment("AWS_DEFAULT_REGION");
  if (region_.empty()) region_ = "us-east-1";
  while (!endpoint.empty() && endpoint.back() == '/') endpoint.pop_back();
  // The bucket is part of the host name for AWS and the first path segment for a given endpoint.
  // Trailing slashes were stripped above, so one "/" separates the parts.
  base_ = endpoint.empty() ? fmt::format("https://{0}.s3.{1}.amazonaws.com/", bucket, region_)
                           : fmt::format("{0}/{1}/", endpoint, bucket);
}

S3Answer S3Client::Send(const std::string& method, const std::string& key, const std::vector<std::string>& headers,
                        const std::string& body) const {
  const std::string url = base_ + EncodedKey(key);
  auto backOff = kFirstBackOff;
  for (int attempt = 1;; ++attempt) {
    // Every attempt starts with a new answer, so no body or header of a failed one is left in the
    // next.
    S3Answer answer = SendOnce(method, url, headers, body);
    if (!PassingFailure(answer) || attempt == kAttempts) return answer;
    std::this_thread::sleep_for(backOff);
    backOff *= 2;
  }
}

S3Answer S3Client::SendOnce(const std::string& method, const std::string& url,
                            const std::vector<std::string>& headers, const std::string& body) const {
  S3Answer answer;
  std::unique_ptr<CURL, CurlFree> easy(curl_easy_init());
  if (!easy) {
    answer.failure = "libcurl cannot make a request";
    return answer;
  }
  CURL* c = easy.get();
  std::unique_ptr<curl_slist, ListFree> list;
  const auto add = [&list](const std::string& line) {
    curl_slist* longer = curl_slist_append(list.get(), line.c_str());
    if (longer) {
      // Appending to a non-empty list returns the same head pointer. Without the release, reset
      // would free the list it has just been given.
      static_cast<void>(list.release());
      list.reset(longer);
    }
  };
  for (const std::string& header : headers) add(header);
  // S3 wants the payload's digest among the signed headers; a session token is signed as well.
  add("x-amz-content-sha256: " + HotUpdate::SignedStatement::Sha256Hex(body));
  if (!sessionToken_.empty()) add("x-amz-security-token: " + sessionToken_);
  // A name without a value removes the header: libcurl would otherwise send "Expect: 100-continue"
  // with larger bodies and wait for the store's go-ahead.
  add("Expect:");
  const std::string signing = "aws:amz:" + region_ + ":s3";

  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_AWS_SIGV4, signing.c_str());
  // With CURLOPT_AWS_SIGV4 set, libcurl takes the user name and password as the access key and
  // secret key for the signature.
  curl_easy_setopt(c, CURLOPT_USERNAME, accessKey_.c_str());
  curl_easy_setopt(c, CURLOPT_PASSWORD, secretKey_.c_str());
  // libcurl keeps the pointer and does not copy the list, which must therefore live until the
  // transfer is over.
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, list.get());
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 10L);
  // A store that stops answering part way counts as a passing failure.
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  // Less than 1 byte a second for 30 seconds ends the transfer. No total time limit is set, so a
  // large upload may take as long as it keeps moving.
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 30L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &CollectBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &answer);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &CollectHeader);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &answer);
  if (method == "HEAD") {
    // Naming HEAD as a custom request would leave libcurl waiting for a body that never comes.
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
  } else if (method != "GET") {
    curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, method.c_str());
  }
  if (method == "PUT") {
    // The body is not copied and must outlive the transfer. Its size is given because the bytes
    // may contain zeros, at which libcurl would otherwise stop counting.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  }
  const CURLcode result = curl_easy_perform(c);
  if (result != CURLE_OK) {
    answer.failure = curl_easy_strerror(result);
    answer.status = 0;
    return answer;
  }
  // Redirects are not followed, so a 301 arrives here as 301.
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &answer.status);
  return answer;
}

std::string S3Client::Describe(const S3Answer& answer) {
  if (answer.status == 0) return answer.failure.empty() ? "no answer" : answer.failure;
  const std::string code = ErrorField(answer.body, "Code");
  const std::string message = ErrorField(answer.body, "Message");
  // An answer to HEAD has no body and hence no code: it reads "HTTP 403".
  if (code.empty()) return fmt::format("HTTP {0}", answer.status);
  return fmt::format("{0} {1}{2}", answer.status, code, message.empty() ? "" : ": " + message);
}

}  // namespace gfapp::publish
