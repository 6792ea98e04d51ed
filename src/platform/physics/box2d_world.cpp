/*
 * Mirrors the engine's 2D colliders and rigidbodies into a Box2D world. Registered components hold
 * an index into a slot list, and a slot remembers what was last handed to Box2D. Push compares
 * slots with components and rebuilds or moves what changed; Simulate steps the world and writes
 * poses back to the transforms; CollectTriggerChanges then looks for overlaps. The last two do not
 * push by themselves, so Push has to come first, while raycasts and point tests call it. Fixtures
 * point back to their colliders, so a collider must be removed before it is destroyed.
 */
#include "physics/box2d_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "physics/collider_2d.h"
#include "physics/rigidbody_2d.h"
#include "scenix/game_object.h"
#include "scenix/transform.h"

namespace scenix::physics_detail {
namespace {

// Degrees per radian: multiply to get degrees, divide to get radians.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

b2Vec2 ToB2(const Vector2& v) { return {v.x, v.y}; }
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// The transform as a 2D pose: its position without z and its turn about z.
b2Transform B2PoseOf(const Transform& t) {
  const Vector3 p = t.position();
  return b2Transform(b2Vec2(p.x, p.y), b2Rot(t.eulerAngles().z / kDegrees));
}

// The collider's pose in its body's frame; identity for a collider on the body's own object.
b2Transform PoseOnBody(const Transform& collider, const Transform& body) {
  if (&collider == &body) return b2Transform(b2Vec2(0.0f, 0.0f), b2Rot(0.0f));
  // Multiplies by the inverse of the body's pose. A body at (10, 0) turned 90 degrees with a
  // collider at (10, 2) gives the place (2, 0) in the body's frame.
  return b2MulT(B2PoseOf(body), B2PoseOf(collider));
}

// The tolerance absorbs rounding: a child carried along by its body gets a slightly different
// relative pose each time, and an exact test would rebuild its fixtures. Sine and cosine are
// compared because angles a full turn apart are the same pose.
bool SamePose(const b2Transform& a, const b2Transform& b) {
  constexpr float kTolerance = 1e-4f;
  return std::fabs(a.p.x - b.p.x) < kTolerance && std::fabs(a.p.y - b.p.y) < kTolerance &&
         std::fabs(a.q.s - b.q.s) < kTolerance && std::fabs(a.q.c - b.q.c) < kTolerance;
}

Vector2 ScaleOf(const Transform& t) {
  const Vector3 s = t.lossyScale();
  return {s.x, s.y};
}

}  // namespace

// A collider's shape settings; a change of any rebuilds its fixtures. Outside the anonymous namespace,
// since the world's slots hold one.
struct Key2D {
  Collider2DShape shape = Collider2DShape::Box;
  bool trigger = false;
  Vector2 scale;
  Vector2 offset;
  Vector2 size;
  float radius = 0.0f;
  // A version number stands in for the edge's points, so they need not be copied or compared.
  unsigned points = 0;

  // Reads only the settings its shape uses; the others keep their defaults and so compare equal.
  // The casts rely on shape() matching the real class.
  static Key2D Of(const Collider2D& c) {
    Key2D key{c.shape(), c.isTrigger, ScaleOf(c.transform()), c.offset};
    if (c.shape() == Collider2DShape::Box) key.size = static_cast<const BoxCollider2D&>(c).size;
    if (c.shape() == Collider2DShape::Circle) key.radius = static_cast<const CircleCollider2D&>(c).radius;
    if (c.shape() == Collider2DShape::Edge) key.points = static_cast<const EdgeCollider2D&>(c).pointsVersion();
    return key;
  }
  bool operator==(const Key2D& o) const {
    return shape == o.shape && trigger == o.trigger && scale == o.scale && offset == o.offset && size == o.size &&
           radius == o.radius && points == o.points;
  }
};

namespace {

// Layer 3 is tested against bit 8 of the mask.
bool OnLayer(const Collider2D& collider, int layerMask) {
  return (layerMask & (1 << collider.gameObject().layer())) != 0;
}

// Reads back the pointer that Attach stored in the fixture.
Collider2D* OwnerOf(const b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

}  // namespace

struct World2D::Impl {
  struct ColliderSlot {
    Collider2D* collider;
    // Taken from a counter that only goes up, so a pair keyed by ids does not depend on slot
    // positions.
    std::uint32_t id;
    Key2D key;
    // Change count of the transform when last handled; the largest value stands for "not yet".
    std::uint64_t seen = ~std::uint64_t{0};
    bool rebuild = true;
    Rigidbody2D* attached = nullptr;  // the Rigidbody2D here or above
    Rigidbody2D* body = nullptr;   // whose b2Body carries the fixtures (the attached one, once in the world)
    b2Transform onBody{b2Vec2(0.0f, 0.0f), b2Rot(0.0f)};  // the fixtures' place in that body's frame
    b2Body* own = nullptr;         // the static body of a collider without one
    // Box2D owns these, so the list must be emptied whenever the fixtures or their body are
    // destroyed.
    std::vector<b2Fixture*> fixtures;
  };
  struct BodySlot {
    Rigidbody2D* body;
    b2Body* b2 = nullptr;
    std::uint64_t seen = ~std::uint64_t{0};
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    float gravityScale = 1.0f;
    float mass = 1.0f;
    // Asks for ApplyMass at the next Push; true at first so that a new body gets its mass.
    bool remass = true;
  };

