/*
 * Keeps copies of one template object for reuse instead of building a new one each time. Make
 * builds a copy under an inactive holder object, records its poses and members, and sets the pool
 * as its recycler. Take moves a parked copy, or a new one if none is parked, out to the caller's
 * parent. Recycle puts the recorded state back and returns the copy to the holder. _copies owns
 * the records while _parked holds plain pointers into them, so a record must leave _parked before
 * it is freed.
 */
#include "framework/utilities/ObjectPool.h"

#include <algorithm>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/ReferenceFollower.h"
#include "engine/serial/SceneReader.h"

namespace framework::utilities {

namespace {

// Calls visit for the object and every descendant, parents first; stops at the first false.
template <class Visit>
bool EachMember(engine::core::GameObject& object, Visit&& visit) {
    if (!visit(object)) {
        return false;
    }
    for (engine::core::Transform* child : object.GetTransform().Children()) {
        if (!EachMember(child->GetGameObject(), visit)) {
            return false;
        }
    }
    return true;
}

}  // namespace

ObjectPool::ObjectPool(engine::core::Runtime& runtime,
                       std::shared_ptr<const engine::serial::Template> original,
                       engine::core::Transform& home)
    : _runtime(runtime), _original(std::move(original)), _home(&home) {}

// Copies still in use may outlive the pool, so their pointer back to it is cleared. Parked copies
// sit under the holder, which is destroyed last.
ObjectPool::~ObjectPool() {
    for (const auto& copy : _copies) {
        if (Lives(*copy)) {
            copy->object->SetRecycler(nullptr);
        }
    }
    if (engine::core::GameObject* holder = _holder.Get()) {
        _runtime.Destroy(*holder);
    }
}

int ObjectPool::Parked() const {
    // Entries whose objects are gone stay in the list until the next Take, so they are left out of
    // the count.
    return static_cast<int>(std::count_if(_parked.begin(), _parked.end(),
                                          [](const Copy* copy) { return Lives(*copy); }));
}

void ObjectPool::Warm(int count) {
    // A negative count is raised to 0, since converting it to size_t would ask for a huge
    // reservation.
    _copies.reserve(static_cast<size_t>(std::max(count, 0)));
    _parked.reserve(static_cast<size_t>(std::max(count, 0)));
    while (Made() < count) {
        Copy* copy = Make();
        // Make fails when the template, scene reader or holder is lacking; stopping here avoids an
        // endless loop.
        if (copy == nullptr) {
            return;
        }
        copy->parked = true;
        _parked.push_back(copy);
    }
}

engine::core::GameObject* ObjectPool::Take(engine::core::Transform* parent) {
    // Copies a scene load took away are gone for good.
    std::erase_if(_parked, [](const Copy* copy) { return !Lives(*copy); });
    // This must follow the clean-up of _parked: freeing the records first would leave that list's
    // check reading deleted copies.
    std::erase_if(_copies, [](const std::unique_ptr<Copy>& copy) { return !Lives(*copy); });
    Copy* copy = nullptr;
    if (_parked.empty()) {
        copy = Make();
    } else {
        // The copy parked last is reused first.
        copy = _parked.back();
        _parked.pop_back();
    }
    if (copy == nullptr) {
        return nullptr;
    }
    copy->parked = false;
    // Out of the inactive holder, its lifecycle starts as a new copy's would.
    copy->object->GetTransform().SetParent(parent, false);
    return copy->object;
}

ObjectPool::Copy* ObjectPool::Make() {
    auto* reader = _runtime.GetSystem<engine::serial::SceneReader>();
    engine::core::Transform* holder = Holder();
    if (!_original || reader == nullptr || holder == nullptr) {
        return nullptr;
    }
    engine::core::GameObject& object = reader->Instantiate(*_original, holder);
    auto copy = std::make_unique<Copy>();
    copy->object = &object;
    copy->anchor = object.GetAnchor();
    // Poses are stored parents first, the order in which Recycle later walks the object to compare
    // it. The members list gathers the anchors of every object, transform and component for the
    // reference follower.
    EachMember(object, [&copy](engine::core::GameObject& member) {
        engine::core::Transform& transform = member.GetTransform();
        copy->poses.push_back({&transform, transform.GetLocalPosition(),
                               transform.GetLocalRotation(), transform.GetLocalScale()});
        copy->members.push_back(member.GetAnchor().get());
        copy->members.push_back(transform.GetAnchor().get());
        for (const auto& component : member.Components()) {
            copy->members.push_back(component->GetAnchor().get());
        }
        return true;
    });
    object.SetRecycler(this);
    // A second walk, so that OnPooled runs only after the whole copy is recorded and its recycler
    // is set.
    EachMember(object, [](engine::core::GameObject& member) {
        for (const auto& component : member.Components()) {
            component->OnPooled();
        }
        return true;
    });
    _copies.push_back(std::move(copy));
    // The address stays valid while _copies grows, because the vector moves the owning pointers
    // and not the records.
    return _copies.back().get();
}

engine::core::Transform* ObjectPool::Holder() {
    // The holder is made on first need, and made again if it has gone while the home remains. With
    // neither, there is nowhere to park and the callers get null.
    if (!_holder && _home) {
        engine::core::GameObject& holder =
            _home->GetGameObject().GetScene().CreateGameObject("Pool", _home.Get());
        holder.SetActive(false);
        _holder = &holder;
    }
    if (!_holder) {
        return nullptr;
    }
    return &_holder->GetTransform();
}

void ObjectPool::Recycle(engine::core::GameObject& object) {
    auto found = std::find_if(_copies.begin(), _copies.end(),
                              [&object](const auto& copy) { return copy->object == &object; });
    engine::core::Transform* holder = Holder();
    if (found == _copies.end() || holder == nullptr) {
        // An object that isn't a copy of this pool, or can't be parked, is really destroyed; the
        // recycler is cleared first so that it isn't handed back here.
        object.SetRecycler(nullptr);
        _runtime.Destroy(object);
        return;
    }
    Copy& copy = **found;
    // A copy whose objects changed in its life is no longer the template's: it is deleted.
    size_t index = 0;
    const bool same = EachMember(object, [&copy, &index](engine::core::GameObject& member) {
        // With three recorded poses, an added fourth object fails the index check, and a lost one
        // leaves the index at 2, which the test below catches. A replaced or reordered object
        // fails the transform comparison.
        return index < copy.poses.size() && copy.poses[index++].transform == &member.GetTransform();
    });
    if (!same || index != copy.poses.size()) {
        Forget(copy);
        _runtime.Destroy(object);
        return;
    }
    const auto* registry = _runtime.GetSystem<engine::serial::ComponentRegistry>();
    engine::serial::ReferenceFollower follower(copy.members);
    for (const Pose& pose : copy.poses) {
        pose.transform->SetLocalPositionAndRotation(pose.position, pose.rotation);
        pose.transform->SetLocalScale(pose.scale);
        // Without a registry only the poses are restored; component types it doesn't know are
        // passed over in the same way.
        if (registry == nullptr) {
            continue;
        }
        for (const auto& component : pose.transform->GetGameObject().Components()) {
            if (const auto* type = registry->Find(std::type_index(typeid(*component)))) {
                type->follow(*component, follower);
            }
        }
    }
    object.GetTransform().SetParent(holder, false);
    // Destroying a parked copy again parks it once.
    if (!copy.parked) {
        copy.parked = true;
        _parked.push_back(&copy);
    }
}

// Erasing from _copies frees the record, so the caller's reference is dead afterwards; Recycle
// goes on with the object alone.
void ObjectPool::Forget(Copy& copy) {
    copy.object->SetRecycler(nullptr);
    std::erase(_parked, &copy);
    std::erase_if(_copies, [&copy](const auto& owned) { return owned.get() == &copy; });
}

}  // namespace framework::utilities
