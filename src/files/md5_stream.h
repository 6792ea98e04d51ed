#pragma once
// Md5Stream: the MD5 text of bytes that arrive piece by piece (a body while it downloads), the same text
// FileUtils::md5 gives for the whole at once, without keeping or re-reading the bytes.
//
//   GF::Utils::Md5Stream md5;
//   md5.Update(chunk.data(), chunk.size());   // as often as pieces arrive
//   std::string text = md5.Finish();         // 32 lower-case hex digits; the stream starts over empty

#include <cstddef>
#include <memory>
#include <string>

namespace GF::Utils {

class Md5Stream {
 public:
  // Raises GF::Error when libcrypto offers no MD5.
  Md5Stream();
  ~Md5Stream();
  Md5Stream(const Md5Stream&) = delete;
  Md5Stream& operator=(const Md5Stream&) = delete;

  void Update(const void* data, std::size_t size);
  // Forgets every byte fed so far.
  void Reset();
  // The MD5 text of the bytes fed since construction or the last Reset or Finish; then starts over.
  std::string Finish();

 private:
  struct Context;
  std::unique_ptr<Context> context_;
};

}  // namespace GF::Utils