  b2World world{b2Vec2(0.0f, -9.81f)};
  std::vector<ColliderSlot> colliders;
  std::vector<BodySlot> bodies;
  std::unordered_map<std::uint32_t, Collider2D*> byId;
  TriggerPairs pairs;
  std::uint32_t nextId = 1;

  // Requires a registered collider: an index below 0 is not checked here.
  ColliderSlot& SlotOf(const Collider2D& c) { return colliders[static_cast<size_t>(c.slot_)]; }
  BodySlot& SlotOf(const Rigidbody2D& b) { return bodies[static_cast<size_t>(b.slot_)]; }

  static b2BodyType TypeOf(RigidbodyType2D type) {
    switch (type) {
      case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
      case RigidbodyType2D::Static:
        return b2_staticBody;
      case RigidbodyType2D::Dynamic:
        break;
    }
    return b2_dynamicBody;
  }

  // Leaves the slot without fixtures or body, ready for Attach, and does nothing harmful to a slot
  // that has none. A shared body loses just this collider's fixtures.
  void Detach(ColliderSlot& slot) {
    if (slot.own) {
      world.DestroyBody(slot.own);  // takes its fixtures
    } else if (slot.body && slot.body->slot_ >= 0) {
      BodySlot& body = SlotOf(*slot.body);
      for (b2Fixture* f : slot.fixtures) body.b2->DestroyFixture(f);
      // Box2D recomputes the mass from the densities when a fixture goes, which overwrites the
      // mass set by ApplyMass.
      body.remass = true;
    }
    slot.own = nullptr;
    slot.body = nullptr;
    slot.fixtures.clear();
  }

  // Expects a slot emptied by Detach. Records the settings, change count and place it built from,
  // which is what Push later compares against.
  void Attach(ColliderSlot& slot) {
    Collider2D& c = *slot.collider;
    slot.key = Key2D::Of(c);
    slot.rebuild = false;
    slot.attached = c.attachedRigidbody().get();
    slot.seen = c.transform().changeCount();
    slot.onBody.SetIdentity();
    b2Body* target = nullptr;
    // A rigidbody that is not in this world cannot carry fixtures, so its collider gets a static
    // body of its own, like one with no rigidbody.
    if (slot.attached && slot.attached->slot_ >= 0) {
      // Like Box2D fixtures: colliders on child objects join the body above them.
      slot.body = slot.attached;
      slot.onBody = PoseOnBody(c.transform(), slot.body->transform());
      BodySlot& body = SlotOf(*slot.body);
      target = body.b2;
      body.remass = true;
    } else {
      b2BodyDef def;
      def.type = b2_staticBody;
      const b2Transform pose = B2PoseOf(c.transform());
      def.position = pose.p;
      def.angle = pose.q.GetAngle();
      slot.own = world.CreateBody(&def);
      target = slot.own;
    }
    b2FixtureDef fixture;
    fixture.isSensor = c.isTrigger;
    // Only the spread of mass matters here; ApplyMass scales the total to the rigidbody's mass.
    fixture.density = 1.0f;
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    // Box2D bodies have no scale, so it is worked into the offsets and sizes, and a changed scale
    // means new fixtures.
    const Vector2 scale = slot.key.scale;
    const Vector2 offset = Vector2::Scale(c.offset, scale);
    const auto onBody = [&](const Vector2& point) { return b2Mul(slot.onBody, ToB2(point)); };
    auto add = [&](const b2Shape& shape) {
      // CreateFixture clones the shape, so a local one may go out of scope afterwards.
      fixture.shape = &shape;
      slot.fixtures.push_back(target->CreateFixture(&fixture));
    };
    switch (c.shape()) {
      case Collider2DShape::Box: {
        const Vector2 size = Vector2::Scale(static_cast<const BoxCollider2D&>(c).size, scale);
        b2PolygonShape box;
        // SetAsBox takes half extents: size 2 at scale 3 gives 3. Mirrored scales are made
        // positive, and the slop is the least extent, so a zero size does not collapse the
        // polygon.
        box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, b2_linearSlop), std::max(std::fabs(size.y) * 0.5f, b2_linearSlop),
                     onBody(offset), slot.onBody.q.GetAngle());
        add(box);
        break;
      }
      case Collider2DShape::Circle: {
        b2CircleShape circle;
        // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 at scale (2, -3)
        // gives 1.5.
        circle.m_radius = std::fabs(static_cast<const CircleCollider2D&>(c).radius) *
                          std::max(std::fabs(scale.x), std::fabs(scale.y));
        circle.m_p = onBody(offset);
        add(circle);
        break;
      }
      case Collider2DShape::Edge: {
        const auto& points = static_cast<const EdgeCollider2D&>(c).points();
        // The points form an open chain, n points making at most n - 1 edges; fewer than two
        // points leave the collider without fixtures.
        for (size_t i = 1; i < points.size(); ++i) {
          const b2Vec2 from = onBody(offset + Vector2::Scale(points[i - 1], scale));
          const b2Vec2 to = onBody(offset + Vector2::Scale(points[i], scale));
          if (b2DistanceSquared(from, to) <= b2_linearSlop * b2_linearSlop) continue;  // Box2D refuses these
          b2EdgeShape edge;
          edge.SetTwoSided(from, to);
          add(edge);
        }
        break;
      }
    }
  }

