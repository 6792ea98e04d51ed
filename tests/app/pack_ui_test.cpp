// gfhost pack on UI package folders: what it builds from them and what it refuses.

#include "common/png_header.h"
#include "pack_test_game.h"
#include "paneui/package.h"
#include "scenix/asset_types.h"

namespace pack_test {
namespace {

using gftest::PngHeader;

using GF::Resource::Bundle::BundleMgr;
using ::testing::HasSubstr;

// The package that others borrow from. Later cases lean on its names and kinds: Kit/Button is a
// component to nest, Kit/face an image, Kit/click a sound, and its id "kit0" is the one
// SameIdTwice repeats. The button's child refers to the image by item name, "face", not by file
// path.
const char* const kKit = R"({"id": "kit0", "name": "Kit", "items": [
    {"id": "b", "name": "Button", "kind": "button", "children": [{"name": "bg", "kind": "image", "image": "face"}]},
    {"id": "f", "name": "face", "kind": "image", "file": "img/face.png"},
    {"id": "s", "name": "click", "kind": "sound", "file": "click.audio.json"}]})";

// Shop reaches into Kit as a child item, a sound and a loader url, and each reference needs Kit in
// "dependencies"; without that entry the pack refuses it, as UnlistedDependency shows. The combo
// stays within its rules too: two values for two items, and selectedIndex 1 picks the second,
// since indexes start at 0.
const char* const kShop = R"({"id": "shop0", "name": "Shop", "dependencies": [{"name": "Kit"}], "items": [
    {"id": "w", "name": "ShopWindow", "kind": "component", "width": 300, "height": 200, "children": [
        {"name": "_btnBuy", "item": "Kit/Button", "text": "Buy", "sound": "Kit/click"},
        {"name": "_icon", "kind": "image", "image": "icon"},
        {"name": "_pic", "kind": "loader", "url": "Kit/face", "fill": "fitHeight", "align": "center"},
        {"name": "_sort", "kind": "combo", "items": ["Price", "Name"], "values": ["p", "n"], "selectedIndex": 1}]},
    {"id": "i", "name": "icon", "kind": "image", "file": "icon.png"}]})";

// Adds the two UI packages and a way to read a refusal to the shared pack fixture.
class PackUITest : public PackTest {
 protected:
  // Writes a pair that packs cleanly, as the first test proves. Failure tests call this first and
  // then spoil a single file, so the refusal can come only from that change. Keep both packages
  // valid, or those tests may report a different error from the one they expect.
  void PutPackages() {
    Put("Assets/BundleResources/UI/Kit/package.json", kKit);
    Put("Assets/BundleResources/UI/Kit/img/face.png", PngHeader(8, 8));
    Put("Assets/BundleResources/UI/Kit/click.audio.json", R"({"length": 0.1})");
    Put("Assets/BundleResources/UI/Shop/package.json", kShop);
    // Width and height differ so that the later check for 64 would catch the two being swapped.
    Put("Assets/BundleResources/UI/Shop/icon.png", PngHeader(64, 32));
  }

  // The pack's standard error, which must report a failure.
  std::string FailedPack() {
    // Capture has to begin before the pack runs, or the message goes to the real stderr and the
    // returned string is empty.
    testing::internal::CaptureStderr();
    // EXPECT rather than ASSERT: a fatal assertion returns without a value, which does not compile
    // in a function returning a string. It also lets the capture below be closed when the exit
    // code is wrong.
    EXPECT_EQ(PackGame(game), 1);
    // Ends the capture as well as reading it, so each start is paired with one call here.
    return testing::internal::GetCapturedStderr();
  }
};

