// The driver's floor: the smallest windowed OpenGL program, a window of the game's size and
// context that is cleared and shown for a few frames. window_bench weighs the game against it.
#include <epoxy/gl.h>

#include <SDL.h>

#include <cstdio>

#include "engine/render/RenderHost.h"

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "gl_floor: %s\n", SDL_GetError());
        return 2;
    }
    engine::render::RenderHost::PrepareWindowAttributes();
    SDL_Window* window =
        SDL_CreateWindow("gl_floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 720,
                         engine::render::RenderHost::WindowFlags());
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    if (context == nullptr) {
        std::fprintf(stderr, "gl_floor: %s\n", SDL_GetError());
        return 2;
    }
    for (int frame = 0; frame < 120; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
        }
        glClearColor(0.53f, 0.74f, 0.92f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
