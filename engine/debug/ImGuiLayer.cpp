/*
 * Draws the registered debug panels over the game with Dear ImGui. Install adds the layer to the
 * runtime and, as an overlay, to the render system; while there are panels, RecordOverlay hands
 * the layer to the command buffer as an external draw. Draw does the ImGui work: it prepares the
 * context on first use, feeds in the input, lets the panels draw and submits the result. Setup
 * waits until then because it needs a current OpenGL context, and a failed setup is remembered for
 * the layer's lifetime.
 */
#include "engine/debug/ImGuiLayer.h"

#include <epoxy/gl.h>

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/debug/DebugPanel.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"

namespace engine::debug {

namespace {

// The keys ImGui's text fields and shortcuts use; each one's place here is its index in
// ImGui's key array.
constexpr std::array<std::pair<ImGuiKey, SDL_Keycode>, 19> Keys{{
    {ImGuiKey_Tab, SDLK_TAB},
    {ImGuiKey_LeftArrow, SDLK_LEFT},
    {ImGuiKey_RightArrow, SDLK_RIGHT},
    {ImGuiKey_UpArrow, SDLK_UP},
    {ImGuiKey_DownArrow, SDLK_DOWN},
    {ImGuiKey_PageUp, SDLK_PAGEUP},
    {ImGuiKey_PageDown, SDLK_PAGEDOWN},
    {ImGuiKey_Home, SDLK_HOME},
    {ImGuiKey_End, SDLK_END},
    {ImGuiKey_Delete, SDLK_DELETE},
    {ImGuiKey_Backspace, SDLK_BACKSPACE},
    {ImGuiKey_Enter, SDLK_RETURN},
    {ImGuiKey_Escape, SDLK_ESCAPE},
    {ImGuiKey_A, SDLK_a},
    {ImGuiKey_C, SDLK_c},
    {ImGuiKey_V, SDLK_v},
    {ImGuiKey_X, SDLK_x},
    {ImGuiKey_Y, SDLK_y},
    {ImGuiKey_Z, SDLK_z},
}};

void SetClipboard(void*, const char* text) {
    SDL_SetClipboardText(text);
}

}  // namespace

ImGuiLayer::ImGuiLayer(core::Runtime& runtime) : _runtime(runtime) {}

ImGuiLayer::~ImGuiLayer() {
    // Comes before the early return because the layer is registered as an overlay even if no ImGui
    // context was ever created.
    if (auto* render = _runtime.GetSystem<render::RenderSystem>()) {
        render->RemoveOverlay(*this);
    }
    if (_context == nullptr) {
        return;
    }
    // The backend shuts down whatever context is current, and must do so before that context is
    // destroyed.
    ImGui::SetCurrentContext(_context);
    if (_rendererReady) {
        ImGui_ImplOpenGL3_Shutdown();
    }
    ImGui::DestroyContext(_context);
    SDL_free(_clipboard);
}

// SDL hands out a copy to be freed; ImGui keeps the pointer until it asks again.
const char* ImGuiLayer::GetClipboard(void* layer) {
    auto& self = *static_cast<ImGuiLayer*>(layer);
    SDL_free(self._clipboard);
    self._clipboard = SDL_GetClipboardText();
    return self._clipboard;
}

ImGuiLayer& ImGuiLayer::Install(core::Runtime& runtime) {
    auto& layer = runtime.AddSystem(std::make_unique<ImGuiLayer>(runtime));
    // The render system must already be in the runtime, or this call registers no overlay.
    if (auto* render = runtime.GetSystem<render::RenderSystem>()) {
        render->AddOverlay(layer);
    }
    return layer;
}

void ImGuiLayer::AddPanel(DebugPanel& panel) {
    // A panel listed twice would be drawn twice in each frame.
    if (std::find(_panels.begin(), _panels.end(), &panel) == _panels.end()) {
        _panels.push_back(&panel);
    }
}

void ImGuiLayer::RemovePanel(DebugPanel& panel) {
    std::erase(_panels, &panel);
    // Draw returns early without panels and no longer updates the capture, so a capture left on
    // would keep the pointer from the game's UI.
    if (_panels.empty()) {
        if (auto* events = _runtime.GetSystem<ui::EventSystem>()) {
            events->SetPointerCaptured(false);
        }
    }
}

void ImGuiLayer::RecordOverlay(render::CommandBuffer& buffer, render::TargetSize) {
    if (!_panels.empty() && !_unsupported) {
        buffer.DrawExternal(*this);
    }
}

bool ImGuiLayer::EnsureContext() {
    if (_rendererReady) {
        ImGui::SetCurrentContext(_context);
        return true;
    }
    // Trying once is enough: without this the setup and its warning would repeat on every draw.
    if (_unsupported) {
        return false;
    }
    // The backend is started below with a desktop GLSL version, which an OpenGL ES context does
    // not accept.
    if (!epoxy_is_desktop_gl()) {
        _unsupported = true;
        core::Log::Warning("The developer overlays need desktop OpenGL; this context is OpenGL ES");
        return false;
    }
    if (_context == nullptr) {
        _context = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;  // panels place themselves; nothing is written
        io.LogFilename = nullptr;
        io.SetClipboardTextFn = SetClipboard;
        io.GetClipboardTextFn = &ImGuiLayer::GetClipboard;
        io.ClipboardUserData = this;
        for (size_t i = 0; i < Keys.size(); ++i) {
            // Tells ImGui which KeysDown slot belongs to each of its keys. FeedInput fills the
            // same slots by the same index: Tab is 0, the left arrow 1.
            io.KeyMap[Keys[i].first] = static_cast<int>(i);
        }
        ImGui::StyleColorsDark();
    }
    ImGui::SetCurrentContext(_context);
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        _unsupported = true;
        core::Log::Warning("The developer overlays cannot draw: ImGui's OpenGL backend failed");
        return false;
    }
    _rendererReady = true;
    return true;
}