// Follows one pack from the folders to what a player loads: the dependency between the
// descriptions, then the description itself, then the resources in a separate atlas bundle for
// each package.
TEST_F(PackUITest, APackageFolderBecomesADescriptionAndAResourceBundle) {
  PutPackages();
  ASSERT_EQ(PackGame(game), 0);
  OpenAsPlayer();
  BundleMgr::Init();
  // Shop's "dependencies" entry for Kit comes out as a dependency between bundles, with the folder
  // names in lower case: Shop gives ui_shop_pkg and Kit gives ui_kit_pkg.
  EXPECT_THAT(BundleMgr::GetDependencies("ui_shop_pkg@2"), ::testing::ElementsAre("ui_kit_pkg@2"));
  auto description = BundleMgr::Load("ui_shop_pkg@2", false);
  ASSERT_TRUE(description);
  auto package = description->LoadAsset<scenix::UIPackageDescription>("ui/shop_pkg");
  ASSERT_TRUE(package);
  // Child 0 is "_btnBuy". Its reference is still the text "Kit/Button" after packing, so the
  // button has not been copied into Shop's description.
  EXPECT_EQ(package->FindItem("ShopWindow")->children.at(0).item, "Kit/Button");

  auto resources = BundleMgr::Load("ui_shop_atlas@2", false);
  ASSERT_TRUE(resources);
  // Here the object name comes from the runtime's own helper, while the Kit assets below are
  // spelled out. Together they hold packer and runtime to one scheme: "ui/", the lower-case
  // package name, then the path inside the folder.
  auto icon = resources->LoadAsset<scenix::Texture>(paneui::ResourceObjectName("Shop", "icon.png"));
  ASSERT_TRUE(icon);
  // The width given to the PNG written by PutPackages, so the texture's size was taken from that
  // file.
  EXPECT_EQ(icon->width, 64);
  auto kit = BundleMgr::Load("ui_kit_atlas@2", false);
  ASSERT_TRUE(kit);
  EXPECT_TRUE(kit->LoadAsset<scenix::Texture>("ui/kit/img/face.png"));
  // The sound is found in the atlas bundle beside the texture, under the name of its JSON file.
  EXPECT_TRUE(kit->LoadAsset<scenix::AudioClip>("ui/kit/click.audio.json"));
}

// With "singleBundle" true the icon moves into the _pkg bundle. Both halves are checked: no atlas
// bundle exists on disk, and the texture loads from the bundle that is left.
TEST_F(PackUITest, APackageAskingForOneBundleKeepsItsResourcesWithTheDescription) {
  Put("Assets/BundleResources/UI/Solo/package.json",
      R"({"id": "solo", "name": "Solo", "singleBundle": true,
          "items": [{"id": "i", "name": "icon", "kind": "image", "file": "icon.png"}]})");
  Put("Assets/BundleResources/UI/Solo/icon.png", PngHeader(4, 4));
  ASSERT_EQ(PackGame(game), 0);
  EXPECT_FALSE(fs::exists(Bundles() / "ui_solo_atlas@2"));
  OpenAsPlayer();
  BundleMgr::Init();
  auto bundle = BundleMgr::Load("ui_solo_pkg@2", false);
  ASSERT_TRUE(bundle);
  EXPECT_TRUE(bundle->LoadAsset<scenix::Texture>("ui/solo/icon.png"));
}

// One way to spoil the valid packages: a file to write over or add, and the text the refusal must
// contain.
struct BrokenPackage {
  // Becomes the last part of the test's name, so GoogleTest needs it unique within its group and
  // made of letters and digits only.
  const char* name;
  const char* file;  // below Assets/BundleResources/UI/
  // A std::string because some cases build their content at run time, such as the chains and the
  // 200,000 brackets.
  std::string content;
  const char* expected;  // file: reason, as reported
};

// PackUITest supplies the game folder and the helpers, WithParamInterface the case; TEST_P needs
// both.
class BrokenPackageTest : public PackUITest, public ::testing::WithParamInterface<BrokenPackage> {};

TEST_P(BrokenPackageTest, IsRefusedWithTheFileAndTheReason) {
  PutPackages();
  // Must follow PutPackages, which would otherwise write the valid file back over the broken one.
  // "Sh_op/package.json" replaces nothing and adds a third package beside the two good ones.
  Put(std::string("Assets/BundleResources/UI/") + GetParam().file, GetParam().content);
  // A substring match, so a case can leave out the front of the path or the end of a long message.
  EXPECT_THAT(FailedPack(), HasSubstr(GetParam().expected));
}

