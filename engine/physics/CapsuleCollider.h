#pragma once

#include "engine/physics/Collider.h"
#include "engine/serial/EnumNames.h"

namespace engine::physics {

// A capsule along one local axis: height runs from cap tip to cap tip (never less than the
// diameter). The axis scale stretches the height, the larger other scale the radius.
class CapsuleCollider final : public Collider {
public:
    enum class Direction { X = 0, Y = 1, Z = 2 };

    float GetRadius() const { return _radius; }
    void SetRadius(float radius);
    float GetHeight() const { return _height; }
    void SetHeight(float height);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);

    ColliderShape WorldShape(const Vector3& lossyScale) const override;

    template <class V>
    void VisitFields(V& v) {
        Collider::VisitFields(v);
        v("radius", _radius);
        v("height", _height);
        v("direction", _direction);
    }

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    Direction _direction = Direction::Y;
};

}  // namespace engine::physics

namespace engine::serial {
template <>
struct EnumNames<physics::CapsuleCollider::Direction> {
    using Direction = physics::CapsuleCollider::Direction;
    static constexpr std::array<std::pair<Direction, std::string_view>, 3> values{
        {{Direction::X, "X"}, {Direction::Y, "Y"}, {Direction::Z, "Z"}}};
};
}  // namespace engine::serial
