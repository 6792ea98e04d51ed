/*
 * Keeps a Bullet dynamics world in step with the engine's colliders and rigid bodies, and answers
 * ray, bounds, velocity and trigger queries from it. Joining only records a slot; Push later
 * compares each slot with its component and builds or moves what differs, colliders first because
 * they decide which bodies need a new compound shape. Push therefore has to run after a join or a
 * removal and before Simulate, which steps Bullet and writes awake dynamic bodies back to their
 * transforms. CollectTriggerChanges then reads the contacts which that step left behind. Transform
 * change counts, stored as `seen`, tell outside moves from the world's own writes.
 */
#include "physics/bullet_world.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "physics/collider.h"
#include "physics/rigidbody.h"
#include "physics/shape_key.h"
#include "scenix/game_object.h"
#include "scenix/transform.h"

namespace scenix::physics_detail {
namespace {

// What a collision object's user index says its user pointer is.
enum OwnerKind : int { kColliderOwner = 1, kBodyOwner = 2 };

btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// Carries rotation and position only, no scale, so the sizes and centre in a ShapeKey reach Bullet
// exactly as they stand there.
btTransform BtPoseOf(const Transform& t) { return btTransform(ToBt(t.rotation()), ToBt(t.position())); }

// Bullet measures shapes differently from the key. A box takes half extents, so size (2, 1, 4)
// becomes (1, 0.5, 2). A capsule takes the length between its cap centres: height 2 with radius
// 0.5 gives 1, and a height below twice the radius gives 0, which is a sphere. A direction other
// than 0 or 2 means the Y axis.
std::unique_ptr<btCollisionShape> MakeShape(const ShapeKey& key) {
  switch (key.shape) {
    case ColliderShape::Box:
      return std::make_unique<btBoxShape>(btVector3(key.size.x, key.size.y, key.size.z) * 0.5f);
    case ColliderShape::Sphere:
      return std::make_unique<btSphereShape>(key.radius);
    case ColliderShape::Capsule: {
      const float cylinder = std::max(0.0f, key.height - 2.0f * key.radius);
      if (key.direction == 0) return std::make_unique<btCapsuleShapeX>(key.radius, cylinder);
      if (key.direction == 2) return std::make_unique<btCapsuleShapeZ>(key.radius, cylinder);
      return std::make_unique<btCapsuleShape>(key.radius, cylinder);
    }
  }
  return nullptr;
}

// Bullet's damping keeps (1 - d)^dt of the velocity; the engine's drag keeps 1 / (1 + drag * dt) per step.
float DampingFor(float drag, float step) {
  if (drag <= 0.0f) return 0.0f;
  // Solving (1 - d)^step = 1 / (1 + drag * step) for d gives this formula. With drag 1 and step
  // 0.02, 1.02^-50 is about 0.37, so d is about 0.63. The step must be above zero because it
  // divides the exponent.
  return std::clamp(1.0f - std::pow(1.0f + drag * step, -1.0f / step), 0.0f, 1.0f);
}

// Each layer is one bit of the mask: layer 8 passes when the bit worth 256 is set.
bool OnLayer(const Collider& collider, int layerMask) {
  return (layerMask & (1 << collider.gameObject().layer())) != 0;
}

// Bullet's world finds a leaving body by a search of all its moving bodies, so tearing down many of them
// was quadratic. This one keeps each body's place in that list in the body's third user index.
class IndexedDynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  void addRigidBody(btRigidBody* body, int group, int mask) override {
    // The base class appends to the list, so the size before the call is the new body's place. A
    // static body is not appended; the size stays the same and it gets -1.
    const int before = m_nonStaticRigidBodies.size();
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
    body->setUserIndex3(m_nonStaticRigidBodies.size() > before ? before : -1);
  }

  void removeRigidBody(btRigidBody* body) override {
    const int at = body->getUserIndex3();
    const int last = m_nonStaticRigidBodies.size() - 1;
    // A stored place that does not hold this very body is not used; the base class then does its
    // own search.
    if (at < 0 || at > last || m_nonStaticRigidBodies[at] != body) return btDiscreteDynamicsWorld::removeRigidBody(body);
    // The last body fills the gap: removing place 1 of 5 moves the body from place 4 to place 1
    // and renumbers it. When the body is itself last, the renumbering hits the leaving body, so
    // its index is reset to -1 only afterwards.
    m_nonStaticRigidBodies.swap(at, last);
    m_nonStaticRigidBodies[at]->setUserIndex3(at);
    m_nonStaticRigidBodies.pop_back();
    body->setUserIndex3(-1);
    // Called on btCollisionWorld by name, since the dynamics world's version sends a rigid body
    // back through removeRigidBody and so into the search.
    btCollisionWorld::removeCollisionObject(body);
  }
};

}  // namespace

