/*
 * Carries one HTTP request through libcurl, from setup to a final result. SendWebRequest() opens
 * the download handler, then BeginTransfer() configures a curl handle and passes it to the driver.
 * During the transfer curl calls WriteHeader and WriteBody, which fill in the response fields and
 * feed the handler. OnTransferEnded() sorts the outcome into a Result, and Finish() sets the done_
 * flag that a waiting routine tests. A request can be sent only once.
 */
#include "scenix/web_request.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "scenix/text.h"
#include "scenix/web_request_driver.h"
#include "scenix/web_request_errors.h"
#include "scenix/web_request_settings.h"

namespace scenix {
namespace {

CURL* Easy(void* handle) { return static_cast<CURL*>(handle); }

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

}  // namespace

size_t WebRequest::WriteBody(char* data, size_t size, size_t count, void* self) {
  // Returning less than the offered size makes curl stop with CURLE_WRITE_ERROR, which
  // OnTransferEnded() traces back to the limit or the handler.
  return static_cast<WebRequest*>(self)->OnBody(data, size * count) ? size * count : 0;
}

size_t WebRequest::WriteHeader(char* data, size_t size, size_t count, void* self) {
  static_cast<WebRequest*>(self)->OnHeaderLine(std::string_view(data, size * count));
  return size * count;
}

bool WebRequestAsyncOperation::isDone() const { return request_->isDone(); }
float WebRequestAsyncOperation::progress() const { return request_->downloadProgress(); }

bool WebRequest::HeaderNameLess::operator()(const std::string& a, const std::string& b) const {
  return ::strcasecmp(a.c_str(), b.c_str()) < 0;
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  auto request = std::make_shared<WebRequest>(Key(), "GET", std::move(url));
  request->downloadHandler = std::make_shared<DownloadHandlerBuffer>();
  return request;
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
  auto request = std::make_shared<WebRequest>(Key(), "POST", std::move(url));
  request->body_ = std::move(body);
  // Goes through the checked setter, so a content type with a line break raises
  // std::invalid_argument here.
  request->SetRequestHeader("Content-Type", contentType);
  request->downloadHandler = std::make_shared<DownloadHandlerBuffer>();
  return request;
}

WebRequest::WebRequest(Key, std::string method, std::string url) : method_(std::move(method)), url_(std::move(url)) {}

WebRequest::~WebRequest() { FreeTransfer(); }

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
  if (sent_) throw std::logic_error("SetRequestHeader: the request has already been sent");
  // A line break would start a header (or a body) of the caller's choosing.
  if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos) {
    throw std::invalid_argument("SetRequestHeader: invalid header name or value");
  }
  request_headers_[name] = value;
}

void WebRequest::SetMaxBodySize(std::uint64_t bytes) {
  // OnBody() subtracts the bytes received from this limit in unsigned arithmetic, so lowering it
  // during a transfer could wrap the result.
  if (sent_) throw std::logic_error("maxBodySize: the request has already been sent");
  if (bytes == 0) throw std::invalid_argument("maxBodySize: the limit must be at least 1 byte");
  max_body_size_ = bytes;
}

std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
  if (disposed_) throw std::logic_error("SendWebRequest: the request has been disposed");
  if (sent_) throw std::logic_error("SendWebRequest: the request has already been sent");
  // Set before the handler is opened, so a request whose handler fails to begin cannot be sent
  // again; its operation is returned already done.
  sent_ = true;
  auto operation = std::make_shared<WebRequestAsyncOperation>(shared_from_this());
  if (downloadHandler && !downloadHandler->Begin()) {
    Finish(Result::DataProcessingError, downloadHandler->error());
    return operation;
  }
  BeginTransfer();
  return operation;
}

void WebRequest::BeginTransfer() {
  CURL* easy = curl_easy_init();
  if (easy == nullptr) {
    Finish(Result::ConnectionError, "Unable to create a transfer");
    return;
  }
  easy_ = easy;
  curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  // curl reads -1 as no limit, so negative values are raised to 0.
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(redirectLimit, 0)));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  if (timeout > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(timeout));
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  const std::string& caFile = WebRequestSettings::TrustedCaFile();
  if (!caFile.empty()) {
    // The extra file joins the system's store (still read from its folder), it does not replace it.
    curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
    if (const char* systemPath = curl_version_info(CURLVERSION_NOW)->capath) {
      curl_easy_setopt(easy, CURLOPT_CAPATH, systemPath);
    }
  }
  if (method_ == "POST") {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
    // curl keeps this pointer and does not copy the bytes, so body_ must stay unchanged until the
    // transfer is freed. The explicit size lets the body contain zero bytes.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body_.data());
  }
  curl_slist* headers = nullptr;
  for (const auto& [name, value] : request_headers_) {
    headers = curl_slist_append(headers, (name + ": " + value).c_str());
  }
  headers = curl_slist_append(headers, "Expect:");  // no 100-continue round trip before a large body
  // curl does not copy the list either; it is kept for FreeTransfer() to release after the handle.
  header_list_ = headers;
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WriteHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  detail::WebRequestDriver::Get().Add(shared_from_this(), easy);
}