  // Gives a dynamic body the mass its rigidbody asks for while keeping the centre and proportions
  // that its shapes produce.
  void ApplyMass(BodySlot& b) {
    b.remass = false;
    if (b.type != RigidbodyType2D::Dynamic) return;
    b.b2->ResetMassData();
    b2MassData data;
    b.b2->GetMassData(&data);
    // Box2D replaces a mass of zero or less with 1 kg, so a tiny positive one is used.
    const float mass = std::max(b.mass, 1e-6f);
    // Inertia grows in step with mass: shapes weighing 4 with inertia 2 give 5 at a mass of 10.
    // Edges weigh nothing, so a body without other shapes gets a tenth of its mass as inertia.
    data.I = data.mass > 0.0f ? data.I * (mass / data.mass) : mass * 0.1f;
    data.mass = mass;
    b.b2->SetMassData(&data);
  }

  // The colliders at or below the body, found below it rather than by a pass over the world.
  void MarkBelow(Rigidbody2D& body) {
    for (const auto& collider : body.gameObject().GetComponentsInChildren<Collider2D>(true)) {
      // Colliders that are not in this world have no slot here and are passed over.
      if (ColliderSlot* slot = Collider2D::SlotIn(colliders, *collider, &ColliderSlot::collider)) slot->rebuild = true;
    }
  }
};

World2D::World2D() : impl_(std::make_unique<Impl>()) {}

World2D::~World2D() { DetachAll(); }

// Adding twice has no effect. The fixtures are not made here: the new slot is marked for
// rebuilding, and the next Push attaches it.
void World2D::Add(Collider2D& collider) {
  if (collider.slot_ >= 0) return;
  const std::uint32_t id = impl_->nextId++;
  Collider2D::JoinList(impl_->colliders, collider, Impl::ColliderSlot{&collider, id});
  impl_->byId.emplace(id, &collider);
}

void World2D::Remove(Collider2D& collider) {
  if (collider.slot_ < 0) return;
  Impl& w = *impl_;
  // This reference is good only until LeaveList changes the list, so the slot's fixtures, id and
  // pairs are dealt with first.
  Impl::ColliderSlot& slot = w.SlotOf(collider);
  w.Detach(slot);
  w.byId.erase(slot.id);
  w.pairs.Forget(slot.id);
  Collider2D::LeaveList(w.colliders, collider, &Impl::ColliderSlot::collider);
}