// Slots point at components without owning them, and a component's `slot_` is its index in the
// matching vector. Bullet keeps raw pointers to the shapes and objects, which is why those live on
// the heap: their addresses hold when a slot moves.
struct World3D::Impl {
  // Once attached, a collider is either a child of a body's compound or has an `object` of its
  // own, not both. A trigger of a rigid body has `body` set and still keeps its own object.
  struct ColliderSlot {
    Collider* collider;
    std::uint32_t id;
    ShapeKey key;
    std::uint64_t seen = ~std::uint64_t{0};
    // Starts true, so the first Push attaches the collider; until then it has no shape.
    bool rebuild = true;
    Rigidbody* body = nullptr;  // the rigid body it belongs to, when attached to one
    bool child = false;         // part of that body's compound shape
    btTransform local = btTransform::getIdentity();  // a child's pose in its body's frame
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // when it is not a child
  };
  // The settings held here are the values last handed to Bullet. Push compares them with the
  // component to find what changed.
  struct BodySlot {
    Rigidbody* body;
    // The index in this list is also the child index in the compound. ColliderAt and FollowChild
    // both rely on that.
    std::vector<Collider*> children;  // in compound order
    std::vector<Collider*> attached;  // every collider that belongs to it: the children and its triggers
    std::unique_ptr<btCompoundShape> compound;
    // Used while there are no children, since Bullet does not add a rigid body that has no shape.
    std::unique_ptr<btEmptyShape> empty = std::make_unique<btEmptyShape>();
    std::unique_ptr<btRigidBody> rigid;
    std::uint64_t seen = ~std::uint64_t{0};
    bool reshape = true;
    bool kinematic = false;
    bool gravity = true;
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    int group = 0;
    int mask = 0;
    bool inWorld = false;  // a kinematic body without a shape of its own has nothing to simulate
  };

  // The world uses the four members above it, so they must be declared first and outlive it. The
  // slot vectors come later and are destroyed before the world, so their objects must have left it
  // by then; DetachAll in the destructor sees to that.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  IndexedDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<ColliderSlot> colliders;
  std::vector<BodySlot> bodies;
  // Trigger pairs are kept as ids rather than pointers, so the id of a collider that has left
  // looks up to null.
  std::unordered_map<std::uint32_t, Collider*> byId;
  TriggerPairs pairs;
  std::uint32_t nextId = 1;
  // Set when a pose or shape was written outside a step. Raycast refreshes Bullet's bounding boxes
  // first when it is set, as the broad phase would otherwise look in the old places.
  bool aabbsStale = false;
  // The step length that drag is converted with; 0.02 serves until the first Simulate.
  float lastStep = 0.02f;

  // No check here: the component must be in the world, with `slot_` at zero or above. MemberSlot
  // and BodyOf are the ones that can return null.
  ColliderSlot& SlotOf(const Collider& c) { return colliders[static_cast<size_t>(c.slot_)]; }
  ColliderSlot* MemberSlot(const Collider& c) { return Collider::SlotIn(colliders, c, &ColliderSlot::collider); }
  BodySlot& SlotOf(const Rigidbody& b) { return bodies[static_cast<size_t>(b.slot_)]; }
  BodySlot* BodyOf(Rigidbody* body) { return body && body->slot_ >= 0 ? &SlotOf(*body) : nullptr; }