void WebRequest::OnHeaderLine(std::string_view line) {
  line = TrimWhiteSpace(line);
  if (line.empty()) return;
  if (line.starts_with("HTTP/")) {
    // A new response (after a redirect or an interim 1xx) replaces what the last one said.
    response_headers_.clear();
    announced_length_ = -1;
    // In "HTTP/1.1 404 Not Found" the first space ends the version, the next ends the code 404,
    // and the rest is the reason. "HTTP/2 200" has no second space: codeEnd is npos, std::min cuts
    // it to the length of rest, and the reason stays empty.
    size_t space = line.find(' ');
    http_version_ = std::string(line.substr(0, space));
    std::string_view rest = space == std::string_view::npos ? std::string_view() : TrimWhiteSpace(line.substr(space + 1));
    size_t codeEnd = rest.find(' ');
    std::from_chars(rest.data(), rest.data() + std::min(codeEnd, rest.size()), response_code_);
    status_reason_ = codeEnd == std::string_view::npos ? "" : std::string(TrimWhiteSpace(rest.substr(codeEnd + 1)));
    return;
  }
  size_t colon = line.find(':');
  if (colon == std::string_view::npos) return;
  std::string name(TrimWhiteSpace(line.substr(0, colon)));
  std::string value(TrimWhiteSpace(line.substr(colon + 1)));
  if (::strcasecmp(name.c_str(), "Content-Length") == 0) {
    // A value that does not start with a number leaves announced_length_ as it was, which is -1
    // (unknown) after a status line.
    std::from_chars(value.data(), value.data() + value.size(), announced_length_);
  }
  auto [it, added] = response_headers_.emplace(name, value);
  // A repeated header is joined to the earlier value: "a" then "b" reads "a, b".
  if (!added) it->second += ", " + value;
}

bool WebRequest::OnBody(const char* data, std::size_t size) {
  // An announced length over the limit stops at the first byte; an unannounced one where it crosses it.
  const bool announcedTooLong = announced_length_ > 0 && static_cast<std::uint64_t>(announced_length_) > max_body_size_;
  // Written as a subtraction so it cannot overflow, as downloaded_bytes_ never passes the limit.
  // With a limit of 100 and 90 received, a chunk of 20 exceeds the 10 left and is refused whole.
  if (announcedTooLong || size > max_body_size_ - downloaded_bytes_) {
    limit_error_ = "Response body larger than the limit of " + std::to_string(max_body_size_) + " bytes";
    return false;
  }
  downloaded_bytes_ += size;
  return !downloadHandler || downloadHandler->Receive(data, size);
}

void WebRequest::OnTransferEnded(int code) {
  auto curlCode = static_cast<CURLcode>(code);
  long status = 0;
  curl_easy_getinfo(Easy(easy_), CURLINFO_RESPONSE_CODE, &status);
  if (status != 0) response_code_ = status;
  // Called before the result is chosen, so the handler is completed after a failed transfer too.
  bool handlerClosed = !downloadHandler || downloadHandler->Complete();
  // The limit and the handler both end a transfer with the same curl code, so the texts they left
  // tell them apart. The tests run in order of precedence: a 404 is reported ahead of a handler
  // that failed to complete.
  if (curlCode == CURLE_WRITE_ERROR && !limit_error_.empty()) {
    Finish(Result::DataProcessingError, limit_error_);
  } else if (curlCode == CURLE_WRITE_ERROR && downloadHandler && !downloadHandler->error().empty()) {
    Finish(Result::DataProcessingError, downloadHandler->error());
  } else if (curlCode != CURLE_OK) {
    Finish(Result::ConnectionError, detail::EngineErrorText(code));
  } else if (response_code_ >= 400) {
    std::string text = (http_version_.empty() ? "HTTP/1.1" : http_version_) + " " + std::to_string(response_code_);
    if (!status_reason_.empty()) text += " " + status_reason_;
    Finish(Result::ProtocolError, text);
  } else if (!handlerClosed) {
    Finish(Result::DataProcessingError, downloadHandler->error());
  } else {
    Finish(Result::Success, "");
  }
}

void WebRequest::Finish(Result result, std::string error) {
  done_ = true;
  result_ = result;
  error_ = std::move(error);
}

float WebRequest::downloadProgress() const {
  if (done_) return 1.0f;
  // Covers an unknown length (-1) and an announced 0, which could not be divided by. Past this,
  // 500 of 2000 bytes gives 0.25.
  if (announced_length_ <= 0) return 0.0f;
  double fraction = static_cast<double>(downloaded_bytes_) / static_cast<double>(announced_length_);
  return static_cast<float>(std::min(fraction, 1.0));
}

std::optional<std::string> WebRequest::GetResponseHeader(const std::string& name) const {
  auto it = response_headers_.find(name);
  if (it == response_headers_.end()) return std::nullopt;
  return it->second;
}

void WebRequest::Abort() {
  if (!sent_ || done_) return;
  auto self = shared_from_this();  // the driver may hold the last reference
  // The transfer goes first, so no more body data can reach the handler once it is completed.
  FreeTransfer();
  if (downloadHandler) downloadHandler->Complete();
  Finish(Result::ConnectionError, "Request aborted");
}

void WebRequest::Dispose() {
  auto self = shared_from_this();
  Abort();
  // Abort() does nothing for a finished request, which may still hold its handle and header list;
  // after a real abort this call finds both pointers null.
  FreeTransfer();
  disposed_ = true;
}

void WebRequest::FreeTransfer() {
  if (easy_ != nullptr) {
    // Cleared before the calls below, so a nested call finds nothing to free twice. The handle
    // leaves the driver before its cleanup, and the header list goes last because curl points to
    // it until then.
    void* easy = std::exchange(easy_, nullptr);
    detail::WebRequestDriver::Get().Remove(easy);
    curl_easy_cleanup(Easy(easy));
  }
  if (header_list_ != nullptr) curl_slist_free_all(static_cast<curl_slist*>(std::exchange(header_list_, nullptr)));
}

}  // namespace scenix
