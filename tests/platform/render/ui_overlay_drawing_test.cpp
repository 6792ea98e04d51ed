// What is drawn over the scene: the UI root's objects in their draw order, then the overlay's records,
// then the profiler's frame graph.

#include <gtest/gtest.h>

#include "paneui/button.h"
#include "paneui/combo_box.h"
#include "paneui/loader.h"
#include "paneui/object.h"
#include "render/overlay_passes.h"
#include "render_fixture.h"
#include "scenix/frame_graph.h"
#include "scenix/gui.h"

namespace {

using gftest::Near;
using gftest::Pixel;

class UiOverlayDrawingTest : public RenderTest {
 protected:
  std::shared_ptr<paneui::UIImage> Image(const std::shared_ptr<scenix::Texture>& texture, float x, float y, float w,
                                         float h) {
    auto image = std::make_shared<paneui::UIImage>();
    image->texture = texture;
    image->SetPosition(x, y);
    image->SetSize(w, h);
    return image;
  }
};

TEST_F(UiOverlayDrawingTest, ImagesDrawInTheRootsOrderAndHiddenOnesNot) {
  auto red = MakeTexture("red", 2, 2, [](int, int) { return kRed; });
  auto blue = MakeTexture("blue", 2, 2, [](int, int) { return kBlue; });
  auto window = std::make_shared<paneui::UIComponent>();
  window->SetPosition(10, 10);
  window->SetSize(100, 80);
  paneui::UIRoot::inst()->AddChild(window);
  auto under = Image(red, 0, 0, 40, 40);
  auto over = Image(blue, 20, 20, 40, 40);
  window->AddChild(over);
  window->AddChild(under);
  over->SetSortingOrder(1);  // above, although added first
  const auto picture = FramePicture();
  EXPECT_TRUE(Near(picture.At(15, 15), kRed));     // only the red one reaches here (window + 5)
  EXPECT_TRUE(Near(picture.At(45, 45), kBlue));    // both overlap: the sorting order wins
  EXPECT_TRUE(Near(picture.At(65, 65), kBlue));
  EXPECT_TRUE(Near(picture.At(5, 5), kBackground));  // left of the window
  window->SetVisible(false);
  EXPECT_TRUE(Near(FramePicture().At(45, 45), kBackground));
}

TEST_F(UiOverlayDrawingTest, ALoaderDrawsOnlyThePartOfItsPictureThatItsFillPutsInItsBox) {
  // Red on the left half, blue on the right: filling a square box shows the middle half of it.
  auto halves = MakeTexture("halves", 4, 2, [](int x, int) { return x < 2 ? kRed : kBlue; });
  auto loader = std::make_shared<paneui::UILoader>();
  loader->SetPosition(10, 10);
  loader->SetSize(40, 40);
  loader->SetFill(paneui::LoaderFill::Fill);
  loader->SetAlign(paneui::AlignH::Center);
  loader->SetTexture(halves);
  paneui::UIRoot::inst()->AddChild(loader);
  const auto picture = FramePicture();
  EXPECT_TRUE(Near(picture.At(15, 30), kRed));
  EXPECT_TRUE(Near(picture.At(45, 30), kBlue));
  EXPECT_TRUE(Near(picture.At(55, 30), kBackground));  // the overhang is cut off
  EXPECT_TRUE(Near(picture.At(30, 55), kBackground));
}

TEST_F(UiOverlayDrawingTest, AnOpenComboBoxListIsDrawnOverWidgetsAddedAfterIt) {
  auto red = MakeTexture("red", 2, 2, [](int, int) { return kRed; });
  auto combo = std::make_shared<paneui::UIComboBox>();
  combo->SetPosition(10, 10);
  combo->SetSize(60, 20);
  combo->SetItems({"one", "two"});
  paneui::UIRoot::inst()->AddChild(combo);
  paneui::UIRoot::inst()->AddChild(Image(red, 0, 30, 100, 60));  // where the list opens
  EXPECT_TRUE(Near(FramePicture().At(40, 45), kRed));
  combo->Open();
  const auto picture = FramePicture();
  EXPECT_FALSE(Near(picture.At(40, 45), kRed));  // the first row
  EXPECT_FALSE(Near(picture.At(40, 65), kRed));  // the second
  EXPECT_TRUE(Near(picture.At(40, 80), kRed));   // below the list
  EXPECT_TRUE(Near(picture.At(90, 45), kRed));   // beside it
}

TEST_F(UiOverlayDrawingTest, TextFieldsAndButtonsShowTheirText) {
  auto field = std::make_shared<paneui::UITextField>();
  field->text = "Hello";
  field->SetPosition(10, 10);
  field->SetSize(140, 30);
  paneui::UIRoot::inst()->AddChild(field);
  auto button = std::make_shared<paneui::UIButton>();
  button->text = "OK";
  button->SetPosition(10, 60);
  button->SetSize(80, 40);
  paneui::UIRoot::inst()->AddChild(button);
  gftest::ExpectMatchesReference(Frame(), "ui_text_and_button.png", 8, 12);
}

// Draws a button and a label each frame, as a game's OnGUI does.
class OverlayPanel final : public scenix::MonoBehaviour {
 public:
  void OnGUI() override {
    scenix::GUILayout::BeginArea({10, 10, 140, 30});
    scenix::GUILayout::Label("memory 12 MB");
    scenix::GUILayout::EndArea();
    scenix::GUI::Button({10, 60, 100, 30}, "Clear");
  }
};

TEST_F(UiOverlayDrawingTest, TheOverlayIsDrawnOverTheUI) {
  auto cover = MakeTexture("green", 2, 2, [](int, int) { return kGreen; });
  paneui::UIRoot::inst()->AddChild(Image(cover, 0, 0, kWidth, kHeight));
  scenix::GameObject::Create("Panel")->AddComponent<OverlayPanel>();
  const auto picture = FramePicture();
  EXPECT_TRUE(Near(picture.At(150, 110), kGreen));
  // The button's panel covers the UI image.
  EXPECT_FALSE(Near(picture.At(12, 62), kGreen, 40));
  gftest::ExpectMatchesReference(Frame(), "overlay_over_ui.png", 8, 12);
}

// Two frames of 2 ms and 4 ms stacked, on a 10 ms budget: the graph is 100 pixels for two budgets, its
// columns 2 pixels wide, 8 pixels in from the top-right corner.
TEST_F(UiOverlayDrawingTest, TheProfilersFrameGraphStacksThePhasesOfEachFrame) {
  auto colour = [](std::size_t phase) {
    const scenix::Color& c = render::FrameGraphColour(phase);
    return Pixel{static_cast<std::uint8_t>(c.r * 255 + 0.5f), static_cast<std::uint8_t>(c.g * 255 + 0.5f),
                 static_cast<std::uint8_t>(c.b * 255 + 0.5f), 255};
  };
  scenix::FrameGraph::Publish({{"physics", "Update"}, {{2, 4}, {2, 0}}, 10});
  const auto picture = FramePicture();
  scenix::FrameGraph::Clear();
  // The columns end at x 152 (160 - 8), the graph's floor is at y 108 (8 + 100), 5 pixels a millisecond.
  EXPECT_TRUE(Near(picture.At(148, 104), colour(0)));  // first frame, physics: y 98..108
  EXPECT_TRUE(Near(picture.At(149, 90), colour(1)));   // its Update above: y 78..98
  EXPECT_TRUE(Near(picture.At(150, 104), colour(0)));  // second frame, physics only
  EXPECT_FALSE(Near(picture.At(150, 90), colour(1)));
  EXPECT_TRUE(Near(picture.At(151, 58), kWhite, 30));  // the budget line, 50 pixels up
  EXPECT_TRUE(Near(FramePicture().At(148, 104), kBackground));  // nothing once it is cleared
}

}  // namespace
