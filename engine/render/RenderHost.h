#pragma once

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/RenderBackend.h"

struct SDL_Window;

namespace engine::render {

class GLDevice;

// Everything the main loop needs of rendering: it makes the device and backend for a window,
// for an offscreen target, or none at all, adds the shader library and the render system to a
// runtime, presents each frame and writes screenshots.
class RenderHost {
public:
    struct Settings {
        // The window to draw to, made with the flags WindowFlags gives; null when headless.
        SDL_Window* window = nullptr;
        // Headless runs draw offscreen only when they need pixels (a screenshot).
        bool offscreen = false;
        TargetSize size{1280, 720};
        // The folder shader names are found under.
        std::string shaderRoot;
        // A window draws each frame straight into its back buffer, which showing it discards;
        // a run that reads the last frame (a screenshot) keeps its frames in a buffer instead.
        bool keepsFrames = false;
    };

    // Context attributes and window flags for a window the host will draw to; set them before
    // creating it.
    static void PrepareWindowAttributes();
    static uint32_t WindowFlags();

    // Null with the reason in error when no GL context can be made.
    static std::unique_ptr<RenderHost> Create(const Settings& settings, std::string& error);

    ~RenderHost();
    RenderHost(const RenderHost&) = delete;
    RenderHost& operator=(const RenderHost&) = delete;

    // Adds the ShaderLibrary and the RenderSystem; the host must outlive the runtime's systems.
    void Install(core::Runtime& runtime);
    // Shows the frame just drawn.
    void Present();
    // Whether frames become pixels (a GL device), rather than recorded commands only.
    bool DrawsPixels() const { return _device != nullptr; }
    // Writes the last frame as a PNG; false with the reason when there are no pixels to write
    // or the file cannot be written.
    bool WriteScreenshot(const std::string& path, std::string& error);

    // Only Create makes hosts.
    class ConstructionKey {
        friend class RenderHost;
        ConstructionKey() = default;
    };
    RenderHost(ConstructionKey, std::string shaderRoot);

private:
    std::string _shaderRoot;
    std::unique_ptr<GLDevice> _device;
    std::unique_ptr<RenderBackend> _backend;
};

}  // namespace engine::render
