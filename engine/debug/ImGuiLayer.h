#pragma once

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderSystem.h"

struct ImGuiContext;

namespace engine::debug {

class DebugPanel;

// Draws the developer overlays' panels with Dear ImGui over everything else, the UI included.
// While no panel shows it costs nothing: a frame records no draw, and the ImGui context and its
// GL objects are made only when a panel first shows. The ImGui frame runs inside the GL
// backend's execution of its draw, so runs that draw nothing (headless without a screenshot)
// never run it. ImGui reads the engine's input (mouse, first touch, wheel, typed text, keys);
// while it has the pointer the event system leaves it to ImGui. OpenGL ES contexts have no
// ImGui backend here: the panels then show nothing, with one warning.
class ImGuiLayer final : public core::RuntimeSystem,
                         public render::RenderOverlay,
                         public render::ExternalDraw {
public:
    explicit ImGuiLayer(core::Runtime& runtime);
    ~ImGuiLayer() override;
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // Adds the layer to a runtime and draws it after the overlays already there (the UI).
    static ImGuiLayer& Install(core::Runtime& runtime);

    // Panels are borrowed: a panel removes itself before it goes away.
    void AddPanel(DebugPanel& panel);
    void RemovePanel(DebugPanel& panel);
    bool HasPanels() const { return !_panels.empty(); }

    void RecordOverlay(render::CommandBuffer& buffer, render::TargetSize size) override;
    int Draw(int targetWidth, int targetHeight) override;

private:
    // False when ImGui cannot draw on this context.
    bool EnsureContext();
    void FeedInput(float width, float height);
    static const char* GetClipboard(void* layer);

    core::Runtime& _runtime;
    std::vector<DebugPanel*> _panels;
    ImGuiContext* _context = nullptr;
    bool _rendererReady = false;
    bool _unsupported = false;
    char* _clipboard = nullptr;
};

}  // namespace engine::debug
