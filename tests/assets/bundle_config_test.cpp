// Bundle names from asset paths: the configuration text, its order, the governing setting and the
// naming rules.

#include "assets/bundle_config.h"

#include "bundle_test_world.h"
#include "files/errors.h"
#include "scenix/asset_types.h"

namespace bundle_test {
namespace {

using GF::Resource::Bundle::BundleDataItem;
using GF::Resource::Bundle::BundlePackStrategy;
using GF::Resource::Bundle::ResItemInfo;
using GF::Utils::FileUtils;
using scenix::LogLevel;

// Development mode: the configuration is read from the project file.
class BundleConfigTest : public BundleWorld {
 protected:
  // An editor platform with bundles switched off makes the configuration come from the project
  // file, which Config below can rewrite freely.
  void SetUp() override {
    BundleWorld::SetUp();
    Identity(scenix::RuntimePlatform::LinuxEditor);
    GlobalConfig::IsUsedBundle = false;
  }

  // The parsed list is kept between lookups, so writing the file is not enough: Reset makes the
  // next lookup read it.
  void Config(const std::string& text) {
    Put(BundleDataItem::ConfigPath, text);
    BundleConfig::Reset();
  }
};

constexpr const char* kWorkedExample = R"([
  {"DirPath": "Assets/BundleResources/UI", "Strategy": 1, "UsedMD5": false},
  {"DirPath": "Assets/BundleResources/Sound", "Strategy": 2, "UsedMD5": false}
])";

// Strategy 1 drops the file part, so ui/icons/hero gives ui_icons@1. Strategy 2 keeps it, so
// sound/click gives sound_click@2. No entry covers maps/forest, so it goes to the default bundle,
// whose name is hashed. The strategy number follows the @ sign.
TEST_F(BundleConfigTest, TheWorkedExamples) {
  Config(kWorkedExample);
  struct Case {
    const char* path;
    std::string bundle;
  };
  for (const Case& c :
       {Case{"ui/icons/hero", "ui_icons@1"}, Case{"ui/main", "ui@1"}, Case{"sound/click", "sound_click@2"},
        Case{"maps/forest", FileUtils::md5("default@1")}, Case{"UI/Icons/Hero", "ui_icons@1"}}) {
    EXPECT_EQ(BundleConfig::GetBundleName(c.path, false, true), c.bundle) << c.path;
    EXPECT_EQ(BundleConfig::GetAssetName(c.path), scenix::ToLowerAscii(c.path));
  }
  EXPECT_EQ(FileUtils::MD5ToPath(FileUtils::md5("default@1")), "default@1");
}

// ui/battle/hp lies under both entries. The list is sorted with the longer path first, so the
// Battle entry is met before the UI entry whichever came first in the file. ui/lobby/hp matches UI
// alone and takes its folder name.
TEST_F(BundleConfigTest, DeeperFoldersWinWhateverTheFileOrder) {
  const std::string ui = R"({"DirPath": "Assets/BundleResources/UI", "Strategy": 1, "UsedMD5": false})";
  const std::string battle = R"({"DirPath": "Assets/BundleResources/UI/Battle", "Strategy": 2, "UsedMD5": false})";
  for (const std::string& text : {"[" + ui + "," + battle + "]", "[" + battle + "," + ui + "]"}) {
    Config(text);
    EXPECT_EQ(BundleConfig::GetBundleName("ui/battle/hp", false, true), "ui_battle_hp@2") << text;
    EXPECT_EQ(BundleConfig::GetBundleName("ui/lobby/hp", false, true), "ui_lobby@1") << text;
    // In the settings list the source folder prefix is gone and the path is lowercased, ready to
    // compare with asset paths.
    EXPECT_EQ(BundleConfig::GetBundleSetting().front().DirPath, "ui/battle");
  }
}

// A match needs the entry's path followed by a slash. "ui" has no slash, and "uix/a" has an x
// where the slash should be, so both get the setting with an empty DirPath.
TEST_F(BundleConfigTest, AFolderWithoutAFilePartDoesNotMatchItsEntry) {
  Config(kWorkedExample);
  EXPECT_EQ(BundleConfig::GetBundlePackStrategy("ui").DirPath, "");
  EXPECT_EQ(BundleConfig::GetBundlePackStrategy("uix/a").DirPath, "");
  EXPECT_EQ(BundleConfig::GetBundlePackStrategy("ui/a").DirPath, "ui");
}

