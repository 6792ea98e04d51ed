/*
 * Gives a test a private folder on disk for as long as the object lives. The constructor creates
 * it, Write and Read move whole files as raw bytes by relative path, and the destructor deletes
 * the tree.
 */
#pragma once
// A unique scratch folder (mkdtemp), removed with everything in it when the test ends.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace gftest {

class ScratchDir {
 public:
  ScratchDir() {
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and path_ can be taken
    // only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "gfhost-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot create a scratch folder";
    path_ = pattern;
  }
  ~ScratchDir() {
    // The overload with an error code does not throw; an exception leaving a destructor would end
    // the test program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would delete the folder while the other object still uses it.
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The absolute path of `relative` inside the folder.
  std::string Path(std::string_view relative = "") const { return (path_ / relative).string(); }

  void Write(std::string_view relative, std::string_view content) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
  }
  std::string Read(std::string_view relative) const {
    std::ifstream in(path_ / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool Exists(std::string_view relative) const { return std::filesystem::exists(path_ / relative); }

 private:
  std::filesystem::path path_;
};

}  // namespace gftest