  // A rigid body's object stands for all its children, so the child index picks the collider. The
  // index is clamped to the list: with three children, -1 gives the first and 7 the last. A body
  // without children has no collider to name.
  Collider* ColliderAt(const btCollisionObject* object, int childIndex) const {
    if (object->getUserIndex() == kColliderOwner) return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyOwner) return nullptr;
    const auto* body = static_cast<const Rigidbody*>(object->getUserPointer());
    const auto& children = bodies[static_cast<size_t>(body->slot_)].children;
    if (children.empty()) return nullptr;
    return children[static_cast<size_t>(std::clamp(childIndex, 0, static_cast<int>(children.size()) - 1))];
  }

  // The nearest rigid body in the world on the collider's object or above it.
  static Rigidbody* AttachedBody(const Collider& collider) {
    // Starts at the collider's own object and climbs to the root, so the nearest body wins. A
    // Rigidbody that is not in this world is passed over.
    for (Transform* t = &collider.transform(); t; t = t->parent().get()) {
      auto body = t->gameObject().GetComponent<Rigidbody>();
      if (body && body->slot_ >= 0) return body.get();
    }
    return nullptr;
  }

  // Undoes Attach and leaves the slot ready for another. The body's compound still holds a raw
  // pointer to the shape dropped here, so `reshape` must lead to a rebuild in Push before the
  // world is stepped or queried.
  void Detach(ColliderSlot& slot) {
    if (slot.object) {
      world.removeCollisionObject(slot.object.get());
      slot.object.reset();
    }
    if (BodySlot* body = BodyOf(slot.body)) {
      std::erase(body->attached, slot.collider);
      if (slot.child) {
        std::erase(body->children, slot.collider);
        body->reshape = true;
      }
    }
    slot.shape.reset();
    slot.body = nullptr;
    slot.child = false;
  }

  // Expects a detached slot; a second call without Detach would list the collider twice with its
  // body.
  void Attach(ColliderSlot& slot) {
    Collider& c = *slot.collider;
    slot.key = ShapeKey::Of(c);
    slot.shape = MakeShape(slot.key);
    slot.body = AttachedBody(c);
    slot.rebuild = false;
    // Triggers are listed too, so that removing the body can reach every collider that points at
    // it.
    if (slot.body) SlotOf(*slot.body).attached.push_back(&c);
    if (slot.body && !c.isTrigger) {
      // A child gets no collision object. The body's compound presents it to Bullet once Reshape
      // has run, later in the same Push.
      slot.child = true;
      slot.local = LocalPose(slot);
      slot.seen = c.transform().changeCount();
      BodySlot& body = SlotOf(*slot.body);
      body.children.push_back(&c);
      body.reshape = true;
      return;
    }
    slot.object = std::make_unique<btCollisionObject>();
    slot.object->setCollisionShape(slot.shape.get());
    slot.object->setUserPointer(&c);
    slot.object->setUserIndex(kColliderOwner);
    // Bullet still finds contacts for such an object but does not push anything apart.
    // CollectTriggerChanges looks for this flag.
    if (c.isTrigger) slot.object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Placed before it joins the world, because joining computes the bounding box from the current
    // pose.
    PlaceObject(slot);
    // A collider of a rigid body moves with it; one without never meets another static one.
    const int group = slot.body ? btBroadphaseProxy::KinematicFilter : btBroadphaseProxy::StaticFilter;
    // AllFilter has every bit set, so the xor clears just the static bit. Bullet pairs two objects
    // only if each one's group is in the other's mask.
    const int mask = slot.body ? btBroadphaseProxy::AllFilter
                               : btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
    world.addCollisionObject(slot.object.get(), group, mask);
  }

  // The child's shape pose relative to its body: the centre alone on the body's own object.
  static btTransform LocalPose(const ColliderSlot& slot) {
    const Transform& own = slot.collider->transform();
    const Transform& body = slot.body->transform();
    if (&own == &body) return btTransform(btQuaternion::getIdentity(), ToBt(slot.key.center));
    // The centre is carried into world space, then the whole pose into the body's frame. With no
    // rotation, a body at (10, 0, 0) and a child at (12, 1, 0) with centre (0, 0.5, 0) give (2,
    // 1.5, 0).
    btTransform pose = BtPoseOf(own);
    pose.setOrigin(pose * ToBt(slot.key.center));
    return BtPoseOf(body).inverseTimes(pose);
  }

  // A child moved within its body (not with it): its place in the compound follows.
  void FollowChild(ColliderSlot& slot) {
    slot.seen = slot.collider->transform().changeCount();
    const btTransform local = LocalPose(slot);
    // Moving the whole body changes nothing here beyond rounding, which these limits absorb: about
    // a millionth of a unit, or a thousandth of a radian. The absolute value is needed because q
    // and -q are the same rotation. The comparison is with the last accepted pose, so small moves
    // add up until they count.
    const bool moved = (local.getOrigin() - slot.local.getOrigin()).length2() > 1e-12f ||
                       std::fabs(local.getRotation().dot(slot.local.getRotation())) < 1.0f - 1e-7f;
    if (!moved) return;
    // Stored before the early return below, so a pending Reshape picks up the new pose.
    slot.local = local;
    BodySlot& body = SlotOf(*slot.body);
    const auto it = std::find(body.children.begin(), body.children.end(), slot.collider);
    if (body.reshape || !body.compound || it == body.children.end()) return;
    body.compound->updateChildTransform(static_cast<int>(it - body.children.begin()), local);
    aabbsStale = true;
  }

  // Needs `object` and a current `key`. The centre is turned and moved by the transform before it
  // becomes the object's origin, as Bullet's shapes are centred on theirs.
  void PlaceObject(ColliderSlot& slot) {
    const Transform& t = slot.collider->transform();
    btTransform pose = BtPoseOf(t);
    pose.setOrigin(pose * ToBt(slot.key.center));
    slot.object->setWorldTransform(pose);
    slot.seen = t.changeCount();
    aabbsStale = true;
  }

  // Gravity is set per body, since useGravity can differ between them; kinematic bodies get none.
  void ApplyGravity(BodySlot& b, const Vector3& gravity) {
    b.rigid->setGravity(b.gravity && !b.kinematic ? ToBt(gravity) : btVector3(0, 0, 0));
  }

  // Rebuilds the body from its settings and children; it leaves and rejoins the world.
  void Reshape(BodySlot& b, const Vector3& gravity) {
    Rigidbody& body = *b.body;
    // Velocity survives a rebuild. Before the first one there is no Bullet body, and the values
    // kept in the component are the starting point.
    btVector3 linear = b.rigid ? b.rigid->getLinearVelocity() : ToBt(body.velocity_);
    btVector3 angular = b.rigid ? b.rigid->getAngularVelocity() : ToBt(body.angular_velocity_);
    // Bullet copies group and mask into its broad phase when a body joins, and caches pair data
    // for the shape, so the body leaves before these change.
    if (b.inWorld) world.removeRigidBody(b.rigid.get());
    b.inWorld = false;
    b.kinematic = body.isKinematic;
    b.gravity = body.useGravity;
    b.mass = body.mass;
    b.drag = body.drag;
    b.angularDrag = body.angularDrag;
    b.freezeRotation = body.freezeRotation;
    b.compound = std::make_unique<btCompoundShape>();
    // Added in list order, which keeps list index and compound index the same. Each child's shape
    // must exist already, hence colliders come first in Push.
    for (Collider* child : b.children) {
      ColliderSlot& slot = SlotOf(*child);
      b.compound->addChildShape(slot.local, slot.shape.get());
    }
    btCollisionShape* shape = b.children.empty() ? static_cast<btCollisionShape*>(b.empty.get()) : b.compound.get();
    // Bullet reads zero mass as immovable, so a dynamic body gets at least a tiny one.
    const float mass = b.kinematic ? 0.0f : std::max(b.mass, 1e-7f);
    btVector3 inertia(0, 0, 0);
    if (!b.kinematic) {
      // Without children there is no shape to derive inertia from. A box has m / 12 * (1 + 1) per
      // axis for unit sides, so mass 3 gives 0.5.
      if (b.children.empty()) {
        inertia = btVector3(1, 1, 1) * (mass / 6.0f);  // a unit cube's
      } else {
        b.compound->calculateLocalInertia(mass, inertia);
      }
    }
    if (!b.rigid) {
      b.rigid = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape, inertia));
      b.rigid->setUserPointer(&body);
      b.rigid->setUserIndex(kBodyOwner);
    } else {
      b.rigid->setCollisionShape(shape);
      b.rigid->setMassProps(mass, inertia);
    }
    // Keeps the world's own gravity from overwriting what ApplyGravity sets on the body.
    b.rigid->setFlags(b.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Must follow setMassProps, which marks a body of zero mass static; writing the flags whole
    // replaces that mark with the kinematic one.
    b.rigid->setCollisionFlags(b.kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    b.rigid->setActivationState(b.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    b.rigid->setDamping(DampingFor(b.drag, lastStep), DampingFor(b.angularDrag, lastStep));
    b.rigid->setAngularFactor(b.freezeRotation ? 0.0f : 1.0f);
    b.rigid->updateInertiaTensor();
    b.rigid->setWorldTransform(BtPoseOf(body.transform()));
    b.rigid->setInterpolationWorldTransform(b.rigid->getWorldTransform());
    b.seen = body.transform().changeCount();
    // A body with no shape of its own falls, but touches nothing.
    b.group = b.kinematic ? btBroadphaseProxy::KinematicFilter : btBroadphaseProxy::DefaultFilter;
    // With an empty mask no pair can form, whatever the other side's mask allows.
    b.mask = b.children.empty() ? 0 : btBroadphaseProxy::AllFilter;
    if (!b.kinematic || !b.children.empty()) {
      world.addRigidBody(b.rigid.get(), b.group, b.mask);
      b.inWorld = true;
    }
    // Comes after the mass is set, because Bullet turns the acceleration into a force with it.
    ApplyGravity(b, gravity);
    if (!b.kinematic) {
      b.rigid->setLinearVelocity(linear);
      b.rigid->setAngularVelocity(angular);
    }
    b.reshape = false;
    aabbsStale = true;
  }
};

World3D::World3D() = default;

// Gravity set before the world existed waits in `gravity_` and is applied here.
World3D::Impl& World3D::Live() {
  if (!impl_) {
    impl_ = std::make_unique<Impl>();
    impl_->world.setGravity(ToBt(gravity_));
  }
  return *impl_;
}

World3D::~World3D() { DetachAll(); }

void World3D::Add(Collider& collider) {
  if (collider.slot_ >= 0) return;
  Impl& w = Live();
  // Ids count upwards and are not handed out again when a collider leaves, so an old pair cannot
  // name a newcomer.
  const std::uint32_t id = w.nextId++;
  Collider::JoinList(w.colliders, collider, Impl::ColliderSlot{&collider, id});
  w.byId.emplace(id, &collider);
}

void World3D::Remove(Collider& collider) {
  if (collider.slot_ < 0) return;
  // A reference into the list that LeaveList edits, so everything that reads the slot comes before
  // that call.
  Impl::ColliderSlot& slot = impl_->SlotOf(collider);
  impl_->Detach(slot);
  impl_->byId.erase(slot.id);
  impl_->pairs.Forget(slot.id);
  Collider::LeaveList(impl_->colliders, collider, &Impl::ColliderSlot::collider);
}

void World3D::Add(Rigidbody& body) {
  if (body.slot_ >= 0) return;
  Impl& w = Live();
  Rigidbody::JoinList(w.bodies, body, Impl::BodySlot{&body});
  // Colliders at or below the body may belong to it now: found below it, not by a pass over the world.
  for (const auto& collider : body.gameObject().GetComponentsInChildren<Collider>(true)) {
    // Attach searches for the nearest body again, so a collider with a closer body below this one
    // returns to that one.
    if (Impl::ColliderSlot* slot = w.MemberSlot(*collider)) slot->rebuild = true;
  }
}

void World3D::Remove(Rigidbody& body) {
  if (body.slot_ < 0) return;
  Impl::BodySlot& slot = impl_->SlotOf(body);
  // The velocities go back to the component, and a body that joins again starts with them.
  if (slot.rigid) {
    body.velocity_ = FromBt(slot.rigid->getLinearVelocity());
    body.angular_velocity_ = FromBt(slot.rigid->getAngularVelocity());
  }
  if (slot.inWorld) impl_->world.removeRigidBody(slot.rigid.get());
  // Detach is not used here: it erases from `attached`, the very list this loop walks.
  for (Collider* member : slot.attached) {
    Impl::ColliderSlot& c = impl_->SlotOf(*member);
    if (c.object) {
      impl_->world.removeCollisionObject(c.object.get());
      c.object.reset();
    }
    c.body = nullptr;
    c.child = false;
    c.rebuild = true;
  }
  Rigidbody::LeaveList(impl_->bodies, body, &Impl::BodySlot::body);
}

// Colliders go first, so the bodies have no members left to release when their turn comes.
void World3D::DetachAll() {
  if (!impl_) return;
  while (!impl_->colliders.empty()) Remove(*impl_->colliders.back().collider);
  while (!impl_->bodies.empty()) Remove(*impl_->bodies.back().body);
}

void World3D::Push() {
  if (!impl_) return;  // nothing has joined yet
  Impl& w = *impl_;
  for (auto& slot : w.colliders) {
    // Shape settings are compared on each push, so changing one needs no call into this class.
    if (!slot.rebuild && !(ShapeKey::Of(*slot.collider) == slot.key)) slot.rebuild = true;
    if (slot.rebuild) {
      w.Detach(slot);
      w.Attach(slot);
    } else if (slot.collider->transform().changeCount() != slot.seen) {
      if (slot.object) {
        w.PlaceObject(slot);
      } else if (slot.child) {
        w.FollowChild(slot);
      }
    }
  }
  for (auto& b : w.bodies) {
    const Rigidbody& body = *b.body;
    // Such a body is kinematic and without children. It stays out until it gains a child or stops
    // being kinematic, and its triggers are placed by the loop above.
    if (!b.inWorld && !b.reshape && body.isKinematic == b.kinematic) continue;  // nothing to simulate
    // The mass is compared as the component gave it, not as raised in Reshape, so a body of mass 0
    // is not rebuilt on each push.
    if (b.reshape || body.isKinematic != b.kinematic || body.mass != b.mass) {
      w.Reshape(b, gravity_);
      continue;
    }
    if (body.useGravity != b.gravity) {
      b.gravity = body.useGravity;
      w.ApplyGravity(b, gravity_);
      b.rigid->activate();
    }
    if (body.freezeRotation != b.freezeRotation) {
      b.freezeRotation = body.freezeRotation;
      b.rigid->setAngularFactor(b.freezeRotation ? 0.0f : 1.0f);
      // The angular factor only blocks new spin; what the body already has must be stopped here.
      if (b.freezeRotation) b.rigid->setAngularVelocity(btVector3(0, 0, 0));
    }
    if (body.drag != b.drag || body.angularDrag != b.angularDrag) {
      b.drag = body.drag;
      b.angularDrag = body.angularDrag;
      b.rigid->setDamping(DampingFor(b.drag, w.lastStep), DampingFor(b.angularDrag, w.lastStep));
    }
    const Transform& t = body.transform();
    // Simulate stores the count after its own write, so only a move from outside gets here.
    if (t.changeCount() != b.seen) {
      b.rigid->setWorldTransform(BtPoseOf(t));
      // Bullet derives a kinematic body's velocity from the difference between these transforms.
      // Setting both makes the move a jump without speed.
      b.rigid->setInterpolationWorldTransform(b.rigid->getWorldTransform());
      if (!b.kinematic) b.rigid->activate();
      b.seen = t.changeCount();
      w.aabbsStale = true;
    }
  }
}

// Push must have run since the last body joined, because the loop below expects each dynamic body
// to have its Bullet body.
void World3D::Simulate(float step) {
  if (!impl_) return;  // nothing has joined yet
  Impl& w = *impl_;
  w.lastStep = step;
  // The same length for the frame and the fixed step, with one substep allowed, makes Bullet
  // advance by this step without interpolating.
  w.world.stepSimulation(step, 1, step);
  w.aabbsStale = false;
  for (auto& b : w.bodies) {
    // Kinematic bodies follow their transforms, not the reverse. Sleeping ones have not moved, so
    // their transforms and change counts are left alone.
    if (b.kinematic || !b.rigid->isActive()) continue;
    const btTransform& pose = b.rigid->getWorldTransform();
    Transform& t = b.body->transform();
    t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    b.seen = t.changeCount();
  }
}

void World3D::CollectTriggerChanges(PairChanges& changes) {
  if (!impl_) return;  // nothing has joined yet
  Impl& w = *impl_;
  TriggerPairs& pairs = w.pairs;
  const int count = w.dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold* m = w.dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject* a = m->getBody0();
    const btCollisionObject* b = m->getBody1();
    if (a->hasContactResponse() && b->hasContactResponse()) continue;  // no trigger in the pair
    for (int p = 0; p < m->getNumContacts(); ++p) {
      const btManifoldPoint& point = m->getContactPoint(p);
      // Bullet also keeps points for shapes that are close but apart. Only a distance of zero or
      // less is an overlap, so a gap of 0.01 is skipped.
      if (point.getDistance() > 0.0f) continue;
      // Resolved per contact, since contacts of one compound body can belong to different
      // children.
      Collider* ca = w.ColliderAt(a, point.m_index0);
      Collider* cb = w.ColliderAt(b, point.m_index1);
      if (!ca || !cb || !(ca->isTrigger || cb->isTrigger)) continue;
      pairs.Add(w.SlotOf(*ca).id, w.SlotOf(*cb).id);
    }
  }
  // Runs even if no pair was found, as that is how the pairs of the last step are seen to end.
  pairs.EndStep(changes);
}

