// File names from a version list may only ever land below the writable root.

#include <filesystem>

#include "hot_update/listed_path.h"
#include "hot_update_fixture.h"

namespace {

using HotUpdate::ListedPath;

// Names from a version list pass two barriers here. Problem judges the text of a name and returns
// an empty string or a reason, while UnderRoot builds the full path or returns nullopt and also
// looks at links on disk.
TEST(ListedPathProblem, RejectsEveryWayOut) {
  // Dots are refused only as a whole ".." segment, so "..a", "b.." and "..." are ordinary names.
  for (const char* name : {"Bundles/Android/ui.bundle", "a", "a/b/c.txt", "a/./b", "..a/b..", "a/..."}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ListedPath::Problem(name), "");
  }
  // The names are std::string because the last one contains a NUL; as a C string it would end
  // after "a", which is accepted.
  for (std::string name : {std::string("../x"), std::string("a/../../x"), std::string(".."), std::string("a/.."),
                           std::string("/etc/passwd"), std::string("a\\..\\x"), std::string("C:/x"),
                           std::string("c:x"), std::string(""), std::string("a\0b", 3)}) {
    SCOPED_TRACE(name);
    EXPECT_NE(ListedPath::Problem(name), "");
  }
}

class ListedPathTest : public HotUpdateTest {};

TEST_F(ListedPathTest, BuildsThePathUnderTheRootAndLogsRejections) {
  const std::string root = ResPathMgr::DocumentPath();
  EXPECT_EQ(ListedPath::UnderRoot(root, "", "a/b.txt"), root + "/a/b.txt");
  // The subfolder is appended to the root as it is, and the slash goes between it and the name.
  EXPECT_EQ(ListedPath::UnderRoot(root, "PreHotUpdate", "a/b.txt"), root + "PreHotUpdate/a/b.txt");

  scenix::LogCapture log;
  EXPECT_EQ(ListedPath::UnderRoot(root, "", "../escape.txt"), std::nullopt);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "../escape.txt"));
}

TEST_F(ListedPathTest, AFolderLinkLeadingOutsideIsRejected) {
  std::filesystem::create_directories(Path("outside"));
  std::filesystem::create_directory_symlink(Path("outside"), Data("link"));
  const std::string root = ResPathMgr::DocumentPath();
  // The name itself has no "..", so only resolving the link reveals the escape.
  EXPECT_EQ(ListedPath::UnderRoot(root, "", "link/x.txt"), std::nullopt);
  std::filesystem::create_directories(Data("inner"));
  std::filesystem::create_directory_symlink(Data("inner"), Data("inner-link"));
  // A link that stays inside is accepted, and the returned path keeps the link's name.
  EXPECT_EQ(ListedPath::UnderRoot(root, "", "inner-link/x.txt"), root + "/inner-link/x.txt");
}

}  // namespace
