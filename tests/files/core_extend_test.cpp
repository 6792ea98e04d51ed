/*
 * Checks the CoreExtend helpers: text to number conversions, paths relative to a folder, array and
 * queue functions, attribute lookup and the null test for engine objects. The conversions and the
 * relative references run through tables of input and expected result. The folder tests work in a
 * temporary tree, and the rest need only values in memory.
 */
#include "files/core_extend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>

#include "files/errors.h"
#include "files/file_utils_temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Runs one conversion over a table in which an empty optional means that FormatError must be
// thrown. Results are compared as double, which is exact for bytes and 32-bit integers but rounds
// the largest 64-bit ones, so the table alone cannot tell those from their neighbours.
template <class Convert>
void ExpectConversions(Convert convert, std::initializer_list<std::pair<const char*, std::optional<double>>> cases) {
  for (const auto& [text, expected] : cases) {
    if (expected) {
      EXPECT_EQ(static_cast<double>(convert(text)), *expected) << "'" << text << "'";
    } else {
      EXPECT_THROW(convert(text), GF::FormatError) << "'" << text << "'";
    }
  }
}

constexpr std::nullopt_t kFails = std::nullopt;

TEST(CoreExtendConversions, ParseDecimalTextsAndRaiseOnMalformedOnes) {
  // Empty text converts to 0, but a lone space or sign is an error. Spaces around the number and
  // leading zeros are accepted; a value one past the range raises instead of wrapping.
  ExpectConversions(CoreExtend::ToInt32, {{"", 0},
                                          {"42", 42},
                                          {" -17 ", -17},
                                          {"+5", 5},
                                          {"007", 7},
                                          {"2147483647", 2147483647},
                                          {"-2147483648", -2147483648.0},
                                          {"2147483648", kFails},
                                          {"12a", kFails},
                                          {"1.5", kFails},
                                          {"- 1", kFails},
                                          {"0x10", kFails},
                                          {" ", kFails},
                                          {"+", kFails}});
  // A minus sign is allowed as long as the value fits: -0 is 0, while -1 is out of range.
  ExpectConversions(CoreExtend::ToByte, {{"", 0}, {"255", 255}, {"-0", 0}, {"256", kFails}, {"-1", kFails}});
  ExpectConversions(CoreExtend::ToInt64, {{"", 0},
                                          {"9223372036854775807", 9223372036854775807.0},
                                          {"-9223372036854775808", -9223372036854775808.0},
                                          {"9223372036854775808", kFails},
                                          {"99999999999999999999", kFails}});
  // The valid cases are exactly representable in binary, so comparing without a tolerance works.
  // 1e999 overflows and must raise, not become infinity.
  ExpectConversions(CoreExtend::ToFloat, {{"", 0},
                                          {"1.5", 1.5},
                                          {"-2.5e3", -2500},
                                          {" +0.25 ", 0.25},
                                          {".5", 0.5},
                                          {"abc", kFails},
                                          {"1.5x", kFails},
                                          {"+-1", kFails},
                                          {"1e999", kFails}});
  // The extremes exactly, which a detour through double would not show.
  EXPECT_EQ(CoreExtend::ToInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(CoreExtend::ToInt32("-2147483648"), INT32_MIN);
}

TEST(CoreExtendConversions, MalformedTextNamesTheText) {
  // The exception is caught by hand because its message is checked too; FAIL covers a call that
  // returns normally.
  try {
    CoreExtend::ToInt32("12a");
    FAIL();
  } catch (const GF::FormatError& e) {
    EXPECT_NE(std::string(e.what()).find("'12a'"), std::string::npos) << e.what();
  }
}

// The base class supplies the temporary root_, along with Path and Write, which work relative to
// it.
class CoreExtendPaths : public TempDirTest {};

TEST_F(CoreExtendPaths, FileRelativePathRunsFromTheNearestAncestorOfThatName) {
  const fs::path file = root_ / "Assets/Game/UI/main.lua";
  Write("Assets/Game/UI/main.lua", "");
  fs::create_directories(root_ / "elsewhere/Assets");
  // Ancestors are matched by name only: any folder called "Assets" will do.
  EXPECT_EQ(CoreExtend::GetFileRelativePath(file, Path("elsewhere/Assets")), "Game/UI/main.lua");
  // The ancestor may be given as a directory entry or as text, and a trailing slash on the text
  // must not leave an empty name to match.
  EXPECT_EQ(CoreExtend::GetFileRelativePath(file, fs::directory_entry(root_ / "Assets")), "Game/UI/main.lua");
  EXPECT_EQ(CoreExtend::GetFileRelativePath(file, Path("Assets") + "/"), "Game/UI/main.lua");
  EXPECT_EQ(CoreExtend::GetFileRelativePath(file, "UI"), "main.lua");  // directly inside: the name alone
  // Two folders are called Assets. The search goes upwards from the file, so the inner one wins
  // and the result is b/x.lua, not a/Assets/b/x.lua.
  EXPECT_EQ(CoreExtend::GetFileRelativePath(root_ / "Assets/a/Assets/b/x.lua", "Assets"), "b/x.lua");
  // No ancestor of that name: the path from the top of the tree.
  EXPECT_EQ(CoreExtend::GetFileRelativePath(root_ / "a/x.lua", "no-such-folder"), Path("a/x.lua"));
  // An empty file or an empty ancestor gives an empty result, not an error.
  EXPECT_EQ(CoreExtend::GetFileRelativePath("", "Assets"), "");
  EXPECT_EQ(CoreExtend::GetFileRelativePath(file, ""), "");
  EXPECT_EQ(CoreExtend::GetFileRelativePath(file, fs::directory_entry()), "");
}

TEST_F(CoreExtendPaths, DirRelativePathListsTheFoldersBelowTheAncestor) {
  fs::create_directories(root_ / "Assets/Game/UI");
  // A folder result ends in a slash, whether or not the input did.
  EXPECT_EQ(CoreExtend::GetDirRelativePath(root_ / "Assets/Game/UI", Path("Assets")), "Game/UI/");
  EXPECT_EQ(CoreExtend::GetDirRelativePath(root_ / "Assets/Game/UI/", fs::directory_entry(root_ / "Assets")),
            "Game/UI/");
  EXPECT_EQ(CoreExtend::GetDirRelativePath(root_ / "Assets", Path("Assets")), "");
  // Without a matching ancestor the answer is empty. The file version returns the whole path in
  // that case, so callers cannot treat the two alike.
  EXPECT_EQ(CoreExtend::GetDirRelativePath(root_ / "Other/Game", Path("Assets")), "");  // not below it
  EXPECT_EQ(CoreExtend::GetDirRelativePath("", Path("Assets")), "");
}

TEST(CoreExtendRelativePath, FormsTheRelativeReferenceWithWindowsSeparators) {
  struct Case {
    const char* full;
    const char* root;
    const char* relative;
  };
  const Case cases[] = {
      {"C:\\a\\b\\c\\d.txt", "C:\\a\\b", "c\\d.txt"},
      {"C:\\a\\b\\c\\d.txt", "C:\\a\\b\\", "c\\d.txt"},
      {"C:\\a\\x.txt", "C:\\a\\b\\", "..\\x.txt"},
      {"C:\\a\\b", "C:\\a\\b\\", "..\\b"},
      {"C:\\a\\b\\", "C:\\a\\b\\", ""},
      {"C:/a/b c/d.txt", "C:\\a", "b%20c\\d.txt"},
      {"c:\\A\\B\\f.txt", "C:\\a\\", "B\\f.txt"},  // drive paths ignore case
      {"D:\\x\\y.txt", "C:\\a\\", "..\\..\\D:\\x\\y.txt"},
      {"\\\\server\\share\\f.txt", "C:\\a\\", "file:\\\\server\\share\\f.txt"},  // another host: absolute
      {"/a/b/c.txt", "/a/b/", "c.txt"},
      {"/a/b/c.txt", "/a/b", "c.txt"},
      {"/A/b/c.txt", "/a/b/", "..\\..\\A\\b\\c.txt"},  // other paths keep case
      {"/a/b/../c/./d.txt", "/a/x/", "..\\c\\d.txt"},
      {"/a/资源/#1.txt", "/a/", "%E8%B5%84%E6%BA%90\\%231.txt"},
      {"/a/100%/d", "/a/", "100%25\\d"},
      {"/a/x:y/d", "/a/", ".\\x:y\\d"},  // a first segment with ":" must not read as a scheme
      {"http://Host/a/b/c?q=1", "http://host/a/", "b\\c?q=1"},
      {"https://host/a", "http://host/a/", "https:\\\\host\\a"},
      {"http://host/a\\b\\c", "http://host/a/", "b\\c"},  // a backslash separates in URIs too
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CoreExtend::GetRelativePath(c.full, c.root), c.relative) << c.full << " from " << c.root;
  }
  // Both arguments have to be absolute; a relative one raises on either side.
  EXPECT_THROW(CoreExtend::GetRelativePath("relative\\path.txt", "C:\\a\\"), GF::FormatError);
  EXPECT_THROW(CoreExtend::GetRelativePath("C:\\a\\b.txt", "a\\"), GF::FormatError);
}