// Answers as of the last Push: a collider that has joined but is not attached yet has no body.
GameObject* World3D::BodyObjectOf(const Collider& collider) const {
  if (collider.slot_ < 0) return nullptr;
  const Rigidbody* body = impl_->colliders[static_cast<size_t>(collider.slot_)].body;
  return body ? &body->gameObject() : nullptr;
}

Collider* World3D::ColliderById(std::uint32_t id) const {
  if (!impl_) return nullptr;
  const auto it = impl_->byId.find(id);
  return it == impl_->byId.end() ? nullptr : it->second;
}

namespace {

// Filters by layer and trigger flag per collider (compound children included), keeping the nearest hit
// or every hit.
class RayCollector final : public btCollisionWorld::RayResultCallback {
 public:
  RayCollector(const btVector3& from, const btVector3& to, int layerMask, bool hitTriggers, bool all,
               const Collider* only)
      : from_(from), to_(to), layer_mask_(layerMask), hit_triggers_(hitTriggers), all_(all), only_(only) {
    // GJK lands on curved surfaces (capsules) within float precision; the sub-simplex cast does not.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  btVector3 from_, to_;
  int layer_mask_;
  bool hit_triggers_;
  bool all_;
  const Collider* only_;
  // Must be set before the cast, as addSingleResult calls it for each reported hit.
  std::function<Collider*(const btCollisionObject*, int)> resolve;
  struct Hit {
    Collider* collider;
    btScalar fraction;
    btVector3 normal;
  };
  std::vector<Hit> hits;

  // The returned fraction is where Bullet cuts the ray for further tests. Rejected hits leave it
  // unchanged, so they hide nothing behind them; an accepted nearest hit shortens it. When
  // collecting all hits it also stays unchanged, and they arrive in no order of distance.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // For a compound shape Bullet puts the child index in the triangle field; a single shape may
    // come without this info.
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
    Collider* collider = resolve(r.m_collisionObject, child);
    if (!collider || (only_ && collider != only_)) return m_closestHitFraction;
    // A cast at one given collider ignores its layer and trigger flag.
    if (!only_ && (!OnLayer(*collider, layer_mask_) || (collider->isTrigger && !hit_triggers_))) {
      return m_closestHitFraction;
    }
    const btVector3 normal = normalInWorldSpace
                                 ? r.m_hitNormalLocal
                                 : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (all_) {
      hits.push_back({collider, r.m_hitFraction, normal});
      return m_closestHitFraction;
    }
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    hits.assign(1, {collider, r.m_hitFraction, normal});
    return r.m_hitFraction;
  }
};

RaycastHit MakeHit(const Collider& collider, const Ray& ray, float length, btScalar fraction,
                   const btVector3& normal) {
  RaycastHit hit;
  // The fraction is a share of the cast length: 0.25 of 40 is 10. The point is right only for a
  // ray direction of unit length.
  hit.distance = fraction * length;
  hit.point = ray.origin + ray.direction * hit.distance;
  // A zero normal is kept as it is, since normalizing would divide by zero.
  hit.normal = FromBt(normal.fuzzyZero() ? normal : normal.normalized());
  hit.collider = std::static_pointer_cast<Collider>(const_cast<Collider&>(collider).shared_from_this());
  return hit;
}

}  // namespace

