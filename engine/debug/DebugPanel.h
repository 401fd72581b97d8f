#pragma once

namespace engine::debug {

// A window of the developer overlays: it draws itself with Dear ImGui's widgets, once per drawn
// frame, while it is shown.
class DebugPanel {
public:
    // The panel's ImGui calls, inside the layer's frame; width and height are the target's.
    virtual void DrawPanel(float width, float height) = 0;

protected:
    ~DebugPanel() = default;
};

}  // namespace engine::debug
