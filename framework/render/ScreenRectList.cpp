#include "framework/render/ScreenRectList.h"

#include <algorithm>
#include <limits>

namespace framework::render {

using engine::render::PixelRect;

namespace {

bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Appends the parts of piece outside cover, which overlaps it: the rows below and above it,
// and left and right of it in the rows they share.
void AppendOutside(const PixelRect& piece, const PixelRect& cover, std::vector<PixelRect>& out) {
    const int bottom = std::max(piece.y, cover.y);
    const int top = std::min(piece.y + piece.height, cover.y + cover.height);
    const PixelRect parts[] = {
        {piece.x, piece.y, piece.width, bottom - piece.y},
        {piece.x, top, piece.width, piece.y + piece.height - top},
        {piece.x, bottom, cover.x - piece.x, top - bottom},
        {cover.x + cover.width, bottom, piece.x + piece.width - cover.x - cover.width,
         top - bottom},
    };
    for (const PixelRect& part : parts) {
        if (!part.IsEmpty()) {
            out.push_back(part);
        }
    }
}

}  // namespace

void ScreenRectList::Add(ScreenRect rect) {
    if (rect.IsEmpty()) {
        return;
    }
    // A joined rectangle may hold or join others, so look again until nothing changes.
    for (size_t i = 0; i < _rects.size();) {
        if (_rects[i].Contains(rect)) {
            return;
        }
        ScreenRect joined = _rects[i];
        joined.Include(rect);
        const float added = joined.Area() - _rects[i].Area() - rect.Area();
        if (rect.Contains(_rects[i]) || added <= JoinPixels ||
            added <= JoinSlack * std::min(_rects[i].Area(), rect.Area())) {
            rect = joined;
            _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    if (_rects.size() < MaxRects) {
        _rects.push_back(rect);
        return;
    }
    // Full: join the new one with the rectangle it grows least.
    size_t best = 0;
    float growth = std::numeric_limits<float>::max();
    for (size_t i = 0; i < _rects.size(); ++i) {
        ScreenRect joined = _rects[i];
        joined.Include(rect);
        const float added = joined.Area() - _rects[i].Area();
        if (added < growth) {
            growth = added;
            best = i;
        }
    }
    rect.Include(_rects[best]);
    _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(best));
    Add(rect);
}

void ScreenRectList::Add(const ScreenRectList& other) {
    for (const ScreenRect& rect : other._rects) {
        Add(rect);
    }
}

void ScreenRectList::AddExpanded(const ScreenRectList& other, float x, float y) {
    for (const ScreenRect& rect : other._rects) {
        Add(rect.Expanded(x, y));
    }
}

void ScreenRectList::ToDisjointPixelRects(int width, int height,
                                          std::vector<PixelRect>& pixels) const {
    pixels.clear();
    for (const ScreenRect& rect : _rects) {
        const size_t first = pixels.size();
        const PixelRect whole = rect.ToPixelRect(width, height);
        if (whole.IsEmpty()) {
            continue;
        }
        pixels.push_back(whole);
        // Cut away what the earlier rectangles' pieces cover; the parts cut off go to the end,
        // outside the piece they were cut by.
        for (size_t earlier = 0; earlier < first; ++earlier) {
            const PixelRect cover = pixels[earlier];
            for (size_t i = first; i < pixels.size();) {
                if (!Overlap(pixels[i], cover)) {
                    ++i;
                    continue;
                }
                const PixelRect piece = pixels[i];
                pixels.erase(pixels.begin() + static_cast<std::ptrdiff_t>(i));
                AppendOutside(piece, cover, pixels);
            }
        }
    }
}

}  // namespace framework::render
