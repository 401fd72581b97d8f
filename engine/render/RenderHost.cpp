/*
 * Picks one of three ways to render, a window's GL device, an offscreen GL device or a backend
 * with no device at all, and gives the chosen backend to the runtime. Create comes first, then
 * Install; Present and WriteScreenshot follow once frames are drawn. A null _device marks the
 * third way, so the methods that need GL test it first.
 */
#include "engine/render/RenderHost.h"

#include <stb_image_write.h>

#include "engine/core/FileIO.h"
#include "engine/core/Log.h"
#include "engine/render/GLBackend.h"
#include "engine/render/GLDevice.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShaderLibrary.h"

namespace engine::render {

void RenderHost::PrepareWindowAttributes() {
    GLDevice::PrepareWindowAttributes();
}

uint32_t RenderHost::WindowFlags() {
    return GLDevice::WindowFlags();
}

RenderHost::RenderHost(ConstructionKey, std::string shaderRoot)
    : _shaderRoot(std::move(shaderRoot)) {}

RenderHost::~RenderHost() {
    // The backend's GPU objects go before the context that holds them.
    _backend.reset();
    _device.reset();
}

std::unique_ptr<RenderHost> RenderHost::Create(const Settings& settings, std::string& error) {
    // make_unique needs a public constructor; the key, which RenderHost alone can make, keeps that
    // constructor out of other hands.
    auto host = std::make_unique<RenderHost>(ConstructionKey{}, settings.shaderRoot);
    if (settings.window != nullptr) {
        host->_device = GLDevice::CreateForWindow(*settings.window, error);
        if (host->_device) {
            host->_device->SetKeepsFrames(settings.keepsFrames);
        }
    } else if (settings.offscreen) {
        host->_device = GLDevice::CreateOffscreen(settings.size, error);
    } else {
        host->_backend = std::make_unique<NullRenderBackend>(settings.size);
        return host;
    }
    // Both GL branches meet here. On failure the half-built host is destroyed and the caller has
    // only error to go by.
    if (!host->_device) {
        return nullptr;
    }
    core::Log::Info("Rendering with OpenGL " + host->_device->Description());
    host->_backend = std::make_unique<GLBackend>(*host->_device);
    return host;
}

void RenderHost::Install(core::Runtime& runtime) {
    if (_device) {
        // The cast holds because Create pairs a device with a GLBackend and with no other backend.
        static_cast<GLBackend&>(*_backend).SetProfiler(&runtime.GetProfiler());
    }
    runtime.AddSystem(std::make_unique<ShaderLibrary>(_shaderRoot));
    runtime.AddSystem(std::make_unique<RenderSystem>(*_backend, runtime.GetTime()));
}

void RenderHost::Present() {
    if (_device) {
        _device->Present();
    }
}

bool RenderHost::WriteScreenshot(const std::string& path, std::string& error) {
    if (!_device) {
        error = "nothing was rendered";
        return false;
    }
    const TargetSize size = _device->CameraTargetSize();
    std::vector<uint8_t> pixels = _device->ReadCameraTarget();
    // Blended draws leave alpha below one; a screenshot shows what the screen shows.
    for (size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255;
    }
    std::string png;
    // The encoder may deliver the file in several pieces, so each is appended. The lambda captures
    // nothing, as it must become a plain C function pointer; the string travels through context.
    auto append = [](void* context, void* data, int length) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<size_t>(length));
    };
    // Four channels in tightly packed rows: a width of 1280 gives a stride of 5120 bytes.
    if (stbi_write_png_to_func(append, &png, size.width, size.height, 4, pixels.data(),
                               size.width * 4) == 0) {
        error = "PNG encoding failed";
        return false;
    }
    return core::WriteFileAtomically(path, png, error);
}

}  // namespace engine::render