bool World3D::Raycast(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers, RaycastHit* nearest,
                      std::vector<RaycastHit>* all) {
  Impl& w = Live();
  Push();
  if (w.aabbsStale) {
    w.world.updateAabbs();
    w.aabbsStale = false;
  }
  // Written as a negation so that NaN is refused along with zero and negative distances.
  if (!(maxDistance > 0.0f) || w.world.getNumCollisionObjects() == 0) return false;
  // An unbounded ray ends just past the farthest corner of everything in the world, so that fractions
  // keep their precision.
  btVector3 low, high;
  w.broadphase.getBroadphaseAabb(low, high);
  const btVector3 origin = ToBt(ray.origin);
  float reach = 0.0f;
  // The three bits of `corner` choose low or high per axis: 5 is high x, low y, high z.
  for (int corner = 0; corner < 8; ++corner) {
    const btVector3 p((corner & 1) ? high.x() : low.x(), (corner & 2) ? high.y() : low.y(),
                      (corner & 4) ? high.z() : low.z());
    reach = std::max(reach, (p - origin).length());
  }
  // If the farthest corner is 49 away, an infinite ray becomes 50 long, while one limited to 10
  // stays 10.
  const float length = std::min(maxDistance, reach + 1.0f);
  const btVector3 to = origin + ToBt(ray.direction) * length;
  RayCollector collector(origin, to, layerMask, hitTriggers, all != nullptr, nullptr);
  collector.resolve = [&w](const btCollisionObject* o, int child) { return w.ColliderAt(o, child); };
  w.world.rayTest(origin, to, collector);
  // With `all` given, hits are appended in the order found and `nearest` is not written. Otherwise
  // there is at most one hit.
  for (const auto& h : collector.hits) {
    RaycastHit hit = MakeHit(*h.collider, ray, length, h.fraction, h.normal);
    if (all) {
      all->push_back(std::move(hit));
    } else if (nearest) {
      *nearest = std::move(hit);
    }
  }
  return !collector.hits.empty();
}

