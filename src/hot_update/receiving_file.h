#pragma once
// The body of one listed file as it streams into its receiving file, hashed as it is written. The file
// is opened at the first byte of the body, once the answer's status is known: a 206 that continues the
// partial file from the offset asked for is appended to it (its kept bytes hashed first), any other
// answer starts the file over. A file that would grow past the listed size (when the list gives one)
// ends the transfer at once. An error page is not the file: its status, not its length, fails the
// transfer.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "hot_update/background_md5.h"
#include "scenix/web_request.h"

namespace HotUpdate {

class ReceivingFile final : public scenix::DownloadHandler {
 public:
  // `request` owns the handler. `resumeFrom` bytes of `path` are there already when the request asks
  // for the rest (0: it asks for the whole file).
  ReceivingFile(const scenix::WebRequest& request, std::string path, std::shared_ptr<BackgroundMd5> md5,
                std::int64_t limit, std::int64_t resumeFrom);
  ~ReceivingFile() override;
  ReceivingFile(const ReceivingFile&) = delete;
  ReceivingFile& operator=(const ReceivingFile&) = delete;

  bool Begin() override;
  bool Receive(const char* bytes, std::size_t size) override;
  bool Complete() override;

  // The bytes of the earlier partial file that this transfer continues (0 once it started over).
  std::int64_t kept() const { return kept_; }

 private:
  bool Open();
  bool ContinuesAt(std::int64_t offset) const;
  bool HashKeptBytes();

  const scenix::WebRequest& request_;
  std::string path_;
  std::shared_ptr<BackgroundMd5> md5_;
  std::int64_t limit_;
  std::int64_t resumeFrom_;
  std::int64_t kept_ = 0;
  std::int64_t received_ = 0;
  std::FILE* file_ = nullptr;
};

}  // namespace HotUpdate
