/*
 * Turns the live scene into draw list entries for one camera. GatherScene first collects the
 * lights, then walks the shown components type by type; each Add function projects world positions
 * through the view, drops what is not visible, scales world sizes to pixels at the projected
 * depth, tints by the lights and adds an entry with its sorting key. The helpers share one
 * Gathering, which lives for a single call. SortingLayers turns layer names into the numbers that
 * the keys compare.
 */
#include "render/scene_gather.h"

#include <algorithm>
#include <cmath>

#include "render/scene_lights.h"
#include "scenix/game_object.h"
#include "scenix/light.h"
#include "scenix/line_renderer.h"
#include "scenix/particle_system.h"
#include "scenix/renderer.h"
#include "scenix/text_mesh.h"
#include "scenix/trail_renderer.h"
#include "scenix/transform.h"

namespace render {
namespace {

// Particles are not simulated one by one: a playing system shows a steady stream of points leaving its
// origin, placed from their birth time so that each frame of a stepped run looks the same.
constexpr float kParticlesPerSecond = 12.0f;
constexpr float kParticleSpeed = 1.0f;  // world units per second
constexpr int kMaxParticles = 256;

// Apart from the lights, which start empty on each gathering, these are references to the caller's
// objects, so a Gathering must not outlive the call that made it.
struct Gathering {
  const CameraView& view;
  SortingLayers& layers;
  const TextureByName& textures;
  DrawList& out;
  SceneLights lights;
};

// White leaves a product of colours unchanged, so a renderer without a material keeps its own
// colour.
scenix::Color MaterialColor(scenix::Renderer& renderer) {
  return renderer.sharedMaterial ? renderer.sharedMaterial->color() : scenix::Color::white;
}

// The depth is the caller's choice: a sprite passes that of its position, while lines and boxes
// pass that of their farthest visible point.
DrawKey KeyOf(Gathering& g, scenix::Renderer& renderer, float depth) {
  return {g.layers.Index(renderer.sortingLayerName), renderer.sortingOrder, depth, 0};
}

void AddSprite(Gathering& g, scenix::SpriteRenderer& renderer) {
  const auto& sprite = renderer.sprite;
  if (!sprite || sprite->IsDestroyed() || sprite->pixelsPerUnit <= 0) return;
  scenix::Transform& transform = renderer.transform();
  const scenix::Vector3 position = transform.position();
  const ScreenPoint at = g.view.Project(position);
  // Only the depth of the sprite's position is tested against the clip planes; one that lies
  // beyond the sides of the screen is still added.
  if (!at.visible) return;
  auto texture = g.textures(sprite->texture);
  if (!texture) return;
  const float scale = g.view.Scale(at.depth);
  const scenix::Vector3 lossy = transform.lossyScale();
  // Pixels of the picture become world units, then screen pixels: 64 pixels at 32 per unit,
  // unscaled, at 50 screen pixels per unit give 64 / 32 * 50 = 100.
  const float width = sprite->rect.width / sprite->pixelsPerUnit * std::fabs(lossy.x) * scale;
  const float height = sprite->rect.height / sprite->pixelsPerUnit * std::fabs(lossy.y) * scale;
  SpriteDraw draw;
  draw.texture = texture;
  // Sprite rectangles count from the page's bottom-left corner.
  draw.source = {static_cast<int>(sprite->rect.x),
                 static_cast<int>(static_cast<float>(texture->height) - sprite->rect.y - sprite->rect.height),
                 static_cast<int>(sprite->rect.width), static_cast<int>(sprite->rect.height)};
  // A sprite is a flat picture turned with its transform: seen from behind it shows mirrored.
  const ScreenTurn turn = g.view.Turn(transform.rotation(), position);
  // Two mirrorings cancel out: a sprite with flipX seen from behind is drawn unflipped.
  draw.flipX = renderer.flipX != turn.mirrored;
  draw.flipY = renderer.flipY;
  // The flip mirrors the picture inside its rectangle, so the pivot has to move with it: a pivot
  // of 0.25 becomes 0.75, and on a width of 100 the rectangle starts 75 pixels left of the
  // projected position.
  const float pivotX = draw.flipX ? 1.0f - sprite->pivot.x : sprite->pivot.x;
  const float pivotY = draw.flipY ? 1.0f - sprite->pivot.y : sprite->pivot.y;
  // The pivot counts up from the bottom while the screen's y runs down. With a pivot y of 0 and no
  // flip, the centre is at the full height and the picture stands on the projected point.
  draw.center = {pivotX * width, (1.0f - pivotY) * height};
  draw.target = {at.x - draw.center.x, at.y - draw.center.y, width, height};
  draw.degrees = turn.degrees;
  draw.color = renderer.color * MaterialColor(renderer) * g.lights.TintAt(position);
  g.out.Add(KeyOf(g, renderer, at.depth), std::move(draw));
}

// Points along a line or a trail, with widths and colours running from start to end and the main
// texture's offset and scale laid along its length.
template <class Renderer>
void AddPolyline(Gathering& g, Renderer& renderer, const std::vector<scenix::Vector3>& world, bool loop) {
  if (world.size() < 2) return;
  float length = 0;
  // The whole length is needed before the first point is placed, because widths and colours run by
  // the share of distance covered, not by point number.
  for (std::size_t i = 1; i < world.size(); ++i) length += scenix::Vector3::Distance(world[i - 1], world[i]);
  PolylineDraw draw;
  draw.loop = loop;
  scenix::Vector2 offset{0, 0}, tiling{1, 1};
  if (const auto& material = renderer.sharedMaterial) {
    auto slot = material->textures.find("_MainTex");
    if (slot != material->textures.end()) {
      draw.texture = g.textures(slot->second.texture);
      offset = slot->second.offset;
      tiling = slot->second.scale;
    }
  }
  const scenix::Color tint = MaterialColor(renderer);
  float travelled = 0, depth = 0;
  for (std::size_t i = 0; i < world.size(); ++i) {
    if (i > 0) travelled += scenix::Vector3::Distance(world[i - 1], world[i]);
    // When all points coincide the length is 0, and each takes the start's width and colour
    // instead of dividing by zero.
    const float t = length > 0 ? travelled / length : 0.0f;
    const ScreenPoint at = g.view.Project(world[i]);
    // The distance was already added above, so leaving out a hidden point does not shift the
    // texture or the colours of those after it; its visible neighbours are then joined directly.
    if (!at.visible) continue;
    depth = std::max(depth, at.depth);
    PolylinePoint point;
    point.at = {at.x, at.y};
    // Thin or distant lines are held at one pixel so that they do not vanish. Halfway from 0.2 to
    // 0 at 50 pixels per unit the width is 0.1 * 50 = 5.
    point.width = std::max(1.0f, (renderer.startWidth + (renderer.endWidth - renderer.startWidth) * t) * g.view.Scale(at.depth));
    point.color = scenix::Color::Lerp(renderer.startColor, renderer.endColor, t) * tint * g.lights.TintAt(world[i]);
    // The coordinate follows world distance, so the pattern does not stretch as the line grows: 3
    // units along, with a tiling of 2 and an offset of 0.5, it is 6.5.
    point.u = travelled * tiling.x + offset.x;
    draw.points.push_back(point);
  }
  // Points may have been dropped since the first check, and one alone makes no segment.
  if (draw.points.size() < 2) return;
  g.out.Add(KeyOf(g, renderer, depth), std::move(draw));
}

void AddLine(Gathering& g, scenix::LineRenderer& line) {
  std::vector<scenix::Vector3> world = line.GetPositions();
  // Local points are moved to world space here, since AddPolyline measures and projects them as
  // world positions.
  if (!line.useWorldSpace) {
    for (auto& p : world) p = line.transform().TransformPoint(p);
  }
  AddPolyline(g, line, world, line.loop);
}

void AddTrail(Gathering& g, scenix::TrailRenderer& trail) {
  std::vector<scenix::Vector3> world;
  for (int i = 0; i < trail.positionCount(); ++i) world.push_back(trail.GetPosition(i));
  // The newest point is the head; widths and colours run from it.
  std::reverse(world.begin(), world.end());
  AddPolyline(g, trail, world, false);
}

// A mesh shows as the screen bounds of a unit box under its transform.
void AddBounds(Gathering& g, scenix::Renderer& renderer) {
  scenix::Transform& transform = renderer.transform();
  // The limits start inside out, so the first visible corner replaces all four.
  float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f, depth = 0;
  int seen = 0;
  for (int corner = 0; corner < 8; ++corner) {
    // The three low bits of the number pick the sides: corner 5, binary 101, is +x, -y, +z.
    const scenix::Vector3 local{(corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f};
    const ScreenPoint at = g.view.Project(transform.TransformPoint(local));
    // Hidden corners are left out, so a box that crosses a clip plane is bounded by its visible
    // corners alone.
    if (!at.visible) continue;
    ++seen;
    left = std::min(left, at.x);
    right = std::max(right, at.x);
    top = std::min(top, at.y);
    bottom = std::max(bottom, at.y);
    depth = std::max(depth, at.depth);
  }
  if (seen == 0) return;
  BoundsDraw draw;
  draw.rect = {left, top, std::max(1.0f, right - left), std::max(1.0f, bottom - top)};
  draw.color = MaterialColor(renderer) * g.lights.TintAt(transform.position());
  g.out.Add(KeyOf(g, renderer, depth), draw);
}

void AddText(Gathering& g, scenix::Component& owner, std::string text, const std::shared_ptr<scenix::Font>& font,
             float worldHeight, int anchor, int alignment, const scenix::Color& color) {
  if (text.empty()) return;
  const scenix::Vector3 position = owner.transform().position();
  const ScreenPoint at = g.view.Project(position);
  if (!at.visible) return;
  TextDraw draw;
  draw.text = std::move(text);
  draw.font = font;
  // The size follows the depth: a height of 1.6 units at 50 pixels per unit gives 80, and far text
  // is held at 1 or more.
  draw.pixelSize = std::max(1, static_cast<int>(std::lround(worldHeight * g.view.Scale(at.depth))));
  draw.at = {at.x, at.y};
  draw.anchor = anchor;
  draw.alignment = alignment;
  draw.color = color * g.lights.TintAt(position);
  // Texts carry no sorting layer or order here, so among entries of the default layer with order 0
  // they are placed by depth.
  g.out.Add({g.layers.Index("Default"), 0, at.depth, 0}, std::move(draw));
}

void AddTextMesh(Gathering& g, scenix::TextMesh& mesh) {
  // The mesh's own size wins, then its font's, then 16. With size 16 and character size 1 the
  // height passed on is 1.6 units.
  const int size = mesh.fontSize > 0 ? mesh.fontSize : (mesh.font ? mesh.font->fontSize : 16);
  // The engine's text meshes are a tenth of a world unit per font point at character size 1.
  AddText(g, mesh, mesh.text(), mesh.font, static_cast<float>(size) * mesh.characterSize * 0.1f, mesh.anchor,
          mesh.alignment, mesh.color);
}

// Labels use the same tenth of a unit per point as text meshes, but are centred on their position
// whatever their alignment.
void AddLabel(Gathering& g, scenix::RichLabel& label) {
  AddText(g, label, label.GetParsedText(), label.font, label.fontSize * 0.1f,
          static_cast<int>(scenix::TextAnchor::MiddleCenter), label.alignment, label.color);
}

void AddParticles(Gathering& g, scenix::ParticleSystem& system) {
  // A paused system still shows its points, placed from its current time; a stopped one shows
  // none.
  if (!system.isPlaying() && !system.isPaused()) return;
  const scenix::Vector3 origin = system.transform().position();
  const float lifetime = std::max(0.0f, system.startLifetime);
  const float now = system.time();
  PointsDraw draw;
  // One tint, taken at the origin, serves the whole entry, since its points share a single colour.
  draw.color = g.lights.TintAt(origin);
  float depth = 0;
  const int born = std::min(kMaxParticles, static_cast<int>(now * kParticlesPerSecond) + 1);
  for (int i = 0; i < born; ++i) {
    // Point i is born at i / 12 seconds: at time 2, point 12 is 1 second old and, at speed 1,
    // stands one unit from the origin.
    const float age = now - static_cast<float>(i) / kParticlesPerSecond;
    if (age < 0 || age > lifetime) continue;
    // Directions spread evenly over a sphere (golden-angle spiral).
    const float z = 1.0f - 2.0f * (static_cast<float>(i % 64) + 0.5f) / 64.0f;
    // The radius of the unit sphere's slice at height z, which gives the direction a length of 1;
    // the max guards the root against a slightly negative rounding result.
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    const float angle = 2.39996323f * static_cast<float>(i);
    const scenix::Vector3 direction{ring * std::cos(angle), ring * std::sin(angle), z};
    const ScreenPoint at = g.view.Project(origin + direction * (age * kParticleSpeed));
    if (!at.visible) continue;
    depth = std::max(depth, at.depth);
    draw.points.push_back({at.x, at.y});
  }
  if (draw.points.empty()) return;
  g.out.Add({g.layers.Index("Default"), 0, depth, 0}, std::move(draw));
}

bool Shown(const scenix::Behaviour& behaviour) { return behaviour.isActiveAndEnabled(); }
// Text meshes are asked only whether their object is active in the hierarchy, unlike the
// behaviours above, which can also be disabled themselves.
bool Shown(const scenix::TextMesh& mesh) { return mesh.gameObject().activeInHierarchy(); }

// Every shown component of one type, from that type's own list of live components.
template <class T, class Draw>
void AddEach(Gathering& g, Draw draw) {
  scenix::detail::ForEachComponentOf<T>([&](T& component) {
    if (Shown(component)) draw(g, component);
  });
}

}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
  // Every list set here contains "Default", which the texts and particles ask for by name; when it
  // is missing it goes first and is drawn beneath the others.
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  names_ = std::move(names);
}

// An unknown name is appended and so sorts above all names known so far: with "Default" and
// "Units" set, a first "Fx" gets 2 and keeps it until Set replaces the list.
int SortingLayers::Index(const std::string& name) {
  auto it = std::find(names_.begin(), names_.end(), name);
  if (it != names_.end()) return static_cast<int>(it - names_.begin());
  names_.push_back(name);
  return static_cast<int>(names_.size()) - 1;
}

void GatherScene(const CameraView& view, SortingLayers& layers, const TextureByName& textures, DrawList& out) {
  if (!view.valid()) return;
  Gathering g{view, layers, textures, out, {}};
  // Lights first, so that everything is lit by all of them.
  AddEach<scenix::Light>(g, [](Gathering& into, scenix::Light& light) {
    into.lights.Add({light.type, light.transform().position(), light.color, light.intensity, light.range});
  });
  // Each kind of renderer has its own line, so a new kind needs an Add function and a call placed
  // after the lights.
  AddEach<scenix::SpriteRenderer>(g, AddSprite);
  AddEach<scenix::LineRenderer>(g, AddLine);
  AddEach<scenix::TrailRenderer>(g, AddTrail);
  AddEach<scenix::MeshRenderer>(g, AddBounds);
  AddEach<scenix::SkinnedMeshRenderer>(g, AddBounds);
  AddEach<scenix::TextMesh>(g, AddTextMesh);
  AddEach<scenix::RichLabel>(g, AddLabel);
  AddEach<scenix::ParticleSystem>(g, AddParticles);
}

}  // namespace render