// The Box2D body is created at once, so that colliders can attach to it during the next Push.
void World2D::Add(Rigidbody2D& body) {
  if (body.slot_ >= 0) return;
  Impl& w = *impl_;
  Impl::BodySlot slot{&body};
  b2BodyDef def;
  def.type = Impl::TypeOf(body.bodyType);
  const b2Transform pose = B2PoseOf(body.transform());
  def.position = pose.p;
  def.angle = pose.q.GetAngle();
  def.gravityScale = body.gravityScale;
  // Carries over the velocity held while the body was outside the world, such as the one Remove
  // saved.
  def.linearVelocity = ToB2(body.velocity_);
  def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
  slot.b2 = w.world.CreateBody(&def);
  slot.type = body.bodyType;
  slot.gravityScale = body.gravityScale;
  slot.mass = body.mass;
  slot.seen = body.transform().changeCount();
  Rigidbody2D::JoinList(w.bodies, body, slot);
  // Colliders below may be sitting on static bodies of their own; the rebuild moves them onto this
  // one.
  w.MarkBelow(body);
}

void World2D::Remove(Rigidbody2D& body) {
  if (body.slot_ < 0) return;
  Impl& w = *impl_;
  Impl::BodySlot& slot = w.SlotOf(body);
  body.velocity_ = FromB2(slot.b2->GetLinearVelocity());
  // Destroying the body frees its fixtures, so the colliders must drop those pointers first, or a
  // later Detach would destroy them again. They are marked to find a new home at the next Push.
  for (auto& c : w.colliders) {
    if (c.attached == &body) {
      c.attached = nullptr;
      c.rebuild = true;
    }
    if (c.body != &body) continue;
    c.fixtures.clear();  // they go with the body
    c.body = nullptr;
    c.rebuild = true;
  }
  w.world.DestroyBody(slot.b2);
  w.MarkBelow(body);
  Rigidbody2D::LeaveList(w.bodies, body, &Impl::BodySlot::body);
}

// Colliders go first, so that no fixtures are left to hand over when the bodies follow.
void World2D::DetachAll() {
  while (!impl_->colliders.empty()) Remove(*impl_->colliders.back().collider);
  while (!impl_->bodies.empty()) Remove(*impl_->bodies.back().body);
}

// Brings Box2D up to date with the components. Colliders come before bodies because attaching or
// detaching one asks for a new mass, which the second loop then applies.
void World2D::Push() {
  Impl& w = *impl_;
  for (auto& slot : w.colliders) {
    const Transform& t = slot.collider->transform();
    const bool moved = t.changeCount() != slot.seen;
    // A child moved within its body (not with it) reshapes the body.
    const bool movedOnBody = moved && slot.body && !SamePose(PoseOnBody(t, slot.body->transform()), slot.onBody);
    // Covers new or orphaned colliders, moves relative to the body and changed settings. Attach
    // also updates the change count, so the branch below is for plain moves.
    if (slot.rebuild || movedOnBody || !(Key2D::Of(*slot.collider) == slot.key)) {
      w.Detach(slot);
      w.Attach(slot);
    } else if (moved) {
      // A collider on a rigidbody needs no move of its own, since its body takes the fixtures
      // along.
      if (slot.own) {
        const b2Transform pose = B2PoseOf(t);
        slot.own->SetTransform(pose.p, pose.q.GetAngle());
      }
      slot.seen = t.changeCount();
    }
  }
  for (auto& b : w.bodies) {
    const Rigidbody2D& body = *b.body;
    if (body.bodyType != b.type) {
      b.type = body.bodyType;
      b.b2->SetType(Impl::TypeOf(b.type));
      // SetType makes Box2D recompute the mass from the densities.
      b.remass = true;
    }
    if (body.gravityScale != b.gravityScale) {
      b.gravityScale = body.gravityScale;
      b.b2->SetGravityScale(b.gravityScale);
      // A sleeping body is not simulated, so it would not feel the new gravity until something
      // touched it.
      b.b2->SetAwake(true);
    }
    if (body.mass != b.mass) {
      b.mass = body.mass;
      b.remass = true;
    }
    if (b.remass) w.ApplyMass(b);
    const Transform& t = body.transform();
    // Differs only after an edit from outside, because Simulate records the count its own write
    // leaves behind.
    if (t.changeCount() != b.seen) {
      const b2Transform pose = B2PoseOf(t);
      b.b2->SetTransform(pose.p, pose.q.GetAngle());
      b.b2->SetAwake(true);
      b.seen = t.changeCount();
    }
  }
}

