/*
 * Works out a rectangle for each child and writes it into the child's anchors, size delta and
 * anchored position through Place. The three arrangers share a pattern: take the padding off,
 * measure the whole block of children, align that block by the anchor fraction, then walk the
 * children in order. Because y grows upwards, columns and grid rows start from a top edge and
 * subtract. Vertical groups measure recursively, so a nested group that fits its height is given
 * room for its content.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

using math::Vector2;

Rect LayoutGroup::ContentArea(const Rect& rect) const {
    return Rect{
        rect.min + Vector2(_padding.left, _padding.bottom),
        rect.size - Vector2(_padding.left + _padding.right, _padding.top + _padding.bottom)};
}

void LayoutGroup::Place(RectTransform& child, const Rect& parentRect, const Rect& placed) {
    // Anchored to the parent's lower-left corner, so the anchored position is the pivot's
    // offset from it.
    child.SetAnchorMin(Vector2(0.0f));
    child.SetAnchorMax(Vector2(0.0f));
    child.SetSizeDelta(placed.size);
    // With both anchors on one point, the size delta is the whole size. On x, a child 40 wide
    // placed at 10 in a parent starting at -50, pivot 0.5, gets 10 + 50 + 20 = 80.
    child.SetAnchoredPosition(placed.min - parentRect.min + child.GetPivot() * placed.size);
}

float VerticalLayoutGroup::PreferredHeight(const RectTransform& rect) {
    const auto* group = rect.GetComponent<VerticalLayoutGroup>();
    if (group == nullptr || !group->IsEnabled() || !group->_fitHeight) {
        return rect.GetSizeDelta().y;
    }
    float height = group->GetPadding().top + group->GetPadding().bottom;
    int count = 0;
    for (const core::Transform* child : rect.GetTransform().Children()) {
        const core::GameObject& object = child->GetGameObject();
        const auto* childRect = object.GetComponent<RectTransform>();
        // Skipped children add neither height nor a gap.
        if (object.ActiveSelf() && childRect != nullptr) {
            height += PreferredHeight(*childRect);
            ++count;
        }
    }
    // One gap fewer than children, and none for an empty group: padding 5 and 5, heights 20 and 30
    // and spacing 4 give 64.
    return height + group->_spacing * static_cast<float>(std::max(count, 1) - 1);
}

void VerticalLayoutGroup::Arrange(const Rect& rect, std::span<RectTransform* const> children) {
    const Rect area = ContentArea(rect);
    const Vector2 fraction = AnchorFraction(GetChildAlignment());
    float total = 0.0f;
    for (const RectTransform* child : children) {
        total += PreferredHeight(*child);
    }
    // The size is unsigned, so without the maximum an empty list would wrap around instead of
    // giving no gaps.
    total += _spacing * static_cast<float>(std::max<size_t>(children.size(), 1) - 1);
    // The free height is shared out by the alignment: an area from 0 to 100 with a total of 60 and
    // a fraction of 0.5 starts at 80 and ends at 20.
    float top = area.Max().y - (area.size.y - total) * (1.0f - fraction.y);
    for (RectTransform* child : children) {
        // The height must be measured as in the total above, or the block would no longer match
        // its alignment.
        Vector2 size{child->GetSizeDelta().x, PreferredHeight(*child)};
        if (_controlChildWidth) {
            size.x = area.size.x;
        }
        const float x = area.min.x + (area.size.x - size.x) * fraction.x;
        Place(*child, rect, Rect{{x, top - size.y}, size});
        top -= size.y + _spacing;
    }
}

void HorizontalLayoutGroup::Arrange(const Rect& rect, std::span<RectTransform* const> children) {
    const Rect area = ContentArea(rect);
    const Vector2 fraction = AnchorFraction(GetChildAlignment());
    float total = 0.0f;
    for (const RectTransform* child : children) {
        total += child->GetSizeDelta().x;
    }
    total += _spacing * static_cast<float>(std::max<size_t>(children.size(), 1) - 1);
    float left = area.min.x + (area.size.x - total) * fraction.x;
    for (RectTransform* child : children) {
        Vector2 size = child->GetSizeDelta();
        if (_controlChildHeight) {
            size.y = area.size.y;
        }
        const float y = area.min.y + (area.size.y - size.y) * fraction.y;
        Place(*child, rect, Rect{{left, y}, size});
        left += size.x + _spacing;
    }
}

void GridLayoutGroup::Arrange(const Rect& rect, std::span<RectTransform* const> children) {
    // No children would bring the column count down to 0 and make the row count divide by it.
    if (children.empty()) {
        return;
    }
    const Rect area = ContentArea(rect);
    const Vector2 fraction = AnchorFraction(GetChildAlignment());
    int columns = _columnCount;
    if (columns <= 0) {
        // The last column needs no spacing after it, so one spacing is added to the width: 320
        // wide with cells of 100 and spacing 10 gives 330 / 110 = 3. A width too small for one
        // cell still gets one column.
        columns = std::max(1, static_cast<int>(std::floor((area.size.x + _spacing.x) /
                                                          (_cellSize.x + _spacing.x))));
    }
    const int count = static_cast<int>(children.size());
    // Columns that would stay empty must not widen the block, or a short single row would be
    // aligned wrongly.
    columns = std::min(columns, count);
    // Rounds up, so 7 children in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Vector2 block{columns * _cellSize.x + (columns - 1) * _spacing.x,
                        rows * _cellSize.y + (rows - 1) * _spacing.y};
    const float left = area.min.x + (area.size.x - block.x) * fraction.x;
    const float top = area.Max().y - (area.size.y - block.y) * (1.0f - fraction.y);
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        // This is the cell's lower edge, hence row + 1 cell heights: row 1 with cells of 100 and
        // spacing 10 lies 210 below the top.
        const Vector2 low{left + column * (_cellSize.x + _spacing.x),
                          top - (row + 1) * _cellSize.y - row * _spacing.y};
        Place(*children[static_cast<size_t>(i)], rect, Rect{low, _cellSize});
    }
}

}  // namespace engine::ui
