#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/cheats/CheatValue.h"
#include "framework/cheats/ParameterInfo.h"
#include "framework/cheats/views/CheatEntryView.h"

namespace framework::cheats::views {

// One parameter's input on an operation's row. While it is the selected UI object (a press
// selects it) its name label moves up and grows to make room above the field.
class ACheatInputView : public CheatEntryView,
                        public engine::ui::ISelectHandler,
                        public engine::ui::IDeselectHandler {
public:
    using CheatEntryView::Initialize;

    virtual void Initialize(const ParameterInfo& info) = 0;
    virtual CheatValue InputValue() const = 0;
    virtual bool IsValid() const = 0;
    void Refresh() override {}

    void OnSelect() override;
    void OnDeselect() override;

    template <class V>
    void VisitFields(V& v) {
        CheatEntryView::VisitFields(v);
        v("_cheatNameContainer", _cheatNameContainer);
    }

protected:
    void Awake() override;

private:
    engine::core::Ref<engine::ui::RectTransform> _cheatNameContainer;
    engine::math::Vector2 _defaultNamePos{0.0f};
    engine::math::Vector2 _selectedNamePos{0.0f};
    engine::math::Vector2 _defaultNameSize{0.0f};
    engine::math::Vector2 _selectedNameSize{0.0f};
};

}  // namespace framework::cheats::views
