#pragma once

#include <string>

struct SDL_Window;

namespace depot {

// The game's window on the desktop: SDL's video, a resizable window the renderer can draw to,
// and the switch between the window and full screen.
class GameWindow {
public:
    GameWindow() = default;
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // False with the reason when there is no display or no window can be made.
    bool Open(int width, int height, std::string& error);
    SDL_Window* Get() const { return _window; }
    // F11: the desktop-sized full screen and back to the window.
    void ToggleFullscreen();

private:
    SDL_Window* _window = nullptr;
    bool _video = false;
};

}  // namespace depot
