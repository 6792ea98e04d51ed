#include <gmock/gmock.h>

#include "paneui/load_errors.h"
#include "paneui/loader.h"
#include "paneui_fixture.h"

namespace paneui_test {
namespace {

using paneui::AlignH;
using paneui::AlignV;
using paneui::LoaderFill;
using paneui::UILoader;

void ExpectRect(const paneui::Rect& got, const paneui::Rect& want) {
  EXPECT_FLOAT_EQ(got.x, want.x);
  EXPECT_FLOAT_EQ(got.y, want.y);
  EXPECT_FLOAT_EQ(got.width, want.width);
  EXPECT_FLOAT_EQ(got.height, want.height);
}

TEST(LoaderPlacement, EachFillModePlacesTheContentInItsBox) {
  struct Case {
    const char* name;
    LoaderFill fill;
    bool shrinkOnly;
    float width, height;  // content, in a 100 x 50 box, centred
    paneui::Rect expected;
  };
  // The scale comes from the ratios of box to content. For 40 x 40 they are 2.5 and 1.25: Fit
  // takes the smaller and gives 50 x 50 at x (100 - 50) / 2 = 25, Fill takes the larger and gives
  // 100 x 100 at y (50 - 100) / 2 = -25. Shrink only caps the scale at 1. Content of size 0 has no
  // ratio and becomes an empty rectangle at the centre.
  const Case cases[] = {
      {"none keeps its size", LoaderFill::None, false, 40, 20, {30, 15, 40, 20}},
      {"none overhangs", LoaderFill::None, false, 200, 100, {-50, -25, 200, 100}},
      {"fit keeps the shape inside", LoaderFill::Fit, false, 40, 40, {25, 0, 50, 50}},
      {"fill covers the box", LoaderFill::Fill, false, 40, 40, {0, -25, 100, 100}},
      {"stretch takes the box", LoaderFill::Stretch, false, 40, 40, {0, 0, 100, 50}},
      {"fit width", LoaderFill::FitWidth, false, 40, 10, {0, 12.5f, 100, 25}},
      {"fit height", LoaderFill::FitHeight, false, 40, 10, {-50, 0, 200, 50}},
      {"shrink only does not grow", LoaderFill::Fit, true, 40, 20, {30, 15, 40, 20}},
      {"shrink only shrinks", LoaderFill::Fit, true, 400, 100, {0, 12.5f, 100, 25}},
      {"nothing to scale", LoaderFill::Fit, false, 0, 0, {50, 25, 0, 0}},
  };
  for (const auto& c : cases) {
    // Adds the case name to a failure, since the checks sit in a helper and would otherwise all
    // report the same lines.
    SCOPED_TRACE(c.name);
    ExpectRect(paneui::PlaceContent(c.fill, c.shrinkOnly, AlignH::Center, AlignV::Middle, c.width, c.height, 100, 50),
               c.expected);
  }
  // The same 50 x 50 as the centred Fit, pushed to the right: x is 100 - 50 = 50. The height is
  // filled, so Bottom changes nothing.
  ExpectRect(paneui::PlaceContent(LoaderFill::Fit, false, AlignH::Right, AlignV::Bottom, 40, 40, 100, 50),
             {50, 0, 50, 50});
  ExpectRect(paneui::PlaceContent(LoaderFill::None, false, AlignH::Left, AlignV::Top, 40, 20, 100, 50), {0, 0, 40, 20});
}

class LoaderTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    AddBundledPackages();
    loader = std::make_shared<UILoader>();
    loader->name = "icon";
    loader->SetSize(64, 64);
  }
  void TearDown() override {
    // Cleared first because the function may hold references to locals of the test that has just
    // ended.
    UILoader::SetExternalLoader(nullptr);
    ToolkitTest::TearDown();
  }
  std::shared_ptr<UILoader> loader;
};

TEST_F(LoaderTest, AnImageItemShowsItsTextureAndAComponentItemANewObjectSizedToItsPlace) {
  loader->SetFill(LoaderFill::Fit);
  loader->SetUrl("ui://Common/icon");  // 32 x 16
  ASSERT_TRUE(loader->texture());
  EXPECT_EQ(loader->texture()->width, 32);
  // The scale is min(64 / 32, 64 / 16) = 2, giving 64 x 32. It sits at the top left, as no
  // alignment was set.
  ExpectRect(loader->contentRect(), {0, 0, 64, 32});
  EXPECT_FALSE(loader->content());

  loader->SetUrl(paneui::UIPackage::GetItemURL("Common", "Button"));  // 120 x 40, by ids
  // Switching to a component item must also drop the texture shown before; the loader shows one or
  // the other.
  EXPECT_FALSE(loader->texture());
  ASSERT_TRUE(loader->content());
  EXPECT_EQ(loader->numChildren(), 1);
  EXPECT_TRUE(loader->content()->AsComponent()->GetChild("title"));
  EXPECT_FLOAT_EQ(loader->content()->width(), 64);
  // Fit is still set, so the scale is 64 / 120 and the height shrinks by the same factor, to about
  // 21.3.
  EXPECT_FLOAT_EQ(loader->content()->height(), 64 * 40 / 120.0f);
  loader->SetSize(120, 120);  // the place follows the box
  EXPECT_FLOAT_EQ(loader->content()->width(), 120);

  // Held here so that the object outlives its removal from the loader and its disposal can be
  // checked.
  auto previous = loader->content();
  loader->SetUrl("");
  EXPECT_TRUE(previous->isDisposed());
  EXPECT_EQ(loader->numChildren(), 0);
  ExpectRect(loader->contentRect(), {0, 0, 0, 0});
}