TEST(CoreExtendArrays, FindAndFindAllFollowArrayOrder) {
  const std::vector<int> numbers = {3, 8, 5, 10, 7};
  const auto even = [](int n) { return n % 2 == 0; };
  EXPECT_EQ(CoreExtend::Find(numbers, even), 8);
  EXPECT_EQ(CoreExtend::FindAll(numbers, even), (std::vector<int>{8, 10}));
  // No match gives a default value: 0 for integers, null for shared pointers. For integers this
  // cannot be told from a stored 0 that matched.
  EXPECT_EQ(CoreExtend::Find(numbers, [](int n) { return n > 100; }), 0);
  EXPECT_EQ(CoreExtend::Find(std::vector<std::shared_ptr<int>>{}, [](auto&) { return true; }), nullptr);
  EXPECT_TRUE(CoreExtend::FindAll(std::vector<int>{}, even).empty());
}

TEST(CoreExtendArrays, ForEachVisitsInOrderAndPassesFailuresOn) {
  std::vector<std::string> seen;
  CoreExtend::ForEach(std::vector<std::string>{"a", "b", "c"}, [&](const std::string& s) { seen.push_back(s); });
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
  seen.clear();
  // Throws before recording b, so a list holding only a shows that the exception got through and
  // that c was not visited.
  const auto failOnB = [&](const std::string& s) {
    if (s == "b") throw std::runtime_error("callback failed");
    seen.push_back(s);
  };
  EXPECT_THROW(CoreExtend::ForEach(std::vector<std::string>{"a", "b", "c"}, failOnB), std::runtime_error);
  EXPECT_EQ(seen, (std::vector<std::string>{"a"}));
}

