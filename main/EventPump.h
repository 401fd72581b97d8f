#pragma once

namespace engine::core {
class Runtime;
}

namespace depot {

class GameWindow;

// Hands the window's events to the runtime once a frame: input to the input system, minimise and
// restore to the application, new sizes to the screen, and F11 to the window.
class EventPump {
public:
    EventPump(GameWindow& window, engine::core::Runtime& runtime);

    void Poll();

private:
    GameWindow& _window;
    engine::core::Runtime& _runtime;
};

}  // namespace depot
