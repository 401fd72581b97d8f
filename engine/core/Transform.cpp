/*
 * Keeps a tree of transforms in which the local position, rotation and scale are stored and the
 * world values are derived from the parent chain. Setters of world values convert into the
 * parent's space and go through the local setters, which mark the whole subtree dirty; a matrix is
 * rebuilt when it is next read. World rotation and lossy scale are not cached but multiplied up
 * the chain on each call. A transform without a parent is listed among its scene's roots, so
 * reparenting must keep parent pointers and sibling lists in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine::core {

Transform::~Transform() = default;

std::vector<Transform*>* Transform::Siblings() const {
    if (_parent != nullptr) {
        return &_parent->_children;
    }
    return &GetGameObject().GetScene()._roots;
}

size_t Transform::SiblingCount() const {
    return Siblings()->size();
}

int Transform::GetSiblingIndex() const {
    const auto* siblings = Siblings();
    auto it = std::find(siblings->begin(), siblings->end(), this);
    return it == siblings->end() ? -1 : static_cast<int>(it - siblings->begin());
}

void Transform::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    auto it = std::find(siblings->begin(), siblings->end(), this);
    if (it == siblings->end()) {
        return;
    }
    // Removal comes first, so the index counts places among the remaining siblings: in A, B, C,
    // moving A to 1 gives B, A, C, and 2 or more puts it last.
    siblings->erase(it);
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings->size()));
    siblings->insert(siblings->begin() + clamped, this);
}

// The walk starts at this transform, so it counts as a child of itself; SetParent relies on that
// to refuse making a transform its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at != nullptr; at = at->_parent) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

Transform& Transform::Root() {
    Transform* at = this;
    while (at->_parent != nullptr) {
        at = at->_parent;
    }
    return *at;
}

// Each round takes one name off the path and looks at direct children only. The first match wins
// and there is no going back: for "A/B", if the first A has no B the result is null even when a
// second A has one. An empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const Transform* child : at->_children) {
            if (child->GetGameObject().GetName() == name) {
                next = child;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        at = next;
    }
    return const_cast<Transform*>(at);
}

std::string Transform::GetPath() const {
    std::string path = GetGameObject().GetName();
    for (const Transform* at = _parent; at != nullptr; at = at->_parent) {
        path.insert(0, at->GetGameObject().GetName() + "/");
    }
    return path;
}

void Transform::DetachFromParent() {
    // The list is chosen by _parent, so it must be fetched before the pointer is cleared.
    // Afterwards the transform is in no list until the caller adds it to one.
    auto* siblings = Siblings();
    siblings->erase(std::remove(siblings->begin(), siblings->end(), this), siblings->end());
    _parent = nullptr;
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Nothing changes here, so the sibling order and the version stay as they are.
    if (parent == _parent) {
        return true;
    }
    // A cycle would keep the walks up the parent chain and the walk down in MarkDirty from ever
    // ending.
    if (parent != nullptr && parent->IsChildOf(*this)) {
        return false;
    }
    // The world pose has to be read while the old parent is still linked.
    const Vector3 worldPosition = GetPosition();
    const Quaternion worldRotation = GetRotation();
    const Vector3 worldScale = GetLossyScale();

    DetachFromParent();
    GameObject& object = GetGameObject();
    if (parent != nullptr) {
        _parent = parent;
        parent->_children.push_back(this);
        Scene& parentScene = parent->GetGameObject().GetScene();
        if (&parentScene != &object.GetScene()) {
            object.MoveToScene(parentScene);
        }
    } else {
        object.GetScene()._roots.push_back(this);
    }

    if (worldPositionStays) {
        const Quaternion parentRotation = parent ? parent->GetRotation() : Quaternion(1, 0, 0, 0);
        const Vector3 parentScale = parent ? parent->GetLossyScale() : Vector3(1.0f);
        _localPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
        _localRotation = glm::normalize(glm::inverse(parentRotation) * worldRotation);
        _localScale = worldScale / glm::max(parentScale, Vector3(1e-6f));
    }
    // Needed even when the local values were kept, because a new parent changes the world pose.
    MarkDirty();
    object.RefreshHierarchy();
    return true;
}

// Does not stop at children that are already dirty: their versions must rise with each change, or
// a system comparing versions would miss one. The cost grows with the size of the subtree.
void Transform::MarkDirty() {
    ++_version;
    _dirty = true;
    for (Transform* child : _children) {
        child->MarkDirty();
    }
}

void Transform::SetLocalPosition(const Vector3& position) {
    _localPosition = position;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    // Keeps rounding errors from building up when rotations are composed again and again, as
    // Rotate does.
    _localRotation = glm::normalize(rotation);
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& scale) {
    _localScale = scale;
    MarkDirty();
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    _localPosition = position;
    _localRotation = glm::normalize(rotation);
    // One pass for both values, so the subtree is walked once and versions rise by one.
    MarkDirty();
}

Transform::Vector3 Transform::GetLocalEulerAngles() const {
    return math::ToEulerDegrees(_localRotation);
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(math::EulerDegrees(degrees));
}

const Transform::Matrix4& Transform::GetLocalToWorldMatrix() const {
    if (_dirty) {
        // Applied right to left: scale, then rotation, then translation. With no rotation, a scale
        // of 2 and a position of 5 on x, the local x of 1 becomes 7.
        Matrix4 local = glm::translate(Matrix4(1.0f), _localPosition) *
                        glm::mat4_cast(_localRotation) * glm::scale(Matrix4(1.0f), _localScale);
        // The recursion brings stale ancestors up to date first and stops at the first clean one.
        _localToWorld = _parent ? _parent->GetLocalToWorldMatrix() * local : local;
        _dirty = false;
    }
    return _localToWorld;
}

Transform::Matrix4 Transform::GetWorldToLocalMatrix() const {
    return glm::inverse(GetLocalToWorldMatrix());
}

Transform::Vector3 Transform::GetPosition() const {
    // The fourth column holds the translation, which is where the local origin lands in the world.
    return Vector3(GetLocalToWorldMatrix()[3]);
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Transform::Quaternion Transform::GetRotation() const {
    Quaternion rotation = _localRotation;
    for (const Transform* at = _parent; at != nullptr; at = at->_parent) {
        // Ancestors multiply from the left, giving root * ... * parent * local.
        rotation = at->_localRotation * rotation;
    }
    return rotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Quaternion parentRotation = _parent ? _parent->GetRotation() : Quaternion(1, 0, 0, 0);
    // Solves parent * local = world for the local rotation.
    SetLocalRotation(glm::inverse(parentRotation) * rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Transform::Vector3 Transform::GetEulerAngles() const {
    return math::ToEulerDegrees(GetRotation());
}

void Transform::SetEulerAngles(const Vector3& degrees) {
    SetRotation(math::EulerDegrees(degrees));
}

Transform::Vector3 Transform::GetLossyScale() const {
    Vector3 scale = _localScale;
    for (const Transform* at = _parent; at != nullptr; at = at->_parent) {
        // A product per axis that leaves out the rotations between levels, so it is only
        // approximate where a rotated child sits under a non-uniform scale.
        scale *= at->_localScale;
    }
    return scale;
}

Transform::Vector3 Transform::TransformPoint(const Vector3& point) const {
    // The w of 1 makes the translation count.
    return Vector3(GetLocalToWorldMatrix() * math::Vector4(point, 1.0f));
}

Transform::Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return Vector3(GetWorldToLocalMatrix() * math::Vector4(point, 1.0f));
}

Transform::Vector3 Transform::TransformDirection(const Vector3& direction) const {
    // Uses the rotation alone, so position and scale have no effect and the length is kept.
    return GetRotation() * direction;
}

Transform::Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return glm::inverse(GetRotation()) * direction;
}

Transform::Vector3 Transform::Forward() const {
    return GetRotation() * Vector3(0, 0, 1);
}

Transform::Vector3 Transform::Right() const {
    return GetRotation() * Vector3(1, 0, 0);
}

Transform::Vector3 Transform::Up() const {
    return GetRotation() * Vector3(0, 1, 0);
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    SetRotation(math::LookRotation(target - GetPosition(), up));
}

void Transform::Translate(const Vector3& offset) {
    SetPosition(GetPosition() + offset);
}

void Transform::Rotate(const Vector3& eulerDegrees) {
    // Multiplying on the right turns the object about its own axes rather than its parent's.
    SetLocalRotation(_localRotation * math::EulerDegrees(eulerDegrees));
}

}  // namespace engine::core
