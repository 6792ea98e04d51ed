/*
 * Relative paths are joined to the folder made in the constructor, so a test can lay out input
 * files, hand their full paths to the code it checks and read back what was written.
 */
#pragma once
// A unique scratch folder (mkdtemp), removed with everything in it when the test ends.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace scenix_test {

class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "scenix-test-XXXXXX").string();
    // mkdtemp fills in the X's in place, so the real name is known only after the call.
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot create a scratch folder";
    path_ = pattern;
  }
  ~ScratchDir() {
    // The error_code overload keeps a failed removal from throwing out of a destructor, which
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  std::string Path(const std::string& relative = "") const { return (path_ / relative).string(); }

  void Put(const std::string& relative, const std::string& content) const {
    const auto file = path_ / relative;
    // An output stream creates files but no folders.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }

  std::string Read(const std::string& relative) const {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path_ / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  std::filesystem::path path_;
};

}  // namespace scenix_test
