// Libraries opened on first use: a missing library or function is a clear error, never a crash, and a
// found function is the library's own.

#include <gtest/gtest.h>

#include <cstring>

#include "scenix/shared_library.h"

namespace scenix_test {
namespace {

using scenix::SharedLibrary;
using scenix::SharedLibraryError;

TEST(SharedLibraryTest, FindsAFunctionOfTheLibrary) {
  SharedLibrary libc("libc.so.6");
  auto* length = reinterpret_cast<std::size_t (*)(const char*)>(libc.Symbol("strlen"));
  EXPECT_EQ(length("four"), 4u);
}

TEST(SharedLibraryTest, AMissingLibraryOrFunctionIsAnErrorNamingIt) {
  SharedLibrary missing("libgf-no-such-library.so.1");
  try {
    missing.Open();
    FAIL() << "opened a library that does not exist";
  } catch (const SharedLibraryError& e) {
    EXPECT_NE(std::strstr(e.what(), "libgf-no-such-library.so.1"), nullptr) << e.what();
  }
  EXPECT_THROW(missing.Symbol("strlen"), SharedLibraryError);

  SharedLibrary libc("libc.so.6");
  try {
    libc.Symbol("gf_no_such_function");
    FAIL() << "found a function that does not exist";
  } catch (const SharedLibraryError& e) {
    EXPECT_NE(std::strstr(e.what(), "gf_no_such_function"), nullptr) << e.what();
  }
}

}  // namespace
}  // namespace scenix_test
