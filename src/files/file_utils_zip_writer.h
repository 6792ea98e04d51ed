#pragma once
// A ZIP archive being written through libzip. Entries are read from their files when the archive is
// closed. An archive without entries is still written, as a valid empty archive.

#include <ctime>
#include <optional>
#include <string>

struct zip;

namespace GF::Utils {

class ZipWriter {
 public:
  // Creates or replaces `archivePath`.
  explicit ZipWriter(std::string archivePath);
  // Closes the archive when Close() was not reached (an error interrupted the walk): what was added so
  // far is written, and the error keeps going to the caller.
  ~ZipWriter();
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  struct EntryOptions {
    std::optional<int> deflateLevel;      // none: the library's default method and level
    std::optional<std::time_t> modified;  // none: the file's own time
  };
  void AddFile(const std::string& entryName, const std::string& filePath, const EntryOptions& options);

  // Writes the archive; raises GF::Error when libzip cannot.
  void Close();

 private:
  [[noreturn]] void Fail(const std::string& action) const;

  std::string path_;
  zip* archive_;
  bool empty_ = true;
};

}  // namespace GF::Utils
