/*
 * Collects SDL events as they arrive and turns them into per-frame state for touches, mouse, keys,
 * text and window focus. PushEvent just queues; BeginFrame clears what lasted one frame and then
 * applies the queue in order. An Apply method returns false when its event would hide a change
 * already made this frame, such as a release right after its press. That event and all behind it
 * then wait for the next frame, so a tap that starts and ends between two frames is still seen as
 * both.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>

namespace engine::input {
namespace {

// Room for the events and keys of a busy frame, so steady frames do not allocate.
constexpr std::size_t kReservedEvents = 64;
// Applies to each of the three key lists.
constexpr std::size_t kReservedKeys = 16;

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

std::optional<MouseButton> ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

}  // namespace

Input::Input() {
    _queue.reserve(kReservedEvents);
    _waiting.reserve(kReservedEvents);
    _touches.reserve(10);
    _keysHeld.reserve(kReservedKeys);
    _keysPressed.reserve(kReservedKeys);
    _keysReleased.reserve(kReservedKeys);
}

// Finger positions are scaled by these, so a size of zero would put each finger at the origin.
void Input::SetScreenSize(int width, int height) {
    _screenWidth = std::max(width, 1);
    _screenHeight = std::max(height, 1);
}

void Input::PushEvent(const SDL_Event& event) {
    _queue.push_back(event);
}

// Clearing has to come before applying, because the Apply methods read this frame's presses,
// releases and touch phases to decide whether an event must wait. After the clearing nothing
// blocks the first queued event, so the queue moves on each frame.
void Input::BeginFrame() {
    // Finished touches were visible for one full frame and go now, which also frees their finger
    // ids for a new touch.
    std::erase_if(_touches, IsOver);
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0.0f);
    }
    _mousePressed = 0;
    _mouseReleased = 0;
    _wheelDelta = 0.0f;
    _keysPressed.clear();
    _keysReleased.clear();
    _textInput.clear();
    _focusChange.reset();
    _quitRequested = false;

    std::size_t applied = 0;
    while (applied < _queue.size() && Apply(_queue[applied])) {
        ++applied;
    }
    // What could not be applied keeps its order ahead of the events pushed during this frame.
    _waiting.assign(_queue.begin() + static_cast<std::ptrdiff_t>(applied), _queue.end());
    // Swapping keeps the storage of both vectors for later frames.
    _queue.swap(_waiting);
    _waiting.clear();
}

bool Input::GetKey(std::string_view name) const {
    const auto key = KeyFromName(name);
    return key && GetKey(*key);
}

bool Input::GetKeyDown(std::string_view name) const {
    const auto key = KeyFromName(name);
    return key && GetKeyDown(*key);
}

bool Input::GetKeyUp(std::string_view name) const {
    const auto key = KeyFromName(name);
    return key && GetKeyUp(*key);
}

std::optional<SDL_Keycode> Input::KeyFromName(std::string_view name) {
    // SDL wants a terminated string; every SDL key name is far shorter than this buffer.
    std::array<char, 64> buffer{};
    // A name of 63 characters still leaves one zero in the buffer as terminator.
    if (name.empty() || name.size() >= buffer.size()) {
        return std::nullopt;
    }
    std::copy(name.begin(), name.end(), buffer.begin());
    const SDL_Keycode key = SDL_GetKeyFromName(buffer.data());
    if (key == SDLK_UNKNOWN) {
        return std::nullopt;
    }
    return key;
}

bool Input::Contains(const std::vector<SDL_Keycode>& keys, SDL_Keycode key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// True means the event is dealt with, even if it was ignored; false means it must be offered again
// next frame.
bool Input::Apply(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // SDL can make touch events from the mouse and mouse events from touches. Dropping
            // these copies, here and in the mouse cases, keeps one action from counting twice.
            return event.tfinger.touchId == SDL_MOUSE_TOUCHID || ApplyFinger(event.tfinger);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return event.button.which == SDL_TOUCH_MOUSEID || ApplyMouseButton(event.button);
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                _mousePosition = glm::vec2(static_cast<float>(event.motion.x),
                                           static_cast<float>(event.motion.y));
            }
            return true;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                // A flipped wheel reports its values with the opposite sign, so this brings both
                // directions to one convention.
                const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                _wheelDelta += sign * event.wheel.preciseY;
            }
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return ApplyKey(event.key);
        case SDL_TEXTINPUT:
            _textInput += event.text.text;
            return true;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                _focusChange = true;
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                return LoseFocus();
            }
            return true;
        case SDL_QUIT:
            _quitRequested = true;
            return true;
        default:
            return true;
    }
}

// SDL gives finger coordinates as fractions of the window, so 0.5 on a width of 800 is 400. They
// are scaled when the event is applied, with the size known then.
bool Input::ApplyFinger(const SDL_TouchFingerEvent& event) {
    const glm::vec2 position(event.x * static_cast<float>(_screenWidth),
                             event.y * static_cast<float>(_screenHeight));
    Touch* touch = FindTouch(event.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        if (touch != nullptr) {
            // A finger id that ended this frame starts again next frame; a second down for a
            // finger that is still on the screen says nothing new.
            return !IsOver(*touch);
        }
        _touches.push_back(Touch{event.fingerId, TouchPhase::Began, position, glm::vec2(0.0f)});
        return true;
    }
    if (touch == nullptr || IsOver(*touch)) {
        return true;
    }
    // Began must be seen for a frame before Ended. The event is left untouched here, and its
    // position counts when it is applied again.
    if (event.type == SDL_FINGERUP && touch->phase == TouchPhase::Began) {
        return false;
    }
    // Deltas come from positions, so several motions in one frame add up.
    if (touch->phase != TouchPhase::Began && position != touch->position) {
        touch->deltaPosition += position - touch->position;
        touch->phase = TouchPhase::Moved;
    }
    touch->position = position;
    if (event.type == SDL_FINGERUP) {
        touch->phase = TouchPhase::Ended;
    }
    return true;
}

bool Input::ApplyMouseButton(const SDL_MouseButtonEvent& event) {
    const auto button = ButtonOf(event.button);
    // A button without a mapping gives a bit of 0, which passes through the tests below and
    // changes nothing but the mouse position.
    const std::uint8_t bit = button ? Bit(*button) : 0;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // One button shows at most one change per frame: down, up, down in one batch spreads over
    // three frames.
    if ((down ? _mouseReleased : _mousePressed) & bit) {
        return false;
    }
    _mousePosition = glm::vec2(static_cast<float>(event.x), static_cast<float>(event.y));
    if (down && (_mouseHeld & bit) == 0) {
        _mouseHeld |= bit;
        _mousePressed |= bit;
    } else if (!down && (_mouseHeld & bit) != 0) {
        _mouseHeld &= static_cast<std::uint8_t>(~bit);
        _mouseReleased |= bit;
    }
    return true;
}

bool Input::ApplyKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (event.type == SDL_KEYDOWN) {
        // Auto-repeat and a second down for a held key are consumed, so a press is reported once.
        if (event.repeat != 0 || GetKey(key)) {
            return true;
        }
        // The key was released this frame, so the new press waits and the two do not merge.
        if (GetKeyUp(key)) {
            return false;
        }
        _keysHeld.push_back(key);
        _keysPressed.push_back(key);
        return true;
    }
    if (GetKeyDown(key)) {
        return false;
    }
    // A release without a press (the key went down before the window had focus) still counts.
    std::erase(_keysHeld, key);
    if (!GetKeyUp(key)) {
        _keysReleased.push_back(key);
    }
    return true;
}

bool Input::LoseFocus() {
    // A touch that began this frame has to be seen as Began before it can be cancelled, so the
    // loss of focus waits.
    const bool beganNow = std::any_of(_touches.begin(), _touches.end(), [](const Touch& touch) {
        return touch.phase == TouchPhase::Began;
    });
    if (beganNow) {
        return false;
    }
    for (Touch& touch : _touches) {
        // Touches that already ended keep Ended; the others get no further events to rely on and
        // are closed here.
        if (!IsOver(touch)) {
            touch.phase = TouchPhase::Cancelled;
        }
    }
    _focusChange = false;
    return true;
}

// The pointer goes into the vector and is valid until touches are added or erased.
Touch* Input::FindTouch(std::int64_t fingerId) {
    const auto found =
        std::find_if(_touches.begin(), _touches.end(),
                     [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
    return found == _touches.end() ? nullptr : &*found;
}

}  // namespace engine::input
