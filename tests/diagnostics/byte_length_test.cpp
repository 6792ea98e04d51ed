// MemoryProfiler.GetByteLengthString: the unit boundaries, single-precision division, the locale rule.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/scratch_dir.h"
#include "diagnostics/memory_profiler.h"

namespace {

constexpr std::int64_t P(int shift) { return std::int64_t{1} << shift; }

TEST(GetByteLengthString, EachUnitStartsAtItsPowerOfTwo) {
  const struct {
    std::int64_t bytes;
    const char* text;
  } cases[] = {
      {0, "0 Bytes"},
      {-5, "-5 Bytes"},
      {1023, "1023 Bytes"},
      {1024, "1.00 KB"},
      {1536, "1.50 KB"},
      {P(20) - 1, "1024.00 KB"},
      {P(20), "1.00 MB"},
      {P(30) - 1, "1024.00 MB"},  // 2^30 - 1 is 2^30 once it is a float
      {P(30), "1.00 GB"},
      {P(40) - 1, "1024.00 GB"},
      {P(40), "1.00 TB"},
      {P(50), "1.00 PB"},
      {P(60) - 1, "1024.00 PB"},
      {P(60), "1.00 EB"},
      {INT64_MAX, "8.00 EB"},
      // 1.005000025 GB in double precision, 1.004999995 once the count is a float.
      {1079110560, "1.00 GB"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MemoryProfiler::GetByteLengthString(c.bytes), c.text) << c.bytes;
  }
}

// The decimal mark follows the process's numeric locale. Debian images carry only the C locales, so the
// test compiles a German one into a scratch folder (and skips where it cannot).
TEST(GetByteLengthString, TheDecimalMarkIsTheNumericLocales) {
  gftest::ScratchDir dir;
  const std::string make = "localedef -i de_DE -f UTF-8 '" + dir.Path("de_DE.UTF-8") + "' >/dev/null 2>&1";
  if (std::system(make.c_str()) != 0) GTEST_SKIP() << "localedef cannot build de_DE here";
  ::setenv("LOCPATH", dir.Path().c_str(), 1);
  const bool switched = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  const std::string german = MemoryProfiler::GetByteLengthString(1536);
  std::setlocale(LC_NUMERIC, "C");
  ::unsetenv("LOCPATH");
  if (!switched) GTEST_SKIP() << "the compiled locale did not load";
  EXPECT_EQ(german, "1,50 KB");
  EXPECT_EQ(MemoryProfiler::GetByteLengthString(1536), "1.50 KB");
}

}  // namespace
