#include "framework/render/ScreenRectList.h"

#include <algorithm>
#include <limits>

namespace framework::render {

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

}  // namespace framework::render
