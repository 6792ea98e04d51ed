#pragma once
// Where a web request's response body goes: kept in memory, or streamed into a file as it arrives.

#include <cstdint>
#include <cstdio>
#include <functional>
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

// Sees what a DownloadHandlerFile puts into its file, so a caller can hash the body while it streams
// instead of reading the file again: `restarted` each time the file is created or truncated empty,
// `written` with every chunk that was written successfully (a later close error still fails the transfer).
struct FileWriteObserver {
  std::function<void()> restarted;
  std::function<void(const char* bytes, std::size_t size)> written;
};

// Creates the file's folders, then creates or truncates the file when the transfer begins.
class DownloadHandlerFile final : public DownloadHandler {
 public:
  explicit DownloadHandlerFile(std::string path, FileWriteObserver observer = {})
      : path_(std::move(path)), observer_(std::move(observer)) {}
  ~DownloadHandlerFile() override;
  DownloadHandlerFile(const DownloadHandlerFile&) = delete;
  DownloadHandlerFile& operator=(const DownloadHandlerFile&) = delete;

  const std::string& path() const { return path_; }
  bool Begin() override;
  bool Receive(const char* bytes, std::size_t size) override;
  bool Complete() override;

 private:
  std::string path_;
  FileWriteObserver observer_;
  std::FILE* file_ = nullptr;
};

}  // namespace scenix
