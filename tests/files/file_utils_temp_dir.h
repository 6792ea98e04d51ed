#pragma once
// A fixture with a fresh scratch folder per test.

#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/scratch_dir.h"
#include "scenix/log.h"

class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override { scenix::Log::SetConsoleOutput(false); }

  // The absolute path of `relative` under the test's folder.
  std::string Path(std::string_view relative = "") const { return dir_.Path(relative); }
  void Write(std::string_view relative, std::string_view content) const { dir_.Write(relative, content); }
  std::string Read(std::string_view relative) const { return dir_.Read(relative); }
  bool Exists(std::string_view relative) const { return dir_.Exists(relative); }

  gftest::ScratchDir dir_;
  std::filesystem::path root_ = dir_.path();
};