// The second argument asks for the strip and the third for remembering. The pattern removes _01
// from click_01, and the first call does not store its result. The second call stores the
// unstripped name, and the third then gets that stored name although it asks for a strip.
TEST_F(BundleConfigTest, TheFirstAnswerIsRememberedWhateverALaterStripAsks) {
  Config(R"([{"DirPath": "Assets/BundleResources/Sound", "Strategy": 2, "UsedMD5": false, "NameStrip": "_\\d+$"}])");
  EXPECT_EQ(BundleConfig::GetBundleName("sound/click_01", true, false), "sound_click@2");  // not remembered
  EXPECT_EQ(BundleConfig::GetBundleName("sound/click_01", false, true), "sound_click_01@2");
  EXPECT_EQ(BundleConfig::GetBundleName("sound/click_01", true, true), "sound_click_01@2");
}

// Under strategy 1 the file part goes first, then the space in "my icons" becomes an underscore.
// Under strategy 2 the spaces in both the folder and the file name are replaced.
TEST_F(BundleConfigTest, SpacesAndSlashesBecomeUnderscores) {
  Config(kWorkedExample);
  EXPECT_EQ(BundleConfig::GetBundleName("ui/my icons/a", false, true), "ui_my_icons@1");
  EXPECT_EQ(BundleConfig::GetBundleName("sound/sub dir/a b", false, true), "sound_sub_dir_a_b@2");
}

// Strategy 0 uses the configured folder however deep the asset lies, so config/deep/x gives
// config@1. UsedMD5 is left out and defaults to true, so the result is the hash, which MD5ToPath
// can turn back.
TEST_F(BundleConfigTest, SingleDirNamesTheFolderAndMD5NamesRoundTrip) {
  Config(R"([{"DirPath": "Assets/BundleResources/Config", "Strategy": 0}])");
  const std::string name = BundleConfig::GetBundleName("config/deep/x", false, true);
  EXPECT_EQ(name, FileUtils::md5("config@1"));
  EXPECT_EQ(FileUtils::MD5ToPath(name), "config@1");
}

// Strategy 3 and the undefined value 7 both yield an empty name. A caller must expect that, since
// it is reported in the log and not raised.
TEST_F(BundleConfigTest, NoBundleAndUnknownStrategiesGiveNoNameAndAreNotRemembered) {
  Config(R"([{"DirPath": "Assets/BundleResources/Editor", "Strategy": 3},
             {"DirPath": "Assets/BundleResources/Odd", "Strategy": 7}])");
  EXPECT_EQ(BundleConfig::GetBundleName("Editor/Notes", false, true), "");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "bundleName == null! path: editor/notes"));
  EXPECT_EQ(BundleConfig::GetBundleName("odd/x", false, true), "");
  // Clearing the log means the count below covers the second lookup alone.
  log.Clear();
  BundleConfig::GetBundleName("editor/notes", false, true);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);  // asked again, because nothing was remembered
}

// The pattern matters only when a strip is asked for, so the same broken entry is harmless with
// the second argument false. That call uses another path so that nothing from the first can affect
// it.
TEST_F(BundleConfigTest, AnInvalidStripPatternRaises) {
  Config(R"([{"DirPath": "Assets/BundleResources/Sound", "Strategy": 2, "NameStrip": "(unclosed"}])");
  EXPECT_THROW(BundleConfig::GetBundleName("sound/a", true, true), GF::FormatError);
  EXPECT_NO_THROW(BundleConfig::GetBundleName("sound/b", false, true));
}

// Empty text, a lone object, malformed JSON and an array without objects all end as an empty list
// and not as an exception. Assets then fall to the default bundle. Removing the file has the same
// effect on the list.
TEST_F(BundleConfigTest, AnEmptyConfigurationSendsEverythingToTheDefaultBundle) {
  for (const char* text : {"", "   ", "{\"DirPath\": 1}", "not json", "[1, \"two\", null]"}) {
    Config(text);
    EXPECT_TRUE(BundleConfig::Packs().empty()) << text;
    EXPECT_EQ(BundleConfig::GetBundleName("ui/x", false, true), FileUtils::md5("default@1")) << text;
  }
  fs::remove(root / BundleDataItem::ConfigPath);
  BundleConfig::Reset();
  EXPECT_TRUE(BundleConfig::Packs().empty());
}

// Packs keeps the four entries as parsed, while GetBundleSetting drops those outside the source
// folder. BundleResourcesX shares the leading characters but is a different folder, and "Assets"
// stops short of it. The last entry passes because the prefix is compared without regard to case,
// which leaves three errors.
TEST_F(BundleConfigTest, DirPathsOutsideTheSourceFolderAreIgnoredWithAnError) {
  Config(R"([{"DirPath": "UI/Common", "Strategy": 2}, {"DirPath": "Assets/BundleResourcesX/UI", "Strategy": 2},
             {"DirPath": "Assets", "Strategy": 2},
             {"DirPath": "assets/bundleresources/Lower", "Strategy": 2, "UsedMD5": false}])");
  EXPECT_EQ(BundleConfig::Packs().size(), 4u);
  ASSERT_EQ(BundleConfig::GetBundleSetting().size(), 1u);
  EXPECT_EQ(BundleConfig::GetBundleSetting()[0].DirPath, "lower");
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "bundle.txt: DirPath \"UI/Common\" does not begin with"));
  EXPECT_EQ(BundleConfig::GetBundleName("lower/a", false, true), "lower_a@2");
}

