#pragma once

namespace engine::core {
class Application;
}

namespace depot {

// Keeps a windowed game to the application's target frame rate, and to a low rate while the
// window is unfocused or minimised (the game keeps running). Headless runs are not paced.
class FramePacer {
public:
    explicit FramePacer(const engine::core::Application& application);

    // Sleeps out the rest of the frame that began at frameStart (seconds since process start).
    void Wait(double frameStart) const;

private:
    const engine::core::Application& _application;
};

}  // namespace depot
