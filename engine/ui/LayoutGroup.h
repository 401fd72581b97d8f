#pragma once

#include <span>

#include "engine/core/Behaviour.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

class RectTransform;

// Places the active child rects of its object, overriding their anchors, anchored positions
// and sizes. The UI system calls Arrange at each layout, before laying out the children.
// Padding keeps space inside the edges; child alignment places the block of children in what
// is left.
class LayoutGroup : public core::Behaviour {
public:
    const RectOffset& GetPadding() const { return _padding; }
    void SetPadding(const RectOffset& padding) { _padding = padding; }
    TextAnchor GetChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }

    // Positions the children inside the group's own local rect.
    virtual void Arrange(const Rect& rect, std::span<RectTransform* const> children) = 0;

    template <class V>
    void VisitFields(V& v) {
        v("padding", _padding);
        v("childAlignment", _childAlignment);
    }

protected:
    // The padded content area of the rect.
    Rect ContentArea(const Rect& rect) const;
    // Puts a child's rect at a place in the parent's local rect (lower-left corner and size).
    static void Place(RectTransform& child, const Rect& parentRect, const Rect& placed);

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

// Children one under the other, from the top, each at its own size (or the content width when
// it is set to control the children's width). A child that is itself a vertical group fitting
// its height gets the height of its own active children, padding and spacing included, so
// groups of any length stack without gaps.
class VerticalLayoutGroup : public LayoutGroup {
public:
    float GetSpacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    void SetControlChildWidth(bool control) { _controlChildWidth = control; }
    bool GetFitHeight() const { return _fitHeight; }
    void SetFitHeight(bool fit) { _fitHeight = fit; }

    void Arrange(const Rect& rect, std::span<RectTransform* const> children) override;

    // The height a vertical layout gives this rect: its children's when it fits them, else
    // its own.
    static float PreferredHeight(const RectTransform& rect);

    template <class V>
    void VisitFields(V& v) {
        LayoutGroup::VisitFields(v);
        v("spacing", _spacing);
        v("controlChildWidth", _controlChildWidth);
        v("fitHeight", _fitHeight);
    }

private:
    float _spacing = 0.0f;
    bool _controlChildWidth = false;
    bool _fitHeight = false;
};

// Children side by side from the left, each at its own size (or the content height when it is
// set to control the children's height).
class HorizontalLayoutGroup : public LayoutGroup {
public:
    float GetSpacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    void SetControlChildHeight(bool control) { _controlChildHeight = control; }

    void Arrange(const Rect& rect, std::span<RectTransform* const> children) override;

    template <class V>
    void VisitFields(V& v) {
        LayoutGroup::VisitFields(v);
        v("spacing", _spacing);
        v("controlChildHeight", _controlChildHeight);
    }

private:
    float _spacing = 0.0f;
    bool _controlChildHeight = false;
};

// Children in cells of one size, rows from the top, left to right; a column count of 0 fits
// as many columns as the width allows.
class GridLayoutGroup : public LayoutGroup {
public:
    void SetCellSize(math::Vector2 size) { _cellSize = size; }
    void SetSpacing(math::Vector2 spacing) { _spacing = spacing; }
    void SetColumnCount(int count) { _columnCount = count; }

    void Arrange(const Rect& rect, std::span<RectTransform* const> children) override;

    template <class V>
    void VisitFields(V& v) {
        LayoutGroup::VisitFields(v);
        v("cellSize", _cellSize);
        v("spacing", _spacing);
        v("columnCount", _columnCount);
    }

private:
    math::Vector2 _cellSize{100.0f};
    math::Vector2 _spacing{0.0f};
    int _columnCount = 0;
};

}  // namespace engine::ui