TEST_F(BundleConfigTest, InsideTheEditorPacksReflectEditsOnlyAfterReset) {
  Config(kWorkedExample);
  EXPECT_EQ(BundleConfig::Packs().size(), 2u);
  Put(BundleDataItem::ConfigPath, R"([{"DirPath": "Assets/BundleResources/UI"}])");
  EXPECT_EQ(BundleConfig::Packs().size(), 2u);  // GetConfig keeps its list
  BundleConfig::Reset();
  EXPECT_EQ(BundleConfig::Packs().size(), 1u);
}

// The exception must not leave a half-filled list behind. BundleItems stays without a value, so
// the next lookup reads the file again and picks up the corrected text with no Reset.
TEST_F(BundleConfigTest, AParseErrorLeavesNothingLoadedAndTheNextLookupTriesAgain) {
  Config(R"([{"DirPath": "Assets/BundleResources/UI", "Strategy": "one"}])");
  EXPECT_THROW(BundleConfig::GetBundleName("ui/a", false, true), GF::FormatError);
  EXPECT_FALSE(BundleDataItem::BundleItems.has_value());
  Put(BundleDataItem::ConfigPath, kWorkedExample);
  EXPECT_EQ(BundleConfig::GetBundleName("ui/a", false, true), "ui@1");
}

// Values are read through their text, so the string "2" and a number are equally good, outer
// spaces are ignored and the case of true and false does not matter. A DirPath of 12 becomes "12",
// and -4 is kept without a range check. Of the seven elements, the three that are not objects are
// skipped, which leaves four.
TEST(BundleDataItemTest, ReadsTheEntriesByTheirTextForm) {
  const auto items = BundleDataItem::DeserializeResItem(R"([
      {"DirPath": "Assets/BundleResources/A", "Strategy": "2", "UsedMD5": "FALSE", "NameStrip": "x"},
      {"DirPath": "Assets/BundleResources/B", "Strategy": " 0 ", "UsedMD5": " True "},
      {"DirPath": "Assets/BundleResources/C"},
      {"DirPath": 12, "Strategy": -4, "UsedMD5": false, "Other": 1},
      "skipped", 5, null])");
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].Strategy, BundlePackStrategy::File);
  EXPECT_FALSE(items[0].UsedMD5);
  EXPECT_EQ(items[0].NameStrip, "x");
  EXPECT_EQ(items[1].Strategy, BundlePackStrategy::SingleDir);
  EXPECT_TRUE(items[1].UsedMD5);
  EXPECT_EQ(items[2].Strategy, BundlePackStrategy::Dir);  // the defaults
  EXPECT_TRUE(items[2].UsedMD5);
  EXPECT_EQ(items[3].DirPath, "12");
  EXPECT_EQ(static_cast<int>(items[3].Strategy), -4);
}

