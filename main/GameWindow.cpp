/*
 * Opens the SDL window, switches it between windowed and full screen, and on destruction releases
 * what Open acquired, even when Open stopped halfway.
 */
#include "main/GameWindow.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/RenderHost.h"

namespace depot {

GameWindow::~GameWindow() {
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    // The flag is set only once SDL's video has started, so a failed start is not undone. The
    // window is destroyed first because it depends on this subsystem.
    if (_video) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool GameWindow::Open(int width, int height, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError() +
                " (use --headless on a machine without a display)";
        return false;
    }
    _video = true;
    // The attributes must be in place before SDL_CreateWindow, which reads them as it makes the
    // window.
    engine::render::RenderHost::PrepareWindowAttributes();
    _window =
        SDL_CreateWindow("Depot", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                             engine::render::RenderHost::WindowFlags());
    if (_window == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    return true;
}

void GameWindow::ToggleFullscreen() {
    // The state is asked of SDL rather than kept here. The mask includes the bit of
    // SDL_WINDOW_FULLSCREEN, so either kind of full screen counts.
    const bool fullscreen = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(_window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        engine::core::Log::Warning(std::string("Cannot switch to fullscreen: ") + SDL_GetError());
    }
}

}  // namespace depot
