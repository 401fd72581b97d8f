#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine::core {

// Position, rotation and scale of a game object relative to its parent, and the hierarchy.
// World values are derived from the parent chain and cached until something above changes.
class Transform : public Component {
public:
    using Vector3 = math::Vector3;
    using Quaternion = math::Quaternion;
    using Matrix4 = math::Matrix4;

    Transform() = default;
    ~Transform() override;

    // Hierarchy. A child moves to its parent's scene. With worldPositionStays the object keeps
    // its world pose; otherwise it keeps its local values. Parenting under a descendant of
    // itself is refused.
    Transform* GetParent() const { return _parent; }
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    size_t ChildCount() const { return _children.size(); }
    Transform* GetChild(size_t index) const { return _children.at(index); }
    const std::vector<Transform*>& Children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingCount()) - 1); }
    bool IsChildOf(const Transform& ancestor) const;
    Transform& Root();
    // Finds a descendant by a path of child names separated by '/', such as "Body/Door".
    Transform* Find(std::string_view path) const;
    // Names from the scene root down to this object, separated by '/'.
    std::string GetPath() const;

    // Local values.
    const Vector3& GetLocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& position);
    const Quaternion& GetLocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    const Vector3& GetLocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& scale);
    Vector3 GetLocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    // World values.
    Vector3 GetPosition() const;
    void SetPosition(const Vector3& position);
    Quaternion GetRotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 GetEulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    Vector3 GetLossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    const Matrix4& GetLocalToWorldMatrix() const;
    Matrix4 GetWorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;

    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;
    void LookAt(const Vector3& target, const Vector3& up = Vector3(0, 1, 0));
    void Translate(const Vector3& offset);
    void Rotate(const Vector3& eulerDegrees);

    // Counts changes to this transform's world pose (its own or an ancestor's), so systems
    // that mirror it (colliders, renderers) can tell when to refresh.
    uint64_t Version() const { return _version; }

private:
    friend class GameObject;
    friend class Scene;
    friend class Runtime;

    void MarkDirty();
    size_t SiblingCount() const;
    void DetachFromParent();
    std::vector<Transform*>* Siblings() const;

    Vector3 _localPosition{0.0f};
    Quaternion _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 _localScale{1.0f};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    mutable Matrix4 _localToWorld{1.0f};
    mutable bool _dirty = true;
    uint64_t _version = 0;
};

}  // namespace engine::core
