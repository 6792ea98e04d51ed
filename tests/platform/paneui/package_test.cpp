/*
 * Builds packages from bundles in memory and from loader callbacks, then checks what can be looked
 * up, loaded and removed. Bundle tests get their packages through AddBundledPackages or Bundle;
 * loader tests record each request in a local vector and compare it with the expected order.
 * Packages live in a static registry, so these tests rely on the fixture emptying it before and
 * after each one. Misuse such as a null bundle or loader throws, while a source without a
 * description gives a null package.
 */
#include <gmock/gmock.h>

#include "paneui/error.h"
#include "paneui_fixture.h"

namespace paneui_test {
namespace {

using ::testing::ElementsAre;
using paneui::UIPackage;

TEST_F(ToolkitTest, PackagesFromBundlePairsKnowTheirItemsAndAddresses) {
  AddBundledPackages();
  EXPECT_EQ(login->name(), "Login");
  EXPECT_EQ(login->dependencies().at(0).at("name"), "Common");
  EXPECT_EQ(UIPackage::GetItemURL("Login", "LoginWindow"), "ui://l0w1");
  EXPECT_EQ(UIPackage::GetItemURL("Login", "Missing"), "");
  EXPECT_EQ(UIPackage::GetItemURL("Nowhere", "LoginWindow"), "");
  EXPECT_EQ(UIPackage::GetItemByURL("ui://l0w1"), login->GetItem("LoginWindow"));
  // A package name and item name separated by a slash are accepted as well as the joined ids.
  EXPECT_EQ(UIPackage::GetItemByURL("ui://Common/click"), common->GetItem("click"));
  EXPECT_EQ(UIPackage::GetItemByURL("ui://l0zz"), nullptr);
  EXPECT_EQ(UIPackage::GetItemByURL("l0w1"), nullptr);
  // Resources come from the resource bundle.
  ASSERT_TRUE(login->GetItem("bg")->texture());
  EXPECT_EQ(login->GetItem("bg")->texture()->width, 400);
  // The length comes from the small JSON text that stands for the clip in CommonFiles.
  EXPECT_FLOAT_EQ(common->GetItem("click")->audio()->length, 0.25f);
  // Adding a package again gives the one already there.
  EXPECT_EQ(UIPackage::AddPackage(Bundle("again", {{"ui/login_pkg", scenix::AssetType::UIPackage,
                                                    CompactJson(kLoginPackage)}})),
            login);
}

TEST_F(ToolkitTest, ADescriptionBundleAloneHoldsTheResourcesToo) {
  auto objects = ResourceObjects("Login", LoginFiles());
  // With the description in the same bundle as the image, no second bundle is passed and `bg`
  // still finds its texture.
  objects.push_back({"ui/login_pkg", scenix::AssetType::UIPackage, CompactJson(kLoginPackage)});
  auto package = UIPackage::AddPackage(Bundle("login_pkg", objects));
  ASSERT_TRUE(package);
  ASSERT_TRUE(package->GetItem("bg")->texture());
  EXPECT_EQ(package->GetItem("bg")->texture()->height, 300);
}

TEST_F(ToolkitTest, BadSourcesFailClearly) {
  scenix::LogCapture log;
  EXPECT_THROW(UIPackage::AddPackage(nullptr), paneui::Error);
  // A loaded bundle with the wrong contents is reported in the log and by a null result, not by an
  // exception as for a null bundle.
  EXPECT_EQ(UIPackage::AddPackage(Bundle("text", {{"readme", scenix::AssetType::TextAsset, "hi"}})), nullptr);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "holds no UI package description"));
  EXPECT_THROW(UIPackage::AddPackage("Assets/BundleResources/UI/Login", nullptr), paneui::Error);
  // A loader may answer null for the description; that fails quietly, and the check at the end
  // shows that no half-made package stays registered.
  EXPECT_EQ(UIPackage::AddPackage("Assets/BundleResources/UI/Login",
                                  [](const std::string&, scenix::AssetType) { return nullptr; }),
            nullptr);
  EXPECT_TRUE(UIPackage::GetPackages().empty());
}

TEST_F(ToolkitTest, DevelopmentPackagesReadTheirFilesThroughTheLoader) {
  std::vector<std::string> asked;
  std::map<std::string, std::pair<scenix::AssetType, std::string>> files = {
      {"UI/Login/package.json", {scenix::AssetType::UIPackage, kLoginPackage}},
      {"UI/Login/bg.png", {scenix::AssetType::Texture, PngHeader(400, 300)}}};
  // A known path asked for with the wrong type also gets null, so the test covers the requested
  // type as well as the path.
  auto loader = [&](const std::string& path, scenix::AssetType type) -> std::shared_ptr<scenix::Object> {
    asked.push_back(path);
    auto it = files.find(path);
    if (it == files.end() || it->second.first != type) return nullptr;
    return scenix::DecodeAsset(type, it->second.second, path);
  };
  auto package = UIPackage::AddPackage("UI/Login", loader);
  ASSERT_TRUE(package);
  ASSERT_TRUE(package->GetItem("bg")->texture());
  // The folder passed to AddPackage is put before each file name, and the description is asked for
  // before the image.
  EXPECT_THAT(asked, ElementsAre("UI/Login/package.json", "UI/Login/bg.png"));
}

