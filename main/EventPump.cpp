#include "main/EventPump.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "main/GameWindow.h"

namespace depot {

EventPump::EventPump(GameWindow& window, engine::core::Runtime& runtime)
    : _window(window), _runtime(runtime) {}

void EventPump::Poll() {
    engine::core::Application& application = *_runtime.GetSystem<engine::core::Application>();
    engine::input::Input& input = _runtime.GetSystem<engine::input::InputSystem>()->GetInput();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        input.PushEvent(event);
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 &&
            event.key.repeat == 0) {
            _window.ToggleFullscreen();
        }
        if (event.type != SDL_WINDOWEVENT) {
            continue;
        }
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            application.NotifyPause(true);
        } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
            application.NotifyPause(false);
        } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // The event system hands the new size to the UI at the start of the next frame and
            // the renderer reads the drawable size when it begins one.
            input.SetScreenSize(event.window.data1, event.window.data2);
        }
    }
}

}  // namespace depot
