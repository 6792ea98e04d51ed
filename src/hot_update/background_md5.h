#pragma once
// BackgroundMd5: the MD5 text of a body while it downloads, hashed on one of a few background threads
// that the downloads share, so the frame that receives the bytes only copies them and the hashing
// overlaps the network. Pieces are gathered and handed over a few hundred KiB at a time (a small body
// at once), each handover being a wake-up of the thread. Feed and finish it from the main thread.
//
//   auto md5 = std::make_shared<BackgroundMd5>();
//   md5->Update(chunk, size);             // as pieces arrive
//   if (md5->IsReady()) ...               // everything fed has been hashed: Finish will not wait
//   std::string text = md5->Finish();     // waits for what is still queued; "" if hashing failed

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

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
  // Hands over what is still gathered and answers whether every byte fed so far has been hashed.
  bool IsReady();
  // The MD5 text of the bytes fed since construction or the last Reset; then starts over empty.
  std::string Finish();

  struct State;

 private:
  void HandOver();

  std::shared_ptr<State> state_;
  std::vector<char> gathered_;  // fed and not yet handed over
  bool handedOver_ = false;     // the thread's digest holds bytes since the start or the last Reset or Finish
};

}  // namespace HotUpdate
