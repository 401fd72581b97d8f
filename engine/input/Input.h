#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "engine/input/Touch.h"

namespace engine::input {

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

// The input of one frame: touches with phases and deltas, mouse buttons and position, wheel, keys,
// typed text, and the application events (focus, quit) seen in it.
//
// Each frame: push the raw events (from the window and the scripted source), call BeginFrame, then
// read. Mouse and touch stay apart: the mouse events SDL makes up from touches, and the touches it
// makes up from the mouse, are dropped.
//
// An edge is never hidden: when one frame's events would make a touch, button or key both start
// and finish (a quick tap between two frames), the finishing event and everything queued after it
// wait for the next frame, so readers see the press in one frame and the release in the next.
class Input {
public:
    Input();

    // Finger positions arrive normalised to the window; they are scaled by this size. Until it is
    // set the size is the windowed game's default, 1280x720.
    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }

    // Queues a raw event for the next BeginFrame.
    void PushEvent(const SDL_Event& event);
    // Ends the previous frame's state (ended touches go, the rest turn Stationary, edges clear)
    // and applies the queued events.
    void BeginFrame();

    int TouchCount() const { return static_cast<int>(_touches.size()); }
    // Touches keep the order in which they began. Throws std::out_of_range for a bad index.
    const Touch& GetTouch(int index) const { return _touches.at(static_cast<std::size_t>(index)); }

    // Held now, pressed this frame, released this frame.
    bool GetMouseButton(MouseButton button) const { return (_mouseHeld & Bit(button)) != 0; }
    bool GetMouseButtonDown(MouseButton button) const { return (_mousePressed & Bit(button)) != 0; }
    bool GetMouseButtonUp(MouseButton button) const { return (_mouseReleased & Bit(button)) != 0; }
    // Screen pixels from the top left, as of the last mouse event.
    glm::vec2 MousePosition() const { return _mousePosition; }
    // Wheel movement this frame in SDL's units (one per notch), positive away from the user.
    float WheelDelta() const { return _wheelDelta; }

    // The text typed this frame (UTF-8), as the platform's text input gives it.
    const std::string& TextInput() const { return _textInput; }

    // By SDL keycode: held now, pressed this frame, released this frame. Key repeats are not
    // presses.
    bool GetKey(SDL_Keycode key) const { return Contains(_keysHeld, key); }
    bool GetKeyDown(SDL_Keycode key) const { return Contains(_keysPressed, key); }
    bool GetKeyUp(SDL_Keycode key) const { return Contains(_keysReleased, key); }
    // By SDL key name ("Escape", "M", "F11"); false for a name SDL does not know.
    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;
    // The keycode of an SDL key name; nothing for an unknown name.
    static std::optional<SDL_Keycode> KeyFromName(std::string_view name);

    // True when focus was gained this frame, false when lost, nothing when unchanged (the last
    // change wins). Losing focus cancels every touch, as the fingers' ends will not arrive.
    std::optional<bool> FocusChangedThisFrame() const { return _focusChange; }
    // The window was asked to close this frame.
    bool QuitRequested() const { return _quitRequested; }

private:
    static std::uint8_t Bit(MouseButton button) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(button));
    }
    static bool Contains(const std::vector<SDL_Keycode>& keys, SDL_Keycode key);

    // Each returns false when the event has to wait for the next frame.
    bool Apply(const SDL_Event& event);
    bool ApplyFinger(const SDL_TouchFingerEvent& event);
    bool ApplyMouseButton(const SDL_MouseButtonEvent& event);
    bool ApplyKey(const SDL_KeyboardEvent& event);
    bool LoseFocus();
    Touch* FindTouch(std::int64_t fingerId);

    int _screenWidth = 1280;
    int _screenHeight = 720;

    std::vector<SDL_Event> _queue;
    std::vector<SDL_Event> _waiting;  // scratch for the events carried to the next frame

    std::vector<Touch> _touches;

    std::uint8_t _mouseHeld = 0;
    std::uint8_t _mousePressed = 0;
    std::uint8_t _mouseReleased = 0;
    glm::vec2 _mousePosition{0.0f};
    float _wheelDelta = 0.0f;

    std::vector<SDL_Keycode> _keysHeld;
    std::vector<SDL_Keycode> _keysPressed;
    std::vector<SDL_Keycode> _keysReleased;
    std::string _textInput;

    std::optional<bool> _focusChange;
    bool _quitRequested = false;
};

}  // namespace engine::input
