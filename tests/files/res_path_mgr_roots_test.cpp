// The roots, protocols and platform names of every emulated identity, and the start-up report.
#include <vector>

#include "res_path_mgr_fixture.h"

namespace {

using scenix::RuntimePlatform;

// Fixed paths keep the table readable; nothing here touches the disk. The in-package folder has a space and
// a backslash so that the URI escaping and the separator rule both show.
constexpr const char* kData = "/g/My Game/Assets";
// Desktop identities turn the backslash into a slash. The iOS identity keeps it in the plain path
// and writes it as %5C in the URL forms. Android does not use this folder at all and builds its
// roots from kData.
constexpr const char* kStreaming = "/g/My Game/Assets\\StreamingAssets";
// Has no closing slash: GetAppDataPath returns it as it stands, while DocumentPath adds one.
constexpr const char* kPersistent = "/home/p/.local/share/gfhost/Co/Game";

struct RootsCase {
  RuntimePlatform platform;
  std::string protocol;
  std::string platformName;
  std::string applicationPath;
  std::string productPathWithProtocol;
  std::string productPath;
};

// Names each instance after its platform. GoogleTest needs these names to be unique and made of
// letters, digits and underscores.
std::string PrintName(const ::testing::TestParamInfo<RootsCase>& info) {
  return scenix::PlatformName(info.param.platform);
}

// Adds WithParamInterface rather than deriving from TestWithParam, because the base fixture
// already derives from ::testing::Test and a second copy of that base would be ambiguous.
class ResPathMgrRootsTest : public ResPathMgrTestBase, public ::testing::WithParamInterface<RootsCase> {};

TEST_P(ResPathMgrRootsTest, ComputesTheRootsOfTheIdentity) {
  const RootsCase& c = GetParam();
  // ForGame fills in the settings, and the two paths are then replaced by the fixed ones before
  // Configure creates the instance that reads them.
  auto settings = scenix::Application::ForGame("/g/My Game", c.platform, kPersistent);
  settings.dataPath = kData;
  settings.streamingAssetsPath = kStreaming;
  Configure(settings);

  EXPECT_EQ(ResPathMgr::GetFileProtocol(), c.protocol);
  EXPECT_EQ(ResPathMgr::GetPlatformName(), c.platformName);
  EXPECT_EQ(ResPathMgr::BundlePlatformName(), c.platformName);
  EXPECT_EQ(ResPathMgr::BundlePathRelative(), "Bundles/" + c.platformName + "/");
  EXPECT_EQ(ResPathMgr::ApplicationPath(), c.applicationPath);
  EXPECT_EQ(ResPathMgr::ProductPathWithProtocol(), c.productPathWithProtocol);
  EXPECT_EQ(ResPathMgr::ProductPath(), c.productPath);
  EXPECT_EQ(ResPathMgr::DocumentPath(), std::string(kPersistent) + "/");
  EXPECT_EQ(ResPathMgr::GetAppDataPath(), kPersistent);
  EXPECT_EQ(ResPathMgr::DocumentPathProtocol(), c.protocol + kPersistent + "/");
}

const std::string kDesktopRoot = "/g/My Game/Assets/StreamingAssets";

// Linux identities share the Windows bundle folder name. Only iOS escapes its URLs: the space
// becomes %20 and the backslash %5C, while desktop and Android URLs keep the space as it is.
INSTANTIATE_TEST_SUITE_P(
    Identities, ResPathMgrRootsTest,
    ::testing::Values(
        RootsCase{RuntimePlatform::OSXEditor, "file://", "MacOS", "file:///g/My Game/Assets",
                  "file://" + kDesktopRoot + "/", kDesktopRoot + "/"},
        RootsCase{RuntimePlatform::OSXPlayer, "file://", "MacOS", "file:///g/My Game/Assets",
                  "file://" + kDesktopRoot + "/", kDesktopRoot + "/"},
        // Three slashes on Windows identities, whatever the path that follows.
        RootsCase{RuntimePlatform::WindowsPlayer, "file:///", "Windows", "file:////g/My Game/Assets",
                  "file:///" + kDesktopRoot + "/", kDesktopRoot + "/"},
        RootsCase{RuntimePlatform::WindowsEditor, "file:///", "Windows", "file:////g/My Game/Assets",
                  "file:///" + kDesktopRoot + "/", kDesktopRoot + "/"},
        RootsCase{RuntimePlatform::LinuxPlayer, "file://", "Windows", "file:///g/My Game/Assets",
                  "file://" + kDesktopRoot + "/", kDesktopRoot + "/"},
        RootsCase{RuntimePlatform::LinuxEditor, "file://", "Windows", "file:///g/My Game/Assets",
                  "file://" + kDesktopRoot + "/", kDesktopRoot + "/"},
        RootsCase{RuntimePlatform::IPhonePlayer, "file://", "IOS", "file:///g/My%20Game/Assets%5CStreamingAssets",
                  "file:///g/My%20Game/Assets%5CStreamingAssets/", "/g/My Game/Assets\\StreamingAssets/"},
        RootsCase{RuntimePlatform::Android, "file://", "Android", "jar:file:///g/My Game/Assets!/assets",
                  "jar:file:///g/My Game/Assets!/assets/", "/g/My Game/Assets!/assets/"}),
    PrintName);

class ResPathMgrTest : public ResPathMgrTestBase {};

TEST_F(ResPathMgrTest, UriEscapingKeepsReservedCharactersAndEncodesTheRest) {
  auto settings = scenix::Application::ForGame("/g", RuntimePlatform::IPhonePlayer, kPersistent);
  // A percent sign that is already there becomes %25, so text that was escaped before would be
  // escaped twice. The last three bytes are one UTF-8 character, and each byte is escaped by
  // itself.
  settings.streamingAssetsPath = "/a:b/c?d#e[f]@!$&'()*+,;=-._~/100%/\"<>^`{|}/\xE6\xB8\xB8";
  Configure(settings);
  EXPECT_EQ(ResPathMgr::ApplicationPath(),
            "file:///a:b/c?d#e[f]@!$&'()*+,;=-._~/100%25/%22%3C%3E%5E%60%7B%7C%7D/%E6%B8%B8");
}

TEST_F(ResPathMgrTest, BundleBuildOutputSitsBesideTheProjectWithoutAddedSeparator) {
  Emulate(RuntimePlatform::LinuxEditor);
  EXPECT_EQ(ResPathMgr::BundleBuildOutPath(), Game() + "/Assets../../GameOuts/Bundles");
  EXPECT_EQ(ResPathMgr::BundleDirName(), "Bundles");
}

TEST_F(ResPathMgrTest, SettersOverrideTheComputedRoots) {
  // Must come before the setters, since Emulate discards the instance and computes the roots
  // afresh.
  Emulate(RuntimePlatform::LinuxPlayer);
  ResPathMgr::SetProductPath("/override/");
  ResPathMgr::SetProductPathWithProtocol("file:///override/");
  ResPathMgr::SetBundlePathRelative("Bundles/Custom/");
  ResPathMgr::SetApplicationPath("file:///app");
  ResPathMgr::Instance();  // an existing instance does not recompute
  EXPECT_EQ(ResPathMgr::ProductPath(), "/override/");
  EXPECT_EQ(ResPathMgr::ProductPathWithProtocol(), "file:///override/");
  EXPECT_EQ(ResPathMgr::BundlePathRelative(), "Bundles/Custom/");
  EXPECT_EQ(ResPathMgr::ApplicationPath(), "file:///app");
}

// A build target as the editor settings spell it, and the platform name it must give.
struct TargetCase {
  std::string target;
  std::string name;
};

class ResPathMgrBuildTargetTest : public ResPathMgrTestBase, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(ResPathMgrBuildTargetTest, EditorNamesTheActiveBuildTarget) {
  // The identity stays WindowsEditor for every case, so a name such as MacOS or IOS can only come
  // from the build target.
  auto settings = scenix::Application::ForGame(Game(), RuntimePlatform::WindowsEditor, Data());
  settings.buildTarget = GetParam().target;
  Configure(settings);
  EXPECT_EQ(ResPathMgr::GetPlatformName(), GetParam().name);
  EXPECT_EQ(ResPathMgr::BundlePathRelative(), "Bundles/" + GetParam().name + "/");
}

// WebGL and the empty target have no name of their own and fall back to Windows.
INSTANTIATE_TEST_SUITE_P(Targets, ResPathMgrBuildTargetTest,
                         ::testing::Values(TargetCase{"StandaloneOSX", "MacOS"}, TargetCase{"Android", "Android"},
                                           TargetCase{"iOS", "IOS"}, TargetCase{"StandaloneWindows", "Windows"},
                                           TargetCase{"StandaloneWindows64", "Windows"},
                                           TargetCase{"WebGL", "Windows"}, TargetCase{"", "Windows"}));

TEST_F(ResPathMgrTest, EditorReusesTheTargetWhilePlayingAndRereadsItOtherwise) {
  auto settings = scenix::Application::ForGame(Game(), RuntimePlatform::OSXEditor, Data());
  // Set before Configure, so the instance is created, and its target taken, while the game is
  // playing. TearDown restores the earlier state.
  scenix::Application::SetPlaying(true);
  Configure(settings);
  ASSERT_EQ(ResPathMgr::GetPlatformName(), "MacOS");

  settings.buildTarget = "Android";
  // Calls the application directly and not the fixture's Configure, which would recreate the
  // instance and lose the remembered target that the next line checks.
  scenix::Application::Configure(settings);
  EXPECT_EQ(ResPathMgr::GetPlatformName(), "MacOS");
  scenix::Application::SetPlaying(false);
  // Once playing has stopped, the same instance reads the target again and sees Android.
  EXPECT_EQ(ResPathMgr::GetPlatformName(), "Android");
}

TEST_F(ResPathMgrTest, PlayersIgnoreTheBuildTarget) {
  auto settings = scenix::Application::ForGame(Game(), RuntimePlatform::Android, Data());
  // A target that disagrees with the identity, so the result shows which of the two was used.
  settings.buildTarget = "iOS";
  Configure(settings);
  EXPECT_EQ(ResPathMgr::GetPlatformName(), "Android");
}

TEST_F(ResPathMgrTest, StartUpWritesTheEightPathLinesInOrder) {
  // The fixture's Configure is avoided because it creates the instance at once, before a capture
  // could exist. The capture has to stand between ResetForTests and the first Instance call.
  scenix::Application::Configure(scenix::Application::ForGame(Game(), RuntimePlatform::LinuxPlayer, Data()));
  ResPathMgr::ResetForTests();
  scenix::LogCapture log;
  ResPathMgr::Instance();
  ResPathMgr::Instance();  // only the first call initialises

  const std::string separator = "========================================================";
  const std::vector<std::string> expected = {
      separator,
      "ResourceMgr ApplicationPath: file://" + Game() + "/Assets",
      "ResourceMgr ProductPath: " + Streaming() + "/",
      "ResourceMgr ProductPathWithProtocol: file://" + Streaming() + "/",
      "ResourceMgr DocumentPathProtocol: file://" + Data() + "/",
      "ResourceMgr DocumentPath: " + Data() + "/",
      "ResourceMgr BundlePathRelative: Bundles/Windows/",
      separator,
  };
  std::vector<std::string> written;
  for (const scenix::LogEntry& entry : log.Entries()) {
    EXPECT_EQ(entry.level, scenix::LogLevel::Info);
    written.push_back(entry.text);
  }
  // Comparing whole lists checks the order and the count too, so a second report from the repeated
  // Instance call would fail here.
  EXPECT_EQ(written, expected);
}

TEST_F(ResPathMgrTest, StartUpIsSilentWhenTheLoggerIsOff) {
  scenix::Application::Configure(scenix::Application::ForGame(Game(), RuntimePlatform::LinuxPlayer, Data()));
  ResPathMgr::ResetForTests();
  // Switched off before the instance is created, as that is when the report is written. TearDown
  // switches the logger on again for later tests.
  scenix::Log::SetEnabled(false);
  scenix::LogCapture log;
  ResPathMgr::Instance();
  EXPECT_TRUE(log.Entries().empty());
  // The roots are computed all the same; only the report is left out.
  EXPECT_EQ(ResPathMgr::ProductPath(), Streaming() + "/");
}

}  // namespace
