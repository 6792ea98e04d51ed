// The scene as the main camera shows it: sprites from their texture regions with tint, flips and
// sorting; lines with width, colour and a moving texture; meshes as tinted boxes; text meshes; particles
// while they play; lights. Pixels are read back from the snapshot each frame writes.

#include <gtest/gtest.h>

#include "render_fixture.h"
#include "scenix/light.h"
#include "scenix/line_renderer.h"
#include "scenix/particle_system.h"
#include "scenix/renderer.h"
#include "scenix/text_mesh.h"

namespace {

using gftest::Near;
using gftest::Pixel;

// Adds a two-coloured texture and a sprite builder to the render fixture. The colours tell left
// from right, so one pixel shows whether a sprite is flipped or which of two lies on top.
class SceneDrawingTest : public RenderTest {
 protected:
  void SetUp() override {
    // Must come first: it resets the engine and installs the lookup through which the drawer finds
    // textures by name.
    RenderTest::SetUp();
    // 8 x 8: red left half, blue right half.
    MakeTexture("halves", 8, 8, [](int x, int) { return x < 4 ? kRed : kBlue; });
  }

  std::shared_ptr<scenix::SpriteRenderer> Sprite(const std::string& name, scenix::Vector3 at, float size = 1.0f) {
    auto sprite = std::make_shared<scenix::Sprite>();
    sprite->texture = "halves";
    sprite->rect = {0, 0, 8, 8};
    // Makes the 8-pixel region `size` units wide: size 2 gives 4 pixels per unit, so 2 units or 48
    // screen pixels.
    sprite->pixelsPerUnit = 8.0f / size;
    auto object = scenix::GameObject::Create(name);
    object->transform().set_position(at);
    auto renderer = object->AddComponent<scenix::SpriteRenderer>();
    renderer->sprite = sprite;
    return renderer;
  }
};

TEST_F(SceneDrawingTest, ASpriteShowsItsRegionWhereTheCameraSeesIt) {
  Sprite("Right", {2, 1, 0});
  const auto picture = FramePicture();
  // One world unit is 24 pixels: the sprite spans x 2.5 +- 0.5 units around (2, 1).
  EXPECT_TRUE(Near(picture.At(ScreenX(1.7f), ScreenY(1)), kRed));
  // The colours meet at x = 2, screen column 80 + 48 = 128. The probe at 1.7 reads column 120 and
  // this one column 135, so neither touches the blended edge.
  EXPECT_TRUE(Near(picture.At(ScreenX(2.3f), ScreenY(1)), kBlue));
  EXPECT_TRUE(Near(picture.At(ScreenX(0), ScreenY(0)), kBackground));
  // Catches a sprite whose x is mirrored; the probe before it catches one left at the origin.
  EXPECT_TRUE(Near(picture.At(ScreenX(-2), ScreenY(1)), kBackground));
}

TEST_F(SceneDrawingTest, FlipXMirrorsTheRegionAndColourTintsIt) {
  auto sprite = Sprite("Flipped", {0, 0, 0});
  sprite->flipX = true;
  // The product is half grey, so a full channel of 255 comes out near 128 while alpha stays whole.
  sprite->color = scenix::Color(1, 1, 1, 1) * scenix::Color(0.5f, 0.5f, 0.5f, 1);
  const auto picture = FramePicture();
  EXPECT_TRUE(Near(picture.At(ScreenX(-0.3f), ScreenY(0)), Pixel{0, 0, 128, 255}));
  EXPECT_TRUE(Near(picture.At(ScreenX(0.3f), ScreenY(0)), Pixel{128, 0, 0, 255}));
}

// A sprite turns with its transform about its pivot: a quarter turn about z stands its red half below
// its blue one, a half turn about y shows its back (mirrored), and an edge-on turn keeps its front.
TEST_F(SceneDrawingTest, ASpriteTurnsWithItsTransform) {
  struct Case {
    const char* what;
    scenix::Vector3 euler;
    Pixel left, right, below, above;  // 0.3 units from the pivot
  };
  const Case cases[] = {
      {"unturned", {0, 0, 0}, kRed, kBlue, kBackground, kBackground},
      {"a quarter turn about z", {0, 0, 90}, kBackground, kBackground, kRed, kBlue},
      {"a quarter turn back about z", {0, 0, -90}, kBackground, kBackground, kBlue, kRed},
      {"a half turn about y", {0, 180, 0}, kBlue, kRed, kBackground, kBackground},
      {"edge-on, a quarter turn about y", {0, 90, 0}, kRed, kBlue, kBackground, kBackground},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Wide and low, so that a turn about z shows.
    auto sprite = Sprite(c.what, {0, 0, 0});
    sprite->transform().set_localScale({1, 0.25f, 1});
    sprite->transform().set_rotation(scenix::Quaternion::Euler(c.euler));
    const auto picture = FramePicture();
    EXPECT_TRUE(Near(picture.At(ScreenX(-0.3f), ScreenY(0)), c.left));
    EXPECT_TRUE(Near(picture.At(ScreenX(0.3f), ScreenY(0)), c.right));
    EXPECT_TRUE(Near(picture.At(ScreenX(0), ScreenY(-0.3f)), c.below));
    EXPECT_TRUE(Near(picture.At(ScreenX(0), ScreenY(0.3f)), c.above));
    sprite->gameObject().SetActive(false);
  }
}

TEST_F(SceneDrawingTest, SortingLayerAndOrderDecideWhatIsOnTop) {
  struct Case {
    std::string bottomLayer, topLayer;
    int bottomOrder, topOrder;
  };
  render::DrawerSettings settings;
  settings.snapshots = {scratch.path().string(), 1, {}};
  // Made here and not left to Frame(), because the sorting layers have to be set before the first
  // picture. Frame() keeps a service that already exists.
  service = std::make_unique<render::RenderService>(settings);
  service->drawer().sortingLayers().Set({"Front"});
  // The top sprite is gathered first, so only the sort can put it on top.
  for (const Case& c : {Case{"Default", "Default", 0, 5}, Case{"Default", "Front", 9, 0}, Case{"Front", "Front", -3, -2}}) {
    // The cases cover order within one layer, a layer that outranks a higher order (9 in Default
    // lies under 0 in Front), and negative orders (-2 lies over -3).
    SCOPED_TRACE(c.topLayer + " " + std::to_string(c.topOrder));
    auto top = Sprite("Top", {0, 0, 0}, 2.0f);
    auto bottom = Sprite("Bottom", {0, 0, 0}, 2.0f);
    // The bottom sprite is red on the left, so the probe at x = -0.5 tells which of the two is on
    // top.
    top->flipX = true;  // blue on the left
    top->sortingLayerName = c.topLayer;
    top->sortingOrder = c.topOrder;
    bottom->sortingLayerName = c.bottomLayer;
    bottom->sortingOrder = c.bottomOrder;
    const auto picture = FramePicture();
    EXPECT_TRUE(Near(picture.At(ScreenX(-0.5f), ScreenY(0)), kBlue));
    // Both sprites are switched off, or they would still be drawn in the next case and could cover
    // its pair.
    top->gameObject().SetActive(false);
    bottom->gameObject().SetActive(false);
  }
}

TEST_F(SceneDrawingTest, ALineHasItsWidthAndColoursFromStartToEnd) {
  auto line = scenix::GameObject::Create("Line")->AddComponent<scenix::LineRenderer>();
  line->SetPositions({{-3, 0, 0}, {3, 0, 0}});
  line->startWidth = line->endWidth = 0.5f;  // 12 pixels
  line->startColor = scenix::Color::red;
  line->endColor = scenix::Color::blue;
  const auto picture = FramePicture();
  EXPECT_TRUE(Near(picture.At(ScreenX(-2.9f), ScreenY(0)), kRed, 24));
  EXPECT_TRUE(Near(picture.At(ScreenX(2.9f), ScreenY(0)), kBlue, 24));
  // Halfway along, the colours mix evenly. The line reaches 0.25 to each side of its centre, so y
  // = 0.2 is inside it and the next probe at 0.4 is outside.
  EXPECT_TRUE(Near(picture.At(ScreenX(0), ScreenY(0.2f)), Pixel{128, 0, 128, 255}, 24));
  EXPECT_TRUE(Near(picture.At(ScreenX(0), ScreenY(0.4f)), kBackground));
}

TEST_F(SceneDrawingTest, AMovingTextureOffsetMovesThePatternAlongTheLine) {
  // Stripes: the first half of each copy white, the second transparent.
  MakeTexture("ants", 8, 1, [](int x, int) { return x < 4 ? kWhite : Pixel{0, 0, 0, 0}; });
  auto material = std::make_shared<scenix::Material>();
  material->textures["_MainTex"].texture = "ants";
  auto line = scenix::GameObject::Create("Ants")->AddComponent<scenix::LineRenderer>();
  line->SetPositions({{-3, 0, 0}, {3, 0, 0}});
  line->startWidth = line->endWidth = 0.5f;
  // The line and the test share this material, so the offset set between the two frames reaches
  // the line without another assignment.
  line->sharedMaterial = material;
  const auto first = FramePicture();
  // One copy per world unit: white on [k, k+0.5), clear on [k+0.5, k+1).
  EXPECT_TRUE(Near(first.At(ScreenX(0.25f), ScreenY(0)), kWhite));
  EXPECT_TRUE(Near(first.At(ScreenX(0.75f), ScreenY(0)), kBackground));
  // Half a copy swaps the stripes: the point at 0.25 now reads the texture at 0.75, which is
  // clear, and the one at 0.75 reads 1.25, which wraps to 0.25 and is white.
  material->set_mainTextureOffset({0.5f, 0});
  const auto moved = FramePicture();
  EXPECT_TRUE(Near(moved.At(ScreenX(0.25f), ScreenY(0)), kBackground));
  EXPECT_TRUE(Near(moved.At(ScreenX(0.75f), ScreenY(0)), kWhite));
}

TEST_F(SceneDrawingTest, AMeshIsABoxTintedWithItsMaterialColourAndLitByLights) {
  auto mesh = scenix::GameObject::Create("Mesh")->AddComponent<scenix::MeshRenderer>();
  mesh->sharedMaterial = std::make_shared<scenix::Material>();
  mesh->sharedMaterial->set_color(scenix::Color::green);
  // Taken before any light exists, since a scene without lights shows the material's full colour.
  // Adding the lamp is what brings in the shading.
  const auto unlit = FramePicture();
  EXPECT_TRUE(Near(unlit.At(ScreenX(0), ScreenY(0)), kGreen));
  EXPECT_TRUE(Near(unlit.At(ScreenX(0.7f), ScreenY(0)), kBackground));

  // A light far away leaves the box at the ambient share; one beside it lights it fully.
  auto lamp = scenix::GameObject::Create("Lamp");
  auto light = lamp->AddComponent<scenix::Light>();
  lamp->transform().set_position({50, 0, 0});
  const auto dim = FramePicture();
  // 64 is a quarter of 255: the share that remains when the light does not reach the box.
  EXPECT_TRUE(Near(dim.At(ScreenX(0), ScreenY(0)), Pixel{0, 64, 0, 255}));
  // Puts the lamp between the camera at z = -10 and the box.
  lamp->transform().set_position({0, 0, -1});
  light->intensity = 2;
  const auto lit = FramePicture();
  // Full green is the ceiling: the intensity of 2 must not change the hue or spill into the other
  // channels.
  EXPECT_TRUE(Near(lit.At(ScreenX(0), ScreenY(0)), kGreen));
}

TEST_F(SceneDrawingTest, ParticlesShowWhilePlayingAndNotOnceStopped) {
  auto system = scenix::GameObject::Create("Sparks")->AddComponent<scenix::ParticleSystem>();
  // Frames advance 0.125 s, so particles born in the first frame are still alive when the second
  // is read.
  system->startLifetime = 2;
  auto count = [](const gftest::Picture& picture) {
    int white = 0;
    // The background is far from white in each colour channel, so a pixel counted here comes from
    // a particle.
    for (const Pixel& p : picture.pixels) white += Near(p, kWhite) ? 1 : 0;
    return white;
  };
  // This picture is not read; the frame just gives the system time to emit.
  Frame();
  const auto playing = FramePicture();
  EXPECT_GT(count(playing), 0);
  // Clearing matters here: if emission merely stopped, particles already out could show for up to
  // 2 s more.
  system->Stop(true, scenix::ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(count(FramePicture()), 0);
}

TEST_F(SceneDrawingTest, AFixedSceneMatchesItsReference) {
  Sprite("Left", {-2, 1, 0});
  auto flipped = Sprite("Right", {2, 1, 0});
  flipped->flipY = true;
  // Half alpha lets the background show through, which brings blending into the reference.
  flipped->color = scenix::Color(1, 1, 1, 0.5f);
  auto line = scenix::GameObject::Create("Line")->AddComponent<scenix::LineRenderer>();
  // Three points make a bend, so the reference also covers the joint, with the width growing from
  // 0.1 to 0.4 and the colour changing along the way.
  line->SetPositions({{-3, -1, 0}, {0, -2, 0}, {3, -1, 0}});
  line->startWidth = 0.1f;
  line->endWidth = 0.4f;
  line->startColor = scenix::Color::yellow;
  line->endColor = scenix::Color::cyan;
  auto label = scenix::GameObject::Create("Label");
  label->transform().set_position({0, 0.5f, 0});
  auto text = label->AddComponent<scenix::TextMesh>();
  text->set_text("gfhost");
  text->fontSize = 4;
  text->anchor = static_cast<int>(scenix::TextAnchor::MiddleCenter);
  // At most 12 pixels may stray beyond the tolerance, which leaves room for the edges of the text.
  gftest::ExpectMatchesReference(Frame(), "fixed_scene.png", 8, 12);
}

TEST_F(SceneDrawingTest, APerspectiveCameraShrinksWhatIsFarther) {
  camera->orthographic = false;
  camera->fieldOfView = 60;
  auto near = Sprite("Near", {-1, 0, 0});
  auto far = Sprite("Far", {1, 0, 10});
  // Counts the pixels in one row that are not background, from `from` up to but not including
  // `to`.
  auto width = [](const gftest::Picture& picture, int y, int from, int to) {
    int filled = 0;
    for (int x = from; x < to; ++x) filled += Near(picture.At(x, y), kBackground) ? 0 : 1;
    return filled;
  };
  const auto picture = FramePicture();
  // Near stands left of the centre and Far right of it, so each half of the middle row measures
  // one sprite.
  const int nearWidth = width(picture, kHeight / 2, 0, kWidth / 2);
  const int farWidth = width(picture, kHeight / 2, kWidth / 2, kWidth);
  EXPECT_GT(nearWidth, 0);
  EXPECT_GT(farWidth, 0);
  // Distances 10 and 20: half the size, within a pixel.
  EXPECT_NEAR(farWidth * 2, nearWidth, 2);
}

}  // namespace