// A game's loader is asked by name and extension, and says what removing the package does to each asset.
TEST_F(ToolkitTest, AGamesLoaderGivesEachAssetWithItsDestroyMethod) {
  std::vector<std::string> asked;
  // The name comes without its extension, so the two are joined again for decoding. The tuple
  // pairs the asset with its destroy method: None for the description, Destroy for the image.
  auto loader = [&](const std::string& name, const std::string& extension, scenix::AssetType type) {
    asked.push_back(name + " " + extension);
    const std::string bytes = type == scenix::AssetType::UIPackage ? kLoginPackage : PngHeader(400, 300);
    return std::make_tuple(scenix::DecodeAsset(type, bytes, name + extension), type == scenix::AssetType::UIPackage
                                                                                  ? paneui::DestroyMethod::None
                                                                                  : paneui::DestroyMethod::Destroy);
  };
  auto package = UIPackage::AddPackageLoadedBy("UI/Login", loader);
  ASSERT_TRUE(package);
  // Holding the texture here keeps the object reachable after the package is gone, so its
  // destroyed state can still be read.
  auto texture = package->GetItem("bg")->texture();
  ASSERT_TRUE(texture);
  EXPECT_THAT(asked, ElementsAre("UI/Login/package .json", "UI/Login/bg .png"));
  UIPackage::RemovePackage("Login");
  // One engine step runs between removal and check, so a destruction completed at the end of a
  // frame is counted too.
  scenix::Engine::Get().Step();
  EXPECT_TRUE(texture->IsDestroyed());
  EXPECT_THROW(UIPackage::AddPackageLoadedBy("UI/Login", nullptr), paneui::Error);
}

TEST_F(ToolkitTest, AnAsynchronousLoaderIsAskedOnceAndAnsweredThroughSetItemAsset) {
  std::vector<std::shared_ptr<paneui::PackageItem>> pending;
  auto load = [](const std::string& name, const std::string& extension, scenix::AssetType type) {
    return std::make_tuple(scenix::DecodeAsset(type, kLoginPackage, name + extension), paneui::DestroyMethod::None);
  };
  // Nothing is returned: the item is stored in `pending` and answered later through SetItemAsset.
  // The description still goes through the synchronous loader, as the package cannot be built
  // without it.
  auto loadAsync = [&](const std::string& name, const std::string& extension, scenix::AssetType type,
                       const std::shared_ptr<paneui::PackageItem>& item) {
    EXPECT_EQ(name + extension, "UI/Login/bg.png");
    EXPECT_EQ(type, scenix::AssetType::Texture);
    pending.push_back(item);
  };
  auto package = UIPackage::AddPackageLoadedBy("UI/Login", load, loadAsync);
  ASSERT_TRUE(package);
  auto bg = package->GetItem("bg");
  EXPECT_EQ(bg->texture(), nullptr);
  // The second read happens while the request is unanswered. It gives null again and must not
  // start another load, which is why `pending` holds one entry.
  EXPECT_EQ(bg->texture(), nullptr);
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0], bg);
  package->SetItemAsset(*bg, scenix::DecodeAsset(scenix::AssetType::Texture, PngHeader(8, 8), "bg.png"),
                        paneui::DestroyMethod::Unload);
  ASSERT_TRUE(bg->texture());
  // The 8 by 8 image given by hand is what the item now returns, although the package describes a
  // 400 by 300 window background.
  EXPECT_EQ(bg->texture()->width, 8);
  AddBundledPackages();
  // An item of Common is handed to the Login package, which throws because an asset may be set
  // just on the package's own items.
  EXPECT_THROW(package->SetItemAsset(*common->GetItem("icon"), nullptr, paneui::DestroyMethod::None), paneui::Error);
}

TEST_F(ToolkitTest, RemovingAPackageUnloadsItsBundlesUnlessTheHostOwnsThem) {
  AddBundledPackages();
  // Counted while both packages are present, so the number covers Common and Login. Removing Login
  // takes away two: its description bundle and its resource bundle.
  auto commonBundles = scenix::AssetBundle::GetAllLoadedAssetBundles().size();
  UIPackage::RemovePackage("Login");
  EXPECT_EQ(UIPackage::GetByName("Login"), nullptr);
  EXPECT_EQ(scenix::AssetBundle::GetAllLoadedAssetBundles().size(), commonBundles - 2);

  // With this static switch off, removing Common drops the package but leaves its two bundles
  // loaded, so the count stays where it was. Forget turns the switch on again for the next test.
  UIPackage::unloadBundlesOnRemove = false;
  UIPackage::RemovePackage("c0");  // by id
  EXPECT_EQ(UIPackage::GetByName("Common"), nullptr);
  EXPECT_EQ(scenix::AssetBundle::GetAllLoadedAssetBundles().size(), commonBundles - 2);
  UIPackage::RemovePackage("Common");  // no longer there: nothing happens
}

TEST_F(ToolkitTest, FontsRegisterByName) {
  auto font = std::make_shared<paneui::DynamicFont>();
  font->name = "Sans";
  // A font object without an underlying font can still be registered; lookup goes by its name.
  // Registering null is ignored.
  EXPECT_FALSE(font->HasFont());
  paneui::FontManager::RegisterFont(font);
  paneui::FontManager::RegisterFont(nullptr);
  EXPECT_EQ(paneui::FontManager::GetFont("Sans"), font);
  // Registering one font does not make it the default, and the fixture has cleared earlier
  // registrations, so the default name finds nothing.
  EXPECT_EQ(paneui::FontManager::GetFont(paneui::kDefaultFontName), nullptr);
}

}  // namespace
}  // namespace paneui_test
