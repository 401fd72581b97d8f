#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/Ray.h"
#include "engine/serial/EnumNames.h"
#include "engine/serial/FieldRange.h"

namespace engine::render {

using math::Color;

class RenderTexture;

// What a camera clears its target to before drawing.
enum class CameraClearFlags { SolidColor, Depth, Nothing };

}  // namespace engine::render

namespace engine::serial {
template <>
struct EnumNames<render::CameraClearFlags> {
    static constexpr std::array<std::pair<render::CameraClearFlags, std::string_view>, 3> values{
        {{render::CameraClearFlags::SolidColor, "SolidColor"},
         {render::CameraClearFlags::Depth, "Depth"},
         {render::CameraClearFlags::Nothing, "Nothing"}}};
};
}  // namespace engine::serial

namespace engine::render {

// Looks along its object's +Z and draws the scene into the camera target, in perspective or
// orthographically; with a target texture it draws into that instead of the screen. Screen
// points are pixels from the top-left corner of the target, as scripted input and state
// reports give them; the render system keeps the pixel size current.
class Camera : public core::Behaviour {
public:
    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Vertical field of view in degrees (perspective).
    float GetFieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    // Half the view's height in world units (orthographic).
    float GetOrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float GetNearClipPlane() const { return _near; }
    void SetNearClipPlane(float distance) { _near = distance; }
    float GetFarClipPlane() const { return _far; }
    void SetFarClipPlane(float distance) { _far = distance; }
    const Color& GetBackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& color) { _backgroundColor = color; }
    CameraClearFlags GetClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    // Cameras draw in increasing depth; later ones draw over earlier ones.
    float GetDepth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    // Where the camera draws: null for the screen.
    const std::shared_ptr<RenderTexture>& GetTargetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) {
        _targetTexture = std::move(texture);
    }

    int PixelWidth() const { return _pixelWidth; }
    int PixelHeight() const { return _pixelHeight; }
    void SetPixelSize(int width, int height);
    float Aspect() const;

    // World to OpenGL eye space: the world is left-handed, GL's eye space right-handed, so Z
    // is mirrored here and the camera looks down -Z there.
    math::Matrix4 GetWorldToCameraMatrix() const;
    // Eye space to GL clip space.
    math::Matrix4 GetProjectionMatrix() const;

    // The ray from the near plane through a screen point (x, y from the top left).
    math::Ray ScreenPointToRay(const math::Vector2& screen) const;
    // Screen x and y (from the top left) of a world point, and its distance in front of the
    // camera as z; z is negative behind the camera.
    math::Vector3 WorldToScreenPoint(const math::Vector3& world) const;

    template <class V>
    void VisitFields(V& v) {
        v("orthographic", _orthographic);
        v("fieldOfView", _fieldOfView, serial::FieldRange::Above(0, 179));
        v("orthographicSize", _orthographicSize);
        v("nearClipPlane", _near);
        v("farClipPlane", _far);
        v("backgroundColor", _backgroundColor);
        v("clearFlags", _clearFlags);
        v("depth", _depth);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _orthographic = false;
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    Color _backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
    float _depth = 0.0f;
    std::shared_ptr<RenderTexture> _targetTexture;
    int _pixelWidth = 1280;
    int _pixelHeight = 720;
};

}  // namespace engine::render
