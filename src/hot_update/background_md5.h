#pragma once
// BackgroundMd5: the MD5 text of a body while it downloads, hashed on one background thread that every
// download shares, so the frame that receives the bytes only copies them and the hashing overlaps the
// network. Feed and finish it from the main thread.
//
//   auto md5 = std::make_shared<BackgroundMd5>();
//   md5->Update(chunk, size);             // as pieces arrive
//   std::string text = md5->Finish();     // waits for what is still queued; "" if hashing failed

#include <cstddef>
#include <memory>
#include <string>

namespace HotUpdate {

class BackgroundMd5 {
 public:
  BackgroundMd5();
  ~BackgroundMd5();
  BackgroundMd5(const BackgroundMd5&) = delete;
  BackgroundMd5& operator=(const BackgroundMd5&) = delete;

  void Update(const char* bytes, std::size_t size);
  // Forgets every byte fed so far (the file was truncated and is written again).
  void Reset();
  // The MD5 text of the bytes fed since construction or the last Reset; then starts over empty.
  std::string Finish();

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace HotUpdate
