#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "framework/api/sound/ISoundOperationsService.h"
#include "framework/api/sound/SoundFileObject.h"

namespace framework::sound {

// Gives every button of the run its click: while it lives, each click a button takes plays
// sound through the sound service.
class ButtonClickSound final : public engine::core::Behaviour {
public:
    std::shared_ptr<const api::sound::SoundFileObject> sound;

    template <class V>
    void VisitFields(V& v) {
        v("sound", sound);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnClicked(engine::ui::Button& button);

    std::shared_ptr<api::sound::ISoundOperationsService> _sounds;
};

}  // namespace framework::sound
