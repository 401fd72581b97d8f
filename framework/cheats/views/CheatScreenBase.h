#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/cheats/views/CheatViewBase.h"

namespace framework::cheats::views {

// A page of the cheat screen, or the screen itself: a container for its children and a drawing
// surface (the canvas on its object) that Show switches. A hidden page draws nothing and catches
// no input, but keeps its content.
class CheatScreenBase : public CheatViewBase {
public:
    engine::ui::RectTransform* Root() const { return _root.Get(); }
    // The drawing surface is enabled.
    bool IsActive() const;
    virtual void Show(bool show);

    template <class V>
    void VisitFields(V& v) {
        CheatViewBase::VisitFields(v);
        v("_root", _root);
    }

protected:
    // The canvas on this object, or null.
    engine::ui::Canvas* Surface() const { return GetComponent<engine::ui::Canvas>(); }

private:
    engine::core::Ref<engine::ui::RectTransform> _root;
};

}  // namespace framework::cheats::views
