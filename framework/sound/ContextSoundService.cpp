/*
 * Finds the object's context and asks its injection binder for the sound service. ButtonClickSound
 * and MusicPlayer call this from Start and must check the result for null before using it.
 */
#include "framework/sound/ContextSoundService.h"

#include "engine/core/Log.h"
#include "ioc/Context.h"
#include "ioc/ContextView.h"

namespace framework::sound {

std::shared_ptr<api::sound::ISoundOperationsService> ContextSoundService(
    const engine::core::GameObject& object) {
    std::shared_ptr<ioc::Context> context = ioc::ContextView::ContextFor(object);
    if (context == nullptr) {
        engine::core::Log::Warning("'" + object.GetName() +
                                   "' found no context to ask for the sound service");
        return nullptr;
    }
    return context->GetInjectionBinder().GetInstance<api::sound::ISoundOperationsService>();
}

}  // namespace framework::sound