void World2D::Simulate(float step) {
  Impl& w = *impl_;
  // The step uses 8 velocity and 3 position iterations.
  w.world.Step(step, 8, 3);
  for (auto& b : w.bodies) {
    // A sleeping body has not moved, so its transform is left unwritten and its change count stays
    // put.
    if (b.type != RigidbodyType2D::Dynamic || !b.b2->IsAwake()) continue;
    Transform& t = b.body->transform();
    const b2Vec2 p = b.b2->GetPosition();
    // Physics decides x, y and the turn about z; the depth and the other two angles are kept from
    // the transform.
    Vector3 euler = t.eulerAngles();
    euler.z = b.b2->GetAngle() * kDegrees;
    t.SetPositionAndRotation({p.x, p.y, t.position().z}, Quaternion::Euler(euler));
    // Without this the next Push would take the result for an outside edit, set the pose again and
    // wake the body, so it could not stay asleep.
    b.seen = t.changeCount();
  }
}

namespace {

// Candidates from the broad phase, tested shape against shape.
class OverlapQuery final : public b2QueryCallback {
 public:
  // Keeps references to both arguments, so they must outlive the query.
  OverlapQuery(const b2Fixture& self, const std::function<void(Collider2D&)>& found) : self_(self), found_(found) {}
  bool ReportFixture(b2Fixture* other) override {
    Collider2D* owner = OwnerOf(other);
    // Returning true continues the search; a collider's own fixtures are no overlap.
    if (!owner || owner == OwnerOf(&self_)) return true;
    // Child index 0 suffices, as boxes, circles and single edges have one child each.
    if (b2TestOverlap(self_.GetShape(), 0, other->GetShape(), 0, self_.GetBody()->GetTransform(),
                      other->GetBody()->GetTransform())) {
      found_(*owner);
    }
    return true;
  }

 private:
  const b2Fixture& self_;
  const std::function<void(Collider2D&)>& found_;
};

}  // namespace

// Reports overlaps of the shapes as they stand after the last step. Two overlapping triggers find
// each other, so their pair is added in both orders.
void World2D::CollectTriggerChanges(PairChanges& changes) {
  Impl& w = *impl_;
  for (auto& slot : w.colliders) {
    if (!slot.key.trigger) continue;
    const std::function<void(Collider2D&)> found = [&](Collider2D& other) {
      const Impl::ColliderSlot& o = w.SlotOf(other);
      // At least one side needs a rigidbody at or above it; two plain static colliders make no
      // pair.
      if (slot.attached || o.attached) w.pairs.Add(slot.id, o.id);
    };
    for (b2Fixture* fixture : slot.fixtures) {
      OverlapQuery query(*fixture, found);
      w.world.QueryAABB(&query, fixture->GetAABB(0));
    }
  }
  // Comes once, after the pairs of this step have been added, as it works out the changes from
  // them.
  w.pairs.EndStep(changes);
}

// Answers from what the last Attach recorded, including a rigidbody that is not in this world
// itself.
GameObject* World2D::BodyObjectOf(const Collider2D& collider) const {
  if (collider.slot_ < 0) return nullptr;
  const Rigidbody2D* body = impl_->colliders[static_cast<size_t>(collider.slot_)].attached;
  return body ? &body->gameObject() : nullptr;
}

// Returns null for an id whose collider has been removed, so a caller holding an old id must
// check.
Collider2D* World2D::ColliderById(std::uint32_t id) const {
  const auto it = impl_->byId.find(id);
  return it == impl_->byId.end() ? nullptr : it->second;
}

namespace {

class RayQuery final : public b2RayCastCallback {
 public:
  RayQuery(int layerMask, bool hitTriggers, bool all) : layer_mask_(layerMask), hit_triggers_(hitTriggers), all_(all) {}

  // The return value steers Box2D: -1 ignores the fixture, 1 continues at full length, and a
  // fraction cuts the ray there so that only nearer fixtures follow.
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2D* owner = OwnerOf(fixture);
    if (!owner || !OnLayer(*owner, layer_mask_) || (owner->isTrigger && !hit_triggers_)) return -1.0f;
    // A collider with several fixtures yields a single hit, the nearest one.
    auto same = std::find_if(hits.begin(), hits.end(), [&](const Hit& h) { return h.collider == owner; });
    if (same == hits.end()) {
      // When only the closest is wanted, the ray was already cut at the earlier hit, so a new one
      // is nearer and replaces it.
      if (!all_) hits.clear();
      hits.push_back({owner, point, normal, fraction});
    } else if (fraction < same->fraction) {
      *same = {owner, point, normal, fraction};
    }
    return all_ ? 1.0f : fraction;
  }

