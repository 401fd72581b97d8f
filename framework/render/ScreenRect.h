#pragma once

#include "engine/render/CommandBuffer.h"
#include "engine/render/Mesh.h"

namespace engine::render {
class Camera;
}

namespace framework::render {

// A rectangle of a camera's screen in pixels from the top left (as screen points are given),
// or nothing. The features draw their full-screen passes only over the rectangles of what they
// draw, through scissor rects made from it.
class ScreenRect {
public:
    static ScreenRect Empty() { return {}; }
    static ScreenRect Whole(const engine::render::Camera& camera);
    // Where a world box shows: around its eight corners projected; the whole screen when a
    // corner lies behind the camera, where the projection folds over.
    static ScreenRect Of(const engine::render::Camera& camera,
                         const engine::render::Bounds& bounds);
    // The box's size on screen: the length of its minimum-to-maximum corner span over the
    // screen's width and height, from 0 to 1.
    static float SizeOnScreen(const engine::render::Camera& camera,
                              const engine::render::Bounds& bounds);

    bool IsEmpty() const { return _empty; }
    void Include(const ScreenRect& other);
    bool Overlaps(const ScreenRect& other) const;
    bool Contains(const ScreenRect& other) const;
    float Area() const;
    // Grown by x pixels left and right and y pixels up and down.
    ScreenRect Expanded(float x, float y) const;
    // The whole pixels it touches, from the bottom left of a target of that size and within it.
    engine::render::PixelRect ToPixelRect(int width, int height) const;

private:
    bool _empty = true;
    float _xMin = 0.0f;
    float _yMin = 0.0f;
    float _xMax = 0.0f;
    float _yMax = 0.0f;
};

}  // namespace framework::render
