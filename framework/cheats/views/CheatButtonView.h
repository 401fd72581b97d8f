#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sink.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/cheats/views/CheatViewBase.h"

namespace framework::cheats::views {

// A class's button on the main page: a UI button on its object with a label.
class CheatButtonView final : public CheatViewBase {
public:
    std::string Text() const;
    void SetText(std::string text);
    int FontSize() const;
    // The button's clicks; a template without a button never clicks.
    engine::core::Sink<> OnClick();
    engine::ui::Button* GetButton() const { return GetComponent<engine::ui::Button>(); }

    template <class V>
    void VisitFields(V& v) {
        CheatViewBase::VisitFields(v);
        v("_text", _text);
    }

private:
    engine::core::Ref<engine::ui::Text> _text;
    engine::core::Event<> _noClicks;
};

}  // namespace framework::cheats::views