void ImGuiLayer::FeedInput(float width, float height) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(width, height);
    // Unscaled time keeps the overlays responsive while the game is paused. The floor is there
    // because a run's first frame can have a zero step and ImGui expects a positive one.
    io.DeltaTime = std::max(_runtime.GetTime().UnscaledDeltaTime(), 1e-4f);
    auto* inputSystem = _runtime.GetSystem<input::InputSystem>();
    if (inputSystem == nullptr) {
        return;
    }
    const input::Input& input = inputSystem->GetInput();
    // Input is in screen pixels, the target may have more of them.
    const float toTargetX = width / static_cast<float>(input.ScreenWidth());
    const float toTargetY = height / static_cast<float>(input.ScreenHeight());
    glm::vec2 pointer = input.MousePosition();
    bool pressed = input.GetMouseButton(input::MouseButton::Left);
    // The first touch takes over the pointer position and counts as the left button until it ends
    // or is cancelled, which ImGui then sees as a release.
    if (input.TouchCount() > 0) {
        pointer = input.GetTouch(0).position;
        const input::TouchPhase phase = input.GetTouch(0).phase;
        pressed =
            pressed || (phase != input::TouchPhase::Ended && phase != input::TouchPhase::Cancelled);
    }
    // For a target 1600 wide on a screen 800 wide the factor is 2, so a pointer at x 100 lands on
    // 200.
    io.MousePos = ImVec2(pointer.x * toTargetX, pointer.y * toTargetY);
    io.MouseDown[0] = pressed;
    io.MouseDown[1] = input.GetMouseButton(input::MouseButton::Right);
    io.MouseWheel = input.WheelDelta();
    for (size_t i = 0; i < Keys.size(); ++i) {
        io.KeysDown[i] = input.GetKey(Keys[i].second);
    }
    io.KeyCtrl = input.GetKey(SDLK_LCTRL) || input.GetKey(SDLK_RCTRL);
    io.KeyShift = input.GetKey(SDLK_LSHIFT) || input.GetKey(SDLK_RSHIFT);
    io.KeyAlt = input.GetKey(SDLK_LALT) || input.GetKey(SDLK_RALT);
    // Typed characters come separately from the key states above, which serve only for navigation
    // and shortcuts.
    if (!input.TextInput().empty()) {
        io.AddInputCharactersUTF8(input.TextInput().c_str());
    }
}

int ImGuiLayer::Draw(int targetWidth, int targetHeight) {
    if (_panels.empty() || !EnsureContext()) {
        return 0;
    }
    const auto width = static_cast<float>(targetWidth);
    const auto height = static_cast<float>(targetHeight);
    // The order matters: ImGui takes in the input at NewFrame, accepts widgets only between
    // NewFrame and Render, and has draw data ready after Render.
    FeedInput(width, height);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    // DrawPanel must not add or remove panels, since that would change the vector this loop is
    // walking.
    for (DebugPanel* panel : _panels) {
        panel->DrawPanel(width, height);
    }
    ImGui::Render();
    ImDrawData* data = ImGui::GetDrawData();
    ImGui_ImplOpenGL3_RenderDrawData(data);
    // The next frame's pointer events stay with ImGui while it has the pointer.
    if (auto* events = _runtime.GetSystem<ui::EventSystem>()) {
        events->SetPointerCaptured(ImGui::GetIO().WantCaptureMouse);
    }
    // Counts the draw commands over the command lists: two lists with 3 and 2 commands give 5.
    int draws = 0;
    for (int i = 0; i < data->CmdListsCount; ++i) {
        draws += data->CmdLists[i]->CmdBuffer.Size;
    }
    return draws;
}

}  // namespace engine::debug
