/*
 * Gives a test its own folder under the system's temporary directory, named after the suite and
 * the test, and lets it write files there, making parent folders as needed.
 */
#pragma once
// A scratch folder removed when the test ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

class TempDir {
 public:
  TempDir() {
    // The info is null when no test is running, so a TempDir must be created during a test.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() / "gfhost-tests" /
            (std::string(info->test_suite_name()) + "." + info->name());
    // A run that stopped before the destructor may have left files here.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }

  const std::filesystem::path& path() const { return path_; }

  void Write(const std::string& relative, const std::string& content) const {
    auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }

 private:
  std::filesystem::path path_;
};
