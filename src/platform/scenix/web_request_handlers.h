#pragma once
// Where a web request's response body goes: kept in memory, or streamed into a file as it arrives.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace scenix {

class DownloadHandler {
 public:
  virtual ~DownloadHandler() = default;

  // The body as text and as bytes (empty for handlers that keep nothing in memory).
  virtual std::string text() const { return {}; }
  virtual std::vector<std::uint8_t> data() const { return {}; }
  // Why the handler failed ("" while it has not).
  const std::string& error() const { return error_; }

  // Called by the request: before the first byte (false refuses the transfer), for each piece of the
  // body (false stops it), and once at the end.
  virtual bool Begin() { return true; }
  virtual bool Receive(const char* bytes, std::size_t size) = 0;
  virtual bool Complete() { return true; }

 protected:
  bool Fail(std::string why) {
    error_ = std::move(why);
    return false;
  }

 private:
  std::string error_;
};

class DownloadHandlerBuffer final : public DownloadHandler {
 public:
  std::string text() const override { return body_; }
  std::vector<std::uint8_t> data() const override { return {body_.begin(), body_.end()}; }
  bool Begin() override;
  bool Receive(const char* bytes, std::size_t size) override;

 private:
  std::string body_;
};

// Creates the file's folders, then creates or truncates the file when the transfer begins.
class DownloadHandlerFile final : public DownloadHandler {
 public:
  explicit DownloadHandlerFile(std::string path) : path_(std::move(path)) {}
  ~DownloadHandlerFile() override;
  DownloadHandlerFile(const DownloadHandlerFile&) = delete;
  DownloadHandlerFile& operator=(const DownloadHandlerFile&) = delete;

  const std::string& path() const { return path_; }
  bool Begin() override;
  bool Receive(const char* bytes, std::size_t size) override;
  bool Complete() override;

 private:
  std::string path_;
  std::FILE* file_ = nullptr;
};

}  // namespace scenix
