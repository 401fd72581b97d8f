/*
 * Mirrors enabled colliders as Bullet collision objects, answers ray casts against them and
 * reports trigger overlaps to listeners. Each collider owns a slot whose index is stored as the
 * Bullet object's user index, so pairs and ray hits lead back to it. A simulation step first
 * updates moved poses, then finds touching pairs, compares them with the previous step's and
 * delivers the differences as events. Callbacks may register or unregister colliders in the middle
 * of this, so events hold references instead of slots, and nested deliveries are left to the
 * outermost one.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerListener.h"

namespace engine::physics {
namespace {

// Triggers meet everything in the broadphase; solid colliders meet only triggers, so pairs of
// solid scenery never reach the pair cache.
constexpr int TriggerGroup = btBroadphaseProxy::SensorTrigger;
constexpr int SolidGroup = btBroadphaseProxy::DefaultFilter;

btVector3 ToBullet(const math::Vector3& v) {
    return {v.x, v.y, v.z};
}

math::Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// Sizes are raised to a small minimum so that a zero scale still gives a shape with some volume.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape) {
    switch (shape.kind) {
        case ShapeKind::Sphere:
            return std::make_unique<btSphereShape>(std::max(shape.radius, 1e-4f));
        case ShapeKind::Capsule: {
            const float radius = std::max(shape.radius, 1e-4f);
            // Bullet's capsule height leaves out the caps: a tip-to-tip height of 2 with radius
            // 0.5 becomes a cylinder of 1.
            const float cylinder = std::max(shape.height - 2.0f * radius, 0.0f);
            if (shape.axis == 0) {
                return std::make_unique<btCapsuleShapeX>(radius, cylinder);
            }
            if (shape.axis == 2) {
                return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
            }
            // Bullet's plain capsule runs along Y, which covers axis 1.
            return std::make_unique<btCapsuleShape>(radius, cylinder);
        }
        case ShapeKind::Box:
            break;
    }
    const btVector3 half = ToBullet(glm::max(shape.halfExtents, math::Vector3(1e-4f)));
    auto box = std::make_unique<btBoxShape>(half);
    // The margin lies inside the box; thin boxes need a thinner one.
    box->setMargin(std::min({0.04f, half.x(), half.y(), half.z()}));
    return box;
}

// Finds whether two shapes touch or overlap.
struct TouchTest final : btCollisionWorld::ContactResultCallback {
    bool touching = false;

    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // The distance is negative when the shapes overlap and zero when they just meet; a point
        // reported across a gap does not count.
        if (point.getDistance() <= 0.0f) {
            touching = true;
        }
        return 0.0f;
    }
};

// Pairs are tested one at a time and each test frees its algorithm and manifold before the next,
// so small pools hold every one; Bullet's default pools of 4,096 each keep about 4.5 MB resident.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 32;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 32;
    return info;
}

// Ordered by first and then second, so {3, 9} sorts before {4, 1}. This order drives the
// comparison of two steps in QueueChanges.
struct PairKey {
    int64_t first = 0;
    int64_t second = 0;
    auto operator<=>(const PairKey&) const = default;
};

}  // namespace

struct PhysicsWorld::Impl {
    // One collider's mirror.
    struct Body {
        Collider* collider = nullptr;  // null while the slot is free
        uint32_t generation = 0;
        // Declared before the object, and so destroyed after it, because the object points to this
        // shape without owning it.
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btCollisionObject> object;
        // The shape the Bullet shape was built from; UpdatePose rebuilds only when a new one
        // differs.
        ColliderShape shapeKey;
        // Transform version at the last update, which lets SyncTransforms skip colliders that have
        // not moved.
        uint64_t version = 0;
        // The flag the object was last added to the world with. Refresh compares it with the
        // collider's own to notice a change.
        bool isTrigger = false;
    };
    // A pair that overlaps now: trigger side first.
    struct Contact {
        // Built from instance ids, while first and second below are slot indices.
        PairKey key;
        uint32_t first = 0;
        uint32_t second = 0;
    };
    enum class EventKind { Enter, Exit };
    struct Event {
        EventKind kind = EventKind::Enter;
        PairKey key;
        // References, not slots: by the time of delivery a collider may be gone and its slot taken
        // by another.
        core::Ref<Collider> first;
        core::Ref<Collider> second;
        // Marked instead of erased, so that the delivery loop's index stays right.
        bool cancelled = false;
    };
    struct RawHit {
        uint32_t body = 0;
        // Position along the cast ray, from 0 at its origin to 1 at its end.
        float fraction = 0.0f;
        btVector3 normal;
    };

    // Collects ray hits through our own layer and trigger filter.
    struct RayCollector final : btCollisionWorld::RayResultCallback {
        RayCollector(Impl& impl, uint32_t mask, TriggerQuery triggers, bool nearestOnly)
            : impl(impl), mask(mask), triggers(triggers), nearestOnly(nearestOnly) {}

        // Replaces Bullet's group and mask test, so solid objects, whose mask admits only
        // triggers, can still be hit by rays.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const Body& body = impl.bodies[static_cast<size_t>(object->getUserIndex())];
            if (triggers == TriggerQuery::Ignore && body.isTrigger) {
                return false;
            }
            const int layer = body.collider->GetGameObject().GetLayer();
            // Mask 4 admits layer 2, since 4 >> 2 is 1. The range check comes first because
            // shifting a 32-bit value by 32 or more, or by a negative count, is undefined.
            return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
        }

        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                                 bool normalInWorldSpace) override {
            RawHit hit;
            hit.body = static_cast<uint32_t>(result.m_collisionObject->getUserIndex());
            hit.fraction = result.m_hitFraction;
            // A local normal only needs the object's rotation; its position plays no part in a
            // direction.
            hit.normal = normalInWorldSpace
                             ? result.m_hitNormalLocal
                             : result.m_collisionObject->getWorldTransform().getBasis() *
                                   result.m_hitNormalLocal;
            m_collisionObject = result.m_collisionObject;
            if (!nearestOnly) {
                impl.rawHits.push_back(hit);
                // Returning the unchanged limit keeps the ray at full length, so farther objects
                // are still reported.
                return m_closestHitFraction;
            }
            if (!found || impl.HitBefore(hit, best)) {
                best = hit;
                found = true;
                // Let hits at the same fraction through, for the instance-id tie-break.
                m_closestHitFraction = std::nextafter(hit.fraction, 2.0f);
            }
            return m_closestHitFraction;
        }

        Impl& impl;
        uint32_t mask;
        TriggerQuery triggers;
        bool nearestOnly;
        bool found = false;
        RawHit best;
    };

    Impl() : dispatcher(&configuration), world(&dispatcher, &broadphase, &configuration) {}

    // The bodies are declared after the world and so are destroyed before it; the world has to let
    // go of their objects first.
    ~Impl() {
        for (Body& body : bodies) {
            if (body.object) {
                world.removeCollisionObject(body.object.get());
            }
        }
    }

    // A default handle has generation 0 and never matches, as Register gives out 1 or more. If
    // slot 3 is reused and moves from generation 1 to 2, the old handle {3, 1} is refused.
    bool Live(ColliderHandle handle) const {
        return handle.index < bodies.size() && bodies[handle.index].collider != nullptr &&
               bodies[handle.index].generation == handle.generation;
    }

    // Nearest first, then the lower instance id, so equal distances do not depend on the order in
    // which Bullet visits objects.
    bool HitBefore(const RawHit& a, const RawHit& b) const {
        if (a.fraction != b.fraction) {
            return a.fraction < b.fraction;
        }
        return bodies[a.body].collider->GetInstanceID() < bodies[b.body].collider->GetInstanceID();
    }

    // An unbounded ray ends just past the far side of everything in the world, which keeps
    // hit fractions precise.
    float RayLength(const math::Vector3& origin, float maxDistance) {
        btVector3 low;
        btVector3 high;
        broadphase.getBroadphaseAabb(low, high);
        // Distance to the centre of the bounds plus half their diagonal reaches past every corner.
        // From the origin, bounds (8, -1, -1) to (12, 1, 1) give 10 + 2.45 + 1 = 13.45; a shorter
        // maxDistance wins.
        const float reach =
            ToBullet(origin).distance((low + high) * 0.5f) + (high - low).length() * 0.5f + 1.0f;
        return std::min(maxDistance, reach);
    }

    // Bullet keeps a pair only if each side's mask admits the other's group. Two solids fail that
    // test, while a trigger passes with either kind.
    void AddToWorld(Body& body) {
        body.isTrigger = body.collider->IsTrigger();
        world.addCollisionObject(body.object.get(), body.isTrigger ? TriggerGroup : SolidGroup,
                                 body.isTrigger ? btBroadphaseProxy::AllFilter : TriggerGroup);
    }

    // Brings shape, pose and bounds in line with the collider. It runs for a new slot, for a
    // changed setting and for a moved transform.
    void UpdatePose(Body& body) {
        const core::Transform& transform = body.collider->GetTransform();
        const ColliderShape shape = body.collider->WorldShape(transform.GetLossyScale());
        // A reused slot may still hold a matching key from its former collider, so a missing shape
        // also forces a build.
        if (!(shape == body.shapeKey) || !body.shape) {
            body.shape = MakeShape(shape);
            body.object->setCollisionShape(body.shape.get());
            body.shapeKey = shape;
        }
        const math::Quaternion rotation = transform.GetRotation();
        // The centre offset is in the object's own frame, so the whole transform applies to it,
        // scale included.
        const math::Vector3 position = transform.TransformPoint(body.collider->GetCenter());
        body.object->setWorldTransform(btTransform(
            btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position)));
        body.version = transform.Version();
        // A body being registered is not in the broadphase yet; its bounds are worked out when it
        // is added.
        if (body.object->getBroadphaseHandle() != nullptr) {
            world.updateSingleAabb(body.object.get());
        }
    }

    // Overlapping pairs now, sorted by key.
    void FindTouching() {
        broadphase.calculateOverlappingPairs(&dispatcher);
        touching.clear();
        btOverlappingPairCache* cache = broadphase.getOverlappingPairCache();
        const int count = cache->getNumOverlappingPairs();
        // Bullet's accessor takes the address of element 0, so it is not called on an empty cache.
        btBroadphasePair* pairs = count > 0 ? cache->getOverlappingPairArrayPtr() : nullptr;
        for (int i = 0; i < count; ++i) {
            auto* a = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
            auto* b = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
            TouchTest test;
            world.contactPairTest(a, b, test);
            if (!test.touching) {
                continue;
            }
            Contact contact;
            contact.first = static_cast<uint32_t>(a->getUserIndex());
            contact.second = static_cast<uint32_t>(b->getUserIndex());
            const Collider& first = *bodies[contact.first].collider;
            const Collider& second = *bodies[contact.second].collider;
            // Gives a pair the same key whichever way round Bullet lists it. Trigger 9 with solid
            // 4 becomes {9, 4}; triggers 9 and 4 become {4, 9}.
            const bool swap = first.IsTrigger() == second.IsTrigger()
                                  ? second.GetInstanceID() < first.GetInstanceID()
                                  : !first.IsTrigger();
            if (swap) {
                std::swap(contact.first, contact.second);
            }
            contact.key = {bodies[contact.first].collider->GetInstanceID(),
                           bodies[contact.second].collider->GetInstanceID()};
            touching.push_back(contact);
        }
        // QueueChanges walks this list side by side with the previous one and needs both sorted
        // the same way.
        std::sort(touching.begin(), touching.end(),
                  [](const Contact& a, const Contact& b) { return a.key < b.key; });
    }

    // Reads the colliders out of their slots now, so both slots must still be occupied when this
    // is called.
    void Queue(EventKind kind, const Contact& contact) {
        Event event;
        event.kind = kind;
        event.key = contact.key;
        event.first = core::Ref<Collider>(bodies[contact.first].collider);
        event.second = core::Ref<Collider>(bodies[contact.second].collider);
        events.push_back(std::move(event));
    }

    // Turns the difference between last step's pairs and this step's into events.
    void QueueChanges() {
        size_t i = 0;
        size_t j = 0;
        while (i < contacts.size() || j < touching.size()) {
            if (j == touching.size() ||
                (i < contacts.size() && contacts[i].key < touching[j].key)) {
                Queue(EventKind::Exit, contacts[i++]);
            } else if (i == contacts.size() || touching[j].key < contacts[i].key) {
                Queue(EventKind::Enter, touching[j++]);
            } else {
                ++i;
                ++j;
            }
        }
        // Done before any callback runs, so a collider that leaves during delivery is matched
        // against this step's pairs. The old storage serves the next step.
        contacts.swap(touching);
    }

    // Ends every pair of a collider that leaves the world.
    void EndContacts(uint32_t index) {
        size_t kept = 0;
        for (const Contact& contact : contacts) {
            if (contact.first != index && contact.second != index) {
                contacts[kept++] = contact;
                continue;
            }
            bool enterPending = false;
            // Only events after the cursor are still undelivered. An enter found there is
            // cancelled and no exit is queued, so listeners hear neither; a pair whose enter is
            // already being delivered gets its exit.
            for (size_t e = cursor + 1; dispatching && e < events.size(); ++e) {
                Event& event = events[e];
                if (event.kind == EventKind::Enter && event.key == contact.key &&
                    !event.cancelled) {
                    event.cancelled = true;
                    enterPending = true;
                }
            }
            if (!enterPending) {
                Queue(EventKind::Exit, contact);
            }
        }
        contacts.resize(kept);
    }

    void Deliver() {
        if (dispatching) {
            return;  // the outer delivery picks up what was queued
        }
        dispatching = true;
        // The size is read again on every pass, because callbacks can append events that belong to
        // this same delivery.
        for (cursor = 0; cursor < events.size(); ++cursor) {
            if (events[cursor].cancelled) {
                continue;
            }
            // Copied: callbacks may queue more events and move the vector.
            const Event event = events[cursor];
            Collider* first = event.first.Get();
            Collider* second = event.second.Get();
            // A collider destroyed since the event was queued drops the event for both sides.
            if (first == nullptr || second == nullptr) {
                continue;
            }
            Notify(first->GetGameObject(), *second, event.kind);
            // The first side's callbacks may have destroyed either collider, so both references
            // are checked again before the second side hears.
            if (event.second.Get() != nullptr && event.first.Get() != nullptr) {
                Notify(second->GetGameObject(), *first, event.kind);
            }
        }
        events.clear();
        cursor = 0;
        dispatching = false;
    }

    void Notify(core::GameObject& object, Collider& other, EventKind kind) {
        if (object.IsDestroyPending()) {
            return;
        }
        // Listeners are gathered before any is called, since a callback may change the object's
        // components. The shared buffer is not overwritten midway, because Deliver does not nest.
        listeners.clear();
        for (const auto& component : object.Components()) {
            auto* listener = dynamic_cast<ITriggerListener*>(component.get());
            if (listener != nullptr) {
                listeners.emplace_back(listener, *component);
            }
        }
        core::Ref<Collider> otherRef(&other);
        for (size_t i = 0; i < listeners.size(); ++i) {
            ITriggerListener* listener = listeners[i].Get();
            // Checked again for each listener, as the one before it may have removed this
            // listener, the other collider or the object itself.
            if (listener == nullptr || !otherRef || object.IsDestroyPending()) {
                continue;
            }
            // Crosses from the interface back to the component that implements it; every entry was
            // found through a component.
            auto* component = dynamic_cast<core::Component*>(listener);
            if (component->IsDestroyPending()) {
                continue;
            }
            auto* behaviour = dynamic_cast<core::Behaviour*>(component);
            // Disabled behaviours hear neither enter nor exit. Components that are not behaviours
            // have no such state and are called.
            if (behaviour != nullptr && !behaviour->IsActiveAndEnabled()) {
                continue;
            }
            if (kind == EventKind::Enter) {
                listener->OnTriggerEnter(other);
            } else {
                listener->OnTriggerExit(other);
            }
        }
    }

    // Members are built in declaration order: the dispatcher takes the configuration's address,
    // and the world takes those of all three before it.
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btCollisionWorld world;
    std::vector<Body> bodies;
    std::vector<uint32_t> freeBodies;
    size_t liveBodies = 0;
    // Pairs that listeners have been or are about to be told of, sorted by key; touching is the
    // working list for the step in progress.
    std::vector<Contact> contacts;
    std::vector<Contact> touching;
    std::vector<Event> events;
    size_t cursor = 0;
    bool dispatching = false;
    std::vector<core::Ref<ITriggerListener>> listeners;
    std::vector<RawHit> rawHits;
};

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(core::FramePhase phase) {
    if (phase != core::FramePhase::Simulation) {
        return;
    }
    // Poses come first so that overlaps are judged where the objects are now, and callbacks come
    // last, once the contact list is settled.
    SyncTransforms();
    _impl->FindTouching();
    _impl->QueueChanges();
    _impl->Deliver();
}

void PhysicsWorld::SyncTransforms() {
    for (Impl::Body& body : _impl->bodies) {
        if (body.collider != nullptr && body.collider->GetTransform().Version() != body.version) {
            _impl->UpdatePose(body);
        }
    }
}

// Takes a freed slot if there is one, otherwise grows the list. The returned handle pairs the slot
// with a new generation, which invalidates handles from its earlier use.
ColliderHandle PhysicsWorld::Register(Collider& collider) {
    Impl& impl = *_impl;
    uint32_t index;
    if (!impl.freeBodies.empty()) {
        index = impl.freeBodies.back();
        impl.freeBodies.pop_back();
    } else {
        index = static_cast<uint32_t>(impl.bodies.size());
        impl.bodies.emplace_back();
    }
    Impl::Body& body = impl.bodies[index];
    body.collider = &collider;
    // If the counter wraps round to 0 it becomes 1, because 0 marks a handle without a mirror.
    body.generation = std::max(body.generation + 1, 1u);
    body.object = std::make_unique<btCollisionObject>();
    body.object->setUserIndex(static_cast<int>(index));
    // The new object has no shape, so UpdatePose must build one even if the key is unchanged.
    body.shape.reset();
    // Has to come before AddToWorld, which needs a shape and a pose to place the object's bounds.
    impl.UpdatePose(body);
    impl.AddToWorld(body);
    ++impl.liveBodies;
    return {index, body.generation};
}

// Updates without looking at the transform's version, since a new size or centre does not show
// there. A stale handle does nothing.
void PhysicsWorld::Refresh(ColliderHandle handle) {
    Impl& impl = *_impl;
    if (!impl.Live(handle)) {
        return;
    }
    Impl::Body& body = impl.bodies[handle.index];
    impl.UpdatePose(body);
    if (body.isTrigger != body.collider->IsTrigger()) {
        // The broadphase filter depends on the flag: the object joins the world again.
        impl.world.removeCollisionObject(body.object.get());
        impl.AddToWorld(body);
    }
}

// The order matters: contacts end while the slot still names its collider, because the exit events
// read it. The slot is then freed, and callbacks run last, when they may reuse it or grow the list
// and so invalidate the body reference.
void PhysicsWorld::Unregister(ColliderHandle handle) {
    Impl& impl = *_impl;
    if (!impl.Live(handle)) {
        return;
    }
    Impl::Body& body = impl.bodies[handle.index];
    impl.world.removeCollisionObject(body.object.get());
    impl.EndContacts(handle.index);
    body.collider = nullptr;
    body.object.reset();
    body.shape.reset();
    impl.freeBodies.push_back(handle.index);
    --impl.liveBodies;
    impl.Deliver();
}

size_t PhysicsWorld::ColliderCount() const {
    return _impl->liveBodies;
}

size_t PhysicsWorld::TriggerPairCount() const {
    // Pairs found by the last step, less those ended since by colliders leaving.
    return _impl->contacts.size();
}

// Reports the nearest hit that passes the layer and trigger filters. Poses are not synchronised
// here, so a transform moved since its last update is met at its mirrored place. On a miss the
// caller's hit is left untouched.
bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                           float maxDistance, uint32_t layerMask, TriggerQuery triggers) {
    Impl& impl = *_impl;
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // values.
    if (impl.liveBodies == 0 || !(length > 0.0f) || !(maxDistance > 0.0f)) {
        return false;
    }
    const Vector3 unit = direction / length;
    const float rayLength = impl.RayLength(origin, maxDistance);
    Impl::RayCollector collector(impl, layerMask, triggers, true);
    impl.world.rayTest(ToBullet(origin), ToBullet(origin + unit * rayLength), collector);
    if (!collector.found) {
        return false;
    }
    const Impl::RawHit& best = collector.best;
    hit.collider = core::Ref<Collider>(impl.bodies[best.body].collider);
    // The fraction is of the shortened ray, not of maxDistance: 0.25 of a ray of 40 is a distance
    // of 10.
    hit.distance = best.fraction * rayLength;
    hit.point = origin + unit * hit.distance;
    // A near-zero normal is passed on as it is, since normalising it would divide by almost
    // nothing.
    hit.normal = FromBullet(best.normal.fuzzyZero() ? best.normal : best.normal.normalized());
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, uint32_t layerMask,
                                                 TriggerQuery triggers) {
    std::vector<RaycastHit> hits;
    RaycastAll(origin, direction, hits, maxDistance, layerMask, triggers);
    return hits;
}

// Fills the caller's vector, so its storage can be reused between casts, and returns the number of
// hits, nearest first.
size_t PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                std::vector<RaycastHit>& hits, float maxDistance,
                                uint32_t layerMask, TriggerQuery triggers) {
    Impl& impl = *_impl;
    // Cleared ahead of the early return, so a rejected ray leaves no old hits behind.
    hits.clear();
    const float length = glm::length(direction);
    if (impl.liveBodies == 0 || !(length > 0.0f) || !(maxDistance > 0.0f)) {
        return 0;
    }
    const Vector3 unit = direction / length;
    const float rayLength = impl.RayLength(origin, maxDistance);
    // The collector appends to this shared buffer, which still holds the previous cast's hits.
    impl.rawHits.clear();
    Impl::RayCollector collector(impl, layerMask, triggers, false);
    impl.world.rayTest(ToBullet(origin), ToBullet(origin + unit * rayLength), collector);
    // Bullet reports hits in the order it visits objects, not by distance.
    std::sort(
        impl.rawHits.begin(), impl.rawHits.end(),
        [&impl](const Impl::RawHit& a, const Impl::RawHit& b) { return impl.HitBefore(a, b); });
    hits.resize(impl.rawHits.size());
    for (size_t i = 0; i < impl.rawHits.size(); ++i) {
        const Impl::RawHit& raw = impl.rawHits[i];
        RaycastHit& hit = hits[i];
        hit.collider = core::Ref<Collider>(impl.bodies[raw.body].collider);
        hit.distance = raw.fraction * rayLength;
        hit.point = origin + unit * hit.distance;
        hit.normal = FromBullet(raw.normal.fuzzyZero() ? raw.normal : raw.normal.normalized());
    }
    return hits.size();
}

}  // namespace engine::physics