TEST_F(LoaderTest, AddressesThatNameNothingShowNothingAndAreLogged) {
  scenix::LogCapture log;
  // Three ways to show nothing: an item that does not exist, a sound, which cannot be displayed,
  // and a plain path while no external loader is set.
  for (const char* url : {"ui://Common/nothing", "ui://Common/click", "Icons/hero"}) {
    SCOPED_TRACE(url);
    loader->SetUrl(url);
    EXPECT_FALSE(loader->texture());
    EXPECT_FALSE(loader->content());
    // The address is kept even though it failed, so the url alone does not tell whether anything
    // is shown.
    EXPECT_EQ(loader->url(), url);
  }
  EXPECT_EQ(log.Count(scenix::LogLevel::Error), 3);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "a sound item"));
}

TEST_F(LoaderTest, OtherAddressesAreTexturesOfTheExternalLoaderAndFillCropsToTheBox) {
  std::vector<std::string> asked;
  UILoader::SetExternalLoader([&](const std::string& path) -> std::shared_ptr<scenix::Texture> {
    asked.push_back(path);
    if (path != "Icons/hero") return nullptr;
    auto texture = std::make_shared<scenix::Texture>();
    texture->width = 200;
    texture->height = 100;
    return texture;
  });
  loader->SetFill(LoaderFill::Fill);
  loader->SetAlign(AlignH::Center);
  loader->SetUrl("Icons/hero");
  EXPECT_THAT(asked, ::testing::ElementsAre("Icons/hero"));
  // Fill scales by max(64 / 200, 64 / 100) = 0.64 to 128 x 64, so half of the extra 64 hangs over
  // on the left.
  ExpectRect(loader->contentRect(), {-32, 0, 128, 64});
  const auto part = loader->VisibleImage();
  ASSERT_TRUE(part);
  // The box cut back into picture units: 32 / 0.64 = 50 is skipped and 64 / 0.64 = 100 is shown.
  ExpectRect(part->source, {50, 0, 100, 100});  // the middle half of the picture
  ExpectRect(part->target, {0, 0, 64, 64});

  loader->SetAutoSize(true);  // the box takes the picture's size
  // The box now equals the picture, so the scale is 1 and nothing is cropped any more.
  EXPECT_FLOAT_EQ(loader->width(), 200);
  EXPECT_FLOAT_EQ(loader->height(), 100);
  ExpectRect(loader->VisibleImage()->source, {0, 0, 200, 100});

  auto given = std::make_shared<scenix::Texture>();
  given->width = given->height = 10;
  loader->SetTexture(given);
  // A texture given directly replaces the address, so the url no longer names what is shown.
  EXPECT_EQ(loader->url(), "");
  EXPECT_FLOAT_EQ(loader->width(), 10);
}

TEST_F(LoaderTest, APackageDescribesWhatALoaderShowsAndHowItFills) {
  const char* const kShop = R"({ "id": "p0", "name": "Shop", "dependencies": [ { "name": "Common" } ],
    "items": [ { "id": "w", "name": "ShopWindow", "kind": "component", "width": 300, "height": 200, "children": [
      { "name": "icon", "kind": "loader", "url": "Common/icon", "fill": "stretch", "width": 50, "height": 50 },
      { "name": "auto", "kind": "loader", "url": "ui://Common/icon", "autoSize": true },
      { "name": "odd", "kind": "loader", "url": "Common/gone", "fill": "zoom" } ] } ] })";
  paneui::UIPackage::AddPackage(Bundle("shop_pkg", {{"ui/shop_pkg", scenix::AssetType::UIPackage, CompactJson(kShop)}}));
  // The count covers the whole process, so the test compares the difference and not the total.
  const auto before = paneui::LoadErrors::Count();
  auto window = std::dynamic_pointer_cast<paneui::UIComponent>(paneui::UIPackage::CreateObject("Shop", "ShopWindow"));
  ASSERT_TRUE(window);
  auto icon = std::dynamic_pointer_cast<UILoader>(window->GetChild("icon"));
  ASSERT_TRUE(icon && icon->texture());
  EXPECT_EQ(icon->fill(), LoaderFill::Stretch);
  // Stretch ignores the 32 x 16 shape and takes the whole 50 x 50 box.
  ExpectRect(icon->contentRect(), {0, 0, 50, 50});
  auto autoSized = std::dynamic_pointer_cast<UILoader>(window->GetChild("auto"));
  EXPECT_FLOAT_EQ(autoSized->width(), 32);
  // An unknown fill and a missing item are load errors.
  EXPECT_EQ(paneui::LoadErrors::Count() - before, 2);
}

}  // namespace
}  // namespace paneui_test