  struct Hit {
    Collider2D* collider;
    b2Vec2 point;
    b2Vec2 normal;
    float fraction;
  };
  std::vector<Hit> hits;

 private:
  int layer_mask_;
  bool hit_triggers_;
  bool all_;
};

}  // namespace

std::vector<RaycastHit2D> World2D::Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                           int layerMask, bool hitTriggers, bool all) {
  Impl& w = *impl_;
  Push();
  std::vector<RaycastHit2D> out;
  const float norm = direction.magnitude();
  // Written as negated comparisons so that NaN is turned away along with zero and negative values.
  if (!(distance > 0.0f) || !(norm > 0.0f) || w.colliders.empty()) return out;
  const Vector2 dir = direction / norm;
  // An unbounded ray ends just past the farthest fixture, so that fractions keep their precision.
  float reach = 0.0f;
  for (const auto& slot : w.colliders) {
    for (const b2Fixture* f : slot.fixtures) {
      const b2AABB box = f->GetAABB(0);
      for (const b2Vec2 corner : {box.lowerBound, box.upperBound, b2Vec2(box.lowerBound.x, box.upperBound.y),
                                  b2Vec2(box.upperBound.x, box.lowerBound.y)}) {
        reach = std::max(reach, (corner - ToB2(origin)).Length());
      }
    }
  }
  // With the farthest corner 5 units away, an infinite distance becomes 6; a shorter request is
  // kept.
  const float length = std::min(distance, reach + 1.0f);
  RayQuery query(layerMask, hitTriggers, all);
  const b2Vec2 from = ToB2(origin);
  const b2Vec2 to = ToB2(origin + dir * length);
  // Box2D asserts on a ray of no length, which rounding can produce when a tiny distance is added
  // to a large origin.
  if (b2DistanceSquared(from, to) <= 0.0f) return out;
  w.world.RayCast(&query, from, to);
  for (const auto& h : query.hits) {
    RaycastHit2D hit;
    hit.point = FromB2(h.point);
    hit.normal = FromB2(h.normal);
    hit.fraction = h.fraction;
    // The fraction refers to the shortened ray, so it is multiplied by length rather than
    // distance: 0.5 of 6 is 3.
    hit.distance = h.fraction * length;
    hit.collider = std::static_pointer_cast<Collider2D>(h.collider->shared_from_this());
    out.push_back(std::move(hit));
  }
  // Box2D reports fixtures in the order of its tree, not by distance.
  std::sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
  return out;
}

// False for a collider outside this world. Edges have no inside, so Box2D finds no point in them.
bool World2D::OverlapPoint(const Collider2D& collider, const Vector2& point) {
  Push();
  if (collider.slot_ < 0) return false;
  const auto& fixtures = impl_->SlotOf(collider).fixtures;
  return std::any_of(fixtures.begin(), fixtures.end(), [&](const b2Fixture* f) { return f->TestPoint(ToB2(point)); });
}

// With several colliders under the point, the first in slot order is returned, which says nothing
// about depth or distance.
Collider2D* World2D::OverlapPoint(const Vector2& point, int layerMask, bool hitTriggers) {
  Push();
  for (const auto& slot : impl_->colliders) {
    const Collider2D& collider = *slot.collider;
    if (!OnLayer(collider, layerMask) || (collider.isTrigger && !hitTriggers)) continue;
    for (const b2Fixture* f : slot.fixtures) {
      if (f->TestPoint(ToB2(point))) return slot.collider;
    }
  }
  return nullptr;
}

Vector2 World2D::gravity() const { return FromB2(impl_->world.GetGravity()); }

void World2D::set_gravity(const Vector2& gravity) {
  impl_->world.SetGravity(ToB2(gravity));
  // Sleeping bodies would otherwise keep hanging under the old gravity.
  for (auto& b : impl_->bodies) b.b2->SetAwake(true);
}

// The body must be registered, since its index is used unchecked.
Vector2 World2D::BodyVelocity(const Rigidbody2D& body) const {
  return FromB2(impl_->bodies[static_cast<size_t>(body.slot_)].b2->GetLinearVelocity());
}

void World2D::SetBodyVelocity(Rigidbody2D& body, const Vector2& velocity) {
  body.velocity_ = velocity;
  Impl::BodySlot& b = impl_->SlotOf(body);
  b.b2->SetLinearVelocity(ToB2(velocity));
  // Setting a zero velocity does not wake a body by itself in Box2D, so it is woken here.
  b.b2->SetAwake(true);
}

}  // namespace scenix::physics_detail