TEST(CoreExtendArrays, TryDequeueTakesTheHeadOrAnswersFalse) {
  std::queue<std::string> queue;
  queue.push("first");
  queue.push("second");
  std::string obj = "previous";
  EXPECT_TRUE(CoreExtend::TryDequeue(queue, obj));
  EXPECT_EQ(obj, "first");
  EXPECT_TRUE(CoreExtend::TryDequeue(queue, obj));
  EXPECT_EQ(obj, "second");
  EXPECT_FALSE(CoreExtend::TryDequeue(queue, obj));
  // On an empty queue the output is overwritten with an empty string; the earlier value "second"
  // is not kept.
  EXPECT_EQ(obj, "");
}

TEST(CoreExtendArrays, ConnectReturnsTheFirstArrayItselfWhenThereIsNoSecond) {
  const StringArray first = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b"});
  // The pointers are compared, not the contents: with no second array the caller gets the same
  // object, so changing the result would change the first array too.
  EXPECT_EQ(CoreExtend::Connect(first, nullptr).get(), first.get());
  const StringArray second = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"c"});
  const StringArray joined = CoreExtend::Connect(first, second);
  EXPECT_NE(joined.get(), first.get());
  EXPECT_EQ(*joined, (std::vector<std::string>{"a", "b", "c"}));
  // Joining builds a new array and leaves its inputs as they were.
  EXPECT_EQ(first->size(), 2u);
  // Only the second array may be null; a null first one raises even when there is something to
  // append.
  EXPECT_THROW(CoreExtend::Connect(nullptr, second), GF::ArgumentError);
}

TEST(CoreExtendAttributes, HaveAttrLooksTheNameUp) {
  const XmlAttributes attributes = {{"name", "hero"}, {"empty", ""}};
  EXPECT_TRUE(CoreExtend::HaveAttr(attributes, "name"));
  // An attribute with an empty value still counts as present, and the name is matched with its
  // case.
  EXPECT_TRUE(CoreExtend::HaveAttr(attributes, "empty"));
  EXPECT_FALSE(CoreExtend::HaveAttr(attributes, "Name"));
}

// Stands in for an engine object whose IsDestroyed can be called through a const reference.
struct EngineObject {
  bool destroyed = false;
  bool IsDestroyed() const { return destroyed; }
};
// Here IsDestroyed is not const, so a check that looked only at const access would miss it and
// report a destroyed object as alive.
struct MutableEngineObject {
  bool destroyed = false;
  bool IsDestroyed() { return destroyed; }
};
// Has no IsDestroyed method, so only the pointer itself can make it null, even though its field
// says true.
struct PlainObject {
  bool destroyed = true;  // a field of that name means nothing
};

// Null means either an empty pointer or an object that reports itself destroyed. Shared pointers,
// raw pointers and a literal nullptr must all be accepted.
TEST(CoreExtendIsNull, TreatsDestroyedEngineObjectsAsNull) {
  auto node = std::make_shared<EngineObject>();
  EXPECT_FALSE(CoreExtend::IsNull(node));
  node->destroyed = true;
  EXPECT_TRUE(CoreExtend::IsNull(node));  // the reference is still there
  EXPECT_TRUE(CoreExtend::IsNull(std::shared_ptr<EngineObject>()));
  auto mutableNode = std::make_shared<MutableEngineObject>();
  mutableNode->destroyed = true;
  EXPECT_TRUE(CoreExtend::IsNull(mutableNode));
  EXPECT_FALSE(CoreExtend::IsNull(std::make_shared<PlainObject>()));
  const PlainObject plain;
  EXPECT_FALSE(CoreExtend::IsNull(&plain));
  EXPECT_TRUE(CoreExtend::IsNull(static_cast<const PlainObject*>(nullptr)));
  EXPECT_TRUE(CoreExtend::IsNull(nullptr));
}

}  // namespace