// Tests the collider's shape alone, so nothing in front can block the ray, and layers and trigger
// flags play no part.
bool World3D::RaycastOne(const Collider& collider, const Ray& ray, float maxDistance, RaycastHit& hit) {
  Impl& w = Live();
  Push();
  if (collider.slot_ < 0 || !(maxDistance > 0.0f)) return false;
  const Impl::ColliderSlot& slot = w.SlotOf(collider);
  const float length = std::isfinite(maxDistance) ? maxDistance : 1.0e5f;
  const btVector3 origin = ToBt(ray.origin);
  const btVector3 to = origin + ToBt(ray.direction) * length;
  RayCollector collector(origin, to, Physics::AllLayers, true, false, &collider);
  collector.resolve = [&collider](const btCollisionObject*, int) { return const_cast<Collider*>(&collider); };
  // Built from the transform, so children of a compound and colliders with their own object are
  // handled alike. The probe only lends rayTestSingle an object and never joins the world.
  btTransform pose = BtPoseOf(collider.transform());
  pose.setOrigin(pose * ToBt(slot.key.center));
  btCollisionObject probe;
  probe.setCollisionShape(slot.shape.get());
  probe.setWorldTransform(pose);
  btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), origin),
                                  btTransform(btQuaternion::getIdentity(), to), &probe, slot.shape.get(), pose,
                                  collector);
  if (collector.hits.empty()) return false;
  hit = MakeHit(collider, ray, length, collector.hits[0].fraction, collector.hits[0].normal);
  return true;
}