// Each case keeps the rest of its package valid so that one rule is tested. In SoundThatIsAnImage,
// Kit is listed and "face" exists, so only its kind is wrong. In ComboSelectingPastItsItems, index
// 1 is one past the only item, index 0. In DuplicateItemId the error names B, the second holder of
// the id. UnknownLoaderFill has two odd values, "zoom" and "up", and expects the message about
// "fill".
INSTANTIATE_TEST_SUITE_P(
    Packages, BrokenPackageTest,
    ::testing::Values(
        BrokenPackage{"NotJson", "Shop/package.json", "{", "UI/Shop/package.json: "},
        BrokenPackage{"NameIsNotTheFolder", "Shop/package.json", R"({"id": "x", "name": "Store"})",
                      "UI/Shop/package.json: \"name\" must be the folder's name, \"Shop\""},
        BrokenPackage{"UnderscoreInName", "Sh_op/package.json", R"({"id": "x", "name": "Sh_op"})",
                      "a package name cannot hold \"_\""},
        BrokenPackage{"UnknownKind", "Shop/package.json",
                      R"({"id": "x", "name": "Shop", "items": [{"id": "a", "name": "A", "kind": "movie"}]})",
                      "item \"A\": \"kind\" must be component, button, image or sound, not \"movie\""},
        BrokenPackage{"FileOutsideTheFolder", "Shop/package.json",
                      R"({"id": "x", "name": "Shop", "items": [{"id": "a", "name": "A", "kind": "image",
                           "file": "../Kit/img/face.png"}]})",
                      "item \"A\": \"file\" must name a file inside the package folder"},
        BrokenPackage{"NotAPng", "Shop/icon.png", "GIF89a",
                      "UI/Shop/icon.png: the image item \"icon\": a texture must be a PNG file"},
        BrokenPackage{"DuplicateItemId", "Shop/package.json",
                      R"({"id": "x", "name": "Shop", "items": [{"id": "a", "name": "A", "kind": "component"},
                           {"id": "a", "name": "B", "kind": "component"}]})",
                      "item \"B\": \"id\" must be present and unique"},
        BrokenPackage{"ChildOfUnknownItem", "Shop/package.json",
                      R"({"id": "x", "name": "Shop", "items": [{"id": "w", "name": "W", "kind": "component",
                           "children": [{"name": "a", "item": "Nothing"}]}]})",
                      "item \"W\", child \"a\": \"item\" names the item \"Nothing\", which the package Shop does not "
                      "have"},
        BrokenPackage{"UnlistedDependency", "Shop/package.json",
                      R"({"id": "x", "name": "Shop", "items": [{"id": "w", "name": "W", "kind": "component",
                           "children": [{"name": "a", "item": "Kit/Button"}]}]})",
                      "\"item\" names the package \"Kit\", which \"dependencies\" does not list"},
        BrokenPackage{"SoundThatIsAnImage", "Shop/package.json",
                      R"({"id": "x", "name": "Shop", "dependencies": [{"name": "Kit"}], "items": [
                           {"id": "w", "name": "W", "kind": "component",
                            "children": [{"name": "a", "item": "Kit/Button", "sound": "Kit/face"}]}]})",
                      "UI/Shop/package.json: item \"W\", child \"a\": \"sound\" names \"face\", a image item"},
        BrokenPackage{"UnknownLoaderFill", "Shop/package.json",
                      R"({"id": "x", "name": "Shop", "items": [{"id": "w", "name": "W", "kind": "component",
                           "children": [{"name": "a", "kind": "loader", "fill": "zoom", "verticalAlign": "up"}]}]})",
                      "item \"W\", child \"a\": \"fill\" must be none, fit, fill, stretch, fitWidth or fitHeight, "
                      "not \"zoom\""},
        BrokenPackage{"LoaderOfASound", "Shop/package.json",
                      R"({"id": "x", "name": "Shop", "dependencies": [{"name": "Kit"}], "items": [
                           {"id": "w", "name": "W", "kind": "component",
                            "children": [{"name": "a", "kind": "loader", "url": "Kit/click"}]}]})",
                      "child \"a\": \"url\" names \"click\", a sound item, which cannot be used there"},
        BrokenPackage{"ComboValuesNotMatchingItems", "Shop/package.json",
                      R"({"id": "x", "name": "Shop", "items": [{"id": "w", "name": "W", "kind": "component",
                           "children": [{"name": "c", "kind": "combo", "items": ["a", "b"], "values": ["1"]}]}]})",
                      "child \"c\": \"values\" must have one value for each of the 2 \"items\""},
        BrokenPackage{"ComboSelectingPastItsItems", "Shop/package.json",
                      R"({"id": "x", "name": "Shop", "items": [{"id": "w", "name": "W", "kind": "component",
                           "children": [{"name": "c", "kind": "combo", "items": ["a"], "selectedIndex": 1}]}]})",
                      "child \"c\": \"selectedIndex\" 1 is not one of the 1 \"items\""},
        BrokenPackage{"SameIdTwice", "Shop/package.json", R"({"id": "kit0", "name": "Shop"})",
                      "has the package id \"kit0\""}),
    [](const ::testing::TestParamInfo<BrokenPackage>& info) { return std::string(info.param.name); });

// A separate group for relations between children; its prefix must differ from the suite's other
// groups. In RelationToNoSibling the target is the child's own name: "a" exists in the component,
// but a child does not count as its own sibling.
INSTANTIATE_TEST_SUITE_P(
    Relations, BrokenPackageTest,
    ::testing::Values(
        BrokenPackage{"UnknownRelationType", "Shop/package.json",
                      R"({"id": "x", "name": "Shop", "items": [{"id": "w", "name": "W", "kind": "component",
                           "children": [{"name": "a", "kind": "text", "relations": [{"type": "right-top"}]}]}]})",
                      "item \"W\", child \"a\": unknown relation \"type\" \"right-top\""},
        BrokenPackage{"RelationToNoSibling", "Shop/package.json",
                      R"({"id": "x", "name": "Shop", "items": [{"id": "w", "name": "W", "kind": "component",
                           "children": [{"name": "a", "kind": "text",
                                         "relations": [{"target": "a", "type": "left-left"}]}]}]})",
                      "item \"W\", child \"a\": relation \"target\" names no sibling, \"a\""}),
    [](const ::testing::TestParamInfo<BrokenPackage>& info) { return std::string(info.param.name); });

