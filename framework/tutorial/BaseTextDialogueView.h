#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ioc/View.h"

namespace framework::tutorial {

// The speech box of a tutorial step: its background and its text; a template implements how it
// is prepared, how it appears and how its text is printed.
class BaseTextDialogueView : public ioc::View {
public:
    engine::core::Ref<engine::ui::Image> DialogueImage;
    std::shared_ptr<const engine::render::Texture2D> DialogueSprite;
    engine::core::Ref<engine::ui::Text> DialogueText;

    // Readies the box once it is made.
    virtual void Preset() = 0;
    // Plays the box's appearance, then calls onAnimatedEvent.
    virtual void PlayAnimation(std::function<void()> onAnimatedEvent) = 0;
    // Called when the whole text has been printed.
    virtual void TextPrinted() = 0;

    template <class V>
    void VisitFields(V& v) {
        v("DialogueImage", DialogueImage);
        v("DialogueSprite", DialogueSprite);
        v("DialogueText", DialogueText);
    }
};

}  // namespace framework::tutorial
