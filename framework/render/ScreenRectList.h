#pragma once

#include <span>
#include <vector>

#include "engine/render/CommandBuffer.h"
#include "framework/render/ScreenRect.h"

namespace framework::render {

// Screen rectangles that cover what a feature drew, so that its full-screen passes can be drawn
// over each of them alone. Every pixel of the rectangles added lies in one of the list (or
// more: the passes give a pixel the same result however often they draw it). A rectangle that
// another holds is dropped, two whose join adds little are joined, and past a limit the one
// whose join grows least is joined: on a software renderer each draw costs about as much as
// the pass over ten thousand pixels. Clear keeps the storage, so a list reused every frame
// stops allocating.
class ScreenRectList {
public:
    static constexpr size_t MaxRects = 8;
    // Two rectangles are joined when their join covers no more than both and this many pixels,
    // or this share of the smaller one.
    static constexpr float JoinPixels = 6000.0f;
    static constexpr float JoinSlack = 0.25f;

    void Clear() { _rects.clear(); }
    void Add(ScreenRect rect);
    void Add(const ScreenRectList& other);
    bool IsEmpty() const { return _rects.empty(); }
    std::span<const ScreenRect> Rects() const { return _rects; }
    // Adds every rectangle of another list grown by x pixels left and right and y up and down.
    void AddExpanded(const ScreenRectList& other, float x, float y);
    // The pixels of a width by height target that the rectangles cover, each in exactly one of
    // the rectangles written to pixels (which it clears first): for passes that blend into what
    // is there, which must not touch a pixel twice.
    void ToDisjointPixelRects(int width, int height,
                              std::vector<engine::render::PixelRect>& pixels) const;

private:
    std::vector<ScreenRect> _rects;
};

}  // namespace framework::render