// A package of `count` components, each holding the next one: "C0" > "C1" > ...
std::string ChainedPackage(int count) {
  // `count` is also the nesting depth as the packer counts it, with the outermost component as
  // level 1. ChainedPackage(33) runs from C0 to C32 and is reported as 33 levels deep.
  std::string items;
  for (int i = 0; i < count; ++i) {
    // The last component gets no child, which ends the chain. For a count of 2, C0 holds an item
    // "C1" and C1 has an empty "children" list. The names carry no package prefix because they
    // refer to the same package.
    std::string child = i + 1 < count ? R"({"name": "c", "item": "C)" + std::to_string(i + 1) + R"("})" : "";
    // The comma goes before each item but the first, since JSON allows none after the last. Ids
    // and names both carry the index, which keeps the ids unique as the packer demands.
    items += std::string(i ? "," : "") + R"({"id": "i)" + std::to_string(i) + R"(", "name": "C)" + std::to_string(i) +
             R"(", "kind": "component", "children": [)" + child + "]}";
  }
  return R"({"id": "x", "name": "Shop", "items": [)" + items + "]}";
}

// What the runtime would refuse to build, the packer refuses, naming the chain.
INSTANTIATE_TEST_SUITE_P(
    Nesting, BrokenPackageTest,
    ::testing::Values(
        BrokenPackage{"ItsOwnChild", "Shop/package.json",
                      R"({"id": "x", "name": "Shop", "items": [{"id": "w", "name": "W", "kind": "component",
                           "children": [{"name": "again", "item": "W"}]}]})",
                      "UI/Shop/package.json: the item Shop/W nests itself: Shop/W > Shop/W"},
        BrokenPackage{"TwoHoldingEachOther", "Shop/package.json",
                      R"({"id": "x", "name": "Shop", "items": [
                           {"id": "a", "name": "A", "kind": "component", "children": [{"name": "b", "item": "B"}]},
                           {"id": "b", "name": "B", "kind": "button", "children": [{"name": "a", "item": "A"}]}]})",
                      "the item Shop/A nests itself: Shop/A > Shop/B > Shop/A"},
        BrokenPackage{"DependencyCycle", "Kit/package.json",
                      R"({"id": "kit0", "name": "Kit", "dependencies": [{"name": "Shop"}], "items": [
                           {"id": "b", "name": "Button", "kind": "button",
                            "children": [{"name": "w", "item": "Shop/ShopWindow"}]}]})",
                      "UI/Kit/package.json: the package Kit depends on itself: Kit > Shop > Kit"},
        BrokenPackage{"DeeperThanTheRuntimeBuilds", "Shop/package.json", ChainedPackage(33),
                      "the item Shop/C0 nests 33 levels deep; the runtime builds at most 32"},
        BrokenPackage{"AChainFarDeeperThanThat", "Shop/package.json", ChainedPackage(5000),
                      "the item Shop/C0 nests 5000 levels deep"},
        BrokenPackage{"NestedBrackets", "Shop/package.json", std::string(200000, '[') + std::string(200000, ']'),
                      "UI/Shop/package.json: nested deeper than 256 levels"}),
    [](const ::testing::TestParamInfo<BrokenPackage>& info) { return std::string(info.param.name); });

// The accepted side of the limit: 32 levels pack, while the 33 of DeeperThanTheRuntimeBuilds are
// refused. If the runtime's limit changes, both cases have to move together.
TEST_F(PackUITest, AChainAsDeepAsTheRuntimeBuildsIsPacked) {
  // Kit is not written, because the chain refers only to Shop's own items.
  Put("Assets/BundleResources/UI/Shop/package.json", ChainedPackage(32));
  EXPECT_EQ(PackGame(game), 0);
}

TEST_F(PackUITest, AnImageFileThatIsMissingIsNamed) {
  PutPackages();
  // The description still lists the icon, so only the file is absent. The expected reason differs
  // from that of NotAPng, where the file can be read but holds something else.
  fs::remove(game / "Assets/BundleResources/UI/Shop/icon.png");
  EXPECT_THAT(FailedPack(), HasSubstr("UI/Shop/icon.png: the image item \"icon\": the file cannot be read"));
}

}  // namespace
}  // namespace pack_test