Bounds World3D::ColliderBounds(const Collider& collider) {
  Push();
  // Checked after Push, which is what gives a collider in the world its shape.
  if (collider.slot_ < 0) return {};
  const Impl::ColliderSlot& slot = impl_->SlotOf(collider);
  btTransform pose = BtPoseOf(collider.transform());
  pose.setOrigin(pose * ToBt(slot.key.center));
  btVector3 low, high;
  slot.shape->getAabb(pose, low, high);
  Bounds bounds;
  bounds.SetMinMax(FromBt(low), FromBt(high));
  return bounds;
}

void World3D::set_gravity(const Vector3& gravity) {
  gravity_ = gravity;
  if (!impl_) return;  // the world takes it when it is made
  impl_->world.setGravity(ToBt(gravity));
  for (auto& b : impl_->bodies) {
    // A body not built yet takes the new value in its first Reshape.
    if (!b.rigid) continue;
    impl_->ApplyGravity(b, gravity);
    // Sleeping bodies are woken, or they would hang still under the new gravity.
    b.rigid->activate();
  }
}

// The body must be in the world. Until its first Push the component's stored value is the answer.
Vector3 World3D::BodyVelocity(const Rigidbody& body, bool angular) const {
  const Impl::BodySlot& b = impl_->bodies[static_cast<size_t>(body.slot_)];
  if (!b.rigid) return angular ? body.angular_velocity_ : body.velocity_;
  return FromBt(angular ? b.rigid->getAngularVelocity() : b.rigid->getLinearVelocity());
}