// Positions in the messages count from 1 and include the rejected elements. Entry 5 repeats entry
// 1 because case is ignored, and the earlier one wins even though the later one names another
// strategy.
TEST(BundleDataItemTest, EntriesThatCannotBeUsedAreNamedAndLeftOut) {
  const char* text = R"([
      {"DirPath": "Assets/BundleResources/A"}, "text", [1],
      {"DirPath": "Assets/BundleResources/../../secrets"},
      {"DirPath": "Assets/BundleResources/a", "Strategy": 2},
      {"DirPath": "Assets/BundleResources/B"}])";
  std::vector<std::string> rejected;
  // With a list passed in, the messages are collected there. Without one, as in the second call,
  // each becomes an error in the log, four in total.
  const auto items = BundleDataItem::DeserializeResItem(text, &rejected);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].DirPath, "Assets/BundleResources/A");
  EXPECT_EQ(items[1].DirPath, "Assets/BundleResources/B");
  EXPECT_THAT(rejected, ::testing::ElementsAre("entry 2 (\"text\") is not an object and is left out",
                                               "entry 3 ([1]) is not an object and is left out",
                                               "entry 4 (Assets/BundleResources/../../secrets) has a \"..\" segment "
                                               "and is left out",
                                               "entry 5 (Assets/BundleResources/a) repeats an earlier DirPath and is "
                                               "left out"));
  scenix::LogCapture log;
  EXPECT_EQ(BundleDataItem::DeserializeResItem(text).size(), 2u);
  EXPECT_EQ(log.Count(scenix::LogLevel::Error), 4);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "bundle.txt: entry 4 (Assets/BundleResources/../../secrets)"));
}

// A wrong value raises, whereas an element that is not an object is merely left out. A fraction is
// refused both as text and as a number, 99999999999 does not fit a 32-bit int, and neither "yes"
// nor 1 counts as a boolean.
TEST(BundleDataItemTest, ValuesThatDoNotParseRaise) {
  for (const char* text : {R"([{"Strategy": "1.5"}])", R"([{"Strategy": 1.5}])", R"([{"Strategy": "99999999999"}])",
                           R"([{"Strategy": true}])", R"([{"UsedMD5": "yes"}])", R"([{"UsedMD5": 1}])"}) {
    EXPECT_THROW(BundleDataItem::DeserializeResItem(text), GF::FormatError) << text;
  }
}

// A negative result puts the first argument earlier. UI/Battle precedes UI because it is longer.
// UX and UI are equally long, so the character order decides, and X, being greater than I, comes
// first.
TEST(BundleDataItemTest, LongerPathsComeFirstThenTheOrdinallyGreater) {
  const ResItemInfo deep{"Assets/BundleResources/UI/Battle"}, ui{"Assets/BundleResources/UI"},
      ux{"Assets/BundleResources/UX"};
  EXPECT_LT(BundleDataItem::SortFunc(deep, ui), 0);
  EXPECT_GT(BundleDataItem::SortFunc(ui, deep), 0);
  EXPECT_LT(BundleDataItem::SortFunc(ux, ui), 0);
  EXPECT_EQ(BundleDataItem::SortFunc(ui, ui), 0);
}

// Bundle mode: the configuration comes from its bundle, under the MD5 name of "configbundle@1".
class BundleModeConfigTest : public BundleWorld {};

TEST_F(BundleModeConfigTest, ReadsTheConfigurationFromItsBundle) {
  // The same content has to be readable with bundle encryption off and on, and each round writes
  // its bundles after changing the setting.
  for (bool protectedFiles : {false, true}) {
    SetBundleEncrypt(protectedFiles);
    PutBundle(FileUtils::md5("configbundle@1"), {});
    scenix::BundleContents contents;
    contents.objects.push_back({"bundle", scenix::AssetType::TextAsset, kWorkedExample});
    PutContents(FileUtils::md5("configbundle@1"), contents);
    // The list from the first round would otherwise be kept, and the second would pass without
    // opening its bundle.
    BundleConfig::Reset();
    EXPECT_EQ(BundleConfig::GetBundleName("ui/icons/hero", false, true), "ui_icons@1") << protectedFiles;
    // The configuration bundle is closed again once its text is read.
    EXPECT_TRUE(scenix::AssetBundle::GetAllLoadedAssetBundles().empty());
  }
}

// No configuration bundle is written here. Loading it gives empty text instead of an error to the
// caller, which parses to no entries, so the asset falls to the hashed default bundle.
TEST_F(BundleModeConfigTest, AMissingConfigurationBundleMeansNoEntries) {
  EXPECT_EQ(BundleDataItem::LoadBundleConfig("ConfigBundle", "bundle", false), "");
  EXPECT_EQ(BundleConfig::GetBundleName("ui/icons/hero", false, true), FileUtils::md5("default@1"));
}

}  // namespace
}  // namespace bundle_test
