#pragma once
// The engine's web request: one HTTP(S) GET or POST carried by libcurl's multi interface and stepped once
// per frame (the Services stage), so a frame never waits for the network.
//
//   auto request = scenix::WebRequest::Get("https://example.org/list");
//   request->timeout = 10;
//   co_yield request->SendWebRequest();          // a routine waits here until the request is done
//   if (request->result() == scenix::WebRequest::Result::Success) Use(request->downloadHandler->text());
//   request->Dispose();
//
// Server certificates are always checked against the system's store; the build setting of
// web_request_settings.h may add one CA file to it, never turn checking off. Redirects are followed up to
// `redirectLimit`, over http and https only. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "scenix/coroutine.h"
#include "scenix/web_request_handlers.h"

namespace scenix {

class WebRequest;

// What SendWebRequest returns: a wait that holds a routine until the request is done.
class WebRequestAsyncOperation final : public CustomYieldInstruction {
 public:
  explicit WebRequestAsyncOperation(std::shared_ptr<WebRequest> request) : request_(std::move(request)) {}

  bool keepWaiting() override { return !isDone(); }
  bool isDone() const;
  float progress() const;
  const std::shared_ptr<WebRequest>& webRequest() const { return request_; }

 private:
  std::shared_ptr<WebRequest> request_;
};

namespace detail {
class WebRequestDriver;
}

class WebRequest : public std::enable_shared_from_this<WebRequest> {
  struct Key {
    explicit Key() = default;
  };

 public:
  enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

  // Case-insensitive names, as HTTP compares them.
  struct HeaderNameLess {
    bool operator()(const std::string& a, const std::string& b) const;
  };
  using Headers = std::map<std::string, std::string, HeaderNameLess>;

  static constexpr int kDefaultRedirectLimit = 8;
  static constexpr std::uint64_t kDefaultMaxBodySize = std::uint64_t{64} << 20;

  // GET whose body is kept in memory (DownloadHandlerBuffer).
  static std::shared_ptr<WebRequest> Get(std::string url);
  // POST of `body` with the header "Content-Type: contentType"; an empty body sends Content-Length 0.
  static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);

  WebRequest(Key, std::string method, std::string url);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  const std::string& url() const { return url_; }
  const std::string& method() const { return method_; }

  // Before sending only; a later call raises std::logic_error. A second call for a name replaces it.
  void SetRequestHeader(const std::string& name, const std::string& value);
  const Headers& requestHeaders() const { return request_headers_; }

  // Whole seconds for the whole transfer; 0 waits as long as the network takes.
  int timeout = 0;
  int redirectLimit = kDefaultRedirectLimit;
  // The most body bytes the request takes, in memory or in a file: an answer that announces or sends more
  // ends the request (DataProcessingError) without keeping the rest. At least 1; before sending only.
  void SetMaxBodySize(std::uint64_t bytes);
  std::uint64_t maxBodySize() const { return max_body_size_; }
  // Where the body goes; Get and Post set a buffer. Replace it before sending (a file handler streams).
  std::shared_ptr<DownloadHandler> downloadHandler;

  // Starts the transfer (it advances with the frames); raises std::logic_error when sent twice or after
  // Dispose.
  std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();

  bool wasSent() const { return sent_; }
  bool isDone() const { return done_; }
  Result result() const { return result_; }
  // "" on success; the engine's text for the failure otherwise ("HTTP/1.1 404 Not Found", "Request
  // timeout", "Cannot connect to destination host", ...).
  const std::string& error() const { return error_; }
  // The status of the last response (after redirects); 0 when none arrived.
  long responseCode() const { return response_code_; }
  // The headers of the last response; nullopt for a name it did not carry.
  std::optional<std::string> GetResponseHeader(const std::string& name) const;
  const Headers& GetResponseHeaders() const { return response_headers_; }
  // Body bytes received so far, and their fraction of the announced length (0 while unknown, 1 when done).
  std::uint64_t downloadedBytes() const { return downloaded_bytes_; }
  float downloadProgress() const;

  // Stops a transfer in flight: done, Result::ConnectionError, "Request aborted". Nothing once done.
  void Abort();
  // Aborts when in flight and frees the transfer; the results stay readable.
  void Dispose();

 private:
  friend class detail::WebRequestDriver;

  static std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t WriteHeader(char* data, std::size_t size, std::size_t count, void* self);

  void BeginTransfer();
  void OnHeaderLine(std::string_view line);
  bool OnBody(const char* data, std::size_t size);
  // The driver's report that the transfer ended with this CURLcode.
  void OnTransferEnded(int code);
  void Finish(Result result, std::string error);
  void FreeTransfer();

  std::string method_;
  std::string url_;
  std::string body_;
  Headers request_headers_;
  Headers response_headers_;
  std::string status_reason_;
  std::string http_version_;
  void* easy_ = nullptr;           // CURL*
  void* header_list_ = nullptr;    // curl_slist*
  std::int64_t announced_length_ = -1;
  std::uint64_t downloaded_bytes_ = 0;
  std::uint64_t max_body_size_ = kDefaultMaxBodySize;
  std::string limit_error_;  // set when the answer went past max_body_size_
  long response_code_ = 0;
  Result result_ = Result::InProgress;
  std::string error_;
  bool sent_ = false;
  bool done_ = false;
  bool disposed_ = false;
};

}  // namespace scenix