void World3D::SetBodyVelocity(Rigidbody& body, const Vector3& velocity, bool angular) {
  (angular ? body.angular_velocity_ : body.velocity_) = velocity;
  Impl::BodySlot& b = impl_->SlotOf(body);
  if (!b.rigid || b.kinematic) return;
  if (angular) {
    b.rigid->setAngularVelocity(ToBt(velocity));
  } else {
    b.rigid->setLinearVelocity(ToBt(velocity));
  }
  b.rigid->activate();
}

void World3D::AddBodyForce(Rigidbody& body, const Vector3& force, ForceMode mode) {
  Impl& w = Live();
  // Makes sure the Bullet body exists and has its current mass before the force is applied.
  Push();
  Impl::BodySlot& b = w.SlotOf(body);
  if (!b.rigid || b.kinematic) return;
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force:
      b.rigid->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Bullet divides by the mass again: acceleration 3 on mass 4 is a force of 12, which yields
      // 3.
      b.rigid->applyCentralForce(f * b.mass);
      break;
    case ForceMode::Impulse:
      // Changes velocity at once by impulse over mass, so 10 on mass 2 adds 5, while a force only
      // acts during the next step.
      b.rigid->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      b.rigid->setLinearVelocity(b.rigid->getLinearVelocity() + f);
      break;
  }
  b.rigid->activate();
}

bool World3D::BodySleeping(const Rigidbody& body) const {
  const Impl::BodySlot& b = impl_->bodies[static_cast<size_t>(body.slot_)];
  return b.rigid && b.rigid->getActivationState() == ISLAND_SLEEPING;
}

void World3D::WakeBody(Rigidbody& body) {
  Impl::BodySlot& b = impl_->SlotOf(body);
  // The true argument reaches kinematic bodies as well, which a plain activate() skips.
  if (b.rigid) b.rigid->activate(true);
}

}  // namespace scenix::physics_detail
